// The heat map of a grid grouping: its layout and hit test, its colours and colour bar, and its
// drawing into a bitmap and an SVG drawing as the window, the printer and the tool draw it.
#include "ChartOutputTestSupport.h"
#include "ChartTestSupport.h"
#include "charts/ChartCodes.h"
#include "chartview/ChartOutput.h"
#include "chartview/ChartRefresh.h"
#include "chartview/ChartRender.h"
#include "chartview/HeatMapGeometry.h"
#include "chartview/HeatMapPainter.h"

#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <limits>

using namespace qel;
using namespace qel::test;

namespace {

// Builds chart models from one small fixed log and checks the heat map in stages: the bare
// geometry, the colour scale, the filled model, and last the image, SVG and PDF drawn from it. The
// drawing tests ask HeatMapLayoutFor for the layout of the very rectangle they rendered, then read
// pixels where that layout puts the cells, so painter and hit test are held to the same geometry.
// The expected cells hold for times read as UTC, which is why initTestCase has to run before the
// log is used.
const TReportPeriod kJanuaryWeek{EncodeDate(2024, 1, 1), EncodeDate(2024, 1, 8)};

// Monday 2024-01-01 10:00 for 2 hours and Tuesday 09:00 for 1 hour (TwoSessionLog), and a
// three-hour session from Friday 20:00, whose thirds show as 0.333 sessions.
TStatLog HeatMapLog() {
    // The first two numbers of a line are Unix seconds for begin and end. 1704067200 is midnight
    // UTC at the start of 2024-01-01, so 1704103200 lies 36000 seconds, or 10 hours, after it.
    return TStatLog::FromText("1704103200,1704110400,100,4,5400\n"
                              "1704186000,1704189600,50,2,1800\n"
                              "1704484800,1704495600,30,3,600\n",
                              "");
}

// The graph kind passed here is a plain column; the grouping by day and hour is what turns the
// chart into a heat map. The end of the week serves as today's date too.
TChartModel HeatMap(TMeasure measure, bool view3D = true, bool labels = true) {
    TChartModel chart;
    RefreshChart(chart, PlanChart({GraphColumn, measure, GroupingDayOfWeekAndHour, view3D, labels}),
                 HeatMapLog(), kJanuaryWeek, kJanuaryWeek.End, FixedLocaleFormat());
    return chart;
}

// Text measures fixed by hand keep the geometry tests independent of the fonts installed. The
// checks read them back by field name.
const THeatMapTexts kTexts{30.0, 60.0, 40.0, 14.0};

// The three weights add up to 1, so the result stays on the 0 to 255 scale of the channels: black
// gives 0 and white 255.
double Luminance(const QColor& c) {
    return 0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue();
}

} // namespace

