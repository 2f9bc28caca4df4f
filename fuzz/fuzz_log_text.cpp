// libFuzzer target: a whole log from arbitrary bytes, the first two bytes choosing where the
// rest splits into the file's text and the command line, and where the file is cut for a
// reading that is brought up to date when the rest is appended. The store must hold the
// sessions of a plain reading, and the stream read by two threads in blocks must hand on the
// same sessions and give the same summary and chart points, for a period that begins at the
// earliest session, known only at the end.
#include "charts/ChartAggregation.h"
#include "charts/Groupings.h"
#include "log/LogLineReader.h"
#include "log/SessionStream.h"
#include "log/StatLog.h"
#include "measures/Measures.h"
#include "report/ReportSummary.h"
#include "report/ReportTable.h"
#include "tests/support/FixedLocaleFormat.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

void Check(bool condition) {
    if (!condition)
        std::abort();
}

bool IsCSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The sessions by the rules, one plain line at a time, and the lines skipped.
std::vector<qel::TStatSessionDesc> PlainReading(std::string_view text, std::int64_t& skipped) {
    std::vector<qel::TStatSessionDesc> sessions;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t lf = text.find('\n', start);
        const std::size_t stop = lf == std::string_view::npos ? text.size() : lf;
        std::string line(text.substr(start, std::min(stop - start, qel::TStatLog::kMaxLineLength)));
        start = stop + 1;
        line.resize(std::string(line.c_str()).size()); // a NUL ends the line
        std::size_t first = 0;
        while (first < line.size() && IsCSpace(line[first]))
            ++first;
        if (first == line.size() || line[first] == ';')
            continue;
        const qel::TStatSessionDesc session(std::string_view(line).substr(first));
        if (session.IsValid())
            sessions.push_back(session);
        else
            ++skipped;
    }
    return sessions;
}

std::vector<std::string> Lines(qel::TLogLineReader& reader) {
    std::vector<std::string> lines;
    while (const std::optional<std::string_view> line = reader.Next())
        lines.emplace_back(*line);
    return lines;
}

// The lines of the text read from a file in the smallest chunks equal those read in memory.
void CheckFileLines(std::string_view text) {
    const int fd = ::memfd_create("log", MFD_CLOEXEC);
    if (fd < 0)
        return;
    if (::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
        ::lseek(fd, 0, SEEK_SET) == 0) {
        qel::TLogLineReader fromFile(fd, 1);
        qel::TLogLineReader fromText(text);
        Check(Lines(fromFile) == Lines(fromText));
    }
    ::close(fd);
}

bool SameSession(const qel::TStatSessionDesc& a, const qel::TStatSessionDesc& b) {
    return std::memcmp(&a.Begin, &b.Begin, sizeof a.Begin) == 0 &&
           std::memcmp(&a.End, &b.End, sizeof a.End) == 0 && a.ElapsedSeconds == b.ElapsedSeconds &&
           a.ActiveSeconds == b.ActiveSeconds && a.TypedCharacters == b.TypedCharacters &&
           a.ExecutedCommands == b.ExecutedCommands;
}

struct TPoint {
    double Value;
    std::string Label;
    qel::DateTime LabelDate;
};

class TPoints final : public qel::TChartSeries {
public:
    void Clear() override { Points.clear(); }
    void Add(double value, std::string label, qel::DateTime labelDate) override {
        Points.push_back({value, std::move(label), labelDate});
    }
    bool operator==(const TPoints& other) const {
        if (Points.size() != other.Points.size())
            return false;
        for (std::size_t i = 0; i < Points.size(); ++i) {
            const TPoint& a = Points[i];
            const TPoint& b = other.Points[i];
            if (std::memcmp(&a.Value, &b.Value, sizeof a.Value) != 0 || a.Label != b.Label ||
                std::memcmp(&a.LabelDate, &b.LabelDate, sizeof a.LabelDate) != 0)
                return false;
        }
        return true;
    }
    std::vector<TPoint> Points;
};

// What the report tool keeps while streaming: the sessions seen (to compare them), the earliest
// begin, and the summary and chart buckets of every session before the period's end.
class TStreamedReport final : public qel::TSessionSink {
public:
    TStreamedReport(qel::TGrouping grouping, qel::DateTime end)
        : m_end(end),
          m_buckets(qel::MakeChartBuckets(grouping, -std::numeric_limits<qel::DateTime>::infinity(),
                                          end, &Labels)) {}

