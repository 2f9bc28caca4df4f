// The shape of a table case for the groupings: a log, a period and a measure in, the points
// expected out. Cases run in UTC; the zone tests show the same buckets elsewhere.
#pragma once

#include "AggregationTestSupport.h"
#include "charts/ChartAggregation.h"
#include "charts/ChartCodes.h"
#include "support/FixedLocaleFormat.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace qel::test {

// Built by chained setters: AggregationCase("Name").Period(b, e).Log({...}).Expect(7, {...}).
struct AggregationCase {
    explicit AggregationCase(std::string name) : Name(std::move(name)) {}

    AggregationCase& Log(std::vector<SessionSpec> sessions) {
        Sessions = std::move(sessions);
        return *this;
    }
    AggregationCase& Period(LocalTime begin, LocalTime end) {
        Begin = begin;
        End = end;
        return *this;
    }
    AggregationCase& Of(TMeasure measure) {
        Measure = measure;
        return *this;
    }
    AggregationCase& Expect(std::size_t pointCount, std::map<std::size_t, double> values = {}) {
        PointCount = pointCount;
        Values = std::move(values);
        return *this;
    }
    AggregationCase& Labelled(std::vector<std::string> labels) {
        Labels = std::move(labels);
        return *this;
    }

    std::string Name;
    std::vector<SessionSpec> Sessions;
    LocalTime Begin{2000, 1, 1};
    LocalTime End{2001, 1, 1};
    TMeasure Measure = MeasureTime;
    std::size_t PointCount = 0;
    std::map<std::size_t, double> Values; // points not listed are 0
    std::vector<std::string> Labels;      // checked when given
};

inline void PrintTo(const AggregationCase& c, std::ostream* os) {
    *os << c.Name;
}

// The test name of a table case: its Name field.
template <typename Case>
std::string CaseName(const testing::TestParamInfo<Case>& info) {
    return info.param.Name;
}

inline void ExpectValue(double actual, double expected, std::size_t point) {
    EXPECT_NEAR(actual, expected, 1e-9 * std::max(1.0, std::abs(expected))) << "point " << point;
}

class AggregationTest : public testing::TestWithParam<AggregationCase> {
protected:
    // Fills a series by the grouping for the case's log, period and measure, and checks the
    // values and labels the case gives.
    RecordingSeries FillAndCheck(TGrouping grouping) {
        const AggregationCase& c = GetParam();
        const TStatLog log = MakeLog(c.Sessions);
        EXPECT_EQ(log.Count(), static_cast<std::int64_t>(c.Sessions.size()));
        RecordingSeries series;
        FillChartSeries(log, series, DateTimeOf(c.Begin), DateTimeOf(c.End), grouping, c.Measure,
                        m_locale);

        const auto& points = series.Points();
        EXPECT_EQ(points.size(), c.PointCount);
        for (std::size_t i = 0; i < points.size(); ++i) {
            const auto expected = c.Values.find(i);
            ExpectValue(points[i].Value, expected == c.Values.end() ? 0.0 : expected->second, i);
        }
        for (const auto& [point, value] : c.Values)
            EXPECT_LT(point, points.size()) << "expected a value at point " << point;
        if (!c.Labels.empty()) {
            std::vector<std::string> labels;
            for (const auto& point : points)
                labels.push_back(point.Label);
            EXPECT_EQ(labels, c.Labels);
        }
        return series;
    }

    TimeZoneScope m_zone{"UTC0"};
    FixedLocaleFormat m_locale;
};

} // namespace qel::test
