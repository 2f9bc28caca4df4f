#include "cli/ChartImage.h"

#include "chartview/ChartModel.h"
#include "chartview/ChartRefresh.h"
#include "chartview/ChartRender.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <memory>

namespace qel {
namespace {

std::string WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size() || !file.flush())
        return "cannot write " + path.toStdString() + ": " + file.errorString().toStdString();
    file.close();
    return {};
}

std::string DrawInto(const TChartImageRequest& request, const TStatLog& log,
                     const TLocaleFormat& locale) {
    const QString path = QString::fromStdString(request.OutputPath);
    const QString type = QFileInfo(path).suffix().toLower();
    if (type != QStringLiteral("svg") && type != QStringLiteral("png") &&
        type != QStringLiteral("pdf"))
        return "cannot tell the image type of " + request.OutputPath +
               ": its name must end in .svg, .png or .pdf";
    const QSize size(request.Width, request.Height);
    if (size.isEmpty())
        return "the chart size must be at least 1x1";

    TChartModel chart;
    RefreshChart(chart, PlanChart(request.Choices), log, request.Period, locale);

    if (type == QStringLiteral("png")) {
        const QImage image = RenderChartImage(chart, size);
        if (image.isNull())
            return "cannot draw a chart of " + std::to_string(size.width()) + "x" +
                   std::to_string(size.height()) + " pixels";
        if (!image.save(path, "PNG"))
            return "cannot write " + request.OutputPath;
        return {};
    }
    const QByteArray bytes =
        type == QStringLiteral("svg") ? RenderChartSvg(chart, size) : RenderChartPdf(chart, size);
    if (bytes.isEmpty())
        return "cannot draw the chart as " + type.toStdString();
    return WriteBytes(path, bytes);
}

} // namespace

std::string WriteChartImage(const TChartImageRequest& request, const TStatLog& log,
                            const TLocaleFormat& locale) {
    if (QCoreApplication::instance() != nullptr) {
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
            return "chart images need a GUI application";
        return DrawInto(request, log, locale);
    }
    // The headless tool draws without a display, whatever the environment says.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "qelstat-report";
    char* argv[] = {name, nullptr};
    const QGuiApplication application(argc, argv);
    return DrawInto(request, log, locale);
}

} // namespace qel
