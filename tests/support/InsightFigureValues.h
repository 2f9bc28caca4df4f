// Insight figures written as the panel lists them (sessions, time, active time, characters,
// commands, active days), and a figure found by its key, for the tests' tables of cases.
#pragma once

#include "report/PeriodInsights.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace qel::test {

inline TInsightFigures
InsightFigures(const std::array<std::int64_t, kInsightFigures.size()>& values) {
    TInsightFigures figures;
    for (std::size_t i = 0; i < kInsightFigures.size(); ++i) {
        if (kInsightFigures[i].Slot == kActiveDaysFigure)
            figures.ActiveDays = values[i];
        else
            figures.Totals[kInsightFigures[i].Slot] = values[i];
    }
    return figures;
}

inline const TInsightFigureDesc& InsightFigure(std::string_view key) {
    const auto* found =
        std::find_if(kInsightFigures.begin(), kInsightFigures.end(),
                     [key](const TInsightFigureDesc& figure) { return figure.Key == key; });
    if (found == kInsightFigures.end())
        throw std::invalid_argument("no insight figure of that key");
    return *found;
}

} // namespace qel::test
