// The measures' codes: a measure's number is its index in the window's list and stays as it is.
#pragma once

namespace qel {

enum TMeasure : int {
    MeasureTime = 0,
    MeasureActiveTime = 1,
    MeasureSessions = 2,
    MeasureCharacters = 3,
    MeasureCommands = 4,
    MeasureInactiveTime = 101, // only the stacked area view and the report tool ask for it
};

} // namespace qel
