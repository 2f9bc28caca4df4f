#include "cli/StreamInsights.h"

#include "cli/InsightsOutput.h"
#include "cli/LogReading.h"
#include "cli/OptionsPeriod.h"
#include "cli/ToolMessages.h"
#include "platform/CoreCatalog.h"
#include "platform/QtLocaleFormat.h"
#include "platform/Translations.h"
#include "report/GoalProgress.h"
#include "report/PeriodInsights.h"

#include <limits>
#include <optional>

namespace qel {

namespace {

// The insights and, with a goal, its totals, counted in the same pass.
class TInsightsAndGoalSink final : public TSessionSink {
public:
    TInsightsAndGoalSink(TInsightsSink& insights, TGoalSink* goal)
        : m_insights(insights), m_goal(goal) {}

    void Prepare(std::size_t lane, std::span<const TStatSessionDesc> sessions,
                 const TLabelTable& labels) override {
        m_insights.Prepare(lane, sessions, labels);
        if (m_goal != nullptr)
            m_goal->Prepare(lane, sessions, labels);
    }
    void Consume(std::size_t, std::span<const TStatSessionDesc>, const TLabelTable&) override {}

    // Every session counted (read once the stream has ended), and the earliest among them.
    std::int64_t Count() const { return m_insights.Merged().SessionCount(); }
    DateTime EarliestBegin() const { return m_insights.Merged().EarliestBegin(); }

private:
    TInsightsSink& m_insights;
    TGoalSink* m_goal;
};

} // namespace

TExitCode StreamInsights(const TReportOptions& options, const std::string& logPath, TOutput& out,
                         std::FILE* err, const TStreamOptions& streamOptions,
                         const TTranslations* translations) {
    const DateTime today = options.Today.value_or(Date());
    // The bounds as far as they are known before the log is read. A period that begins at the
    // earliest session takes every session before its end; its previous period lies before
    // every session, so there is nothing in it to count.
    TReportPeriod membership = OptionsPeriod(options, today, kEmptyStoreBegin);
    std::optional<TReportPeriod> previousMembership =
        PreviousPeriod(options.ReportRange, membership);
    if (BeginsAtEarliestSession(options)) {
        membership.Begin = -std::numeric_limits<DateTime>::infinity();
        previousMembership.reset();
    }

    TInsightsSink insightsSink(membership, previousMembership, today);
    std::optional<TGoalSink> goalSink;
    if (options.Goal)
        goalSink.emplace(*options.Goal, membership);
    TInsightsAndGoalSink sink(insightsSink, goalSink ? &*goalSink : nullptr);
    // Labels are read only to narrow: the insights look at none.
    TLabelTable labels;
    const TWholeLogRead whole =
        StreamChosen(logPath, options.SessionLine, options.Labels,
                     options.Labels.Narrows() ? &labels : nullptr, sink, streamOptions);
    const TInsightsAccumulator counted = insightsSink.Merged();
    if (const std::optional<TExitCode> failure =
            FailedReading(whole.Status, whole.Count, logPath, TToolMessages(err, translations)))
        return *failure;

    // "All" begins at the earliest chosen session; a narrowing that chose none spans the log.
    const TReportPeriod period =
        OptionsPeriod(options, today,
                      counted.SessionCount() != 0 ? counted.EarliestBegin() : whole.EarliestBegin);
    const TInsights insights = counted.Result(period, PreviousPeriod(options.ReportRange, period));
    std::optional<TGoalProgress> goal;
    if (goalSink)
        goal = goalSink->Merged().Result(period, today);
    const TTranslations english;
    const TTranslationsCatalog catalog(translations != nullptr ? *translations : english);
    return PrintInsights(insights, options.Format, out, TQtLocaleFormat(), goal, &catalog);
}

TExitCode InsightsFromStore(const TReportOptions& options, const TStatLog& log, TOutput& out) {
    const DateTime today = options.Today.value_or(Date());
    const TReportPeriod period = OptionsPeriod(options, today, log.EarliestBegin());
    std::optional<TGoalProgress> goal;
    if (options.Goal)
        goal = ComputeGoalProgress(log, *options.Goal, period, today);
    return PrintInsights(ComputeInsights(log, options.ReportRange, period, today), options.Format,
                         out, TQtLocaleFormat(), goal);
}

} // namespace qel
