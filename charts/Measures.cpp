/*
 * Looks up a row of kMeasures by its code or by its exact command-line name, scanning in table
 * order, and turns a search without a match into a null pointer.
 */
#include "charts/Measures.h"

#include <algorithm>

namespace qel {

const TMeasureDesc* FindMeasure(TMeasure code) {
    const auto* row = std::find_if(kMeasures.begin(), kMeasures.end(),
                                   [code](const TMeasureDesc& m) { return m.Code == code; });
    return row == kMeasures.end() ? nullptr : row;
}

const TMeasureDesc* FindMeasureByCliName(std::string_view name) {
    const auto* row = std::find_if(kMeasures.begin(), kMeasures.end(),
                                   [name](const TMeasureDesc& m) { return m.CliName == name; });
    return row == kMeasures.end() ? nullptr : row;
}

} // namespace qel