// QTest finds the private slots through the meta-object and runs them in the order declared. A
// slot ending in _data only supplies rows for the slot of the same name, which then runs once for
// each row.
class HeatMapTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseUtc(); }

    void layoutKeepsEverythingInsideTheArea_data() {
        QTest::addColumn<QRectF>("area");
        QTest::newRow("the report tool's 800x500") << QRectF(8, 30, 784, 466);
        QTest::newRow("the window's starting chart") << QRectF(8, 30, 408, 236);
        QTest::newRow("maximised") << QRectF(8, 30, 1600, 700);
        // Neither the origin nor the size is whole here, so the whole-pixel check on the column
        // edges has something to round.
        QTest::newRow("fractional origin") << QRectF(10.5, 31.25, 500.5, 300.75);
        // 80 / 7 is about 11.4 pixels a row even before the column labels take their share, which
        // is less than the smallest measure in kTexts, 14.
        QTest::newRow("rows shorter than a line") << QRectF(8, 30, 300, 80);
    }
    void layoutKeepsEverythingInsideTheArea() {
        QFETCH(QRectF, area);
        const THeatMapLayout layout = LayoutHeatMap(area, 7, 24, kTexts);
        QVERIFY(area.contains(layout.Grid));
        QVERIFY(layout.RowLabels.right() < layout.Grid.left());
        // The label column may be wider than the widest label but never narrower, or the day names
        // would be cut.
        QVERIFY(layout.RowLabels.width() >= kTexts.RowLabelWidth);
        QVERIFY(layout.ColumnLabelTop + kTexts.TextHeight <= area.bottom());
        QVERIFY(layout.ColorBar.left() > layout.Grid.right());
        // Half a pixel of overhang is accepted at the right, while the bottom edge checked before
        // must fit without any.
        QVERIFY(layout.ScaleLabelLeft + kTexts.ScaleLabelWidth <= area.right() + 0.5);
        QCOMPARE(layout.ColorBar.top(), layout.Grid.top());
        QCOMPARE(layout.ColorBar.bottom(), layout.Grid.bottom());
        // Cells tile the grid on whole pixels, sharing their edges.
        QCOMPARE(layout.ColumnEdge(0), layout.Grid.left());
        // 24 columns have 25 edges, numbered 0 to 24, so the index one past the last column is
        // valid and means the right side of column 23.
        QCOMPARE(layout.ColumnEdge(24), layout.Grid.right());
        QCOMPARE(layout.RowEdge(7), layout.Grid.bottom());
        for (int column = 0; column <= 24; ++column)
            QCOMPARE(layout.ColumnEdge(column), std::round(layout.ColumnEdge(column)));
        // The loop ends at 22 because each pass also looks at the next column.
        for (int column = 0; column < 23; ++column)
            QCOMPARE(layout.CellRect({0, column}).right(), layout.CellRect({0, column + 1}).left());
        // Row labels as tall as the rows stand one to a row.
        QVERIFY(layout.Grid.height() / 7 * layout.RowLabelStep >= kTexts.TextHeight);
        // Rows may go without a label only when they are too low for one. In the 80-pixel area a
        // step of 1 would fail the check before this one, so the step there must be 2 or more.
        QVERIFY(layout.RowLabelStep == 1 || layout.Grid.height() / 7 < kTexts.TextHeight);
        // The labels drawn repeat evenly over the day.
        QCOMPARE(24 % layout.ColumnLabelStep, 0);
        // The columns from one label to the next must together be wide enough for one label, or
        // neighbouring labels would overlap.
        QVERIFY(layout.Grid.width() / 24 * layout.ColumnLabelStep >= kTexts.ColumnLabelWidth);
    }

    void hitTestFindsTheCellUnderAPoint() {
        const THeatMapLayout layout = LayoutHeatMap(QRectF(8, 30, 784, 466), 7, 24, kTexts);
        for (int row = 0; row < 7; ++row)
            for (int column = 0; column < 24; ++column) {
                const QRectF cell = layout.CellRect({row, column});
                // A cell owns its top left corner but not its bottom right one, which is the
                // corner of the next cell. The 0.01 steps back inside, since the exact corner
                // would find the neighbour or nothing.
                for (const QPointF point :
                     {cell.center(), cell.topLeft(), cell.bottomRight() - QPointF(0.01, 0.01)})
                    QVERIFY(layout.CellAt(point) == TGridCell({row, column}));
            }
        const QRectF& grid = layout.Grid;
        // The right and bottom edges of the grid already count as outside, following the same
        // half-open rule as the cells. NaN compares false with everything, so a range test that
        // merely rejects what is too small or too large would let it through.
        for (const QPointF outside :
             {grid.topLeft() - QPointF(0.5, 0.0), grid.topRight(), grid.bottomLeft(),
              QPointF(grid.center().x(), grid.top() - 1.0), layout.ColorBar.center(),
              QPointF(std::nan(""), grid.center().y())})
            QVERIFY(!layout.CellAt(outside));
        // A layout that was never computed has no cells, and asking it must give an empty answer
        // even at the origin.
        QVERIFY(!THeatMapLayout{}.CellAt(QPointF(0, 0)));
    }

    void columnLabelsThinToDivisorsOfTheDay_data() {
        QTest::addColumn<int>("minStep");
        QTest::addColumn<int>("step");
        QTest::newRow("every hour") << 1 << 1;
        QTest::newRow("nothing below one") << 0 << 1;
        QTest::newRow("every second") << 2 << 2;
        QTest::newRow("five becomes six") << 5 << 6;
        QTest::newRow("seven becomes eight") << 7 << 8;
        QTest::newRow("thirteen becomes the whole day") << 13 << 24;
        QTest::newRow("more than the day") << 40 << 24;
    }
    void columnLabelsThinToDivisorsOfTheDay() {
        QFETCH(int, minStep);
        QFETCH(int, step);
        // The answer is the smallest divisor of 24 that is not below minStep. For 5 that is 6; for
        // 13 it is 24, because 12 is too small; for 40 no divisor is large enough and the whole
        // day is taken.
        QCOMPARE(DividingStep(24, minStep), step);
    }

    void columnLabelsFollowTheRoom() {
        // Wide enough for every hour, then narrower and narrower.
        const auto step = [](double width) {
            // Only the width changes between calls, so a different step comes from the room alone.
            return LayoutHeatMap(QRectF(0, 0, width, 300), 7, 24, {30.0, 40.0, 40.0, 14.0})
                .ColumnLabelStep;
        };
        QCOMPARE(step(1400.0), 1);
        QCOMPARE(step(800.0), 2);
        // A column gets less than 400 / 24, about 16.7 pixels, because the row labels and the
        // colour bar take room as well. Any step from 3 up passes.
        QVERIFY(step(400.0) >= 3);
        QCOMPARE(step(100.0), 24);
    }

    void colourScaleRunsFromATintToSaturation() {
        // The extremes stand in the middle of the list and a NaN sits between them, so Of must
        // look at every value and let the NaN change neither end.
        const std::vector<double> values = {0.0, 2.0, 0.5, -1.0, std::nan(""), 1.0};
        const THeatScale scale = THeatScale::Of(values);
        QCOMPARE(scale.Low, -1.0);
        QCOMPARE(scale.High, 2.0);
        // Color gives an optional: zero and NaN have no colour at all, and their cells keep the
        // background. Dereferencing the result is valid only for other values.
        QVERIFY(!scale.Color(0.0));
        QVERIFY(!scale.Color(std::nan("")));
        // Each sign has a ramp of its own, and both extremes reach its full end here: 2 is the
        // largest value and -1 the lowest.
        QCOMPARE(*scale.Color(2.0), PositiveRamp(1.0));
        QCOMPARE(*scale.Color(-1.0), NegativeRamp(1.0));
        // Darker as the value grows; even the smallest value stands apart from the background.
        double previous = 256.0;
        // The starting bound of 256 lies above the luminance of white, 255, so the first value
        // passes whatever its tint. After that each colour must be strictly darker than the one
        // before.
        for (const double v : {1e-9, 0.25, 0.5, 1.0, 1.5, 2.0}) {
            const double luminance = Luminance(*scale.Color(v));
            QVERIFY2(luminance < previous, qPrintable(QString::number(v)));
            previous = luminance;
        }
        QVERIFY(*scale.Color(1e-9) != QColor(255, 255, 255));
        QVERIFY(NeedsLightText(PositiveRamp(1.0)));
        QVERIFY(!NeedsLightText(PositiveRamp(0.0)));
        QCOMPARE(scale.Position(-1.0), 0.0);
        QCOMPARE(scale.Position(2.0), 1.0);
        // Position measures from Low to High and not from zero as the colours do: (0.5 + 1) / (2 +
        // 1) is 0.5.
        QCOMPARE(scale.Position(0.5), 0.5);
    }

    void colourBarNumbersAreRound_data() {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<int>("maxTicks");
        QTest::addColumn<QList<double>>("ticks");
        QTest::newRow("hours") << 0.0 << 3.7 << 4 << QList<double>{0, 1, 2, 3};
        QTest::newRow("sessions' shares") << 0.0 << 0.333 << 6 << QList<double>{0, 0.1, 0.2, 0.3};
        // The last number steers the step and is no strict cap on the count: a range of 5 with 5
        // asked for gives a step of 1 and six numbers, both ends included.
        QTest::newRow("negative and positive")
            << -2.0 << 3.0 << 5 << QList<double>{-2, -1, 0, 1, 2, 3};
        // Low and High coincide, so there is no range to divide and the single number 0 is left.
        QTest::newRow("nothing but zeros") << 0.0 << 0.0 << 5 << QList<double>{0};
        QTest::newRow("one tick of room") << 0.0 << 7.0 << 1 << QList<double>{0, 5};
    }
    void colourBarNumbersAreRound() {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(int, maxTicks);
        QFETCH(QList<double>, ticks);
        const std::vector<double> got = THeatScale{low, high}.Ticks(maxTicks);
        // The sizes are compared first because a failed QCOMPARE leaves the function, which keeps
        // the loop from reading past the end of got.
        QCOMPARE(QList<double>(got.begin(), got.end()).size(), ticks.size());
        // A tolerance is needed because multiples of 0.1 are not exact in binary: 3 * 0.1 gives
        // 0.30000000000000004.
        for (qsizetype i = 0; i < ticks.size(); ++i)
            QVERIFY(std::abs(got[static_cast<std::size_t>(i)] - ticks[i]) < 1e-12);
    }

    void refreshFillsTheGridWhateverTheKind_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("measure");
        QTest::newRow("column, sessions") << 0 << 2;
        QTest::newRow("area, time: no stacked view") << 1 << 0;
        QTest::newRow("line, commands") << 2 << 4;
    }
    void refreshFillsTheGridWhateverTheKind() {
        QFETCH(int, kind);
        QFETCH(int, measure);
        // One model goes through both refreshes, so anything the heat map left behind would show
        // in the second half.
        TChartModel chart;
        RefreshChart(chart,
                     PlanChart({static_cast<TGraphKind>(kind), static_cast<TMeasure>(measure),
                                GroupingDayOfWeekAndHour, false, true}),
                     HeatMapLog(), kJanuaryWeek, kJanuaryWeek.End, FixedLocaleFormat());
        QVERIFY(chart.HeatMap());
        QVERIFY(!chart.LegendVisible());
        QVERIFY(!chart.View3D()); // kept for the next grouping, though the heat map ignores it
        // 7 days by 24 hours make 168 points: hours without a session get a point too.
        QCOMPARE(chart.GridSeries().Points().size(), std::size_t{168});
        QCOMPARE(chart.GridSeries().GridRows().size(), std::size_t{7});
        QCOMPARE(chart.GridSeries().GridColumns().size(), std::size_t{24});

        // Another grouping brings the kind back, and with it the series it draws.
        RefreshChart(chart,
                     PlanChart({static_cast<TGraphKind>(kind), static_cast<TMeasure>(measure),
                                GroupingHourOfDay, true, true}),
                     HeatMapLog(), kJanuaryWeek, kJanuaryWeek.End, FixedLocaleFormat());
        QVERIFY(!chart.HeatMap());
        // The number of the kind doubles as the slot of its series, so kind 2, the line, must find
        // slot 2 active.
        QVERIFY(chart.Series(static_cast<TSeriesSlot>(kind)).Active());
        QCOMPARE(chart.Series(static_cast<TSeriesSlot>(kind)).Points().size(), std::size_t{24});
    }

    void paintsTheCellsWhereTheHitTestFindsThem() {
        const TChartModel chart = HeatMap(MeasureTime);
        const QSize size(800, 500);
        // The conversion fixes the pixel layout, and the masks below drop the alpha byte, so only
        // red, green and blue are compared.
        const QImage image = RenderChartImage(chart, size).convertToFormat(QImage::Format_RGB32);
        const THeatMapLayout layout = HeatMapLayoutFor(QRect(QPoint(0, 0), size), chart);
        // Monday 10:00 and 11:00 and Tuesday 9:00 hold an hour each, the largest value; Friday
        // 20:00 to 22:00 too; everything else is empty.
        const QRgb full = PositiveRamp(1.0).rgb() & 0xFFFFFFu;
        for (int row = 0; row < 7; ++row)
            for (int column = 0; column < 24; ++column) {
                const bool busy = (row == 0 && (column == 10 || column == 11)) ||
                                  (row == 1 && column == 9) ||
                                  (row == 4 && column >= 20 && column <= 22);
                // The sample is taken near the corner and not at the centre, where the cell's
                // value may be written over its colour; labels are on in this model.
                const QPointF corner = layout.CellRect({row, column}).topLeft() + QPointF(3, 3);
                const QRgb pixel = image.pixel(corner.toPoint()) & 0xFFFFFFu;
                // Comparing two booleans checks both ways: a busy cell must have the full colour
                // and an idle one must not.
                QCOMPARE(pixel == full, busy);
                if (!busy)
                    QCOMPARE(pixel, 0xFFFFFFu);
            }
        // The colour bar runs from the light tint at the bottom to the saturation at the top.
        const QRectF bar = layout.ColorBar;
        // Two pixels inward from either end keep the samples inside the bar. Image rows count
        // downward, so bar.top() is the end with the largest value.
        const QColor top = image.pixelColor(QPointF(bar.center().x(), bar.top() + 2).toPoint());
        const QColor bottom =
            image.pixelColor(QPointF(bar.center().x(), bar.bottom() - 2).toPoint());
        QVERIFY(Luminance(top) < 100.0);
        QVERIFY(Luminance(bottom) > 200.0);
    }

    void lookDoesNotDependOnTheThreeDFlag() {
        const QImage flat = RenderChartImage(HeatMap(MeasureSessions, false), QSize(640, 400));
        const QImage deep = RenderChartImage(HeatMap(MeasureSessions, true), QSize(640, 400));
        // The two models differ in the flag alone, and the images must match pixel for pixel.
        QCOMPARE(flat, deep);
    }

    void svgShowsTitleLabelsAndCellValues() {
        const QByteArray svg = RenderChartSvg(HeatMap(MeasureSessions), QSize(1200, 500));
        QVERIFY(svg.contains("Sessions by Day of Week and Hour"));
        // The angle brackets tie each text to a whole SVG text element; a bare 1 or 0.5 would also
        // match coordinates.
        for (const char* label : {">Mon<", ">Sun<", ">00:00:00<", ">12:00:00<"})
            QVERIFY2(svg.contains(label), label);
        // The thirds of the Friday session, and the colour bar's numbers.
        QVERIFY(svg.contains(">0.333<"));
        QVERIFY(svg.contains(">0.5<"));
        // Monday's two-hour session is split as 0.5 and 0.5, and Tuesday's one-hour session lies
        // whole in one cell as 1.
        QVERIFY(svg.contains(">1<"));

        const QByteArray plain =
            RenderChartSvg(HeatMap(MeasureSessions, true, false), QSize(1200, 500));
        // 0.333 is no round number and so cannot come from the colour bar. Its absence shows that
        // the cell values are gone, which a search for 0.5 or 1 could not.
        QVERIFY(!plain.contains(">0.333<"));
        QVERIFY(plain.contains(">Mon<"));
    }

    void printedLikeAnyChart() {
        // The folder and the PDF in it are deleted when dir goes out of scope, so dir must outlive
        // both tools that read the file.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("printed.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        // An empty string means that printing succeeded; otherwise the text tells the error.
        QCOMPARE(PrintChartOn(HeatMap(MeasureTime), QSize(424, 270), printer), QString());
        QCOMPARE(PdfInfoField(path, QStringLiteral("Pages")), QStringLiteral("1"));
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
        // This also returns false when pdftotext could not be started, so the test needs that
        // program on the path.
        QVERIFY(text.waitForFinished(30000));
        const QString printed = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(printed.contains(QStringLiteral("Time by Day of Week and Hour")),
                 qPrintable(printed));
        QVERIFY(printed.contains(QStringLiteral("Sun")));
    }

    void drawsAtAnySize_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("a pixel") << QSize(1, 1);
        QTest::newRow("tiny") << QSize(60, 40);
        QTest::newRow("narrow and tall") << QSize(120, 900);
        QTest::newRow("wide") << QSize(2400, 300);
    }
    void drawsAtAnySize() {
        QFETCH(QSize, size);
        const QImage image = RenderChartImage(HeatMap(MeasureCharacters), size);
        QCOMPARE(image.size(), size);
        const THeatMapLayout layout =
            HeatMapLayoutFor(QRect(QPoint(0, 0), size), HeatMap(MeasureTime));
        // Even a picture of one pixel, far too small for the labels, keeps a grid of at least one
        // pixel each way, so dividing by its size stays defined.
        QVERIFY(layout.Grid.width() >= 1.0);
        QVERIFY(layout.Grid.height() >= 1.0);
    }

    void emptyPeriodAndEmptiedSeriesDrawWithoutCells() {
        // A period with no session: the grid with empty cells and a bar of zero alone.
        TChartModel chart;
        RefreshChart(chart,
                     PlanChart({GraphColumn, MeasureTime, GroupingDayOfWeekAndHour, true, true}),
                     HeatMapLog(), {EncodeDate(2023, 1, 1), EncodeDate(2023, 1, 8)},
                     EncodeDate(2023, 1, 8), FixedLocaleFormat());
        // The week lies before every session of the log, so no value is above zero. Neither a cell
        // nor the colour bar may then show the saturated colour.
        QVERIFY(CountPixels(RenderChartImage(chart, QSize(800, 500)), PositiveRamp(1.0).rgb()) ==
                0);
        // A period that begins after its end leaves no cells and no labels: the title only.
        RefreshChart(chart,
                     PlanChart({GraphColumn, MeasureTime, GroupingDayOfWeekAndHour, true, true}),
                     HeatMapLog(), {kJanuaryWeek.End, kJanuaryWeek.Begin}, kJanuaryWeek.Begin,
                     FixedLocaleFormat());
        QVERIFY(chart.GridSeries().Points().empty());
        const QByteArray svg = RenderChartSvg(chart, QSize(800, 500));
        QVERIFY(svg.contains("Time by Day of Week and Hour"));
        QVERIFY(!svg.contains(">Mon<"));
        // Without rows and columns the middle of the picture, usually inside the grid, must hit no
        // cell.
        QVERIFY(!HeatMapLayoutFor(QRect(0, 0, 800, 500), chart).CellAt(QPointF(400, 250)));
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it; without it the meta-object would be undefined at link time.
QTEST_MAIN(HeatMapTest)
#include "HeatMapTest.moc"
