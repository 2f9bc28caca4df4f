/*
 * Finds rows of kMeasures by code or command-line name and answers for codes without a row.
 */
#include "measures/Measures.h"

#include <algorithm>

namespace qel {

const TMeasureDesc* FindMeasure(TMeasure code) {
    // A code is no index: MeasureInactiveTime is 101, its row's slot 5.
    const std::size_t slot = MeasureSlot(code);
    return slot < kMeasures.size() ? &kMeasures[slot] : nullptr;
}

const TMeasureDesc* FindMeasureByCliName(std::string_view name) {
    const auto* row = std::find_if(kMeasures.begin(), kMeasures.end(),
                                   [name](const TMeasureDesc& m) { return m.CliName == name; });
    return row == kMeasures.end() ? nullptr : row;
}

TMeasureValue MeasureValueOf(TMeasure code) {
    if (const TMeasureDesc* row = FindMeasure(code))
        return row->Value;
    // Both function pointers are set here too, so callers need no null check.
    return measure_value::Of([](const auto&) { return 0.0; });
}

bool IsListedMeasure(TMeasure code) {
    const TMeasureDesc* row = FindMeasure(code);
    // MeasureInactiveTime has a row but no ListText, so it gives false.
    return row != nullptr && !row->ListText.empty();
}

} // namespace qel
