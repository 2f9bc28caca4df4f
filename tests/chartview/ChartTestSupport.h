// What the chart view tests share: a small known log in UTC.
#pragma once

#include "chartview/ChartModel.h"
#include "time/DateTime.h"
#include "time/LocaleFormat.h"
#include "log/StatLog.h"
#include "tests/support/FixedLocaleFormat.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace qel::test {

inline void UseUtc() {
    setenv("TZ", "UTC", 1);
    tzset();
}

// Two sessions in UTC: Monday 2024-01-01 10:00 for 2 hours, 1.5 of them active, 100
// characters, 4 commands; Tuesday 2024-01-02 09:00 for 1 hour, half of it active, 50
// characters, 2 commands.
inline TStatLog TwoSessionLog() {
    return TStatLog::FromText("1704103200,1704110400,100,4,5400\n"
                              "1704186000,1704189600,50,2,1800\n",
                              "");
}

} // namespace qel::test
