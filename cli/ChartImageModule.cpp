// The chart drawing of qelstat-report, in a module of its own: only a run that writes an image
// loads it, and Qt's GUI libraries with it (see ChartImage.cpp).
#include "chartview/ChartFile.h"
#include "chartview/ChartModel.h"
#include "chartview/ChartRefresh.h"
#include "cli/ChartImage.h"

#include <QFile>
#include <QGuiApplication>
#include <exception>
#include <new>

namespace qel {
namespace {

// Returns an empty string on success, as DrawInto and DrawChartImage do.
std::string WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // The file is buffered, so a full disk may show up only at the flush; without checking it, a
    // lost write would pass as success.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size() || !file.flush())
        return "cannot write " + path.toStdString() + ": " + file.errorString().toStdString();
    file.close();
    return {};
}

std::string DrawInto(const TChartImageRequest& request, const TStatLog& log,
                     const TLocaleFormat& locale) {
    const QString path = QString::fromStdString(request.OutputPath);
    const auto type = ChartFileTypeOf(path);
    if (!type)
        return "cannot tell the image type of " + request.OutputPath +
               ": its name must end in .svg, .png or .pdf";
    // isEmpty holds when either side is 0 or less, so 800x0 is refused here, before the log is
    // worked through.
    const QSize size(request.Width, request.Height);
    if (size.isEmpty())
        return "the chart size must be at least 1x1";

    TChartModel chart;
    RefreshChart(chart, PlanChart(request.Choices), log, request.Period, locale);

    // The image is encoded in memory first, so a failed drawing leaves an existing output file
    // untouched.
    const QByteArray bytes = EncodeChartFile(chart, *type, size);
    if (bytes.isEmpty()) {
        if (*type == TChartFileType::Png)
            return "cannot draw a chart of " + std::to_string(size.width()) + "x" +
                   std::to_string(size.height()) + " pixels";
        return "cannot draw the chart as " + ChartFileSuffix(*type).toStdString();
    }
    return WriteBytes(path, bytes);
}

} // namespace

std::string DrawChartImage(const TChartImageRequest& request, const TStatLog& log,
                           const TLocaleFormat& locale) {
    // Qt allows one application object per process, so one that exists is used; a plain
    // QCoreApplication lacks the GUI part that drawing needs.
    if (QCoreApplication::instance() != nullptr) {
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
            return "chart images need a GUI application";
        return DrawInto(request, log, locale);
    }
    // The headless tool draws without a display, whatever the environment says.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform is chosen while the application is constructed, hence the variable is set
    // before. QGuiApplication keeps referring to argc and argv, so they are declared ahead of it
    // and outlive it.
    int argc = 1;
    char name[] = "qelstat-report";
    char* argv[] = {name, nullptr};
    const QGuiApplication application(argc, argv);
    return DrawInto(request, log, locale);
}

} // namespace qel

// C linkage keeps the name unmangled, so dlsym can find it. The pointers are used unchecked and
// must not be null. Failures become text in error, as exceptions should not leave through this C
// entry.
extern "C" __attribute__((visibility("default"))) void
qelstat_write_chart_image(const qel::TChartImageRequest* request, const qel::TStatLog* log,
                          const qel::TLocaleFormat* locale, std::string* error) {
    try {
        *error = qel::DrawChartImage(*request, *log, *locale);
    } catch (const std::bad_alloc&) {
        *error = "not enough memory to draw the chart";
    } catch (const std::exception& e) {
        *error = std::string("cannot draw the chart: ") + e.what();
    }
}
