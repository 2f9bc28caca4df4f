#include "cli/StreamReport.h"

#include "charts/ChartAggregation.h"
#include "charts/ChartPlan.h"
#include "charts/ChartTitle.h"
#include "charts/FilledChart.h"
#include "charts/Groupings.h"
#include "chartview/ImageModuleClient.h"
#include "cli/CalendarOutput.h"
#include "cli/ChartGoalMarks.h"
#include "cli/ChartImageData.h"
#include "cli/ChartPoints.h"
#include "cli/KeptRows.h"
#include "cli/LogReading.h"
#include "cli/OptionsPeriod.h"
#include "cli/TableLayout.h"
#include "cli/Terminal.h"
#include "cli/ToolMessages.h"
#include "platform/CoreCatalog.h"
#include "platform/CoreTexts.h"
#include "platform/QtLocaleFormat.h"
#include "platform/Translations.h"
#include "posix/ProgramFolder.h"
#include "report/GoalTexts.h"
#include "report/ReportRows.h"
#include "report/ReportSummary.h"

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace qel {

namespace {

// Which sessions belong to the period, as far as that is known while the log is read: a period
// that begins at the earliest session takes every session before its end.
TReportPeriod MembershipOf(const TReportOptions& options, DateTime today) {
    TReportPeriod period = OptionsPeriod(options, today, kEmptyStoreBegin);
    if (BeginsAtEarliestSession(options))
        period.Begin = -std::numeric_limits<DateTime>::infinity();
    return period;
}

// The period where it is known before the log is read.
std::optional<TReportPeriod> KnownPeriod(const TReportOptions& options, DateTime today) {
    if (BeginsAtEarliestSession(options))
        return std::nullopt;
    return OptionsPeriod(options, today, kEmptyStoreBegin);
}

// What every report learns of the log as its sessions are consumed: how many there are, the
// earliest begin, and the summary of the period's sessions. Each block is tallied on the lane
// that read it, beside the other lane's work; consuming it adds its tally, in file order.
class TReportSink : public TSessionSink {
public:
    explicit TReportSink(const TReportPeriod& membership) : m_membership(membership) {}

    std::int64_t Count() const { return m_total.Count; }
    // As the store gives it: 1999-11-01 when there is no session.
    DateTime EarliestBegin() const {
        return m_total.Count == 0 ? kEmptyStoreBegin : m_total.EarliestBegin;
    }
    const TReportSummary& Summary() const { return m_total.Summary; }

    void Prepare(std::size_t lane, std::span<const TStatSessionDesc> sessions,
                 const TLabelTable&) override {
        Tally(lane, sessions);
    }
    void Consume(std::size_t lane, std::span<const TStatSessionDesc>, const TLabelTable&) override {
        AddTally(lane);
    }

protected:
    const TReportPeriod& Membership() const { return m_membership; }

    void Tally(std::size_t lane, std::span<const TStatSessionDesc> sessions) {
        TTally& tally = m_lanes[lane];
        tally = {};
        for (const TStatSessionDesc& session : sessions) {
            if (tally.Count == 0 || session.Begin < tally.EarliestBegin)
                tally.EarliestBegin = session.Begin;
            ++tally.Count;
            if (m_membership.Contains(session.Begin))
                AddToSummary(tally.Summary, session);
        }
    }

    void AddTally(std::size_t lane) {
        const TTally& tally = m_lanes[lane];
        if (tally.Count == 0)
            return;
        if (m_total.Count == 0 || tally.EarliestBegin < m_total.EarliestBegin)
            m_total.EarliestBegin = tally.EarliestBegin;
        m_total.Count += tally.Count;
        MergeSummaries(m_total.Summary, tally.Summary);
    }

private:
    struct TTally {
        std::int64_t Count = 0;
        DateTime EarliestBegin = 0.0;
        TReportSummary Summary;
    };

    TReportPeriod m_membership;
    std::array<TTally, kLanes> m_lanes{};
    TTally m_total;
};

// A chart's buckets, fed in file order; made for the period's bounds as far as they are known,
// they learn its begin at the end when it is the earliest session's.
class TChartSink final : public TReportSink {
public:
    TChartSink(const TReportPeriod& membership, std::unique_ptr<TChartBuckets> buckets)
        : TReportSink(membership), m_buckets(std::move(buckets)) {}

    void Consume(std::size_t lane, std::span<const TStatSessionDesc> sessions,
                 const TLabelTable&) override {
        AddTally(lane);
        m_buckets->AddRun(sessions);
        if (m_goal)
            m_goal->Add(sessions);
    }

    TChartBuckets& Buckets() { return *m_buckets; }
    // The goal's totals beside the buckets, for a chart that marks it.
    void CountGoal(const TGoal& goal) { m_goal.emplace(goal, Membership()); }
    const std::optional<TGoalAccumulator>& Goal() const { return m_goal; }

private:
    std::unique_ptr<TChartBuckets> m_buckets;
    std::optional<TGoalAccumulator> m_goal;
};

// What becomes of the period's session rows.
enum class TRowsMode {
    Widths, // only the column widths, for a first reading
    Write,  // laid out and written as they come, in file order
    Keep,   // laid out as far as may be before the head is known, and kept
};

// The period's session rows: rendered by each lane beside the other, taken in file order. Kept
// text table rows are their cells, each ended by a NUL, since their widths come last.
class TTableRowsSink final : public TReportSink {
public:
    TTableRowsSink(const TReportPeriod& membership, const TLocaleFormat& locale,
                   const TTableLayout& layout, TRowsMode mode, const TColumnWidths& widths,
                   TOutput& out, TKeptRows* kept = nullptr)
        : TReportSink(membership), m_layout(layout), m_mode(mode), m_widths(widths), m_out(out),
          m_kept(kept), m_lanes{TLane(locale), TLane(locale)} {}

    void Prepare(std::size_t lane, std::span<const TStatSessionDesc> sessions,
                 const TLabelTable& labels) override {
        Tally(lane, sessions);
        TLane& state = m_lanes[lane];
        state.Text.clear();
        const bool cells = m_mode == TRowsMode::Keep && m_layout.AlignsColumns();
        const TLabelTexts* const labelCells =
            m_layout.ShowsLabelColumns() ? &state.LabelTexts : nullptr;
        for (const TStatSessionDesc& session : sessions) {
            if (!Membership().Contains(session.Begin))
                continue;
            state.Rows(session, state.Texts);
            m_layout.LabelTexts(session, labels, state.LabelTexts);
            if (m_mode == TRowsMode::Widths || cells)
                WidenColumns(state.Widths, state.Texts, labelCells);
            if (cells)
                AppendCells(state.Text, state.Texts, labelCells);
            else if (m_mode != TRowsMode::Widths)
                m_layout.AppendSession(state.Text, session, state.Texts, state.LabelTexts, labels,
                                       m_widths);
        }
    }

    void Consume(std::size_t lane, std::span<const TStatSessionDesc>, const TLabelTable&) override {
        AddTally(lane);
        std::string_view text = m_lanes[lane].Text;
        if (text.empty())
            return;
        if (!m_anyRow)
            text = m_layout.FirstRow(text);
        m_anyRow = true;
        if (m_kept != nullptr)
            m_kept->Append(text);
        else
            m_out.Write(text);
    }

    bool AnyRow() const { return m_anyRow; }
    // The widths of the rows rendered while widening.
    TColumnWidths Widths() const {
        TColumnWidths widths{};
        for (const TLane& lane : m_lanes)
            for (std::size_t column = 0; column < widths.size(); ++column)
                widths[column] = std::max(widths[column], lane.Widths[column]);
        return widths;
    }

private:
    static void AppendCells(std::string& out, const TReportRowTexts& texts,
                            const TLabelTexts* labels) {
        for (const std::string& text : texts) {
            out += text;
            out += '\0';
        }
        if (labels != nullptr)
            for (const std::string& text : *labels) {
                out += text;
                out += '\0';
            }
    }

    struct TLane {
        explicit TLane(const TLocaleFormat& locale) : Rows(locale) {}
        TSessionRowRenderer Rows;
        TReportRowTexts Texts;
        TLabelTexts LabelTexts;
        std::string Text;
        TColumnWidths Widths{};
    };

    const TTableLayout& m_layout;
    TRowsMode m_mode;
    TColumnWidths m_widths;
    TOutput& m_out;
    TKeptRows* m_kept; // where the Keep mode keeps the rows
    std::array<TLane, kLanes> m_lanes;
    bool m_anyRow = false;
};

// The text table's rows kept as cells, laid out to the widths; a piece may end anywhere.
class TKeptCellsWriter {
public:
    TKeptCellsWriter(TOutput& out, const TColumnWidths& widths, bool labelColumns)
        : m_out(out), m_widths(widths), m_labelColumns(labelColumns) {}

    void operator()(std::string_view piece) {
        while (!piece.empty()) {
            const std::size_t end = piece.find('\0');
            if (end == std::string_view::npos) {
                Cell() += piece;
                return;
            }
            Cell() += piece.substr(0, end);
            piece.remove_prefix(end + 1);
            if (++m_column < kReportColumnCount + (m_labelColumns ? kLabelKeyCount : 0))
                continue;
            AppendTextRow(m_out.Buffer(), m_texts, m_widths, m_labelColumns ? &m_labels : nullptr);
            m_out.Flush();
            m_column = 0;
            for (std::string& text : m_texts)
                text.clear();
            for (std::string& text : m_labels)
                text.clear();
        }
    }

private:
    std::string& Cell() {
        return m_column < kReportColumnCount ? m_texts[m_column]
                                             : m_labels[m_column - kReportColumnCount];
    }

    TOutput& m_out;
    const TColumnWidths& m_widths;
    const bool m_labelColumns;
    TReportRowTexts m_texts;
    TLabelTexts m_labels;
    std::size_t m_column = 0;
};

// The reading of one report: the log, today, the locale and the period's bounds.
class TStreamedReport {
public:
    TStreamedReport(const TReportOptions& options, const std::string& logPath, TOutput& out,
                    std::FILE* err, const TStreamOptions& streamOptions,
                    const TTranslations* translations)
        : m_options(options), m_logPath(logPath), m_out(out), m_messages(err, translations),
          m_streamOptions(streamOptions), m_today(options.Today.value_or(Date())),
          m_membership(MembershipOf(options, m_today)), m_translations(translations) {}

    TExitCode Run() {
        if (m_options.Chart)
            return Chart(*m_options.Chart);
        return Table();
    }

private:
    bool FromStandardInput() const { return m_logPath == kStandardInput; }

    // Whether an output looks at the sessions' labels: a narrowing, a label grouping, a table
    // with label columns or JSON sessions. Any other reading skips them.
    bool ReadsLabels() const {
        if (m_options.Labels.Narrows())
            return true;
        if (m_options.Chart) {
            const TGroupingDesc* const grouping = FindGrouping(*m_options.Chart);
            return grouping != nullptr && grouping->LabelKey.has_value();
        }
        return !m_options.SummaryOnly &&
               (m_options.Format != TOutputFormat::Text || m_options.LabelColumns);
    }

    // Reads the log into the sink; the exit status when there is nothing to report, with its
    // message naming the log, and nothing of the report that is not yet written is written.
    std::optional<TExitCode> Read(TReportSink& sink) {
        const TWholeLogRead whole =
            StreamChosen(m_logPath, m_options.SessionLine, m_options.Labels,
                         ReadsLabels() ? &m_labels : nullptr, sink, m_streamOptions);
        m_wholeEarliest = whole.EarliestBegin;
        const std::optional<TExitCode> failure =
            FailedReading(whole.Status, whole.Count, m_logPath, m_messages);
        if (failure)
            m_out.Discard();
        return failure;
    }

    // "All" begins at the earliest chosen session; a narrowing that chose none spans the log.
    TReportPeriod Period(const TReportSink& sink) const {
        return OptionsPeriod(m_options, m_today,
                             sink.Count() != 0 ? sink.EarliestBegin() : m_wholeEarliest);
    }

    TExitCode Chart(TGrouping code) {
        const TGroupingDesc* const grouping = FindGrouping(code);
        std::unique_ptr<TChartBuckets> buckets =
            MakeChartBuckets(code, m_membership.Begin, m_membership.End, &m_labels);
        if (grouping == nullptr || buckets == nullptr) {
            m_messages.Say(kChartCannotBeDrawn);
            return TExitCode::Failure;
        }
        TChartSink sink(m_membership, std::move(buckets));
        if (m_options.Goal && GoalMarksChart(*m_options.Goal, code, m_options.Measure))
            sink.CountGoal(*m_options.Goal);
        if (const std::optional<TExitCode> failure = Read(sink))
            return *failure;
        const TReportPeriod period = Period(sink);
        if (m_options.ImagePath)
            return Image(sink.Buckets(), period, sink.Goal());
        // The text outputs tell the measure's one series; a label grouping's point of no label
        // in the language of the text.
        const TChartChoices choices{GraphColumn, m_options.Measure, code, true,
                                    true,        m_options.Trend};
        const TChartPlan plan = m_translations != nullptr
                                    ? TranslatedChartPlan(TranslatorOf(*m_translations), choices)
                                    : PlanChart(choices);
        std::optional<TFilledChart> filled = Fill(plan, sink.Buckets(), period);
        if (!filled) {
            m_messages.Say(kChartCannotBeDrawn);
            return TExitCode::Failure;
        }
        // CSV and JSON list every point; the text shows as many as the window does.
        if (m_options.Format == TOutputFormat::Text)
            FoldLabelPoints(*filled, plan);
        const TPointSeries& points = filled->Series[kGridSlot];
        const std::optional<TChartGoalMarks> goal = GoalMarks(sink.Goal(), points);
        const TChartGoalMarks* const marks = goal ? &*goal : nullptr;
        if (grouping->Calendar) {
            WriteChartCalendar(m_out, Title(code), points.Points(), m_options.Format, m_locale,
                               StandardOutputTerminal(), marks);
            return TExitCode::Success;
        }
        WriteChartPoints(m_out, Title(code), points, *grouping, m_options.Format,
                         m_locale.NumberSymbols(), StandardOutputTerminal(),
                         plan.TrendWindow > 0 ? &filled->Trend : nullptr, m_translations, marks);
        return TExitCode::Success;
    }

    // The goal's marks on the points, its legend in the text format's language.
    std::optional<TChartGoalMarks> GoalMarks(const std::optional<TGoalAccumulator>& totals,
                                             const TPointSeries& points) const {
        if (!totals)
            return std::nullopt;
        const TTranslations english;
        const TTranslationsCatalog catalog(m_translations != nullptr ? *m_translations : english);
        return TChartGoalMarks(*totals, points.Points(), m_today,
                               GoalLegendText(totals->Goal(), m_locale, &catalog));
    }

    // The plan's chart from buckets that the log's sessions were added to while it was read.
    std::optional<TFilledChart> Fill(const TChartPlan& plan, TChartBuckets& buckets,
                                     const TReportPeriod& period) const {
        return FillChart(plan, period.Begin, period.End, m_today, m_locale,
                         [&](std::span<const TSeriesFill> series) {
                             for (const TSeriesFill& fill : series)
                                 FillFromAddedBuckets(buckets, *fill.Series, period.Begin,
                                                      period.End, fill.Measure, m_locale);
                         });
    }

    // The title of CSV and JSON stays the English one that scripts read.
    std::string Title(TGrouping code) const {
        if (m_translations == nullptr || m_options.Format != TOutputFormat::Text)
            return ChartTitle(m_options.Measure, code);
        return TranslatedChartTitle(TranslatorOf(*m_translations), m_options.Measure, code)
            .toStdString();
    }

    // The plan's active series filled from the buckets and drawn by the image module.
    TExitCode Image(TChartBuckets& buckets, const TReportPeriod& period,
                    const std::optional<TGoalAccumulator>& goalTotals) {
        const TChartChoices choices{m_options.GraphKind, m_options.Measure,    *m_options.Chart,
                                    m_options.View3D,    m_options.ShowLabels, m_options.Trend};
        // The image's texts in the language of the text output; the module carries no catalog.
        const TChartPlan plan = m_translations != nullptr
                                    ? TranslatedChartPlan(TranslatorOf(*m_translations), choices)
                                    : PlanChart(choices);
        std::optional<TFilledChart> filled = Fill(plan, buckets, period);
        if (!filled) {
            m_messages.Say(kChartCannotBeDrawn);
            return TExitCode::Failure;
        }
        FoldLabelPoints(*filled, plan);
        TChartImageData data(plan, *filled, m_locale.NumberSymbols(), m_options.ImageWidth,
                             m_options.ImageHeight, *m_options.ImagePath);
        // The goal stands over the series that shows the measure, the first active one.
        for (const TPointSeries& shown : filled->Series)
            if (const std::optional<TChartGoalMarks> goal = GoalMarks(goalTotals, shown);
                goal && !shown.Points().empty()) {
                data.SetGoal(GoalChartValue(goal->Goal()), goal->Legend(), goal->Marks());
                break;
            }
        const TImageResult image = WriteChartImage(data.Chart(), ProgramFolder());
        if (!image.Written()) {
            m_messages.SayImageFailure(image);
            return TExitCode::Failure;
        }
        return TExitCode::Success;
    }

    // The table, or its summary alone. The head of the text table needs the widths of every
    // row, and a JSON head the period's begin, which may be the earliest session's: a file is
    // read once for them and once for the rows; standard input, which can be read once only,
    // keeps the rows' texts until the end.
    TExitCode Table() {
        const TTableLayout layout(m_options.Format, !m_options.SummaryOnly, m_translations,
                                  m_options.LabelColumns);
        if (m_options.SummaryOnly) {
            TReportSink sink(m_membership);
            if (const std::optional<TExitCode> failure = Read(sink))
                return *failure;
            TColumnWidths widths{};
            layout.WidenToFixedRows(widths, sink.Summary());
            layout.AppendHead(m_out.Buffer(), Period(sink), widths);
            layout.AppendTail(m_out.Buffer(), sink.Summary(), false, widths);
            return TExitCode::Success;
        }
        std::optional<TReportPeriod> period = KnownPeriod(m_options, m_today);
        const bool headWaits = layout.AlignsColumns() || (layout.HeadShowsPeriod() && !period);
        if (headWaits && FromStandardInput())
            return KeptTable(layout);

        TColumnWidths widths{};
        if (headWaits) {
            TTableRowsSink first(m_membership, m_locale, layout, TRowsMode::Widths, widths, m_out);
            if (const std::optional<TExitCode> failure = Read(first))
                return *failure;
            widths = first.Widths();
            layout.WidenToFixedRows(widths, first.Summary());
            period = Period(first);
        }
        // The head goes out before the reading, which may still find nothing to report: a
        // failure then discards it, as nothing is written before a block is full.
        layout.AppendHead(m_out.Buffer(), period.value_or(TReportPeriod{}), widths);
        TTableRowsSink sink(m_membership, m_locale, layout, TRowsMode::Write, widths, m_out);
        if (const std::optional<TExitCode> failure = Read(sink))
            return *failure;
        layout.AppendTail(m_out.Buffer(), sink.Summary(), sink.AnyRow(), widths);
        return TExitCode::Success;
    }

    TExitCode KeptTable(const TTableLayout& layout) {
        TKeptRows kept;
        TTableRowsSink sink(m_membership, m_locale, layout, TRowsMode::Keep, {}, m_out, &kept);
        if (const std::optional<TExitCode> failure = Read(sink))
            return *failure;
        if (!kept.Error().empty())
            return KeepingFailure(kept);
        TColumnWidths widths = sink.Widths();
        layout.WidenToFixedRows(widths, sink.Summary());
        layout.AppendHead(m_out.Buffer(), Period(sink), widths);
        if (layout.AlignsColumns())
            kept.ForEachPiece(TKeptCellsWriter(m_out, widths, layout.ShowsLabelColumns()));
        else
            kept.ForEachPiece([this](std::string_view piece) { m_out.Write(piece); });
        if (!kept.Error().empty())
            return KeepingFailure(kept);
        layout.AppendTail(m_out.Buffer(), sink.Summary(), sink.AnyRow(), widths);
        return TExitCode::Success;
    }

    TExitCode KeepingFailure(const TKeptRows& kept) {
        m_out.Discard();
        m_messages.Say(kCannotKeepRows, kept.Error());
        return TExitCode::Failure;
    }

    const TReportOptions& m_options;
    const std::string& m_logPath;
    TOutput& m_out;
    const TToolMessages m_messages;
    TStreamOptions m_streamOptions;
    DateTime m_today;
    TReportPeriod m_membership;
    const TQtLocaleFormat m_locale;
    const TTranslations* m_translations;
    // The labels that the streamed sessions' LabelCombo ids name, when they are read.
    TLabelTable m_labels;
    DateTime m_wholeEarliest = kEmptyStoreBegin; // of every session read, chosen or not
};

} // namespace

TExitCode StreamReport(const TReportOptions& options, const std::string& logPath, TOutput& out,
                       std::FILE* err, const TStreamOptions& streamOptions,
                       const TTranslations* translations) {
    return TStreamedReport(options, logPath, out, err, streamOptions, translations).Run();
}

} // namespace qel
