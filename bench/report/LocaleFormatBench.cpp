// Rendering a date and a time with the compiled locale formats, against QLocale's own calls.
#include "platform/QtLocaleFormat.h"

#include <QDateTime>
#include <QLocale>
#include <benchmark/benchmark.h>

namespace qel {
namespace {

const char* const kLocales[] = {"en_US", "de_DE", "ar_EG"};

// Day and second advance separately: i = 1 gives 2 January 2015, 02:11:59. As 7919 shares no
// factor with 86400, the time of day repeats only after 86400 values.
DateTime Moment(std::int64_t i) {
    // Whole seconds spread over a day and a few years.
    return EncodeDate(2015, 1, 1) + static_cast<double>(i % 3000) +
           static_cast<double>(i * 7919 % 86400) / 86400.0;
}

void BM_CompiledDateAndTime(benchmark::State& state) {
    // Built before the loop, so the cost of compiling the formats stays out of the measured time.
    const TQtLocaleFormat format(QLocale(QString::fromLatin1(kLocales[state.range(0)])));
    std::string out;
    std::int64_t i = 0;
    for (auto _ : state) {
        // Emptying the string keeps its capacity, so later rounds can append without allocating
        // again.
        out.clear();
        const DateTime value = Moment(i++);
        format.AppendDate(out, value);
        format.AppendTime(out, value);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetLabel(kLocales[state.range(0)]);
}
BENCHMARK(BM_CompiledDateAndTime)->DenseRange(0, 2);

void BM_QLocaleDateAndTime(benchmark::State& state) {
    const QLocale locale(QString::fromLatin1(kLocales[state.range(0)]));
    const QString timeFormat = locale.timeFormat(QLocale::LongFormat);
    std::int64_t i = 0;
    for (auto _ : state) {
        // Walks the same days and seconds as Moment; building the QDateTime happens inside the
        // timed loop and so counts toward this result.
        const QDateTime moment =
            QDateTime(QDate(2015, 1, 1), QTime(0, 0)).addSecs(i * 7919 % 86400).addDays(i % 3000);
        ++i;
        benchmark::DoNotOptimize(locale.toString(moment.date(), QLocale::ShortFormat));
        benchmark::DoNotOptimize(locale.toString(moment.time(), timeFormat));
    }
    state.SetLabel(kLocales[state.range(0)]);
}
BENCHMARK(BM_QLocaleDateAndTime)->DenseRange(0, 2);

} // namespace
} // namespace qel

BENCHMARK_MAIN();