    void Consume(std::size_t, std::span<const qel::TStatSessionDesc> sessions,
                 const qel::TLabelTable&) override {
        for (const qel::TStatSessionDesc& session : sessions) {
            if (Sessions.empty() || session.Begin < Earliest)
                Earliest = session.Begin;
            Sessions.push_back(session);
            if (session.Begin < m_end)
                qel::AddToSummary(Summary, session);
        }
        m_buckets->AddRun(sessions);
    }

    void Finish(qel::TChartSeries& series, const qel::TReportPeriod& period,
                qel::TMeasure measure) {
        qel::FillFromAddedBuckets(*m_buckets, series, period.Begin, period.End, measure,
                                  qel::test::FixedLocaleFormat{});
    }

    qel::TLabelTable Labels; // the stream's: what the sessions' ids name
    std::vector<qel::TStatSessionDesc> Sessions;
    qel::DateTime Earliest = qel::kEmptyStoreBegin;
    qel::TReportSummary Summary;

private:
    qel::DateTime m_end;
    std::unique_ptr<qel::TChartBuckets> m_buckets;
};

// The stream in blocks of a size the input chooses against the store, for "All" ending at a
// day the input chooses, or "specified" from the earliest session's day.
void CheckStream(const qel::TStatLog& log, std::string_view text, std::string_view commandLine,
                 std::uint8_t choice) {
    const qel::TStreamOptions twoLanes{1, 256 + std::size_t{choice} * 16};
    // The hour groupings walk every hour a session spans: a session of years takes seconds.
    bool longSession = false;
    log.Sessions().ForEach([&longSession](const qel::TStatSessionDesc& session) {
        longSession = longSession || qel::SessionSeconds(session) > 1'000'000;
    });
    // Every grouping and measure of the tables, the calendar too; a pair the grouping does not
    // take falls back to the first measure.
    const unsigned code = choice % qel::kGroupings.size();
    const auto grouping = static_cast<qel::TGrouping>(
        (code == qel::GroupingHourOfDay || code == qel::GroupingDayOfWeekAndHour) && longSession
            ? 0
            : code);
    const qel::TMeasure listed =
        qel::kMeasures[(choice / qel::kGroupings.size()) % qel::kMeasures.size()].Code;
    const qel::TMeasure measure =
        qel::GroupingTakes(grouping, listed) ? listed : qel::kMeasures[0].Code;
    // A day the input picks, from before the earliest session (an empty period) to five years
    // after it, so that some sessions fall after the period's end.
    const qel::DateTime end =
        static_cast<qel::DateTime>(qel::DayNumber(log.EarliestBegin()) + (choice - 32) * 7);
    TStreamedReport streamed(grouping, end);
    Check(qel::StreamLogText(text, commandLine, streamed, twoLanes, {.Labels = &streamed.Labels}) ==
          qel::TLoadStatus::Loaded);

    // The same sessions with the same labels, whichever lane read them.
    Check(static_cast<std::int64_t>(streamed.Sessions.size()) == log.Count());
    for (std::size_t i = 0; i < streamed.Sessions.size(); ++i) {
        Check(SameSession(streamed.Sessions[i], log.Sessions()[i]));
        Check(streamed.Labels.Labels(streamed.Sessions[i].LabelCombo) ==
              log.Labels().Labels(log.Sessions()[i].LabelCombo));
    }
    if (log.Count() == 0)
        return;
    Check(streamed.Earliest == log.EarliestBegin());

    const bool fromItsDay = (choice & 1) != 0;
    const qel::DateTime begin =
        fromItsDay ? static_cast<qel::DateTime>(qel::DayNumber(log.EarliestBegin()))
                   : log.EarliestBegin();
    Check(streamed.Summary == qel::SummarizePeriod(log, {begin, end}));
    TPoints fromStore;
    qel::FillChartSeries(log, fromStore, begin, end, grouping, measure,
                         qel::test::FixedLocaleFormat{});
    TPoints fromStream;
    streamed.Finish(fromStream, {begin, end}, measure);
    Check(fromStream == fromStore);
}

