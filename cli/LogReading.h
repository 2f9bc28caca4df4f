// The one way qelstat-report reads its log, for --check, --insights and every report: the
// file at --log's path or the default one, or standard input for "-"; a reading that gives no
// session ends each of them alike, with the same message and exit status.
#pragma once

#include "cli/ExitCode.h"
#include "log/LabelFilter.h"
#include "log/LabelTable.h"
#include "log/SessionStream.h"
#include "log/StatLog.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qel {

class TToolMessages;

// The log path that names standard input.
inline constexpr std::string_view kStandardInput = "-";

// Streams the log's sessions, then the session line's, into sink.
TLoadStatus StreamLog(const std::string& logPath, std::string_view sessionLine, TSessionSink& sink,
                      const TStreamOptions& options = {}, const TLogRequest& request = {});

// What a reading narrowed to chosen sessions learnt of the whole log: how it ended, how many
// sessions it held, chosen or not, and the earliest begin among them (kEmptyStoreBegin for
// none). A report fails on the whole log's count, and a narrowing that chooses no session
// spans what the whole log spans.
struct TWholeLogRead {
    TLoadStatus Status = TLoadStatus::Loaded;
    std::int64_t Count = 0;
    DateTime EarliestBegin = kEmptyStoreBegin;
};

// The log's sessions that filter chooses streamed into sink. labels: the table their
// LabelCombo ids are to name; none when no output looks at labels (they are then not read,
// and filter must not narrow). When filter does not narrow, every session goes to sink, whose
// Count() and EarliestBegin(), read once the stream has ended, are then the whole log's.
template <typename Sink>
TWholeLogRead StreamChosen(const std::string& logPath, std::string_view sessionLine,
                           const TLabelFilter& filter, TLabelTable* labels, Sink& sink,
                           const TStreamOptions& options = {}) {
    const TLogRequest request{.Labels = labels};
    if (!filter.Narrows()) {
        const TLoadStatus status = StreamLog(logPath, sessionLine, sink, options, request);
        return {status, sink.Count(), sink.EarliestBegin()};
    }
    TNarrowingSink narrowing(sink, filter);
    const TLoadStatus status = StreamLog(logPath, sessionLine, narrowing, options, request);
    return {status, narrowing.Count(), narrowing.EarliestBegin()};
}

// Nothing when the reading ended with sessions to report. Otherwise (the log cannot be opened
// or is no regular file, memory ran out, or it holds no session) the run fails: the message
// naming the log is said and the exit status returned.
std::optional<TExitCode> FailedReading(TLoadStatus status, std::int64_t sessions,
                                       std::string_view logPath, const TToolMessages& messages);

} // namespace qel
