// Helpers of the aggregation tests: a series that records every call, logs built from
// wall-clock readings, and a scoped time zone.
#pragma once

#include "charts/ChartSeries.h"
#include "time/DateTime.h"
#include "log/StatLog.h"
#include "tests/support/TimeZoneScope.h"

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qel::test {

// Records the calls it receives, in order, and keeps the points of the last fill.
class RecordingSeries final : public TChartSeries {
public:
    enum class CallKind { Clear, Grid, Reserve, Add };
    struct Call {
        CallKind Kind;
        std::size_t Count = 0; // Reserve's hint
    };
    struct Point {
        double Value = 0.0;
        std::string Label;
        DateTime LabelDate = 0.0;
    };

    // Empties the points and grid labels but keeps the call record, so calls from several fills
    // add up until ForgetCalls. Grid labels set before a Clear are lost.
    void Clear() override {
        m_calls.push_back({CallKind::Clear});
        m_points.clear();
        m_gridRows.clear();
        m_gridColumns.clear();
    }
    void SetGrid(std::vector<std::string> rowLabels,
                 std::vector<std::string> columnLabels) override {
        m_calls.push_back({CallKind::Grid});
        m_gridRows = std::move(rowLabels);
        m_gridColumns = std::move(columnLabels);
    }
    // Only the hint is recorded; no storage is reserved, so a wrong count cannot change the
    // points.
    void Reserve(std::size_t count) override { m_calls.push_back({CallKind::Reserve, count}); }
    void Add(double value, std::string label, DateTime labelDate) override {
        m_calls.push_back({CallKind::Add});
        m_points.push_back({value, std::move(label), labelDate});
    }

    const std::vector<Call>& Calls() const { return m_calls; }
    const std::vector<Point>& Points() const { return m_points; }
    const std::vector<std::string>& GridRows() const { return m_gridRows; }
    const std::vector<std::string>& GridColumns() const { return m_gridColumns; }
    // Leaves the points and grid labels in place, so a test can look at the calls of a second fill
    // alone.
    void ForgetCalls() { m_calls.clear(); }

private:
    std::vector<Call> m_calls;
    std::vector<Point> m_points;
    std::vector<std::string> m_gridRows;
    std::vector<std::string> m_gridColumns;
};

// A wall-clock reading in the process's time zone.
struct LocalTime {
    // Not explicit, so a braced list such as {2000, 1, 1} converts to a reading at midnight.
    LocalTime(int year, unsigned month, unsigned day, unsigned hour = 0, unsigned min = 0,
              unsigned sec = 0)
        : Year(year), Month(month), Day(day), Hour(hour), Min(min), Sec(sec) {}
    int Year;
    unsigned Month;
    unsigned Day;
    unsigned Hour;
    unsigned Min;
    unsigned Sec;
};

// Adds the day number and the fraction of a day without consulting the time zone: noon on 29
// February 2000 is 36585.5 in any zone.
inline DateTime DateTimeOf(const LocalTime& t) {
    return EncodeDate(t.Year, t.Month, t.Day) + EncodeTime(t.Hour, t.Min, t.Sec, 0);
}

// Depends on the process's time zone through mktime, so the zone must be set before the call; the
// same reading gives other seconds under another zone.
inline std::int64_t CalendarSecondsOf(const LocalTime& t) {
    std::tm fields{};
    // The tm fields count years from 1900 and months from 0, so January 2000 becomes 100 and 0.
    fields.tm_year = t.Year - 1900;
    fields.tm_mon = static_cast<int>(t.Month) - 1;
    fields.tm_mday = static_cast<int>(t.Day);
    fields.tm_hour = static_cast<int>(t.Hour);
    fields.tm_min = static_cast<int>(t.Min);
    fields.tm_sec = static_cast<int>(t.Sec);
    // A negative flag lets mktime work out whether summer time applies; 0 would put summer
    // readings an hour off in zones that have it.
    fields.tm_isdst = -1;
    return std::mktime(&fields);
}

// A session as the log would hold it: its wall-clock begin, its length in elapsed seconds
// and its counts.
struct SessionSpec {
    SessionSpec(LocalTime begin, std::int64_t length, std::int32_t characters = 0,
                std::int32_t commands = 0, std::int32_t active = 0)
        : Begin(begin), Length(length), Characters(characters), Commands(commands), Active(active) {
    }
    LocalTime Begin;
    // Elapsed seconds, so a session across a clock change ends at a wall-clock time that differs
    // from begin plus length.
    std::int64_t Length;
    std::int32_t Characters;
    std::int32_t Commands;
    std::int32_t Active;
};

// In UTC, a session from 2000-01-01 lasting 60 seconds with 5 characters gives
// "946684800,946684860,5,0,0" and a newline. The length is added after the conversion, which keeps
// it in elapsed time.
inline std::string SessionLine(const SessionSpec& session) {
    const std::int64_t begin = CalendarSecondsOf(session.Begin);
    return std::to_string(begin) + ',' + std::to_string(begin + session.Length) + ',' +
           std::to_string(session.Characters) + ',' + std::to_string(session.Commands) + ',' +
           std::to_string(session.Active) + '\n';
}

// Lines keep the order given, without sorting, and an empty list gives an empty text.
inline TStatLog MakeLog(const std::vector<SessionSpec>& sessions) {
    std::string text;
    for (const SessionSpec& session : sessions)
        text += SessionLine(session);
    return TStatLog::FromText(text, "");
}

} // namespace qel::test
