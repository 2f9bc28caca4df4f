/*
 * Carries the two save commands from the question to the written file. Each fills a request, asks
 * for the path through AskSavePath, turns down the session log and hands its bytes to
 * WriteFileAtomically. Both share the remembered folder, while the remembered filter belongs to
 * the chart alone. The outcome travels back as a text for the user, and nothing is written before
 * the refusal check has passed.
 */
#include "app/SaveCommands.h"

#include "app/AtomicFile.h"
#include "app/ReportTableModel.h"
#include "app/SaveTarget.h"
#include "app/WaitCursor.h"
#include "chartview/Chart.h"
#include "chartview/ChartFile.h"
#include "report/ReportCsv.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QStandardPaths>
#include <QWidget>

namespace qel {

namespace {

// The export writes its file in blocks of this size.
constexpr std::size_t kExportBlockSize = std::size_t{1} << 20;

} // namespace

// The default dialog keeps a reference to parent, so parent too must live as long as that dialog
// function is in use.
TSaveCommands::TSaveCommands(QWidget& parent, const TChart& chart, const TReportTableModel& table,
                             const TLocaleFormat& locale)
    : m_chart(chart), m_table(table), m_locale(locale),
      m_dialog([&parent](const TSaveRequest& request) { return RunSaveDialog(&parent, request); }),
      m_folder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)),
      m_chartFilter(ChartSaveFilters().constFirst()) {
    // The documents folder may be unknown or not exist on disk; the home folder then stands in.
    if (m_folder.isEmpty() || !QFileInfo(m_folder).isDir())
        m_folder = QDir::homePath();
}

// Remembers the folder and the filter chosen.
std::optional<TSaveChoice> TSaveCommands::AskSavePath(TSaveRequest request,
                                                      QString& selectedFilter) {
    request.Folder = m_folder;
    request.SelectedFilter = selectedFilter;
    const std::optional<TSaveChoice> choice = m_dialog(request);
    // An empty path counts as a cancel, and neither the folder nor the filter is changed.
    if (!choice || choice->Path.isEmpty())
        return std::nullopt;
    // The folder is remembered as soon as a file is chosen, even if the save is then refused or
    // fails.
    m_folder = QFileInfo(choice->Path).absolutePath();
    if (!choice->Filter.isEmpty())
        selectedFilter = choice->Filter;
    return choice;
}

QString TSaveCommands::LogTargetRefusal(const QString& path) const {
    // An empty log path matches no file, so without a log nothing is refused.
    if (!IsSameFile(path, m_logPath))
        return {};
    return QCoreApplication::translate("MainWindow",
                                       "%1 is the session log, which this program only "
                                       "reads. Choose another file.")
        .arg(QDir::toNativeSeparators(path));
}

QString TSaveCommands::SaveChartAs() {
    TSaveRequest request;
    request.Caption = QCoreApplication::translate("MainWindow", "Save Chart As");
    request.FileName = m_chart.Model().Title();
    request.Filters = ChartSaveFilters();
    // The dialog gets the same rule that picks the target below, so its question about replacing
    // concerns the file that will be written.
    request.Target = [](const TSaveChoice& choice) { return ChartSaveTarget(choice).Path; };
    const auto choice = AskSavePath(request, m_chartFilter);
    if (!choice)
        return {};
    // Applying the rule again is harmless for a path that already has its extension: "week.png"
    // stays as it is and yields the type. A replaced dialog may still return a bare name, which is
    // completed here.
    const TChartTarget target = ChartSaveTarget(*choice);
    // The log chosen by name is refused too, although its extension would lead elsewhere.
    for (const QString& path : {choice->Path, target.Path})
        if (QString refusal = LogTargetRefusal(path); !refusal.isEmpty())
            return refusal;
    // As shown: the on-screen size, and for a bitmap the screen's pixels.
    const QByteArray bytes = EncodeChartFile(m_chart.Model(), target.Type, m_chart.ShownSize(),
                                             m_chart.devicePixelRatioF());
    // No bytes means the drawing failed; leaving here keeps an existing file at the target as it
    // was.
    if (bytes.isEmpty())
        return QCoreApplication::translate("MainWindow", "The chart could not be drawn as %1.")
            .arg(ChartFileSuffix(target.Type).toUpper());
    // A write that takes fewer bytes than given is reported as a failure.
    const QString error = WriteFileAtomically(
        target.Path, [&bytes](QIODevice& file) { return file.write(bytes) == bytes.size(); });
    if (error.isEmpty())
        return {};
    return QCoreApplication::translate("MainWindow", "The chart could not be saved to %1: %2")
        .arg(QDir::toNativeSeparators(target.Path), error);
}

QString TSaveCommands::ExportTable() {
    const TReportTable* table = m_table.Table();
    if (table == nullptr)
        return {};
    // A local filter, because AskSavePath writes the chosen one back and the chart's remembered
    // filter must not become CSV.
    QString filter = TableSaveFilter();
    TSaveRequest request;
    request.Caption = QCoreApplication::translate("MainWindow", "Export Table");
    request.FileName = QStringLiteral("sessions.csv");
    request.Filters = {filter};
    request.Target = [](const TSaveChoice& choice) { return TableSaveTarget(choice.Path); };
    const auto choice = AskSavePath(request, filter);
    if (!choice)
        return {};
    const QString path = TableSaveTarget(choice->Path);
    if (QString refusal = LogTargetRefusal(path); !refusal.isEmpty())
        return refusal;
    const TWaitCursor wait;
    const QString error = WriteFileAtomically(path, [this, table](QIODevice& file) {
        std::string block;
        bool written = true;
        // Once a write has failed, the && skips all later ones, but the block is still emptied so
        // that it can't grow on.
        const auto writeOut = [&file, &block, &written] {
            written = written && file.write(block.data(), static_cast<qint64>(block.size())) ==
                                     static_cast<qint64>(block.size());
            block.clear();
            return written;
        };
        // Text gathers until the block holds at least 1,048,576 bytes and then goes to the file; a
        // false result passes a failed write back to WriteReportCsv.
        WriteReportCsv(*table, m_locale, block,
                       [&] { return block.size() < kExportBlockSize || writeOut(); });
        // The remainder, smaller than a full block, is written last.
        return written && writeOut();
    });
    if (error.isEmpty())
        return {};
    return QCoreApplication::translate("MainWindow", "The table could not be exported to %1: %2")
        .arg(QDir::toNativeSeparators(path), error);
}

} // namespace qel
