// Whole-day values of the date pickers and their conversion to and from DateTime.
#pragma once

#include "time/DateTime.h"

#include <QDate>

namespace qel {

// The pickers hold dates from the start of the session log's epoch up to the last date that a
// DateTime renders with four year digits.
inline QDate PickerEarliestDate() {
    return {1970, 1, 1};
}
inline QDate PickerLatestDate() {
    return {9999, 12, 31};
}

// The day of a DateTime (its time of day dropped).
QDate DayOfDateTime(DateTime value);
// The DateTime of a date at 00:00.
DateTime DateTimeOfDay(QDate date);
// The day of a value moved into the pickers' range.
QDate PickerDateOf(DateTime value);

} // namespace qel
