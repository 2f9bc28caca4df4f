// The chart on screen in the palette's colours, with the contrast WCAG 2.1 asks for in light,
// dark and high-contrast palettes; documents on white paper whatever the palette; the keys that
// move the current point and what assistive technology reads of it.
#include "ChartTestSupport.h"
#include "charts/ChartCodes.h"
#include "chartview/Chart.h"
#include "chartview/ChartGoal.h"
#include "chartview/ChartPainter.h"
#include "chartview/ChartPalette.h"
#include "chartview/ChartPoints.h"
#include "chartview/ChartRefresh.h"
#include "chartview/ChartRender.h"
#include "chartview/ColorContrast.h"
#include "chartview/HeatMapGeometry.h"

#include <QAccessible>
#include <QPainter>
#include <QTest>
#include <algorithm>

using namespace qel;
using namespace qel::test;

namespace {

// Reduces a Qt colour to the 0 to 255 channels that ContrastRatio takes; alpha is dropped, so the
// colours compared here are treated as opaque.
TRgb Rgb(const QColor& c) {
    return {c.red(), c.green(), c.blue()};
}

// Sets the same colours for all three groups, so a result doesn't depend on whether the widget
// counts as active, inactive or disabled when it is painted. Base and Window get one colour as
// well, which leaves a single background to measure against.
QPalette PaletteOf(QColor base, QColor text, QColor link) {
    QPalette palette;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, base);
        palette.setColor(group, QPalette::Window, base);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Link, link);
        palette.setColor(group, QPalette::Highlight, link);
    }
    return palette;
}

// Takes the same path as the application's charts: the choices become a plan, and RefreshChart
// fills the model from the log for the week that starts on Monday 1 January. Grouped by day of
// week, the two sessions give Monday 2 and Tuesday 1, the values the accessibility test reads
// back.
TChartModel DayOfWeekChart(TGrouping grouping = GroupingDayOfWeek) {
    TChartModel chart;
    RefreshChart(chart, PlanChart({GraphColumn, MeasureTime, grouping, true, true}),
                 TwoSessionLog(), {EncodeDate(2024, 1, 1), EncodeDate(2024, 1, 8)},
                 EncodeDate(2024, 1, 8), FixedLocaleFormat());
    return chart;
}

} // namespace

