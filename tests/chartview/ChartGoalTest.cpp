// The goal over a chart: which charts show it, its marks (met, missed, not over yet), the dashed
// line where the amount stands and its legend entry, the points' and calendar days' tooltips,
// and the calendar's outlines around the days that met it.
#include "chartview/ChartGoal.h"

#include "ChartTestSupport.h"
#include "charts/ChartCodes.h"
#include "chartview/CalendarPainter.h"
#include "chartview/ChartGoalRefresh.h"
#include "chartview/ChartLayout.h"
#include "chartview/ChartPalette.h"
#include "chartview/ChartPoints.h"
#include "chartview/ChartRefresh.h"
#include "chartview/ChartRender.h"
#include "chartview/ChartStyle.h"
#include "chartview/ChartToolTip.h"
#include "chartview/ColorContrast.h"

#include <QPainter>
#include <QPalette>
#include <QTest>
#include <algorithm>
#include <cmath>

using namespace qel;
using namespace qel::test;

Q_DECLARE_METATYPE(qel::TGoalMark)

namespace {

// Monday 2024-01-01: 2 h (1.5 active); Tuesday: 1 h (0.5 active); Wednesday 2024-01-03:
// exactly 1 h active; nothing on Thursday.
TStatLog GoalLog() {
    return TStatLog::FromText("1704103200,1704110400,100,4,5400\n"
                              "1704186000,1704189600,50,2,1800\n"
                              "1704272400,1704279600,300,6,3600\n",
                              "");
}

// Monday 2024-01-01 to Sunday 2024-01-07.
// Ended as the window ends a period: the last second of its last day.
const TReportPeriod kWeek{EncodeDate(2024, 1, 1), EncodeDate(2024, 1, 8) - 1.0 / 86400.0};
// Friday 2024-01-05: Thursday is over, Friday is not.
const DateTime kToday = EncodeDate(2024, 1, 5);
const QRect kRect(0, 0, 900, 400);
const TGoal kHourADay{MeasureActiveTime, 3600, TGoalSpan::Day};

TChartModel GoalChart(TGrouping grouping, const std::optional<TGoal>& goal,
                      TMeasure measure = MeasureActiveTime, TGraphKind kind = GraphColumn,
                      bool view3D = false) {
    const TStatLog log = GoalLog();
    const TChartChoices choices{kind, measure, grouping, view3D, false, false};
    TChartModel chart;
    TChartBucketCache buckets;
    FixedLocaleFormat locale;
    RefreshChart(chart, PlanChart(choices), log, kWeek, kToday, locale, buckets);
    RefreshChartGoal(chart, choices, goal, nullptr, log, kWeek, locale, buckets, kToday);
    return chart;
}

// Whether any pixel of the row y, between x0 and x1, is near the colour.
int PixelsNear(const QImage& image, int y, int x0, int x1, QColor color) {
    int count = 0;
    for (int x = x0; x <= x1; ++x) {
        const QColor pixel = image.pixelColor(x, y);
        if (std::abs(pixel.red() - color.red()) < 40 &&
            std::abs(pixel.green() - color.green()) < 40 &&
            std::abs(pixel.blue() - color.blue()) < 40)
            ++count;
    }
    return count;
}

} // namespace

class ChartGoalTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseUtc(); }

    void marksOfPoints_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("firstDay");
        QTest::addColumn<int>("spanDays");
        QTest::addColumn<TGoalMark>("mark");
        const double today = kToday;
        QTest::newRow("exactly at the amount") << 1.0 << today - 3 << 1 << TGoalMark::Met;
        QTest::newRow("below it, day over") << 0.999 << today - 1 << 1 << TGoalMark::Missed;
        QTest::newRow("today, not met yet") << 0.5 << today << 1 << TGoalMark::Open;
        QTest::newRow("today, met") << 1.5 << today << 1 << TGoalMark::Met;
        QTest::newRow("a day to come") << 0.0 << today + 2 << 1 << TGoalMark::Open;
        QTest::newRow("this week, not met yet") << 0.5 << today - 4 << 7 << TGoalMark::Open;
        QTest::newRow("last week, missed") << 0.5 << today - 11 << 7 << TGoalMark::Missed;
        QTest::newRow("last week, met") << 2.0 << today - 11 << 7 << TGoalMark::Met;
    }
    void marksOfPoints() {
        QFETCH(double, value);
        QFETCH(double, firstDay);
        QFETCH(int, spanDays);
        QFETCH(TGoalMark, mark);
        const auto marks = GoalMarks({value}, {firstDay}, 1.0, spanDays, kToday);
        QCOMPARE(marks.size(), std::size_t{1});
        QCOMPARE(marks.front(), mark);
    }

    void onlyTheChartsOfTheGoal_data() {
        QTest::addColumn<int>("grouping");
        QTest::addColumn<int>("measure");
        QTest::addColumn<int>("span");
        QTest::addColumn<bool>("shown");
        QTest::newRow("day goal, day chart")
            << int(GroupingDayIncrement) << int(MeasureActiveTime) << int(TGoalSpan::Day) << true;
        QTest::newRow("day goal, calendar")
            << int(GroupingCalendar) << int(MeasureActiveTime) << int(TGoalSpan::Day) << true;
        QTest::newRow("day goal, week chart")
            << int(GroupingWeekIncrement) << int(MeasureActiveTime) << int(TGoalSpan::Day) << false;
        QTest::newRow("week goal, week chart")
            << int(GroupingWeekIncrement) << int(MeasureActiveTime) << int(TGoalSpan::Week) << true;
        QTest::newRow("week goal, calendar")
            << int(GroupingCalendar) << int(MeasureActiveTime) << int(TGoalSpan::Week) << false;
        QTest::newRow("another measure")
            << int(GroupingDayIncrement) << int(MeasureTime) << int(TGoalSpan::Day) << false;
        QTest::newRow("day of week")
            << int(GroupingDayOfWeek) << int(MeasureActiveTime) << int(TGoalSpan::Day) << false;
        QTest::newRow("month chart") << int(GroupingMonthIncrement) << int(MeasureActiveTime)
                                     << int(TGoalSpan::Day) << false;
    }
    void onlyTheChartsOfTheGoal() {
        QFETCH(int, grouping);
        QFETCH(int, measure);
        QFETCH(int, span);
        QFETCH(bool, shown);
        const TGoal goal{MeasureActiveTime, 3600, static_cast<TGoalSpan>(span)};
        const TChartModel chart =
            GoalChart(static_cast<TGrouping>(grouping), goal, static_cast<TMeasure>(measure));
        QCOMPARE(chart.Goal().has_value(), shown);
        // A chart refreshed without the goal forgets it.
        QVERIFY(!GoalChart(static_cast<TGrouping>(grouping), std::nullopt,
                           static_cast<TMeasure>(measure))
                     .Goal());
    }

    void dayChartMarksEachDay() {
        const TChartModel chart = GoalChart(GroupingDayIncrement, kHourADay);
        QVERIFY(chart.Goal());
        QCOMPARE(chart.Goal()->Value, 1.0); // hours, the chart's unit
        QCOMPARE(chart.Goal()->Name, QStringLiteral("Goal: 1:00 a day"));
        // Mon 1.5 h, Tue 0.5 h, Wed exactly 1 h, Thu none (over), Fri today, Sat and Sun to come.
        const std::vector<TGoalMark> expected = {
            TGoalMark::Met,  TGoalMark::Missed, TGoalMark::Met, TGoalMark::Missed,
            TGoalMark::Open, TGoalMark::Open,   TGoalMark::Open};
        QCOMPARE(chart.Goal()->Marks, expected);
    }

    // The stacked view of time is judged by its total, not by the sum of its drawn parts.
    void stackedTimeJudgedByItsTotal() {
        const TGoal twoHours{MeasureTime, 7200, TGoalSpan::Day};
        const TChartModel chart = GoalChart(GroupingDayIncrement, twoHours, MeasureTime, GraphArea);
        QVERIFY(chart.Stacked());
        QVERIFY(chart.Goal());
        QCOMPARE(chart.Goal()->Marks.front(), TGoalMark::Met);
        QCOMPARE(chart.Goal()->Marks.at(1), TGoalMark::Missed);
        QCOMPARE(chart.Goal()->Marks.at(2), TGoalMark::Met);
    }

    void weekChartMarksTheWeek() {
        const TGoal week{MeasureActiveTime, 3 * 3600, TGoalSpan::Week};
        // 3 h of active time in the week: met, though the week is not over.
        const TChartModel chart = GoalChart(GroupingWeekIncrement, week);
        QVERIFY(chart.Goal());
        QVERIFY(!chart.Goal()->Marks.empty());
        QCOMPARE(chart.Goal()->Marks.front(), TGoalMark::Met);
        const TGoal more{MeasureActiveTime, 4 * 3600, TGoalSpan::Week};
        QCOMPARE(GoalChart(GroupingWeekIncrement, more).Goal()->Marks.front(), TGoalMark::Open);
    }

    // A goal above every point still gets its line: the value axis reaches it.
    void goalLineDrawnDashedAtTheAmount_data() {
        QTest::addColumn<bool>("view3D");
        QTest::addColumn<qint64>("amount");
        QTest::newRow("flat, among the columns") << false << qint64{3600};
        QTest::newRow("flat, above every column") << false << qint64{5 * 3600};
        QTest::newRow("3D") << true << qint64{3600};
    }
    void goalLineDrawnDashedAtTheAmount() {
        QFETCH(bool, view3D);
        QFETCH(qint64, amount);
        const TGoal goal{MeasureActiveTime, amount, TGoalSpan::Day};
        const TChartModel chart =
            GoalChart(GroupingDayIncrement, goal, MeasureActiveTime, GraphColumn, view3D);
        const TChartLayout layout = LayoutChart(chart, kRect);
        QVERIFY(GoalLineShown(chart, layout));
        QVERIFY(layout.ValueAxis.Scale.Max >= chart.Goal()->Value);
        const QImage image = RenderChartImage(chart, kRect.size());
        const double shift = view3D ? layout.SeriesBack.y() / 2.0 : 0.0;
        const int y =
            static_cast<int>(std::lround(layout.ValueAxis.Y(chart.Goal()->Value) + shift));
        // Between two columns (the fourth day has none), the line's dashes in the text colour:
        // some pixels of it, and gaps.
        const int x0 = static_cast<int>(layout.CategoryAxis.X(3.0) - 10.0);
        const int x1 = static_cast<int>(layout.CategoryAxis.X(3.0) + 10.0);
        int onLine = 0;
        for (int dy = -1; dy <= 1; ++dy)
            onLine = std::max(onLine, PixelsNear(image, y + dy, x0, x1, kTextColor));
        QVERIFY2(onLine >= 5, qPrintable(QStringLiteral("%1 pixels").arg(onLine)));
        QVERIFY2(onLine < x1 - x0 + 1, "dashed, not solid");
        // The same chart without the goal has nothing there.
        TChartModel without = chart;
        without.SetGoal(std::nullopt);
        const QImage plain = RenderChartImage(without, kRect.size());
        QCOMPARE(PixelsNear(plain, y, x0, x1, kTextColor), 0);
    }

    void legendNamesTheGoal() {
        const TChartModel chart = GoalChart(GroupingDayIncrement, kHourADay);
        const TChartLayout layout = LayoutChart(chart, kRect);
        QVERIFY(layout.LegendWidth > 0.0);
        TChartModel without = chart;
        without.SetGoal(std::nullopt);
        QCOMPARE(LayoutChart(without, kRect).LegendWidth, 0.0);
        // The legend box and its text: the area right of the plot holds text-coloured pixels.
        const QImage image = RenderChartImage(chart, kRect.size());
        int text = 0;
        for (int y = 0; y < kRect.height(); ++y)
            text += PixelsNear(image, y, static_cast<int>(layout.Front.right()) + 20,
                               kRect.width() - 1, kTextColor);
        QVERIFY(text > 20);
    }

    void tooltipsTellTheMark() {
        const TChartModel chart = GoalChart(GroupingDayIncrement, kHourADay);
        const TChartPoints points(chart, kRect);
        QVERIFY(points.ToolTip(0).endsWith(QStringLiteral("\nGoal met")));
        QVERIFY(points.ToolTip(1).endsWith(QStringLiteral("\nGoal not met")));
        QVERIFY(!points.ToolTip(4).contains(QStringLiteral("Goal")));
        // The mouse's tooltip says the same as the keyboard's and the screen reader's.
        const TChartLayout layout = LayoutChart(chart, kRect);
        const QPointF column(layout.CategoryAxis.X(0.0), layout.Front.bottom() - 2.0);
        QCOMPARE(ChartToolTip(chart, kRect, column), points.ToolTip(0));
    }

    void calendarOutlinesTheDaysThatMetIt() {
        const TChartModel chart = GoalChart(GroupingCalendar, kHourADay);
        QVERIFY(chart.Goal());
        const TCalendarView calendar(kRect, chart);
        QCOMPARE(calendar.Count(), 7);
        QVERIFY(calendar.ToolTip(0).endsWith(QStringLiteral("\nGoal met")));
        QVERIFY(calendar.ToolTip(3).endsWith(QStringLiteral("\nGoal not met")));
        const QImage image = RenderChartImage(chart, kRect.size());
        TChartModel without = chart;
        without.SetGoal(std::nullopt);
        const QImage plain = RenderChartImage(without, kRect.size());
        // Just inside a cell's frame: the text colour on a met day (Monday, Wednesday), the
        // cell's own elsewhere (Tuesday, missed; Thursday, empty).
        const auto inner = [&](int day) {
            const QRectF cell = calendar.DayRect(day);
            return QPoint(static_cast<int>(cell.center().x()), static_cast<int>(cell.top()) + 1);
        };
        for (const int day : {0, 2}) {
            QCOMPARE(PixelsNear(image, inner(day).y(), inner(day).x(), inner(day).x(), kTextColor),
                     1);
            QVERIFY(image.pixelColor(inner(day)) != plain.pixelColor(inner(day)));
        }
        for (const int day : {1, 3})
            QCOMPARE(image.pixelColor(inner(day)), plain.pixelColor(inner(day)));
    }

    // On the screen's colours too, light or dark, large cells or small: the texts' colour
    // outside, the far end from it inside, and one of them standing out from the day's fill.
    void calendarOutlineStandsOutInEveryTheme_data() {
        QTest::addColumn<QColor>("base");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QSize>("size");
        const QColor dark(0x2a, 0x2a, 0x2a);
        const QColor light(0xd3, 0xd3, 0xd3);
        QTest::newRow("light, large") << QColor(Qt::white) << QColor(Qt::black) << QSize(900, 400);
        QTest::newRow("light, small") << QColor(Qt::white) << QColor(Qt::black) << QSize(300, 110);
        QTest::newRow("dark, large") << dark << light << QSize(900, 400);
        QTest::newRow("dark, small") << dark << light << QSize(300, 110);
    }
    void calendarOutlineStandsOutInEveryTheme() {
        QFETCH(QColor, base);
        QFETCH(QColor, text);
        QFETCH(QSize, size);
        QPalette palette;
        palette.setColor(QPalette::Base, base);
        palette.setColor(QPalette::Text, text);
        const TChartColors colors = ChartColorsFor(palette);
        const TMetDayEdges edges = MetDayEdges(colors);
        const TChartModel chart = GoalChart(GroupingCalendar, kHourADay);
        const TCalendarView calendar(QRect(QPoint(0, 0), size), chart, colors);
        QImage image(size, QImage::Format_RGB32);
        {
            QPainter painter(&image);
            calendar.Paint(painter);
        }
        const auto rgb = [](const QColor& c) { return TRgb{c.red(), c.green(), c.blue()}; };
        for (const int day : {0, 2}) {
            const QRect cell = calendar.DayRect(day).toRect();
            const int width = cell.width() >= 16 ? 2 : 1;
            const int x = cell.center().x();
            QCOMPARE(image.pixelColor(x, cell.top() + width - 1), edges.Outer);
            QCOMPARE(image.pixelColor(x, cell.top() + width), edges.Inner);
            const QColor fill = image.pixelColor(cell.center());
            QVERIFY(fill != edges.Inner);
            QVERIFY(std::max(ContrastRatio(rgb(edges.Outer), rgb(fill)),
                             ContrastRatio(rgb(edges.Inner), rgb(fill))) >= kMarkContrast);
            QVERIFY(ContrastRatio(rgb(edges.Outer), rgb(colors.Panel)) >= kMarkContrast);
        }
    }
};

QTEST_MAIN(ChartGoalTest)
#include "ChartGoalTest.moc"
