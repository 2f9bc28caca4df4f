#include "cli/StreamReport.h"

#include "charts/ChartAggregation.h"
#include "charts/ChartTitle.h"
#include "charts/Groupings.h"
#include "cli/ChartPoints.h"
#include "cli/OptionsPeriod.h"
#include "cli/RunReport.h"
#include "cli/TableOutput.h"
#include "cli/TableRows.h"
#include "cli/Terminal.h"
#include "log/LogTexts.h"
#include "log/StatLog.h"
#include "platform/QtLocaleFormat.h"
#include "report/CsvText.h"
#include "report/ReportRows.h"
#include "report/ReportSummary.h"

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <unistd.h>

namespace qel {

namespace {

// The period's bounds as far as they are known while the log is read: a period that begins at
// the earliest session takes every session before its end.
struct TMembership {
    DateTime Begin = 0.0;
    DateTime End = 0.0;

    bool Contains(DateTime sessionBegin) const {
        return sessionBegin >= Begin && sessionBegin < End;
    }
};

TMembership MembershipOf(const TReportOptions& options, DateTime today) {
    const TReportPeriod period = OptionsPeriod(options, today, kEmptyStoreBegin);
    if (BeginsAtEarliestSession(options))
        return {-std::numeric_limits<DateTime>::infinity(), period.End};
    return {period.Begin, period.End};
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
    explicit TReportSink(const TMembership& membership) : m_membership(membership) {}

    std::int64_t Count() const { return m_total.Count; }
    // As the store gives it: 1999-11-01 when there is no session.
    DateTime EarliestBegin() const {
        return m_total.Count == 0 ? kEmptyStoreBegin : m_total.EarliestBegin;
    }
    const TReportSummary& Summary() const { return m_total.Summary; }

    void Prepare(std::size_t lane, std::span<const TStatSessionDesc> sessions) override {
        Tally(lane, sessions);
    }
    void Consume(std::size_t lane, std::span<const TStatSessionDesc>) override { AddTally(lane); }

protected:
    const TMembership& Membership() const { return m_membership; }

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

    TMembership m_membership;
    std::array<TTally, kLanes> m_lanes{};
    TTally m_total;
};

// A chart's buckets, fed in file order; made for the period's bounds as far as they are known,
// they learn its begin at the end when it is the earliest session's.
class TChartSink final : public TReportSink {
public:
    TChartSink(const TMembership& membership, const TGroupingDesc& grouping)
        : TReportSink(membership),
          m_buckets(grouping.MakeBuckets(membership.Begin, membership.End)) {}

    void Consume(std::size_t lane, std::span<const TStatSessionDesc> sessions) override {
        AddTally(lane);
        m_buckets->AddRun(sessions);
    }

    TChartBuckets& Buckets() { return *m_buckets; }

private:
    std::unique_ptr<TChartBuckets> m_buckets;
};

enum class TRowFormat { Csv, Text, Json };

// The period's session rows: rendered by each lane beside the other, written in file order.
class TTableRowsSink final : public TReportSink {
public:
    TTableRowsSink(const TMembership& membership, const TLocaleFormat& locale, TRowFormat format,
                   const TColumnWidths& widths, TOutput& out)
        : TReportSink(membership), m_format(format), m_widths(widths),
          m_out(out), m_lanes{TLane(locale), TLane(locale)} {}

    void Prepare(std::size_t lane, std::span<const TStatSessionDesc> sessions) override {
        Tally(lane, sessions);
        TLane& state = m_lanes[lane];
        state.Text.clear();
        for (const TStatSessionDesc& session : sessions) {
            if (!Membership().Contains(session.Begin))
                continue;
            state.Rows(session, state.Texts);
            switch (m_format) {
            case TRowFormat::Csv:
                AppendCsvRecord(state.Text, state.Texts);
                break;
            case TRowFormat::Text:
                AppendTextRow(state.Text, state.Texts, m_widths);
                break;
            case TRowFormat::Json:
                AppendJsonSession(state.Text, session, state.Texts);
                break;
            }
        }
    }

