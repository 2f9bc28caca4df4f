// Loading generated logs into the store, and converting time stamps, with the resident memory
// each stored session costs.
#include "log/SessionLine.h"
#include "log/StatLog.h"
#include "tests/support/ProcessMemory.h"
#include "time/LocalTimeConverter.h"
#include "tools/LogGenerator.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace qel {
namespace {

// The tzset call makes the C library take up the changed TZ. Benchmarks that turn stamps into
// local time call this before they load or convert anything, as the result depends on the zone.
void UseZone() {
    ::setenv("TZ", "Europe/Berlin", 1);
    ::tzset();
}

// The seed is the same for every log, so runs differ only in the line count and the labels asked
// for.
TGenLogOptions Options(std::int64_t lines, bool labels) {
    TGenLogOptions options;
    options.Lines = lines;
    options.Seed = 42;
    options.Labels = labels;
    CompleteGenLogOptions(options); // 2015 to 2038, as the reference logs
    return options;
}

// Generated logs in a temporary folder that lives as long as the program.
class GeneratedLogs {
public:
    GeneratedLogs() {
        // mkdtemp overwrites the six X's in place with a unique suffix, so the pattern has to be a
        // writable string of our own.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "qelstat-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot create a temporary folder");
        m_folder = pattern;
    }
    ~GeneratedLogs() {
        // With an error code remove_all reports a failure instead of throwing, which a destructor
        // must not do.
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    // A copy would remove the folder in its destructor while the other object still hands out
    // paths into it.
    GeneratedLogs(const GeneratedLogs&) = delete;
    GeneratedLogs& operator=(const GeneratedLogs&) = delete;

    // A log of so many lines, every session labelled or none.
    const std::string& Path(std::int64_t lines, bool labels = false) {
        // Both values make the key: 10,000,000 lines give stats-10000000.log and, with labels,
        // stats-10000000-labelled.log.
        const std::pair key{lines, labels};
        auto found = m_paths.find(key);
        if (found != m_paths.end())
            return found->second;
        const std::string path =
            (m_folder / ("stats-" + std::to_string(lines) + (labels ? "-labelled" : "") + ".log"))
                .string();
        std::ofstream out(path, std::ios::binary);
        GenerateLog(Options(lines, labels), [&out](std::string_view piece) {
            out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
        });
        if (!out)
            throw std::runtime_error("cannot write " + path);
        // Map nodes do not move, so the returned reference stays valid when further logs are
        // added. The stream closes on return, before the caller opens the file.
        return m_paths.emplace(key, path).first->second;
    }

    static GeneratedLogs& Instance() {
        // Created on first use and destroyed at normal program exit, which is when the folder
        // goes.
        static GeneratedLogs logs;
        return logs;
    }

private:
    std::filesystem::path m_folder;
    std::map<std::pair<std::int64_t, bool>, std::string> m_paths;
};

// The result is signed, so the difference of two readings may be negative without wrapping.
long ResidentBytes() {
    return test::StatusBytes("VmRSS");
}

void BM_LoadLogFile(benchmark::State& state) {
    UseZone();
    const std::int64_t lines = state.range(0);
    // Fetched ahead of the loop, so generating the log is never part of the measured time.
    const std::string& path = GeneratedLogs::Instance().Path(lines, state.range(1) != 0);
    std::int64_t sessions = 0;
    double bytesPerSession = 0.0;
    for (auto _ : state) {
        // Freed memory goes back to the system first, so that the store's pages all count.
        state.PauseTiming();
        ::malloc_trim(0);
        const long before = ResidentBytes();
        state.ResumeTiming();

        // The store lives to the end of the loop body, so its pages are still resident at the
        // second reading.
        const TStatLog log(path, "");

        state.PauseTiming();
        sessions = log.Count();
        // Growth per session, for example 48,000,000 bytes over 1,000,000 sessions gives 48. Each
        // iteration overwrites the value, so the counter reports the last one.
        bytesPerSession =
            static_cast<double>(ResidentBytes() - before) / static_cast<double>(sessions);
        benchmark::DoNotOptimize(log.EarliestBegin());
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * lines);
    state.counters["sessions"] = static_cast<double>(sessions);
    state.counters["resident_bytes_per_session"] = bytesPerSession;
}
// Labels cost a session nothing of its own: the second argument labels every line.
BENCHMARK(BM_LoadLogFile)
    ->Args({1'000'000, 0})
    ->Args({10'000'000, 0})
    ->Args({10'000'000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The time stamps of a generated log, in file order.
std::vector<CalendarSeconds> Stamps(std::int64_t lines) {
    const std::string text = GenerateLogText(Options(lines, false));
    std::vector<CalendarSeconds> stamps;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t lf = text.find('\n', start);
        // Without a final line feed lf is npos; the huge length is then cut to the rest of the
        // text, so the last line is still read.
        const TSessionLineValues values =
            ReadSessionLine(std::string_view(text).substr(start, lf - start));
        stamps.push_back(values.Begin);
        stamps.push_back(values.End);
        // Going on from npos would wrap start to 0 and read the text again without end.
        if (lf == std::string::npos)
            break;
        start = lf + 1;
    }
    return stamps;
}

// The lines of a generated log, as the loader hands them to the line reader.
std::vector<std::string> Lines(std::int64_t count) {
    // The lines are copied out because this text is gone on return.
    const std::string text = GenerateLogText(Options(count, false));
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t lf = text.find('\n', start);
        lines.push_back(text.substr(start, lf - start));
        if (lf == std::string::npos)
            break;
        start = lf + 1;
    }
    return lines;
}

// The token rules alone against the fast reading of plain lines with the rules as fallback.
template <TSessionLineValues (*Read)(std::string_view)>
void BM_ReadLines(benchmark::State& state) {
    // Split before the loop, so only the reader given as template argument is timed.
    const std::vector<std::string> lines = Lines(state.range(0));
    for (auto _ : state) {
        for (const std::string& line : lines)
            benchmark::DoNotOptimize(Read(line));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(lines.size()));
}
BENCHMARK(BM_ReadLines<ReadSessionLineTokens>)
    ->Name("BM_ReadLinesByTokens")
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadLines<ReadSessionLine>)
    ->Name("BM_ReadLinesPlainFirst")
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);

void BM_ConvertStampsCached(benchmark::State& state) {
    UseZone();
    const std::vector<CalendarSeconds> stamps = Stamps(state.range(0));
    for (auto _ : state) {
        // A new converter for each pass, so nothing kept from one pass speeds up the next.
        TLocalTimeConverter converter;
        for (const CalendarSeconds t : stamps)
            benchmark::DoNotOptimize(converter.ToDateTime(t));
    }
    // Counts stamps, not lines: 1,000,000 lines give 2,000,000 items a pass.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(stamps.size()));
}
BENCHMARK(BM_ConvertStampsCached)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_ConvertStampsLocaltime(benchmark::State& state) {
    UseZone();
    // The same stamps as in the cached benchmark, so the two rates compare directly.
    const std::vector<CalendarSeconds> stamps = Stamps(state.range(0));
    for (auto _ : state) {
        for (const CalendarSeconds t : stamps)
            benchmark::DoNotOptimize(SecondsToDateTime(t));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(stamps.size()));
}
BENCHMARK(BM_ConvertStampsLocaltime)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qel

BENCHMARK_MAIN();
