/*
 * Derives the file that a save will write from the name and filter chosen, and tells whether two
 * paths lead to one file. The filters offered and the extensions added belong together:
 * ChartSaveTarget finds the type by the "*.png" style pattern in the filter's text, so a
 * translation must keep that pattern.
 */
#include "app/SaveTarget.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

namespace qel {

QStringList ChartSaveFilters() {
    return {QCoreApplication::translate("SaveDialogs", "SVG image (*.svg)"),
            QCoreApplication::translate("SaveDialogs", "PNG image (*.png)"),
            QCoreApplication::translate("SaveDialogs", "PDF document (*.pdf)")};
}

QString TableSaveFilter() {
    return QCoreApplication::translate("SaveDialogs", "CSV file (*.csv)");
}

TChartTarget ChartSaveTarget(const TSaveChoice& choice) {
    // A known extension wins over the filter: "a.pdf" under the PNG filter is a PDF.
    if (const auto type = ChartFileTypeOf(choice.Path))
        return {choice.Path, *type};
    TChartFileType type = TChartFileType::Svg;
    for (const TChartFileType filterType :
         {TChartFileType::Svg, TChartFileType::Png, TChartFileType::Pdf})
        if (choice.Filter.contains(QStringLiteral("*.") + ChartFileSuffix(filterType)))
            type = filterType;
    return {choice.Path + QLatin1Char('.') + ChartFileSuffix(type), type};
}

QString TableSaveTarget(const QString& path) {
    // Any extension is kept, so "data.txt" stays and "data" becomes "data.csv".
    if (!QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QStringLiteral(".csv");
}

bool IsSameFile(const QString& path, const std::string& otherPath) {
    if (otherPath.empty())
        return false;
    // With an error code the comparison doesn't throw when a file can't be examined; such a pair
    // counts as different.
    std::error_code error;
    const bool same =
        std::filesystem::equivalent(std::filesystem::path(QFile::encodeName(path).toStdString()),
                                    std::filesystem::path(otherPath), error);
    return !error && same;
}

} // namespace qel