bool SameStore(const qel::TStatLog& a, const qel::TStatLog& b) {
    if (a.Count() != b.Count() || a.SkippedLines() != b.SkippedLines() ||
        a.EarliestBegin() != b.EarliestBegin() || a.CommandLineCounted() != b.CommandLineCounted())
        return false;
    for (std::size_t i = 0; i < a.Sessions().size(); ++i) {
        const qel::TStatSessionDesc& x = a.Sessions()[i];
        const qel::TStatSessionDesc& y = b.Sessions()[i];
        if (x.Begin != y.Begin || x.End != y.End || x.ElapsedSeconds != y.ElapsedSeconds ||
            x.TypedCharacters != y.TypedCharacters || x.ExecutedCommands != y.ExecutedCommands ||
            x.ActiveSeconds != y.ActiveSeconds)
            return false;
    }
    return true;
}

// The indexes a period's pass looks at hold each session, for the shortest period that it
// begins in.
void CheckPeriodRanges(const qel::TStatLog& log) {
    for (std::size_t i = 0; i < log.Sessions().size(); ++i) {
        const qel::DateTime begin = log.Sessions()[i].Begin;
        const qel::TIndexRange range =
            log.MayBeginIn(begin, std::nextafter(begin, std::numeric_limits<double>::infinity()));
        Check(range.First <= i && i < range.Last);
    }
}

// A file holding the first cut bytes, read, then given the rest and brought up to date,
// equals the whole text read at once.
void CheckUpdate(std::string_view text, std::size_t cut, std::string_view commandLine,
                 const qel::TStatLog& whole) {
    const int fd = ::memfd_create("log", MFD_CLOEXEC);
    if (fd < 0)
        return;
    const std::string path = "/proc/self/fd/" + std::to_string(fd);
    if (::write(fd, text.data(), cut) == static_cast<ssize_t>(cut)) {
        qel::TStatLog log(path, commandLine);
        const std::size_t rest = text.size() - cut;
        if (::write(fd, text.data() + cut, rest) == static_cast<ssize_t>(rest)) {
            const qel::TUpdateResult result = log.Update(path);
            Check(result ==
                  (rest == 0 ? qel::TUpdateResult::Unchanged : qel::TUpdateResult::Appended));
            Check(SameStore(log, whole));
            CheckPeriodRanges(log);
        }
    }
    ::close(fd);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ::setenv("TZ", "Australia/Lord_Howe", 1);
    ::tzset();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 2, size - 2);
    const std::size_t split = (std::size_t{data[0]} << 8 | data[1]) % (rest.size() + 1);
    const std::string_view text = rest.substr(0, split);
    const std::string_view commandLine = rest.substr(split);

    const qel::TStatLog log = qel::TStatLog::FromText(text, commandLine);
    Check(log.Status() == qel::TLoadStatus::Loaded);
    CheckPeriodRanges(log);

    std::int64_t skipped = 0;
    std::vector<qel::TStatSessionDesc> expected = PlainReading(text, skipped);
    Check(log.SkippedLines() == skipped);
    // The command line counts last, unless the log holds a session of the same begin.
    if (const qel::TStatSessionDesc last(commandLine.substr(0, 511)); last.IsValid()) {
        bool held = false;
        for (const qel::TStatSessionDesc& session : expected)
            held = held || session.Begin == last.Begin;
        if (!held)
            expected.push_back(last);
    }
    Check(log.Count() == static_cast<std::int64_t>(expected.size()));
    std::size_t i = 0;
    qel::DateTime earliest = qel::kEmptyStoreBegin;
    for (const qel::TStatSessionDesc& session : log.Sessions()) {
        const qel::TStatSessionDesc& want = expected[i];
        Check(session.IsValid());
        Check(session.Begin == want.Begin && session.End == want.End);
        Check(session.ElapsedSeconds == want.ElapsedSeconds);
        Check(session.TypedCharacters == want.TypedCharacters);
        Check(session.ExecutedCommands == want.ExecutedCommands);
        Check(session.ActiveSeconds == want.ActiveSeconds);
        earliest = i == 0 || session.Begin < earliest ? session.Begin : earliest;
        ++i;
    }
    Check(log.EarliestBegin() == earliest);
    Check(log.Sessions().empty() || log.EarliestBegin() <= log.Sessions().front().Begin);
    // Every begin lies in [0, 3e6): a period that wide takes every session.
    const qel::TIndexRange everything = log.MayBeginIn(0.0, 3e6);
    Check(everything.First == 0 && everything.Last == log.Sessions().size());

    CheckFileLines(text);
    CheckStream(log, text, commandLine, data[0]);
    CheckUpdate(text, (std::size_t{data[1]} * 257 + data[0]) % (text.size() + 1), commandLine, log);
    return 0;
}
