// Synthetic session logs for the sample log, the tests and the benchmarks: deterministic, so a
// seed reproduces a log exactly on every machine.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qel {

struct TGenLogOptions {
    std::int64_t Lines = 0; // every line written, comments and malformed too
    std::uint64_t Seed = 1;
    std::int64_t StartStamp = 1'420'070'400; // first day, UTC midnight (2015-01-01)
    std::int64_t Days = 0;                   // 0: about Lines / 6, at most up to 2038
    bool Crlf = false;                       // end lines with CR LF
    double Comments = 0.0;                   // fraction of comment and blank lines
    double Invalid = 0.0;                    // fraction of malformed lines
    // Label the sessions (project, language, editor, machine) from a random stream of their
    // own, so that a seed gives the same sessions with labels or without; only the sessions of
    // days from LabelsFrom on (a UTC midnight), as in a log recorded before labels and after.
    bool Labels = false;
    std::int64_t LabelsFrom = 0;
};

// The UTC midnight of a "YYYY-MM-DD" date; no value for a text that is not a valid date.
std::optional<std::int64_t> ParseStartDate(std::string_view text);

// An error message for options that cannot be used, or an empty text. Fills in the default
// number of days.
std::string CompleteGenLogOptions(TGenLogOptions& options);

// Writes the log in pieces of about a mebibyte to write. Options must be complete.
void GenerateLog(const TGenLogOptions& options, const std::function<void(std::string_view)>& write);

// The whole log as one text. Options must be complete.
std::string GenerateLogText(const TGenLogOptions& options);

} // namespace qel
