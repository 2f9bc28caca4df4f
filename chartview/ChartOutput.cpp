/*
 * Sends a chart to the printer or the clipboard and reports failure as a translated message.
 * Printing looks up the default printer, then paints straight onto its page, enlarged from the
 * on-screen size. Copying first renders the chart to bytes or an image, packs the formats into one
 * data object and hands that to a shared helper, which checks that the clipboard took it. Every
 * path returns an empty string on success, so callers test the text itself.
 */
#include "chartview/ChartOutput.h"

#include "chartview/ChartModel.h"
#include "chartview/ChartPainter.h"
#include "chartview/ChartRender.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <memory>

namespace qel {
namespace {

// Taken off at each side, which leaves 70 percent: a page 1000 pixels wide has 150 on the left and
// right and 700 for the chart.
constexpr double kPrintMarginShare = 0.15;

// Puts a printer's page orientation back when the print job ends, however it ends.
class TOrientationRestorer {
public:
    // Reads the orientation on construction, so it has to be created before the orientation is
    // changed.
    explicit TOrientationRestorer(QPrinter& printer)
        : m_printer(printer), m_orientation(printer.pageLayout().orientation()) {}
    ~TOrientationRestorer() { m_printer.setPageOrientation(m_orientation); }
    // A copy would set the orientation a second time when it ends, so copying is ruled out.
    TOrientationRestorer(const TOrientationRestorer&) = delete;
    TOrientationRestorer& operator=(const TOrientationRestorer&) = delete;

private:
    QPrinter& m_printer;
    QPageLayout::Orientation m_orientation;
};

QString PrinterLabel(const QPrinter& printer) {
    return printer.printerName().isEmpty()
               ? QCoreApplication::translate("ChartOutput", "the printer")
               : QCoreApplication::translate("ChartOutput", "\"%1\"").arg(printer.printerName());
}

// The format is the one the caller cannot do without; other formats in the data are not checked.
QString PutOnClipboard(std::unique_ptr<QMimeData> data, const QString& format) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr)
        return QCoreApplication::translate("ChartOutput", "The clipboard is not available.");
    // The clipboard owns the object from here on, hence release(). On the earlier return the
    // unique_ptr still frees it.
    clipboard->setMimeData(data.release());
    // The clipboard takes the data over; reading it back tells whether it really holds it.
    const QMimeData* held = clipboard->mimeData();
    if (held == nullptr || !held->hasFormat(format))
        return QCoreApplication::translate("ChartOutput",
                                           "The chart could not be put on the clipboard.");
    return {};
}

} // namespace

QString PrintChart(const TChartModel& chart, QSize shown) {
    // Without any printer Qt still hands out a valid-looking printer: ask for a name first.
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull() || info.printerName().isEmpty())
        return QCoreApplication::translate(
            "ChartOutput", "There is no default printer. Set one up and print again.");
    QPrinter printer(info, QPrinter::HighResolution);
    // The message takes its name from the printer info, as the printer's own name is empty here.
    if (printer.printerName().isEmpty())
        return QCoreApplication::translate("ChartOutput",
                                           "The default printer \"%1\" cannot be used.")
            .arg(info.printerName());
    return PrintChartOn(chart, shown, printer);
}

QString PrintChartOn(const TChartModel& chart, QSize shown, QPrinter& printer) {
    // Declared before the painter and therefore destroyed after it, so an unfinished job is closed
    // before the orientation goes back.
    const TOrientationRestorer restorer(printer);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(QCoreApplication::translate("ChartOutput", "Chart"));
    printer.setCopyCount(1);
    // Puts the origin at the paper's corner instead of the printable area's, matching the full
    // page rectangle used below.
    printer.setFullPage(true);

    QPainter painter;
    if (!painter.begin(&printer))
        return QCoreApplication::translate(
                   "ChartOutput", "The chart could not be printed: %1 did not accept the job.")
            .arg(PrinterLabel(printer));

    // The page less the margins, filled with the chart at its on-screen scale.
    const QRectF page = printer.pageLayout().fullRectPixels(printer.resolution());
    const QRectF target =
        page.adjusted(page.width() * kPrintMarginShare, page.height() * kPrintMarginShare,
                      -page.width() * kPrintMarginShare, -page.height() * kPrintMarginShare);
    // The smaller ratio makes the shown size fit both ways: a target of 4900 by 3500 for a chart
    // of 700 by 350 gives 7, not 10. An empty size counts as 1 to avoid dividing by zero.
    const double scale = std::min(target.width() / std::max(1, shown.width()),
                                  target.height() / std::max(1, shown.height()));
    // Moving before scaling keeps the offset in printer pixels.
    painter.translate(target.topLeft());
    painter.scale(scale, scale);
    // The chart is laid out anew for the whole target, not just the shown shape: at scale 7 the
    // 4900 by 3500 target becomes 700 by 500.
    PaintChart(painter,
               QRect(0, 0, static_cast<int>(target.width() / scale),
                     static_cast<int>(target.height() / scale)),
               chart);
    // Ending the painter explicitly lets a failure at the close of the job be reported; the
    // destructor could not return it.
    if (!painter.end() || printer.printerState() == QPrinter::Error ||
        printer.printerState() == QPrinter::Aborted)
        return QCoreApplication::translate("ChartOutput", "The chart could not be printed on %1.")
            .arg(PrinterLabel(printer));
    return {};
}

QString CopyChartAsVector(const TChartModel& chart, QSize shown) {
    const QByteArray svg = RenderChartSvg(chart, shown);
    if (svg.isEmpty())
        return QCoreApplication::translate("ChartOutput",
                                           "The chart could not be drawn as a vector drawing.");
    auto data = std::make_unique<QMimeData>();
    data->setData(QStringLiteral("image/svg+xml"), svg);
    // The PDF is an extra: if it comes out empty, the SVG is still copied and the command
    // succeeds.
    const QByteArray pdf = RenderChartPdf(chart, shown);
    if (!pdf.isEmpty())
        data->setData(QStringLiteral("application/pdf"), pdf);
    return PutOnClipboard(std::move(data), QStringLiteral("image/svg+xml"));
}

QString CopyChartAsBitmap(const TChartModel& chart, QSize shown) {
    const QImage image = RenderChartImage(chart, shown);
    if (image.isNull())
        return QCoreApplication::translate("ChartOutput",
                                           "The chart could not be drawn as a bitmap.");
    QByteArray png;
    QBuffer buffer(&png);
    // The image is encoded before the clipboard is touched, so a failure leaves its former content
    // in place.
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return QCoreApplication::translate("ChartOutput",
                                           "The chart could not be drawn as a bitmap.");
    auto data = std::make_unique<QMimeData>();
    // The image itself serves programs that read the platform's bitmap formats; the PNG bytes are
    // added under their own type, which is the one checked afterwards.
    data->setImageData(image);
    data->setData(QStringLiteral("image/png"), png);
    return PutOnClipboard(std::move(data), QStringLiteral("image/png"));
}

} // namespace qel
