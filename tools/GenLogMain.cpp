// qelstat-genlog: writes a synthetic session log (stats.log) to standard output.
//
// Usage: qelstat-genlog N [--seed S] [--start YYYY-MM-DD] [--days D] [--crlf]
//                         [--comments F] [--invalid F] [--labels] [--labels-from DATE]
//                         [--output FILE]
//
//   N              lines to write, comment and malformed lines included
//   --seed S       random seed (default 1); the same options give the same file everywhere
//   --start DATE   first day, UTC (default 2015-01-01)
//   --days D       days to spread over (default about N / 6, then ending before 2038)
//   --crlf         end lines with CR LF instead of LF
//   --comments F   fraction of comment lines (';' records, indented comments, blank lines)
//   --invalid F    fraction of malformed lines: end before begin, zero, negative or garbage
//                  stamps, empty and missing fields, lines of 1,100 to 4,000 characters
//   --labels       label the sessions: project, language, editor and machine, weighted like
//                  a week (work projects on the desktop in working hours, others on the
//                  laptop); the same seed gives the same sessions with labels or without
//   --labels-from DATE  label only the sessions of days from DATE on (implies --labels)
//   --output FILE  write to FILE instead of standard output
//
// Each session line is begin,end,characters,commands,active: stamps in seconds since 1970,
// sessions in time order, fewer on weekends, mostly in working hours, some evenings and
// nights; durations from seconds to hours, a few of zero length and a few spanning days;
// active 15-95 % of the duration. Example, the project's sample log:
//   qelstat-genlog 405 --seed 5 --start 2026-08-01 --days 130 --comments 0.012
//       --labels-from 2026-11-02 --output data/sample-stats.log   (one command line)
#include "tools/LogGenerator.h"

#include <charconv>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kUsage =
    "usage: qelstat-genlog N [--seed S] [--start YYYY-MM-DD] [--days D] [--crlf]\n"
    "                        [--comments F] [--invalid F] [--labels] [--labels-from DATE]\n"
    "                        [--output FILE]\n";

int Fail(std::string_view message) {
    std::fprintf(stderr, "qelstat-genlog: %.*s\n%.*s", static_cast<int>(message.size()),
                 message.data(), static_cast<int>(kUsage.size()), kUsage.data());
    return 2;
}

template <typename T>
bool ParseNumber(std::string_view text, T& value) {
    const char* last = text.data() + text.size();
    const auto result = std::from_chars(text.data(), last, value);
    return result.ec == std::errc{} && result.ptr == last && !text.empty();
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

int main(int argc, char** argv) {
    qel::TGenLogOptions options;
    std::string output;
    bool haveCount = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        std::string_view value;
        const bool takesValue = arg == "--seed" || arg == "--start" || arg == "--days" ||
                                arg == "--comments" || arg == "--invalid" || arg == "--output" ||
                                arg == "--labels-from";
        if (takesValue) {
            if (i + 1 == argc)
                return Fail(std::string(arg) + " needs a value");
            value = argv[++i];
        }
        bool ok = true;
        if (arg == "--help" || arg == "-h") {
            std::fwrite(kUsage.data(), 1, kUsage.size(), stdout);
            return 0;
        } else if (arg == "--crlf") {
            options.Crlf = true;
        } else if (arg == "--labels") {
            options.Labels = true;
        } else if (arg == "--labels-from") {
            const std::optional<std::int64_t> from = qel::ParseStartDate(value);
            ok = from.has_value();
            if (ok) {
                options.Labels = true;
                options.LabelsFrom = *from;
            }
        } else if (arg == "--seed") {
            ok = ParseNumber(value, options.Seed);
        } else if (arg == "--days") {
            ok = ParseNumber(value, options.Days) && options.Days > 0;
        } else if (arg == "--comments") {
            ok = ParseNumber(value, options.Comments);
        } else if (arg == "--invalid") {
            ok = ParseNumber(value, options.Invalid);
        } else if (arg == "--output") {
            output = value;
        } else if (arg == "--start") {
            const std::optional<std::int64_t> start = qel::ParseStartDate(value);
            ok = start.has_value();
            if (ok)
                options.StartStamp = *start;
        } else if (!haveCount && !arg.starts_with("-")) {
            ok = ParseNumber(arg, options.Lines);
            haveCount = true;
        } else {
            return Fail("unknown argument " + std::string(arg));
        }
        if (!ok)
            return Fail("bad value for " + std::string(arg));
    }
    if (!haveCount)
        return Fail("N is missing");
    if (const std::string error = qel::CompleteGenLogOptions(options); !error.empty())
        return Fail(error);

    std::unique_ptr<std::FILE, FileCloser> file;
    std::FILE* out = stdout;
    if (!output.empty()) {
        file.reset(std::fopen(output.c_str(), "wb"));
        if (!file)
            return Fail("cannot write " + output);
        out = file.get();
    }
    bool written = true;
    qel::GenerateLog(options, [&](std::string_view piece) {
        written = written && std::fwrite(piece.data(), 1, piece.size(), out) == piece.size();
    });
    written = std::fflush(out) == 0 && written;
    if (file)
        written = std::fclose(file.release()) == 0 && written;
    if (!written) {
        std::fprintf(stderr, "qelstat-genlog: write error\n");
        return 1;
    }
    return 0;
}
