// The chart's plan and the refresh that applies it: which series are active and refilled, their
// titles, the legend, the title and the labels.
#include "chartview/ChartRefresh.h"

#include "ChartTestSupport.h"
#include "charts/ChartCodes.h"
#include "chartview/Chart.h"
#include "chartview/ChartRender.h"

#include <QTest>
#include <array>

using namespace qel;
using namespace qel::test;

namespace {

// Checks what RefreshChart does to a TChartModel when it applies a plan that PlanChart made from
// graph kind, measure, grouping, 3D view and labels. To see which series were refilled, a test
// puts a marker point into all four, refreshes, and looks for series that lost it. The four
// answers are folded into a bit mask and compared with these values. The bits follow the order of
// AllSeries, so the enum and that array have to change together. Further tests check point values,
// the look commands, bad input and number signs.
enum SeriesMask { Column = 1, Area = 2, Line = 4, Area2 = 8 };

// Index i here is bit 1 << i in Mask. The pointers lead into the chart, so they are valid only as
// long as it lives.
std::array<TChartSeriesModel*, 4> AllSeries(TChartModel& chart) {
    return {&chart.ChartSeries_Column(), &chart.ChartSeries_Area(), &chart.ChartSeries_Line(),
            &chart.ChartSeries_Area2()};
}

// A refill replaces a series' points: a marked series that lost its mark was refilled.
constexpr const char* kMark = "mark";

// The marker goes in as the last point, which is where Refilled looks. Call this after any fill
// the test needs and before the step under test.
void MarkPoints(TChartModel& chart) {
    for (TChartSeriesModel* series : AllSeries(chart))
        series->Add(0.0, kMark, 0.0);
}

// An empty series counts as refilled, since clearing it removed the marker too. For that reason
// MarkPoints must have run first: a series that was empty from the start would otherwise be
// reported as refilled.
std::array<bool, 4> Refilled(TChartModel& chart) {
    std::array<bool, 4> refilled{};
    const auto series = AllSeries(chart);
    for (std::size_t i = 0; i < series.size(); ++i) {
        const auto& points = series[i]->Points();
        refilled[i] = points.empty() || points.back().Label != kMark;
    }
    return refilled;
}

// Flags {false, true, false, true} give 2 | 8 = 10, the value of Area | Area2.
int Mask(const std::array<bool, 4>& flags) {
    int mask = 0;
    for (std::size_t i = 0; i < flags.size(); ++i)
        if (flags[i])
            mask |= 1 << i;
    return mask;
}

// Monday to the Monday after, seven days, so a weekday's value comes from a single date.
const TReportPeriod kJanuaryWeek{EncodeDate(2024, 1, 1), EncodeDate(2024, 1, 8)};

} // namespace