    void Consume(std::size_t lane, std::span<const TStatSessionDesc>) override {
        AddTally(lane);
        std::string_view text = m_lanes[lane].Text;
        if (text.empty())
            return;
        if (m_format == TRowFormat::Json && !m_anyRow)
            text.remove_prefix(kJsonSessionSeparator.size());
        m_anyRow = true;
        m_out.Write(text);
    }

    bool AnyRow() const { return m_anyRow; }

private:
    struct TLane {
        explicit TLane(const TLocaleFormat& locale) : Rows(locale) {}
        TSessionRowRenderer Rows;
        TReportRowTexts Texts;
        std::string Text;
    };

    TRowFormat m_format;
    TColumnWidths m_widths;
    TOutput& m_out;
    std::array<TLane, kLanes> m_lanes;
    bool m_anyRow = false;
};

// The widths of the period's session rows, for the text table's second reading.
class TColumnWidthsSink final : public TReportSink {
public:
    TColumnWidthsSink(const TMembership& membership, const TLocaleFormat& locale)
        : TReportSink(membership), m_lanes{TLane(locale), TLane(locale)} {}

    void Prepare(std::size_t lane, std::span<const TStatSessionDesc> sessions) override {
        Tally(lane, sessions);
        TLane& state = m_lanes[lane];
        for (const TStatSessionDesc& session : sessions) {
            if (!Membership().Contains(session.Begin))
                continue;
            state.Rows(session, state.Texts);
            WidenColumns(state.Widths, state.Texts);
        }
    }

    TColumnWidths Widths() const {
        TColumnWidths widths{};
        for (const TLane& lane : m_lanes)
            for (std::size_t column = 0; column < widths.size(); ++column)
                widths[column] = std::max(widths[column], lane.Widths[column]);
        return widths;
    }

private:
    struct TLane {
        explicit TLane(const TLocaleFormat& locale) : Rows(locale) {}
        TSessionRowRenderer Rows;
        TReportRowTexts Texts;
        TColumnWidths Widths{};
    };

    std::array<TLane, kLanes> m_lanes;
};

void Message(std::FILE* err, std::string_view text) {
    std::fprintf(err, "%.*s\n", static_cast<int>(text.size()), text.data());
}

// The exit status of a reading that leaves nothing to report, with its message; nothing of
// the report that is not yet written is written.
std::optional<int> ReadingFailure(TLoadStatus status, const TReportSink& sink, TOutput& out,
                                  std::FILE* err) {
    if (status == TLoadStatus::OutOfMemory) {
        out.Discard();
        Message(err, "qelstat-report: out of memory while reading the log");
        return kExitFailure;
    }
    if (status == TLoadStatus::CannotOpen || sink.Count() == 0) {
        out.Discard();
        Message(err, kEmptyLogMessage);
        return kExitFailure;
    }
    return std::nullopt;
}

// The reading of one report: the log, today, the locale and the period's bounds.
class TStreamedReport {
public:
    TStreamedReport(const TReportOptions& options, const std::string& logPath, TOutput& out,
                    std::FILE* err, const TStreamOptions& streamOptions)
        : m_options(options), m_logPath(logPath), m_out(out), m_err(err),
          m_streamOptions(streamOptions), m_today(options.Today.value_or(Date())),
          m_membership(MembershipOf(options, m_today)) {}

    int Run() {
        if (m_options.Chart)
            return Chart(*m_options.Chart);
        if (m_options.SummaryOnly)
            return Summary();
        switch (m_options.Format) {
        case TOutputFormat::Csv:
            return CsvTable();
        case TOutputFormat::Json:
            return JsonTable();
        case TOutputFormat::Text:
            break;
        }
        return TextTable();
    }

private:
    // Reads the log into the sink; the exit status when there is nothing to report.
    std::optional<int> Read(TReportSink& sink) {
        const TLoadStatus status =
            m_logPath == kStandardInput
                ? StreamLogDescriptor(STDIN_FILENO, m_options.SessionLine, sink, m_streamOptions)
                : StreamLogFile(m_logPath, m_options.SessionLine, sink, m_streamOptions);
        return ReadingFailure(status, sink, m_out, m_err);
    }

    TReportPeriod Period(const TReportSink& sink) const {
        return OptionsPeriod(m_options, m_today, sink.EarliestBegin());
    }

