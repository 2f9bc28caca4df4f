// The calendar chart and the trend line: the calendar's blocks, cells and labels, its hit test,
// tooltips and keyboard points; the trend drawn only for the increment groupings that ask for
// it, its legend entry and its value in the points' tooltips.
#include "ChartTestSupport.h"
#include "charts/ChartCodes.h"
#include "charts/ChartTrend.h"
#include "chartview/CalendarGeometry.h"
#include "chartview/CalendarPainter.h"
#include "chartview/ChartLayout.h"
#include "chartview/ChartPoints.h"
#include "chartview/ChartRefresh.h"
#include "chartview/ChartRender.h"
#include "chartview/ChartToolTip.h"

#include <QTest>
#include <algorithm>
#include <cmath>
#include <optional>

using namespace qel;
using namespace qel::test;

namespace {

// Tuesday 2025-12-30 10:00 for an hour and Friday 2026-01-02 09:00 for two, in UTC.
TStatLog YearEndLog() {
    return TStatLog::FromText("1767088800,1767092400,10,1,1800\n"
                              "1767344400,1767351600,20,2,3600\n",
                              "");
}

// Monday 2025-12-29 to Sunday 2026-01-04: a week across the year's end.
const TReportPeriod kYearEndWeek{EncodeDate(2025, 12, 29), EncodeDate(2026, 1, 5)};
const QRect kRect(0, 0, 900, 400);

TChartModel Chart(TGrouping grouping, bool trend, TGraphKind kind = GraphColumn,
                  TMeasure measure = MeasureSessions, const TStatLog& log = YearEndLog(),
                  const TReportPeriod& period = kYearEndWeek, bool view3D = true,
                  std::optional<DateTime> today = std::nullopt) {
    TChartModel chart;
    RefreshChart(chart, PlanChart({kind, measure, grouping, view3D, true, trend}), log, period,
                 today.value_or(period.End), FixedLocaleFormat());
    return chart;
}

const TCalendarTexts kTexts{30.0, 25.0, 20.0, 14.0};

} // namespace

class CalendarChartTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseUtc(); }

    void blocksTileSquareCellsInsideTheArea_data() {
        QTest::addColumn<QRectF>("area");
        QTest::addColumn<int>("blocks");
        QTest::newRow("one year, the window's start") << QRectF(8, 30, 600, 240) << 1;
        QTest::newRow("two years, maximised") << QRectF(8, 30, 1800, 900) << 2;
        QTest::newRow("twenty years, small") << QRectF(8, 30, 600, 300) << 20;
    }
    void blocksTileSquareCellsInsideTheArea() {
        QFETCH(QRectF, area);
        QFETCH(int, blocks);
        const TCalendarGeometry g = LayoutCalendarGrid(area, blocks, 54, kTexts);
        QCOMPARE(static_cast<int>(g.BlockTops.size()), blocks);
        QVERIFY(g.Cell >= 1.0);
        QCOMPARE(g.Cell, std::round(g.Cell));
        QVERIFY(g.Left >= area.left() + kTexts.YearLabelWidth + kTexts.DayLabelWidth);
        QVERIFY(g.Left + 54 * g.Cell <= g.ColorBar.left());
        QVERIFY(g.ScaleLabelLeft + kTexts.ScaleLabelWidth <= area.right() + 0.5);
        for (int b = 0; b < blocks; ++b) {
            const QRectF first = g.CellRect({b, 0, 0});
            const QRectF last = g.CellRect({b, 53, 6});
            QVERIFY2(area.contains(first.united(last)), qPrintable(QString::number(b)));
            QCOMPARE(first.width(), first.height());
            if (b > 0) // stacked, without touching the block above
                QVERIFY(first.top() > g.CellRect({b - 1, 0, 6}).bottom());
            // The hit test finds each cell at its centre.
            const auto hit = g.CellAt(g.CellRect({b, 17, 4}).center());
            QVERIFY(hit.has_value());
            QCOMPARE(*hit, (TCalendarCell{b, 17, 4}));
        }
        QVERIFY(!g.CellAt(QPointF(g.Left - 1.0, g.BlockTops.front())).has_value());
        // Small cells keep room for the month names above the first block only.
        QCOMPARE(g.MonthLabelsEveryBlock, blocks < 20);
    }

    // The period's weeks take the room the chart has, wide or tall, and stand in its middle: the
    // sample log's 140 days (21 weeks) at the window's start size and maximised, and a week.
    void weeksTakeTheRoomTheChartHas_data() {
        QTest::addColumn<QRectF>("area");
        QTest::addColumn<int>("blocks");
        QTest::addColumn<int>("columns");
        QTest::addColumn<double>("leastCell");
        QTest::newRow("140 days, the window's start") << QRectF(8, 30, 310, 200) << 1 << 21 << 8.0;
        QTest::newRow("140 days, maximised") << QRectF(8, 30, 1380, 640) << 1 << 21 << 50.0;
        QTest::newRow("a week") << QRectF(8, 30, 600, 240) << 1 << 1 << 30.0;
        QTest::newRow("a week across the year's end") << QRectF(8, 30, 600, 240) << 2 << 1 << 12.0;
    }
    void weeksTakeTheRoomTheChartHas() {
        QFETCH(QRectF, area);
        QFETCH(int, blocks);
        QFETCH(int, columns);
        QFETCH(double, leastCell);
        const TCalendarGeometry g = LayoutCalendarGrid(area, blocks, columns, kTexts);
        QVERIFY2(g.Cell >= leastCell, qPrintable(QString::number(g.Cell)));
        const double left = g.YearLabelLeft;
        const double right = g.ScaleLabelLeft + kTexts.ScaleLabelWidth;
        const double top = g.BlockTops.front() - kTexts.TextHeight;
        const double bottom = g.BlockTops.back() + 7.0 * g.Cell;
        QVERIFY(left >= area.left() && right <= area.right() + 0.5);
        QVERIFY(top >= area.top() && bottom <= area.bottom() + 0.5);
        // A cell one pixel larger would not fit the width or the height.
        const double wider = right - left + columns;
        const double taller = bottom - top + 7.0 * blocks;
        QVERIFY(wider > area.width() || taller > area.height());
        // In the middle, across and down.
        QVERIFY(std::abs((left - area.left()) - (area.right() - right)) <= 1.0);
        QVERIFY(std::abs((top - area.top()) - (area.bottom() - bottom)) <= 1.0);
    }

    void aWeekAcrossTheYearEndGivesTwoBlocksWithItsDaysOnly() {
        const TChartModel chart = Chart(GroupingCalendar, false);
        QVERIFY(chart.Calendar());
        const TCalendarView view(kRect, chart);
        QCOMPARE(view.Days().Blocks.size(), std::size_t{2});
        QCOMPARE(view.Days().Blocks[0].Year, 2025);
        QCOMPARE(view.Days().Blocks[1].Year, 2026);
        QCOMPARE(view.Count(), 7);
        // The model holds the period's days alone, not the end's day (5 January) beside them.
        QCOMPARE(chart.GridSeries().Points().size(), std::size_t{7});
        QCOMPARE(chart.GridSeries().Points().back().LabelDate, EncodeDate(2026, 1, 4));
        // Monday 29 December in 2025's last week; Thursday 1 January in 2026's first column,
        // where January's name stands.
        const TCalendarGeometry& g = view.Geometry();
        QCOMPARE(view.DayRect(0), g.CellRect({0, view.Days().Blocks[0].Columns - 1, 0}));
        QCOMPARE(view.DayRect(3), g.CellRect({1, 0, 3}));
        QCOMPARE(view.Days().Blocks[1].Months.front().Column, 0);
        // Each block is the period's one week: the other year's days in it are blank, no point
        // and no tooltip, and there is no week beyond it.
        QCOMPARE(view.Days().Blocks[0].Columns, 1);
        QCOMPARE(view.Days().Blocks[1].Columns, 1);
        QCOMPARE(g.Columns, 1);
        for (const TCalendarCell outside :
             {TCalendarCell{1, 1, 0}, TCalendarCell{0, 0, 3}, TCalendarCell{1, 0, 0}}) {
            const QPointF centre = g.CellRect(outside).center();
            QVERIFY(!view.DayAt(centre).has_value());
            QVERIFY(ChartToolTip(chart, kRect, centre).isEmpty());
        }
    }

    // From Wednesday 25 November, November's name stands over the first week and December's
    // over the next; where November's would run into December's, it gives way.
    void aMonthBegunBeforeThePeriodGivesWayToTheNext() {
        const TChartModel chart =
            Chart(GroupingCalendar, false, GraphColumn, MeasureSessions, YearEndLog(),
                  {EncodeDate(2026, 11, 25), EncodeDate(2026, 12, 21)});
        const QByteArray large = RenderChartSvg(chart, QSize(900, 400));
        QVERIFY(large.contains(">Nov<") && large.contains(">Dec<"));
        const QByteArray small = RenderChartSvg(chart, QSize(140, 120));
        QVERIFY(!small.contains(">Nov<"));
        QVERIFY(small.contains(">Dec<"));
    }

    void tooltipsAndPointsNameEachDay() {
        const TChartModel chart = Chart(GroupingCalendar, false);
        const TCalendarView view(kRect, chart);
        const TChartPoints points(chart, kRect);
        QCOMPARE(points.Count(), 7);
        const char* const expected[] = {"Mon, 29 Dec 2025: 0", "Tue, 30 Dec 2025: 1",
                                        "Wed, 31 Dec 2025: 0", "Thu, 1 Jan 2026: 0",
                                        "Fri, 2 Jan 2026: 1",  "Sat, 3 Jan 2026: 0",
                                        "Sun, 4 Jan 2026: 0"};
        for (int day = 0; day < 7; ++day) {
            const QPointF centre = view.DayRect(day).center();
            QCOMPARE(view.DayAt(centre), std::optional<int>(day));
            QCOMPARE(ChartToolTip(chart, kRect, centre), QString::fromLatin1(expected[day]));
            QCOMPARE(points.ToolTip(day), QString::fromLatin1(expected[day]));
            QCOMPARE(points.Rect(day), view.DayRect(day));
        }
        QVERIFY(points.Summary().startsWith(QStringLiteral("7 days, highest Tue, 30 Dec 2025")));
    }

    void calendarKeepsTheKindAnd3DAndDrawsAlike() {
        // The kind and the 3D flag do not change the calendar's picture.
        const QImage column = RenderChartImage(Chart(GroupingCalendar, false), kRect.size());
        const QImage line =
            RenderChartImage(Chart(GroupingCalendar, false, GraphLine, MeasureSessions,
                                   YearEndLog(), kYearEndWeek, false),
                             kRect.size());
        QCOMPARE(column, line);
        const QByteArray svg = RenderChartSvg(Chart(GroupingCalendar, false), kRect.size());
        for (const char* text : {"2025", "2026", "Jan", "Dec", "Mon", "Sessions by Calendar Day"})
            QVERIFY2(svg.contains(text), text);
    }

    void trendOnlyForIncrementGroupingsThatAskForIt_data() {
        QTest::addColumn<int>("grouping");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QString>("name");
        QTest::newRow("day increment")
            << int{GroupingDayIncrement} << true << QStringLiteral("7-day average");
        QTest::newRow("week increment")
            << int{GroupingWeekIncrement} << true << QStringLiteral("4-week average");
        QTest::newRow("month increment")
            << int{GroupingMonthIncrement} << true << QStringLiteral("3-month average");
        QTest::newRow("day increment, not asked")
            << int{GroupingDayIncrement} << false << QStringLiteral("");
        QTest::newRow("day of week") << int{GroupingDayOfWeek} << true << QStringLiteral("");
        QTest::newRow("hour of day") << int{GroupingHourOfDay} << true << QStringLiteral("");
        QTest::newRow("calendar") << int{GroupingCalendar} << true << QStringLiteral("");
        QTest::newRow("heat map") << int{GroupingDayOfWeekAndHour} << true << QStringLiteral("");
    }
    void trendOnlyForIncrementGroupingsThatAskForIt() {
        QFETCH(int, grouping);
        QFETCH(bool, asked);
        QFETCH(QString, name);
        const auto g = static_cast<TGrouping>(grouping);
        for (const TGraphKind kind : {GraphColumn, GraphArea, GraphLine})
            for (const bool view3D : {true, false}) {
                const TChartModel with =
                    Chart(g, asked, kind, MeasureTime, YearEndLog(), kYearEndWeek, view3D);
                const TChartModel without =
                    Chart(g, false, kind, MeasureTime, YearEndLog(), kYearEndWeek, view3D);
                QCOMPARE(with.HasTrend(), !name.isEmpty());
                QCOMPARE(with.TrendName(), name);
                const QImage a = RenderChartImage(with, kRect.size());
                const QImage b = RenderChartImage(without, kRect.size());
                if (name.isEmpty()) {
                    QCOMPARE(a, b); // nothing drawn, not even a legend
                    continue;
                }
                QVERIFY(a != b);
                QVERIFY(TrendShown(with, LayoutChart(with, kRect)));
                QVERIFY(LayoutChart(with, kRect).LegendWidth > 0.0);
                QVERIFY(RenderChartSvg(with, kRect.size()).contains(name.toUtf8()));
            }
    }

    void trendFollowsTheShownValues() {
        // The stacked areas' trend is the trend of their total.
        const TChartModel stacked = Chart(GroupingDayIncrement, true, GraphArea, MeasureTime);
        QVERIFY(stacked.Stacked());
        std::vector<double> totals;
        const auto& lower = stacked.ChartSeries_Area().Points();
        const auto& upper = stacked.ChartSeries_Area2().Points();
        for (std::size_t i = 0; i < lower.size(); ++i)
            totals.push_back(lower[i].Value + upper[i].Value);
        QCOMPARE(stacked.Trend(), ChartTrend(GroupingDayIncrement, totals));
        const TChartModel columns = Chart(GroupingDayIncrement, true);
        std::vector<double> sessions;
        for (const auto& point : columns.ChartSeries_Column().Points())
            sessions.push_back(point.Value);
        QCOMPARE(columns.Trend(), ChartTrend(GroupingDayIncrement, sessions));
        // A refresh without the trend forgets it.
        TChartModel chart = columns;
        RefreshChart(chart, PlanChart({GraphColumn, MeasureSessions, GroupingDayIncrement}),
                     YearEndLog(), kYearEndWeek, kYearEndWeek.End, FixedLocaleFormat());
        QVERIFY(!chart.HasTrend());
        QVERIFY(chart.Trend().empty());
    }

    // On Wednesday the 31st the days after it have no trend: the line ends at Wednesday, the
    // same line as the whole week's so far, and their tooltips tell none.
    void trendStopsAtToday() {
        const auto week = [](std::optional<DateTime> today) {
            return Chart(GroupingDayIncrement, true, GraphColumn, MeasureSessions, YearEndLog(),
                         kYearEndWeek, false, today);
        };
        const TChartModel cut = week(EncodeDate(2025, 12, 31));
        const TChartModel whole = week(std::nullopt);
        QCOMPARE(cut.Trend().size(), std::size_t{3});
        QVERIFY(whole.Trend().size() > cut.Trend().size());
        QVERIFY(std::equal(cut.Trend().begin(), cut.Trend().end(), whole.Trend().begin()));
        const TChartPoints points(cut, kRect);
        QCOMPARE(points.ToolTip(2), QStringLiteral("2025-12-31: 0, 7-day average 0.333"));
        QCOMPARE(points.ToolTip(3), QStringLiteral("2026-01-01: 0"));

        const QImage a = RenderChartImage(cut, kRect.size());
        const QImage b = RenderChartImage(whole, kRect.size());
        const double wednesday = points.Rect(2).center().x();
        const double thursday = points.Rect(3).center().x();
        int right = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y)) {
                    QVERIFY2(x >= wednesday - 2.0,
                             qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                    right += x > thursday ? 1 : 0;
                }
        QVERIFY(right > 0);
    }

    void pointsTellTheTrend() {
        const TChartModel chart = Chart(GroupingDayIncrement, true);
        const TChartPoints points(chart, kRect);
        // Tuesday: 1 session; the mean of Monday's 0 and Tuesday's 1.
        QCOMPARE(points.ToolTip(1), QStringLiteral("2025-12-30: 1, 7-day average 0.5"));
        const TChartModel stacked = Chart(GroupingDayIncrement, true, GraphArea, MeasureTime);
        QVERIFY(TChartPoints(stacked, kRect)
                    .ToolTip(1)
                    .endsWith(QStringLiteral(", 7-day average 0.5")));
        // Without the trend the texts are as they were.
        QCOMPARE(TChartPoints(Chart(GroupingDayIncrement, false), kRect).ToolTip(1),
                 QStringLiteral("2025-12-30: 1"));
    }
};

QTEST_MAIN(CalendarChartTest)
#include "CalendarChartTest.moc"
