// The chart on every device: a bitmap, an SVG drawing, a PDF page, a printer writing a PDF
// file, and the headless tool's image files.
#include "chartview/ChartOutput.h"

#include "ChartOutputTestSupport.h"
#include "ChartTestSupport.h"
#include "ToolImageSupport.h"
#include "charts/ChartCodes.h"
#include "chartview/Chart.h"
#include "chartview/ChartRefresh.h"
#include "chartview/ChartRender.h"

#include <QFile>
#include <QPrinter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

using namespace qel;
using namespace qel::test;

namespace {

// Fills chart models from the two-session log for one January week, sends them to the output
// devices and reads the results back: pixels of an image, an SVG through QSvgRenderer, PDF pages
// through pdfinfo. The chart tests set up a TChartModel first, mostly through Refresh, and then
// pass it with a size to a render or print function. The tool tests skip the model: they hand
// WriteToolImage a request and look at the returned message, empty on success, and at the file.
// The PDF checks need the pdfinfo program, because PdfInfoField returns an empty string when it
// cannot run it.
const TReportPeriod kJanuaryWeek{EncodeDate(2024, 1, 1), EncodeDate(2024, 1, 8)};

// Takes the graph kind as a plain int so that the data rows can hold it: 0 draws columns, 1 areas
// and 2 a line. Grouping is fixed to the day of week and labels are on.
void Refresh(TChartModel& chart, int kind, bool view3D, TMeasure measure = MeasureTime) {
    RefreshChart(
        chart, PlanChart({static_cast<TGraphKind>(kind), measure, GroupingDayOfWeek, view3D, true}),
        TwoSessionLog(), kJanuaryWeek, kJanuaryWeek.End, FixedLocaleFormat());
}

// A day per point over thirty years, as the day increment gives it.
void FillThirtyYears(TChartSeriesModel& series) {
    // Without this, points from an earlier fill would stay in front of the 11000 added here.
    series.Clear();
    // The values jump about between 0 and 96/7 (about 13.7) but are the same on each run: i = 1
    // gives 62/7, i = 2 gives 27/7. As 97 is prime and does not divide 7919, the pattern repeats
    // after 97 points.
    for (int i = 0; i < 11000; ++i)
        series.Add(static_cast<double>((i * 7919) % 97) / 7.0, "day " + std::to_string(i),
                   36526.0 + i);
}

} // namespace

