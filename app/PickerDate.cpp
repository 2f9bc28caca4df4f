#include "app/PickerDate.h"

#include <algorithm>

namespace qel {

namespace {

QDate DayZero() {
    return {1899, 12, 30};
}

} // namespace

QDate DayOfDateTime(DateTime value) {
    return DayZero().addDays(DayNumber(value));
}

DateTime DateTimeOfDay(QDate date) {
    return static_cast<DateTime>(DayZero().daysTo(date));
}

QDate PickerDateOf(DateTime value) {
    // Far outside the pickers' range the day number itself is meaningless; the clamp is all
    // that matters there.
    const double earliest = DateTimeOfDay(PickerEarliestDate());
    const double latest = DateTimeOfDay(PickerLatestDate());
    if (!(value >= earliest)) // also NaN
        return PickerEarliestDate();
    if (value >= latest + 1.0)
        return PickerLatestDate();
    return std::clamp(DayOfDateTime(value), PickerEarliestDate(), PickerLatestDate());
}

} // namespace qel