// Each test builds its own widget or palette, so the tests share only the time zone. Slots ending
// in _data supply the rows for the test of the same name, which Qt Test runs once per row.
class ChartThemeTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before the first test. The log holds epoch seconds, so the time zone decides the hour:
    // 1704103200 falls in the 10:00 column only in UTC.
    void initTestCase() { UseUtc(); }

    void contrastRatiosAreWcags_data() {
        QTest::addColumn<int>("r1");
        QTest::addColumn<int>("g1");
        QTest::addColumn<int>("b1");
        QTest::addColumn<int>("r2");
        QTest::addColumn<int>("g2");
        QTest::addColumn<int>("b2");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << 0 << 0 << 0 << 255 << 255 << 255 << 21.0;
        QTest::newRow("the same colour") << 90 << 90 << 90 << 90 << 90 << 90 << 1.0;
        // Blue has a relative luminance of 0.0722, so the ratio is 1.05 / (0.0722 + 0.05), about
        // 8.592.
        QTest::newRow("blue on white") << 0 << 0 << 255 << 255 << 255 << 255 << 8.592;
        QTest::newRow("red on white") << 255 << 0 << 0 << 255 << 255 << 255 << 3.998;
        QTest::newRow("grey 777 on white") << 0x77 << 0x77 << 0x77 << 255 << 255 << 255 << 4.478;
    }
    void contrastRatiosAreWcags() {
        QFETCH(int, r1);
        QFETCH(int, g1);
        QFETCH(int, b1);
        QFETCH(int, r2);
        QFETCH(int, g2);
        QFETCH(int, b2);
        QFETCH(double, ratio);
        // The expected ratios are rounded to three decimals, hence the tolerance. The second check
        // swaps the colours, because the ratio must not depend on which is given first.
        QVERIFY(std::abs(ContrastRatio({r1, g1, b1}, {r2, g2, b2}) - ratio) < 0.005);
        QVERIFY(std::abs(ContrastRatio({r2, g2, b2}, {r1, g1, b1}) - ratio) < 0.005);
    }

    void withContrastMovesOnlyAsFarAsNeeded() {
        const TRgb blue{0, 0, 255};
        QCOMPARE(WithContrast(blue, {255, 255, 255}, 3.0), blue); // already enough
        const TRgb dark{42, 42, 42};
        // Blue on this grey starts at about 1.67 to 1, so it has to be lightened. White would
        // reach about 14.4, which is why the upper bound of 3.2 catches an overshoot.
        const TRgb lifted = WithContrast(blue, dark, 3.0);
        QVERIFY(ContrastRatio(lifted, dark) >= 3.0);
        QVERIFY(ContrastRatio(lifted, dark) < 3.2); // the least change, not white
        // Unreachable: the most there is, black on a middle grey that black contrasts more with.
        QCOMPARE(WithContrast({128, 128, 128}, {118, 118, 118}, 21.0), (TRgb{0, 0, 0}));
        // Here white wins, with about 16.7 against 1.26 for black. The grey of 118 above lies just
        // past the point where the two change places: black gives about 4.62, white 4.54.
        QCOMPARE(WithContrast({40, 40, 40}, {30, 30, 30}, 21.0), (TRgb{255, 255, 255}));
    }

    void paletteColoursKeepTheirContrast_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("light") << PaletteOf(Qt::white, Qt::black, QColor(0, 0, 255));
        // qt6ct's darker scheme
        QTest::newRow("dark") << PaletteOf(QColor(0x2a, 0x2a, 0x2a), QColor(0xd3, 0xd3, 0xd3),
                                           QColor(0x6d, 0x97, 0xc6));
        QTest::newRow("high contrast dark") << PaletteOf(Qt::black, Qt::white, Qt::yellow);
        QTest::newRow("high contrast light") << PaletteOf(Qt::white, Qt::black, Qt::darkBlue);
        // On this base the text has only about 1.86 to 1 and the link about 1.45, so the checks
        // can pass only if ChartColorsFor moves both away from what the palette gives.
        QTest::newRow("grey text too faint")
            << PaletteOf(QColor(60, 60, 60), QColor(100, 100, 100), QColor(0, 0, 128));
    }
    void paletteColoursKeepTheirContrast() {
        QFETCH(QPalette, palette);
        const TChartColors colors = ChartColorsFor(palette);
        const TRgb panel = Rgb(colors.Panel);
        // The panel is the palette's base unchanged; the other colours have to adapt to it, not
        // the reverse.
        QCOMPARE(colors.Panel, palette.color(QPalette::Base));
        QVERIFY(ContrastRatio(Rgb(colors.Text), panel) >= kTextContrast);
        QVERIFY(ContrastRatio(Rgb(colors.Title), panel) >= kTextContrast);
        // This text is drawn on the mark fill, so it is measured against that and not against the
        // panel.
        QVERIFY(ContrastRatio(Rgb(colors.MarkText), Rgb(colors.MarkFill)) >= kTextContrast);
        QVERIFY(ContrastRatio(Rgb(colors.Axis), panel) >= kMarkContrast);
        // On a dark panel the heat map's ramps stand out at both ends; a light panel shows
        // them as paper does, the lightest tints told from empty cells by the grid lines.
        if (!IsLight(panel))
            for (const QColor& cell : {PositiveRamp(0.0), PositiveRamp(1.0), NegativeRamp(1.0)})
                QVERIFY2(ContrastRatio(Rgb(colors.Cell(cell)), panel) >= kMarkContrast,
                         qPrintable(colors.Cell(cell).name()));
        // A met calendar day's outline: its outer edge stands out from the panel, and on any
        // fill of the scale one of its two edges stands out from the fill.
        const TMetDayEdges edges = MetDayEdges(colors);
        QVERIFY(ContrastRatio(Rgb(edges.Outer), panel) >= kMarkContrast);
        QVERIFY(ContrastRatio(Rgb(edges.Outer), Rgb(edges.Inner)) >= kMarkContrast);
        // Samples the scale from 0.05 to 1.0. The divisor is a floating-point number because
        // integer division would give 0 for each step before the last.
        for (int step = 1; step <= 20; ++step) {
            const QColor fill = colors.Cell(PositiveRamp(step / 20.0));
            const double best = std::max(ContrastRatio(Rgb(edges.Outer), Rgb(fill)),
                                         ContrastRatio(Rgb(edges.Inner), Rgb(fill)));
            QVERIFY2(best >= kMarkContrast, qPrintable(fill.name()));
            // A day too small for both edges takes the one that stands out.
            QCOMPARE(ContrastRatio(Rgb(MetDayEdgeOn(edges, fill)), Rgb(fill)), best);
        }
        // An empty model is enough, since only the colours its series start with are needed.
        const TChartModel chart;
        for (std::size_t slot = 0; slot < kSeriesSlots; ++slot) {
            const QColor series =
                colors.Series(chart.Series(static_cast<TSeriesSlot>(slot)).Color());
            QVERIFY2(ContrastRatio(Rgb(series), panel) >= kMarkContrast, qPrintable(series.name()));
        }
    }

    void documentsStayOnPaperAndTheWidgetFollowsItsPalette() {
        TChart widget;
        widget.resize(424, 270);
        widget.Model() = DayOfWeekChart();
        widget.Changed();
        const QImage paper = RenderChartImage(widget.Model(), widget.size());
        // A new QImage has undefined pixels, so the comparison below also relies on PaintChart
        // filling the whole rectangle.
        QImage direct(widget.size(), QImage::Format_ARGB32_Premultiplied);
        {
            // The inner block ends the painter before the image is read.
            QPainter painter(&direct);
            PaintChart(painter, direct.rect(), widget.Model(), PaperColors());
        }
        // QImage equality includes the format, so one side is converted first.
        QCOMPARE(direct.convertToFormat(paper.format()), paper);

        const QColor dark(0x2a, 0x2a, 0x2a);
        widget.setPalette(PaletteOf(dark, QColor(0xd3, 0xd3, 0xd3), QColor(0x6d, 0x97, 0xc6)));
        // The pixel lies in the corner margin, where only the panel's background is drawn.
        QCOMPARE(widget.grab().toImage().pixelColor(1, 1), dark);
        // A palette change repaints in place.
        widget.setPalette(PaletteOf(Qt::white, Qt::black, Qt::blue));
        // With a white base, black text and a blue link the widget must match the paper image
        // pixel for pixel. Changed() isn't called after either setPalette, so the new colours have
        // to arrive through the palette change alone.
        QCOMPARE(widget.grab().toImage(), paper.convertToFormat(QImage::Format_RGB32));
        // The documents never took the window's colours.
        QCOMPARE(RenderChartImage(widget.Model(), widget.size()), paper);
    }

    void keysMoveTheCurrentPoint() {
        TChart widget;
        widget.resize(424, 270);
        widget.Model() = DayOfWeekChart();
        widget.Changed();
        QCOMPARE(widget.Points().Count(), 7);
        // -1 means that no point is current yet; the first Right then lands on point 0.
        QCOMPARE(widget.CurrentPoint(), -1);
        // Each key starts from where the one before it left the point, so the order matters. Left
        // at 0 and Right at 6 stay put instead of wrapping round.
        const std::pair<Qt::Key, int> steps[] = {
            {Qt::Key_Right, 0}, {Qt::Key_Right, 1}, {Qt::Key_Left, 0}, {Qt::Key_Left, 0},
            {Qt::Key_End, 6},   {Qt::Key_Right, 6}, {Qt::Key_Home, 0}, {Qt::Key_Down, 0}};
        for (const auto& [key, expected] : steps) {
            QTest::keyClick(&widget, key);
            QCOMPARE(widget.CurrentPoint(), expected);
        }
        // A reload keeps the place.
        widget.Changed();
        QCOMPARE(widget.CurrentPoint(), 0);

        widget.Model() = DayOfWeekChart(GroupingDayOfWeekAndHour);
        widget.Changed();
        QCOMPARE(widget.CurrentPoint(), 0);
        QTest::keyClick(&widget, Qt::Key_Up); // the top row already
        QCOMPARE(widget.CurrentPoint(), 0);
        QCOMPARE(widget.Points().Rows(), 7);
        QCOMPARE(widget.Points().Columns(), 24);
        // Points are numbered row by row, index = row * 24 + column. Down from 0 gives 24, Right
        // 25, and Up returns to 1; End goes to 6 * 24 + 23 = 167. At an edge the point stays where
        // it is.
        const std::pair<Qt::Key, int> cells[] = {
            {Qt::Key_Down, 24}, {Qt::Key_Right, 25},  {Qt::Key_Up, 1},
            {Qt::Key_Up, 1},    {Qt::Key_Left, 0},    {Qt::Key_Left, 0},
            {Qt::Key_End, 167}, {Qt::Key_Right, 167}, {Qt::Key_Down, 167}};
        for (const auto& [key, expected] : cells) {
            QTest::keyClick(&widget, key);
            QCOMPARE(widget.CurrentPoint(), expected);
        }
    }

    void assistiveTechnologyReadsThePointsAsTheirTooltips() {
        TChart widget;
        widget.resize(424, 270);
        widget.Model() = DayOfWeekChart();
        widget.Changed();
        QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(&widget);
        QVERIFY(chart != nullptr);
        QCOMPARE(chart->role(), QAccessible::Chart);
        QCOMPARE(chart->text(QAccessible::Name), widget.Model().Title());
        // Children follow the points' order, one for each weekday, including the five days without
        // a session.
        QCOMPARE(chart->childCount(), 7);
        QCOMPARE(chart->text(QAccessible::Description), QStringLiteral("7 points, highest Mon 2"));
        QCOMPARE(chart->child(0)->text(QAccessible::Name), QStringLiteral("Mon: 2"));
        QCOMPARE(chart->child(1)->text(QAccessible::Name), QStringLiteral("Tue: 1"));
        // A single row of columns offers no table; only the day by hour grid does.
        QCOMPARE(chart->tableInterface(), nullptr);
        // The point's rectangle is where the tooltip shows the same text.
        const QRect rect = chart->child(0)->rect();
        QVERIFY(rect.isValid());
        QCOMPARE(widget.Points().ToolTip(0), QStringLiteral("Mon: 2"));

        widget.Model() = DayOfWeekChart(GroupingDayOfWeekAndHour);
        widget.Changed();
        // The interface obtained before the model changed is asked again, so it has to answer from
        // the current model and not from what it saw when it was created.
        QAccessibleTableInterface* table = chart->tableInterface();
        QVERIFY(table != nullptr);
        QCOMPARE(table->rowCount(), 7);
        QCOMPARE(table->columnCount(), 24);
        // Row 0 is Monday and column 10 is 10:00. The session runs from 10:00 to 12:00, so this
        // cell holds one of its two hours. The cell's name is the value alone; the day and the
        // hour come from its headers.
        QAccessibleInterface* cell = table->cellAt(0, 10);
        QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("1"));
        QCOMPARE(cell->tableCellInterface()->rowHeaderCells().value(0)->text(QAccessible::Name),
                 QStringLiteral("Mon"));
        QCOMPARE(cell->tableCellInterface()->columnHeaderCells().value(0)->text(QAccessible::Name),
                 QStringLiteral("10:00:00"));
    }
};

// Widgets need a QApplication, which this macro creates. The moc output is included below because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(ChartThemeTest)
#include "ChartThemeTest.moc"