// The tests create their own TChartModel, so no fill or title carries over from one to the next.
// Slots ending in _data supply the rows for the slot of the same name.
class ChartRefreshTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseUtc(); }

    // Pins the state of a model that no refresh has touched. Other tests lean on it, for example
    // on the column series being active from the start.
    void startsAsTheLayoutSays() {
        const TChartModel chart;
        QCOMPARE(chart.Title(), QStringLiteral("Title"));
        QVERIFY(chart.View3D());
        QVERIFY(!chart.LegendVisible());
        struct Expected {
            const TChartSeriesModel* Series;
            TChartSeriesModel::Kind Kind;
            QColor Color;
            const char* Title;
            bool Active;
            bool Marks;
            int Arrow;
        };
        // Area2 shares the red of Column and is the one series that starts without marks. A later
        // check that its marks are on therefore proves that something switched them on.
        const Expected expected[] = {
            {&chart.ChartSeries_Column(), TChartSeriesModel::Kind::Column, QColor(255, 0, 0),
             "Column", true, true, 20},
            {&chart.ChartSeries_Area(), TChartSeriesModel::Kind::Area, QColor(0, 0, 255), "Area",
             false, true, 8},
            {&chart.ChartSeries_Line(), TChartSeriesModel::Kind::Line, QColor(0, 128, 0), "Line",
             false, true, 8},
            {&chart.ChartSeries_Area2(), TChartSeriesModel::Kind::Area, QColor(255, 0, 0), "Area2",
             false, false, 8},
        };
        for (const Expected& e : expected) {
            QCOMPARE(e.Series->SeriesKind(), e.Kind);
            QCOMPARE(e.Series->Color(), e.Color);
            QCOMPARE(e.Series->Title(), QString::fromLatin1(e.Title));
            QCOMPARE(e.Series->Active(), e.Active);
            QCOMPARE(e.Series->MarksVisible(), e.Marks);
            QCOMPARE(e.Series->ArrowLength(), e.Arrow);
        }
    }

    // Kind, measure and grouping are given as numbers so that a row can also hold a value outside
    // the enums. The refilled column is a mask of SeriesMask bits.
    void followsGraphKindAndMeasure_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("measure");
        QTest::addColumn<unsigned>("grouping");
        QTest::addColumn<int>("refilled");
        QTest::addColumn<QString>("areaTitle");
        QTest::addColumn<QString>("area2Title");
        QTest::addColumn<bool>("legend");
        QTest::addColumn<QString>("title");

        // A null QString, which QCOMPARE treats as equal to an empty one. Outside the stacked view
        // both area titles must be empty.
        const QString none;
        QTest::newRow("column, time, at start-up")
            << 0 << 0 << 0u << int(Column) << none << none << false
            << QStringLiteral("Time by Day of Week");
        QTest::newRow("column, sessions by month of year")
            << 0 << 2 << 2u << int(Column) << none << none << false
            << QStringLiteral("Sessions by month of Year");
        // Areas of time are the one combination here that fills two series and shows the legend.
        // The rows after it keep the area kind but change the measure, and they get a single area
        // with no legend.
        QTest::newRow("area, time: stacked view")
            << 1 << 0 << 1u << (Area | Area2) << QStringLiteral("Inactive time")
            << QStringLiteral("Active time") << true << QStringLiteral("Time by Hour of Day");
        QTest::newRow("area, active time") << 1 << 1 << 3u << int(Area) << none << none << false
                                           << QStringLiteral("Active Time by Day Increment");
        QTest::newRow("area, sessions") << 1 << 2 << 2u << int(Area) << none << none << false
                                        << QStringLiteral("Sessions by month of Year");
        QTest::newRow("area, characters by week")
            << 1 << 3 << 4u << int(Area) << none << none << false
            << QStringLiteral("Typed Characters by Week Increment");
        QTest::newRow("line, time") << 2 << 0 << 5u << int(Line) << none << none << false
                                    << QStringLiteral("Time by Month Increment");
        QTest::newRow("line, commands") << 2 << 4 << 0u << int(Line) << none << none << false
                                        << QStringLiteral("Executed Commands by Day of Week");
        // Measure 7 has no name, so the title keeps just the suffix with its leading space. The
        // column series is refilled all the same.
        QTest::newRow("unknown measure: the title starts with the suffix")
            << 0 << 7 << 0u << int(Column) << none << none << false
            << QStringLiteral(" by Day of Week");
    }

    void followsGraphKindAndMeasure() {
        QFETCH(int, kind);
        QFETCH(int, measure);
        QFETCH(unsigned, grouping);
        QFETCH(int, refilled);
        QFETCH(QString, areaTitle);
        QFETCH(QString, area2Title);
        QFETCH(bool, legend);
        QFETCH(QString, title);

        TChartModel chart;
        // What an earlier refresh may have left behind must be rewritten.
        chart.ChartSeries_Area().SetTitle(QStringLiteral("stale"));
        chart.ChartSeries_Area2().SetTitle(QStringLiteral("stale"));
        // Starts from the opposite of the expected value, so a refresh that leaves the legend
        // alone fails in every row.
        chart.SetLegendVisible(!legend);
        MarkPoints(chart);

        RefreshChart(chart,
                     PlanChart({static_cast<TGraphKind>(kind), static_cast<TMeasure>(measure),
                                static_cast<TGrouping>(grouping), true, true}),
                     TwoSessionLog(), kJanuaryWeek, kJanuaryWeek.End, FixedLocaleFormat());

        const std::array<bool, 4> refills = Refilled(chart);
        std::array<bool, 4> active{};
        const auto series = AllSeries(chart);
        for (std::size_t i = 0; i < series.size(); ++i)
            active[i] = series[i]->Active();
        // The same mask is expected for refilled and for active series: a refresh fills what it
        // activates and leaves the points of the others alone.
        QCOMPARE(Mask(refills), refilled);
        QCOMPARE(Mask(active), refilled);
        QCOMPARE(chart.Title(), title);
        QCOMPARE(chart.LegendVisible(), legend);
        QCOMPARE(chart.ChartSeries_Area().Title(), areaTitle);
        QCOMPARE(chart.ChartSeries_Area2().Title(), area2Title);
        // Unlike the area titles, these two keep the names the model started with, whichever kind
        // is drawn.
        QCOMPARE(chart.ChartSeries_Column().Title(), QStringLiteral("Column"));
        QCOMPARE(chart.ChartSeries_Line().Title(), QStringLiteral("Line"));
    }

    // Area holds the lower, inactive part and Area2 the active part on top, so the two values of a
    // day add up to its total time: 0.5 + 1.5 = 2 hours on Monday.
    void stackedViewSplitsTimeIntoInactiveAndActive() {
        TChartModel chart;
        RefreshChart(chart, PlanChart({GraphArea, MeasureTime, GroupingDayOfWeek, true, true}),
                     TwoSessionLog(), kJanuaryWeek, kJanuaryWeek.End, FixedLocaleFormat());

        const auto& inactive = chart.ChartSeries_Area().Points();
        const auto& active = chart.ChartSeries_Area2().Points();
        // One point per weekday in both series, Monday first, so equal indexes mean the same day.
        QCOMPARE(inactive.size(), std::size_t{7});
        QCOMPARE(active.size(), std::size_t{7});
        QCOMPARE(inactive[0].Label, std::string("Mon"));
        QCOMPARE(active[6].Label, std::string("Sun"));
        QCOMPARE(inactive[0].Value, 0.5); // Monday: 2 hours, 1.5 of them active
        QCOMPARE(active[0].Value, 1.5);
        QCOMPARE(inactive[1].Value, 0.5); // Tuesday: 1 hour, half of it active
        QCOMPARE(active[1].Value, 0.5);
    }

    void labelsFlagReachesEverySeries_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("labels");
        QTest::newRow("column, labels off") << 0 << false;
        QTest::newRow("stacked area, labels off") << 1 << false;
        QTest::newRow("stacked area, labels on: the second area too") << 1 << true;
        QTest::newRow("line, labels on") << 2 << true;
    }

    // Checks all four series, the inactive ones included, so that a later change of graph kind
    // finds the labels already as chosen.
    void labelsFlagReachesEverySeries() {
        QFETCH(int, kind);
        QFETCH(bool, labels);
        TChartModel chart;
        // The opposite look first, as a labels command before a change of measure leaves it.
        chart.SetMarksVisible(!labels);
        RefreshChart(chart,
                     PlanChart({static_cast<TGraphKind>(kind), MeasureTime, GroupingDayOfWeek, true,
                                labels}),
                     TwoSessionLog(), kJanuaryWeek, kJanuaryWeek.End, FixedLocaleFormat());
        for (const TChartSeriesModel* series : AllSeries(chart))
            QCOMPARE(series->MarksVisible(), labels);
    }

    // Switching the 3D view or the labels must change the look alone. The markers prove it: if a
    // switch refilled a series, its last point would no longer be the marker.
    void lookCommandsDoNotRefill() {
        TChartModel chart;
        RefreshChart(chart,
                     PlanChart({GraphColumn, MeasureSessions, GroupingDayOfWeek, true, true}),
                     TwoSessionLog(), kJanuaryWeek, kJanuaryWeek.End, FixedLocaleFormat());
        MarkPoints(chart);
        // Taken after MarkPoints, so the count includes the marker: seven weekdays and one more.
        const auto points = chart.ChartSeries_Column().Points().size();

        // Two rounds bring both switches back to where the refresh left them, on, having passed
        // through off.
        for (int i = 0; i < 2; ++i) {
            chart.SetView3D(!chart.View3D());
            chart.SetMarksVisible(!chart.ChartSeries_Column().MarksVisible());
        }
        QVERIFY(chart.View3D());
        QVERIFY(chart.ChartSeries_Column().MarksVisible());
        QVERIFY(chart.ChartSeries_Area2().MarksVisible());
        // No bit set means that all four series still end with their marker.
        QCOMPARE(Mask(Refilled(chart)), 0);
        QCOMPARE(chart.ChartSeries_Column().Points().size(), points);

        // The same choices with the 3D flag off: a refresh takes the view from its plan, whatever
        // the look commands set before.
        RefreshChart(chart,
                     PlanChart({GraphColumn, MeasureSessions, GroupingDayOfWeek, false, true}),
                     TwoSessionLog(), kJanuaryWeek, kJanuaryWeek.End, FixedLocaleFormat());
        QVERIFY(!chart.View3D());
    }

    // Going from columns to a line fills the line series with 24 hours, while the column series,
    // now inactive, still holds its seven weekdays.
    void inactiveSeriesKeepTheirPoints() {
        TChartModel chart;
        RefreshChart(chart,
                     PlanChart({GraphColumn, MeasureSessions, GroupingDayOfWeek, true, true}),
                     TwoSessionLog(), kJanuaryWeek, kJanuaryWeek.End, FixedLocaleFormat());
        // Monday has one session; this shows the column series was really filled before the
        // switch.
        QCOMPARE(chart.ChartSeries_Column().Points()[0].Value, 1.0);

        RefreshChart(chart, PlanChart({GraphLine, MeasureSessions, GroupingHourOfDay, true, true}),
                     TwoSessionLog(), kJanuaryWeek, kJanuaryWeek.End, FixedLocaleFormat());
        QCOMPARE(chart.ChartSeries_Column().Points().size(), std::size_t{7});
        QCOMPARE(chart.ChartSeries_Line().Points().size(), std::size_t{24});
    }

    // The first refresh supplies seven points, so that the later steps can tell points that were
    // kept from points that were cleared.
    void failuresOfThePeriodAndGrouping() {
        TChartModel chart;
        RefreshChart(chart,
                     PlanChart({GraphColumn, MeasureSessions, GroupingDayOfWeek, true, true}),
                     TwoSessionLog(), kJanuaryWeek, kJanuaryWeek.End, FixedLocaleFormat());

        // An unknown grouping: no suffix, and the points stay.
        RefreshChart(
            chart,
            PlanChart({GraphColumn, MeasureSessions, static_cast<TGrouping>(99), true, true}),
            TwoSessionLog(), kJanuaryWeek, kJanuaryWeek.End, FixedLocaleFormat());
        QCOMPARE(chart.Title(), QStringLiteral("Sessions"));
        QCOMPARE(chart.ChartSeries_Column().Points().size(), std::size_t{7});

        // A period that begins after it ends empties the active series.
        const TReportPeriod backwards{kJanuaryWeek.End, kJanuaryWeek.Begin};
        RefreshChart(chart,
                     PlanChart({GraphColumn, MeasureSessions, GroupingDayOfWeek, true, true}),
                     TwoSessionLog(), backwards, backwards.End, FixedLocaleFormat());
        QVERIFY(chart.ChartSeries_Column().Points().empty());
    }

    // The value labels take their signs from the regional format the refresh is given.
    void numbersFollowTheRegionalFormat() {
        // Passes dates, times and names through to the fixed format and replaces nothing but the
        // number signs, so a difference in the drawing can come only from those.
        class GermanNumbers final : public TLocaleFormat {
        public:
            std::string DateToStr(DateTime value) const override { return m_base.DateToStr(value); }
            std::string TimeToStr(DateTime value) const override { return m_base.TimeToStr(value); }
            std::string ShortDayName(int day) const override { return m_base.ShortDayName(day); }
            std::string ShortMonthName(int month) const override {
                return m_base.ShortMonthName(month);
            }
            TNumberSymbols NumberSymbols() const override { return {",", ".", "-", U'0'}; }

        private:
            FixedLocaleFormat m_base;
        };
        TChartModel chart;
        // The GermanNumbers object is a temporary that is gone after this statement. The chart
        // must have taken over the signs by then, since the SVG is drawn later.
        RefreshChart(chart,
                     PlanChart({GraphColumn, MeasureActiveTime, GroupingDayOfWeek, true, true}),
                     TwoSessionLog(), kJanuaryWeek, kJanuaryWeek.End, GermanNumbers());
        QCOMPARE(chart.NumberSymbols().Decimal, std::string(","));
        const QByteArray svg = RenderChartSvg(chart, QSize(640, 400));
        // The brackets make this a whole label: 1.5 hours written with a comma. The next check
        // makes sure that the form with a point does not appear as well.
        QVERIFY(svg.contains(">1,5<")); // Monday's active time
        QVERIFY(!svg.contains(">1.5<"));
    }
};

// Drawing the SVG lays out text, which needs the application object this macro creates.
QTEST_MAIN(ChartRefreshTest)
#include "ChartRefreshTest.moc"
