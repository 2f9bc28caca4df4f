// The calendar groupings size their buckets by the period: the widest period the date
// pickers allow works, and buckets or points that cannot be had leave the series empty.
#include "AggregationCases.h"

#include <limits>
#include <new>

namespace qel::test {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Counts the points and keeps the first and last labels, so that millions of points cost
// little.
class CountingSeries final : public TChartSeries {
public:
    void Clear() override { *this = CountingSeries{}; }
    void Add(double value, std::string label, DateTime) override {
        if (Count == 0)
            First = label;
        Last = std::move(label);
        Total += value;
        ++Count;
    }
    std::size_t Count = 0;
    double Total = 0.0;
    std::string First;
    std::string Last;
};

// Runs out of memory when asked to reserve, or at a given point.
class FailingSeries final : public TChartSeries {
public:
    explicit FailingSeries(std::size_t failAt, bool failOnReserve)
        : m_failAt(failAt), m_failOnReserve(failOnReserve) {}
    void Clear() override { Points = 0; }
    void Reserve(std::size_t) override {
        if (m_failOnReserve)
            throw std::bad_alloc();
    }
    void Add(double, std::string, DateTime) override {
        if (Points == m_failAt)
            throw std::bad_alloc();
        ++Points;
    }
    std::size_t Points = 0;

private:
    std::size_t m_failAt;
    bool m_failOnReserve;
};

struct WideSpanCase {
    std::string Name;
    TGrouping Grouping;
    std::size_t PointCount;
    std::string FirstLabel;
};

inline void PrintTo(const WideSpanCase& c, std::ostream* os) {
    *os << c.Name;
}

class IncrementLimitsTest : public testing::TestWithParam<WideSpanCase> {
protected:
    TimeZoneScope m_zone{"UTC0"};
    FixedLocaleFormat m_locale;
};

TEST_P(IncrementLimitsTest, WidestPickerSpan) {
    const TStatLog log =
        MakeLog({{{1970, 1, 2, 10}, 3600}, {{2000, 1, 5, 10}, 3600}, {{2037, 12, 31, 10}, 3600}});
    CountingSeries series;
    FillChartSeries(log, series, DateTimeOf({1970, 1, 1}), DateTimeOf({9999, 12, 31}),
                    GetParam().Grouping, MeasureTime, m_locale);
    EXPECT_EQ(series.Count, GetParam().PointCount);
    EXPECT_EQ(series.First, GetParam().FirstLabel);
    EXPECT_DOUBLE_EQ(series.Total, 3.0);
}

TEST_P(IncrementLimitsTest, FailedReserveLeavesTheSeriesEmpty) {
    const TStatLog log = MakeLog({{{2000, 1, 5, 10}, 3600}});
    FailingSeries series(0, true);
    series.Points = 1; // what an earlier fill left
    EXPECT_NO_THROW(FillChartSeries(log, series, DateTimeOf({2000, 1, 1}),
                                    DateTimeOf({2000, 12, 31}), GetParam().Grouping, MeasureTime,
                                    m_locale));
    EXPECT_EQ(series.Points, 0u);
}

TEST_P(IncrementLimitsTest, FailureAmongThePointsLeavesTheSeriesEmpty) {
    const TStatLog log = MakeLog({{{2000, 1, 5, 10}, 3600}});
    FailingSeries series(2, false);
    EXPECT_NO_THROW(FillChartSeries(log, series, DateTimeOf({2000, 1, 1}),
                                    DateTimeOf({2000, 12, 31}), GetParam().Grouping, MeasureTime,
                                    m_locale));
    EXPECT_EQ(series.Points, 0u);
}

// A period reaching beyond the calendar cannot be counted in days: like buckets that cannot
// be had, it leaves the series empty.
TEST_P(IncrementLimitsTest, PeriodBeyondTheCalendarLeavesTheSeriesEmpty) {
    const TStatLog log = MakeLog({{{2000, 1, 5, 10}, 3600}});
    for (const auto& [begin, end] :
         {std::pair{DateTimeOf({2000, 1, 1}), 1e12}, std::pair{-1e12, DateTimeOf({2000, 1, 1})},
          std::pair{DateTimeOf({2000, 1, 1}), kInfinity}}) {
        CountingSeries series;
        series.Add(1.0, "old", 0.0);
        FillChartSeries(log, series, begin, end, GetParam().Grouping, MeasureTime, m_locale);
        EXPECT_EQ(series.Count, 0u) << begin << " to " << end;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Increments, IncrementLimitsTest,
    testing::Values(WideSpanCase{"Day", GroupingDayIncrement, 2'932'897, "1970-01-01"},
                    WideSpanCase{"Week", GroupingWeekIncrement, 418'987, "1969-12-29"},
                    WideSpanCase{"Month", GroupingMonthIncrement, 96'360, "1970-01-01"}),
    CaseName<WideSpanCase>);

} // namespace
} // namespace qel::test
