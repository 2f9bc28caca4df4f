// One row per measure: its code, its entry in the window's list, its name in the chart's title
// and on the report tool's command line. Adding a measure means one row here and its values in
// the aggregations.
#pragma once

#include "charts/ChartCodes.h"

#include <array>
#include <span>
#include <string_view>

namespace qel {

struct TMeasureDesc {
    TMeasure Code;
    std::string_view ListText;  // the window's measure list; empty when not listed
    std::string_view TitleName; // the chart title's first words
    std::string_view CliName;   // qelstat-report --measure
    // The window's Statistics menu item: its object name and text; empty when not listed.
    std::string_view MenuObjectName;
    std::string_view MenuText;
};

inline constexpr std::array<TMeasureDesc, 6> kMeasures = {{
    {MeasureTime, "Time", "Time", "time", "CmStatTime", "&Time"},
    {MeasureActiveTime, "Active time", "Active Time", "active-time", "CmStatActiveTime",
     "&Active Time"},
    {MeasureSessions, "Sessions", "Sessions", "sessions", "CmStatSessions", "&Sessions"},
    {MeasureCharacters, "Typed characters", "Typed Characters", "characters", "CmStatCharacters",
     "&Characters"},
    {MeasureCommands, "Executed commands", "Executed Commands", "commands", "CmStatCommands",
     "&Executed Commands"},
    {MeasureInactiveTime, "", "Inactive Time", "inactive-time", "", ""},
}};

// The measures of the window's list and menu, in list order; the list index is the code.
inline constexpr std::span<const TMeasureDesc> kListedMeasures{kMeasures.data(), 5};

// The row of a measure; null for a code no row has.
const TMeasureDesc* FindMeasure(TMeasure code);
const TMeasureDesc* FindMeasureByCliName(std::string_view name);

} // namespace qel
