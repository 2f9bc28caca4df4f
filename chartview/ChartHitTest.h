// Which point of a chart lies under a position: a column with its 3D faces, a stretch of an
// area's face or upper surface, or a line near one of its points. Pure geometry on the layout
// the painter draws, so the tooltips match what is seen.
#pragma once

#include "chartview/ChartLayout.h"

#include <QPointF>
#include <cstddef>
#include <optional>

namespace qel {

struct TChartHit {
    std::size_t Series = 0; // index into the layout's drawn series
    int Point = 0;          // the point of that series
};

// How near a line a position must be to count as on it, in pixels.
inline constexpr double kLineHitRadius = 4.0;

// The point drawn under position; none over empty space. Front faces come before the upper
// surfaces behind them, later series before earlier ones, as they are painted.
std::optional<TChartHit> HitTestChart(const TChartLayout& layout, QPointF position);

} // namespace qel
