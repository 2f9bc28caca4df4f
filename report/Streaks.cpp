/*
 * Finds runs by stepping through day numbers one at a time and asking the set about each.
 */
#include "report/Streaks.h"

namespace qel {

TStreak LongestStreak(const TDaySet& days) {
    TStreak longest;
    if (days.Empty())
        return longest;
    const std::int64_t last = days.LastDay();
    std::int64_t runFirst = 0;
    std::int64_t runDays = 0;
    // Goes one day past the last, so that a run ending on the last day is closed by the same code
    // as the others.
    for (std::int64_t day = days.FirstDay(); day <= last + 1; ++day) {
        if (day <= last && days.Contains(day)) {
            if (runDays++ == 0)
                runFirst = day;
            continue;
        }
        // ">=": a later run as long as the longest so far takes its place.
        if (runDays > 0 && runDays >= longest.Days)
            longest = {runDays, runFirst, day - 1};
        runDays = 0;
    }
    return longest;
}

TStreak CurrentStreak(const TDaySet& days, std::int64_t today) {
    std::int64_t last = today;
    if (!days.Contains(last))
        --last;
    // Ends on the day before the run: with today 10 and days 8 and 9 in the set, last is 9 and
    // first stops at 7, giving 2 days from 8 to 9.
    std::int64_t first = last;
    while (days.Contains(first))
        --first;
    return first == last ? TStreak{} : TStreak{last - first, first + 1, last};
}

} // namespace qel