    int Chart(TGrouping code) {
        const TGroupingDesc& grouping = *FindGrouping(code);
        TChartSink sink(m_membership, grouping);
        if (const std::optional<int> failure = Read(sink))
            return *failure;
        TChartPoints points;
        const TReportPeriod period = Period(sink);
        FillFromAddedBuckets(sink.Buckets(), points, period.Begin, period.End, m_options.Measure,
                             m_locale);
        WriteChartPoints(m_out, ChartTitle(m_options.Measure, code), points, grouping,
                         m_options.Format, m_locale.NumberSymbols(), StandardOutputTerminal());
        return kExitSuccess;
    }

    int Summary() {
        TReportSink sink(m_membership);
        if (const std::optional<int> failure = Read(sink))
            return *failure;
        WriteReportSummary(m_out, Period(sink), sink.Summary(), m_options.Format);
        return kExitSuccess;
    }

    int CsvTable() {
        TReportRowTexts texts;
        RenderHeaderRow(texts);
        AppendCsvRecord(m_out.Buffer(), texts);
        TTableRowsSink sink(m_membership, m_locale, TRowFormat::Csv, {}, m_out);
        if (const std::optional<int> failure = Read(sink))
            return *failure;
        for (std::int64_t row = 1; row <= TReportTable::kSummaryRowCount; ++row) {
            RenderSummaryRow(row, sink.Summary(), texts);
            AppendCsvRecord(m_out.Buffer(), texts);
        }
        return kExitSuccess;
    }

    int JsonTable() {
        std::optional<TReportPeriod> period = KnownPeriod(m_options, m_today);
        if (!period) {
            // The period's begin comes first in the output: a first reading finds it.
            TReportSink first(m_membership);
            if (const std::optional<int> failure = Read(first))
                return *failure;
            period = Period(first);
        }
        AppendJsonPeriod(m_out.Buffer(), *period);
        m_out << kJsonSessionsOpen;
        TTableRowsSink sink(m_membership, m_locale, TRowFormat::Json, {}, m_out);
        if (const std::optional<int> failure = Read(sink))
            return *failure;
        m_out << JsonSessionsClose(sink.AnyRow());
        AppendJsonSummary(m_out.Buffer(), sink.Summary());
        return kExitSuccess;
    }

    int TextTable() {
        // The widths of every row first, so that a period of any length aligns.
        TColumnWidthsSink first(m_membership, m_locale);
        if (const std::optional<int> failure = Read(first))
            return *failure;
        TColumnWidths widths = first.Widths();
        TReportRowTexts header;
        RenderHeaderRow(header);
        WidenColumns(widths, header);
        std::array<TReportRowTexts, TReportTable::kSummaryRowCount> summaryRows;
        for (std::size_t row = 0; row < summaryRows.size(); ++row) {
            RenderSummaryRow(static_cast<std::int64_t>(row) + 1, first.Summary(), summaryRows[row]);
            WidenColumns(widths, summaryRows[row]);
        }

        AppendTextRow(m_out.Buffer(), header, widths);
        TTableRowsSink sink(m_membership, m_locale, TRowFormat::Text, widths, m_out);
        if (const std::optional<int> failure = Read(sink))
            return *failure;
        for (const TReportRowTexts& row : summaryRows)
            AppendTextRow(m_out.Buffer(), row, widths);
        return kExitSuccess;
    }

    const TReportOptions& m_options;
    const std::string& m_logPath;
    TOutput& m_out;
    std::FILE* m_err;
    TStreamOptions m_streamOptions;
    DateTime m_today;
    TMembership m_membership;
    const TQtLocaleFormat m_locale;
};

} // namespace

bool StreamReadsLogTwice(const TReportOptions& options) {
    if (options.Chart || options.SummaryOnly)
        return false;
    return options.Format == TOutputFormat::Text ||
           (options.Format == TOutputFormat::Json && BeginsAtEarliestSession(options));
}

int StreamReport(const TReportOptions& options, const std::string& logPath, TOutput& out,
                 std::FILE* err, const TStreamOptions& streamOptions) {
    return TStreamedReport(options, logPath, out, err, streamOptions).Run();
}

} // namespace qel
