// Buckets follow the wall clock of a session's begin, whatever the machine's time zone, and
// a session's length is its elapsed time, also across a change to daylight-saving time.
#include "AggregationCases.h"

namespace qel::test {
namespace {

struct ZoneCase {
    std::string Name;
    const char* Zone; // a POSIX TZ string: the rules need no time-zone database
};

inline void PrintTo(const ZoneCase& c, std::ostream* os) {
    *os << c.Name;
}

class TimeZoneTest : public testing::TestWithParam<ZoneCase> {
protected:
    // Points by grouping for two Sunday sessions: 2000-01-09 23:30 and 2000-03-26 01:30, an
    // hour each; the second spans the spring change of the central European zone.
    std::vector<double> Fill(TGrouping grouping) {
        const TStatLog log = MakeLog({{{2000, 1, 9, 23, 30}, 3600}, {{2000, 3, 26, 1, 30}, 3600}});
        RecordingSeries series;
        FillChartSeries(log, series, DateTimeOf({2000, 1, 9}), DateTimeOf({2000, 3, 27}), grouping,
                        MeasureTime, m_locale);
        std::vector<double> values;
        for (const auto& point : series.Points())
            values.push_back(point.Value);
        return values;
    }

    TimeZoneScope m_zone{GetParam().Zone};
    FixedLocaleFormat m_locale;
};

TEST_P(TimeZoneTest, BucketsByWallClock) {
    const std::vector<double> byWeekday = Fill(GroupingDayOfWeek);
    EXPECT_EQ(byWeekday, (std::vector<double>{0, 0, 0, 0, 0, 0, 2.0}));

    std::vector<double> byHour(24, 0.0);
    byHour[23] = byHour[0] = byHour[1] = byHour[2] = 0.5;
    EXPECT_EQ(Fill(GroupingHourOfDay), byHour);

    // The same pieces by day: Sunday 23:00 into Monday 0:00, and over the spring change the
    // pieces count clock hours as hour of day does.
    std::vector<double> byDayAndHour(7 * 24, 0.0);
    byDayAndHour[6 * 24 + 23] = byDayAndHour[0] = byDayAndHour[6 * 24 + 1] =
        byDayAndHour[6 * 24 + 2] = 0.5;
    EXPECT_EQ(Fill(GroupingDayOfWeekAndHour), byDayAndHour);

    std::vector<double> byDay(79, 0.0);
    byDay[0] = byDay[77] = 1.0; // 2000-01-09 and 2000-03-26
    EXPECT_EQ(Fill(GroupingDayIncrement), byDay);

    EXPECT_EQ(Fill(GroupingMonthIncrement), (std::vector<double>{1.0, 0.0, 1.0}));
}

INSTANTIATE_TEST_SUITE_P(Zones, TimeZoneTest,
                         testing::Values(ZoneCase{"Utc", "UTC0"},
                                         ZoneCase{"CentralEurope", "CET-1CEST,M3.5.0,M10.5.0/3"},
                                         ZoneCase{"UsEastern", "EST5EDT,M3.2.0,M11.1.0"},
                                         ZoneCase{"Nepal", "<+0545>-5:45"}),
                         CaseName<ZoneCase>);

} // namespace
} // namespace qel::test