// Qt Test runs a slot ending in _data first and then calls the slot of the same name once per row.
// The tests build their own models and temporary folders, so they can run alone or in another
// order.
class ChartOutputTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseUtc(); }

    // The front colour is that of the series with the most telling area, the shade the one its 3D
    // faces get. darker(150) turns red into (170, 0, 0). lighter(140) cannot brighten pure red any
    // further, so Qt lowers its saturation and gives (255, 102, 102). The stacked row takes blue
    // from the inactive time and the shade from the red active time above it.
    void bitmapShowsTheSeriesInItsColours_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("view3D");
        QTest::addColumn<QRgb>("front");
        QTest::addColumn<QRgb>("shade");
        const QRgb red = qRgb(255, 0, 0);
        const QRgb blue = qRgb(0, 0, 255);
        QTest::newRow("3D columns") << 0 << true << red << QColor(red).darker(150).rgb();
        QTest::newRow("flat columns") << 0 << false << red << QColor(red).darker(150).rgb();
        QTest::newRow("3D stacked areas") << 1 << true << blue << QColor(red).lighter(140).rgb();
    }
    void bitmapShowsTheSeriesInItsColours() {
        QFETCH(int, kind);
        QFETCH(bool, view3D);
        QFETCH(QRgb, front);
        QFETCH(QRgb, shade);
        TChartModel chart;
        Refresh(chart, kind, view3D);
        const QImage image = RenderChartImage(chart, QSize(800, 500));
        QCOMPARE(image.size(), QSize(800, 500));
        // CountPixels wants an exact RGB match, so blended edge pixels do not count. The threshold
        // is 1000 of 400,000 pixels.
        QVERIFY(CountPixels(image, front) > 1000);
        // The shaded side and upper faces are what makes the 3D view read as 3D.
        QCOMPARE(CountPixels(image, shade) > 100, view3D);
    }

    void svgIsAValidDrawingOfTheChart() {
        TChartModel chart;
        Refresh(chart, 0, true);
        const QByteArray svg = RenderChartSvg(chart, QSize(640, 400));
        QSvgRenderer renderer(svg);
        QVERIFY(renderer.isValid());
        QCOMPARE(renderer.viewBox(), QRect(0, 0, 640, 400));
        QVERIFY(svg.contains("Time by Day of Week"));
        // The angle brackets show that the day name is a whole text element in the SVG, not
        // outlines or part of a longer word.
        QVERIFY(svg.contains(">Mon<"));
        // A size with no width yields an empty array instead of a drawing.
        QVERIFY(RenderChartSvg(chart, QSize(0, 400)).isEmpty());
    }

    void pdfIsOnePageOfTheChartsSize() {
        TChartModel chart;
        Refresh(chart, 2, false, MeasureSessions);
        const QByteArray pdf = RenderChartPdf(chart, QSize(800, 500));
        QVERIFY(pdf.startsWith("%PDF"));
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("chart.pdf")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(pdf);
        // Closing flushes the bytes to disk before pdfinfo, a separate process, opens the file.
        file.close();
        QCOMPARE(PdfInfoField(file.fileName(), QStringLiteral("Pages")), QStringLiteral("1"));
        // One pixel of the requested size becomes one point. Only the start is compared, since
        // pdfinfo may add a paper name after the size.
        QVERIFY(PdfInfoField(file.fileName(), QStringLiteral("Page size"))
                    .startsWith(QStringLiteral("800 x 500 pts")));
    }

    // Needs no refresh, because the column series of a new model is already active. With 11000
    // points on an image 800 pixels wide, more than 13 share a pixel column.
    void thirtyYearsOfDaysPaintEveryColumn() {
        TChartModel chart;
        FillThirtyYears(chart.ChartSeries_Column());
        const QImage image = RenderChartImage(chart, QSize(800, 500));
        // Merged per pixel column, the columns still cover the plot's width without gaps.
        const int row = 470;
        // -1 stands for no red pixel found, as 0 is a valid position. The check on first comes
        // before the one on the span, so a row without red fails there.
        int first = -1;
        int last = -1;
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, row) & 0xFFFFFFu) == 0xFF0000u) {
                if (first < 0)
                    first = x;
                last = x;
            }
        QVERIFY(first >= 0);
        QVERIFY(last - first > 600);
    }

    // The printer starts in portrait, yet the page must come out as A4 on its side, 842 x 595
    // points. Afterwards the caller's printer must be back in portrait.
    void printsOneLandscapePageAndRestoresOrientation() {
        TChartModel chart;
        Refresh(chart, 0, true);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("printed.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Portrait);

        QCOMPARE(PrintChartOn(chart, QSize(424, 270), printer), QString());
        QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Portrait);
        QCOMPARE(printer.docName(), QStringLiteral("Chart"));
        QCOMPARE(PdfInfoField(path, QStringLiteral("Pages")), QStringLiteral("1"));
        QVERIFY(PdfInfoField(path, QStringLiteral("Page size"))
                    .startsWith(QStringLiteral("842 x 595")));
        QCOMPARE(PdfInfoField(path, QStringLiteral("Title")), QStringLiteral("Chart"));
    }

    // The folder does not exist, so printing cannot begin. The orientation has to be put back on
    // this path as well, not just after a successful print.
    void printFailureIsReportedAndRestoresOrientation() {
        TChartModel chart;
        Refresh(chart, 0, true);
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QStringLiteral("/nonexistent-folder/printed.pdf"));
        printer.setPageOrientation(QPageLayout::Portrait);
        const QString message = PrintChartOn(chart, QSize(424, 270), printer);
        QVERIFY(!message.isEmpty());
        QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Portrait);
    }

    void toolWritesImageFiles_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("view3D");
        QTest::newRow("svg, 3D columns") << "chart.svg" << 0 << true;
        QTest::newRow("png, stacked areas") << "chart.png" << 1 << true;
        // The upper-case ending checks that the tool ignores case when it picks the format. The
        // endsWith tests below are case-sensitive, so this row reaches the final else.
        QTest::newRow("pdf, flat line") << "chart.PDF" << 2 << false;
    }
    void toolWritesImageFiles() {
        QFETCH(QString, name);
        QFETCH(int, kind);
        QFETCH(bool, view3D);
        QTemporaryDir dir;
        TToolImageRequest request;
        request.OutputPath = dir.filePath(name).toStdString();
        request.Choices.GraphKind = static_cast<TGraphKind>(kind);
        request.Choices.View3D = view3D;
        request.Width = 640;
        request.Height = 480;
        request.Period = kJanuaryWeek;
        QCOMPARE(WriteToolImage(request, TwoSessionLog(), FixedLocaleFormat()), std::string());

        const QString path = QString::fromStdString(request.OutputPath);
        if (name.endsWith(QStringLiteral(".svg"))) {
            QSvgRenderer renderer(path);
            QVERIFY(renderer.isValid());
            QCOMPARE(renderer.viewBox().size(), QSize(640, 480));
        } else if (name.endsWith(QStringLiteral(".png"))) {
            const QImage image(path);
            QCOMPARE(image.size(), QSize(640, 480));
            QVERIFY(CountPixels(image, qRgb(0, 0, 255)) > 1000); // inactive time below
            QVERIFY(CountPixels(image, qRgb(255, 0, 0)) > 1000); // active time on top
        } else {
            QCOMPARE(PdfInfoField(path, QStringLiteral("Pages")), QStringLiteral("1"));
            QVERIFY(PdfInfoField(path, QStringLiteral("Page size"))
                        .startsWith(QStringLiteral("640 x 480 pts")));
        }
    }

    void toolReportsWhatItCannotWrite_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("message");
        // Each row breaks one thing and expects a fragment of the message for it.
        QTest::newRow("unknown type") << "chart.gif" << 800 << ".svg, .png or .pdf";
        QTest::newRow("no type") << "chart" << 800 << ".svg, .png or .pdf";
        QTest::newRow("empty size") << "chart.png" << 0 << "at least 1x1";
        QTest::newRow("missing folder") << "missing/chart.svg" << 800 << "cannot write";
    }
    void toolReportsWhatItCannotWrite() {
        QFETCH(QString, path);
        QFETCH(int, width);
        QFETCH(QString, message);
        QTemporaryDir dir;
        TToolImageRequest request;
        request.OutputPath = dir.filePath(path).toStdString();
        request.Width = width;
        request.Period = kJanuaryWeek;
        const std::string error = WriteToolImage(request, TwoSessionLog(), FixedLocaleFormat());
        QVERIFY2(QString::fromStdString(error).contains(message), error.c_str());
        // A refused request must not leave a file behind, not even an empty one.
        QVERIFY(!QFile::exists(dir.filePath(path)));
    }
};

// Creates the application object that drawing text needs; the tool's work without one is tested
// separately.
QTEST_MAIN(ChartOutputTest)
#include "ChartOutputTest.moc"
