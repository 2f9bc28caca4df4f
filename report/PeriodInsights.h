// How a period compares with the one before: its figures beside the previous period's, its
// active days and longest streak, and the store's current streak. Computed in one pass over
// the sessions in any order, in memory that grows with the days spanned, not the sessions:
// the report tool streams the log through TInsightsSink, the window runs ComputeInsights over
// its store; both go through TInsightsAccumulator.
#pragma once

#include "log/SessionStream.h"
#include "log/StatLog.h"
#include "log/StatSession.h"
#include "measures/Measures.h"
#include "report/DaySet.h"
#include "report/PeriodDays.h"
#include "report/ReportPeriod.h"
#include "report/Streaks.h"
#include "time/TextMarker.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace qel {

// One figure of the insights: a measure's total over the period's sessions (the measure
// table's rows with an insight place, in that order), then the days on which a session
// begins, which no sum over sessions gives: the accumulator counts them from its day set.
struct TInsightFigureDesc {
    std::size_t Slot;       // the measure's totals slot; kActiveDaysFigure for the days
    std::string_view Label; // as the window's panel names it (context "InsightPanel")
    std::string_view Key;   // as the report tool's json and csv name it
    TMeasureUnit Unit;
};

inline constexpr std::size_t kActiveDaysFigure = kMeasureCount;

// In the order the panel lists them.
inline constexpr std::array<TInsightFigureDesc, kInsightMeasureCount + 1> kInsightFigures = [] {
    std::array<TInsightFigureDesc, kInsightMeasureCount + 1> figures{};
    for (std::size_t i = 0; i < kInsightMeasureCount; ++i) {
        const TMeasureDesc& row = kMeasures[kInsightMeasureSlots[i]];
        figures[i] = {kInsightMeasureSlots[i], row.InsightLabel, row.Key, row.Unit};
    }
    figures[kInsightMeasureCount] = {kActiveDaysFigure,
                                     QEL_TRANSLATE_NOOP("InsightPanel", "Active days"),
                                     "activeDays", TMeasureUnit::Count};
    return figures;
}();

// A period's figures: sums over its sessions, and its days with a session beginning on them.
struct TInsightFigures {
    TMeasureTotals Totals{};
    std::int64_t ActiveDays = 0;

    std::int64_t Value(const TInsightFigureDesc& figure) const {
        return figure.Slot == kActiveDaysFigure ? ActiveDays : Totals[figure.Slot];
    }
    bool operator==(const TInsightFigures&) const = default;
};

struct TInsights {
    TDayRange Days;                        // the period's
    std::optional<TDayRange> PreviousDays; // none for "All"
    TInsightFigures Current;
    std::optional<TInsightFigures> Previous; // exactly when there are PreviousDays
    TStreak LongestStreak;                   // of the period's active days
    TStreak CurrentStreak;                   // of the store's days, up to today

    // (current - previous) / |previous| * 100; none without a previous period or when its
    // figure is 0.
    std::optional<double> Change(const TInsightFigureDesc& figure) const;
};

class TInsightsAccumulator {
public:
    // Counts the sessions that begin in current and in previous (none without it), and the
    // days up to today on which any session begins. current's Begin may be -infinity while the
    // earliest session is not yet known.
    TInsightsAccumulator(const TReportPeriod& current, const std::optional<TReportPeriod>& previous,
                         DateTime today);

    void Add(const TStatSessionDesc& session) {
        if (m_sessionCount == 0 || session.Begin < m_earliestBegin)
            m_earliestBegin = session.Begin;
        ++m_sessionCount;
        const std::int64_t day = SessionDay(session.Begin);
        if (day <= m_today)
            m_storeDays.Insert(day);
        if (m_current.Contains(session.Begin)) {
            AddFigures(m_currentFigures, session);
            m_currentDays.Insert(day);
        }
        if (m_previous.Contains(session.Begin)) {
            AddFigures(m_previousFigures, session);
            m_previousDays.Insert(day);
        }
    }
    void Add(std::span<const TStatSessionDesc> sessions) {
        for (const TStatSessionDesc& session : sessions)
            Add(session);
    }
    // Takes in what another accumulator of the same periods counted.
    void Merge(const TInsightsAccumulator& other);

    // Every session added, in or out of the periods, and the earliest begin among them.
    std::int64_t SessionCount() const { return m_sessionCount; }
    DateTime EarliestBegin() const {
        return m_sessionCount == 0 ? kNoSessionBegin : m_earliestBegin;
    }

    // The insights, for the periods counted with their bounds now known (the begin of "All" is
    // the earliest session's): previous gives the previous figures, 0 where it was not
    // counted, which is right for a period that begins on the earliest session's day.
    TInsights Result(const TReportPeriod& period,
                     const std::optional<TReportPeriod>& previous) const;

private:
    static void AddFigures(TInsightFigures& figures, const TStatSessionDesc& session) {
        AddSession(figures.Totals, session);
    }

    TReportPeriod m_current;
    TReportPeriod m_previous; // {0, 0} holds no session
    std::int64_t m_today;
    std::int64_t m_sessionCount = 0;
    DateTime m_earliestBegin = kNoSessionBegin;
    TInsightFigures m_currentFigures;
    TInsightFigures m_previousFigures;
    TDaySet m_currentDays;
    TDaySet m_previousDays;
    TDaySet m_storeDays;
};

// The accumulator fed by a session stream: each reading lane counts its own blocks beside the
// other, in Prepare; Merged() joins them once the stream has ended.
class TInsightsSink final : public TSessionSink {
public:
    TInsightsSink(const TReportPeriod& current, const std::optional<TReportPeriod>& previous,
                  DateTime today)
        : m_lanes{TInsightsAccumulator(current, previous, today),
                  TInsightsAccumulator(current, previous, today)} {}

    void Prepare(std::size_t lane, std::span<const TStatSessionDesc> sessions,
                 const TLabelTable&) override {
        m_lanes[lane].Add(sessions);
    }
    void Consume(std::size_t, std::span<const TStatSessionDesc>, const TLabelTable&) override {}

    TInsightsAccumulator Merged() const;

private:
    std::array<TInsightsAccumulator, kLanes> m_lanes;
};

// The insights of a period of the store for a report range: the previous period is the
// range's (PreviousPeriod), today the date taken as today (00:00).
TInsights ComputeInsights(const TStatLog& log, TReportRange range, const TReportPeriod& period,
                          DateTime today);

} // namespace qel
