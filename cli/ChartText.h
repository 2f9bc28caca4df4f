// A chart's points for a person at a terminal: each value as the chart's value labels write it
// (the locale's separators) and a bar scaled to the largest value and to the terminal's width.
#pragma once

#include "cli/Output.h"
#include "cli/Terminal.h"
#include "time/LocaleFormat.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

struct TChartPoint;
class TChartGoalMarks;

// A trend beside the points: its name in the legend ("7-day average") and a value per point up
// to the one that holds today; the points past them show none.
struct TChartTrendColumn {
    std::string_view Name;
    std::span<const double> Values;
};

// The title, then a line per point: its label, its value and its bar. Bars are block
// characters in eighths (halves to the left), or whole '#' steps on a terminal without UTF-8.
// When a value is negative, a zero mark stands between the negative bars, drawn to its left,
// and the positive ones.
// With a trend, a legend line follows the title, each trend value follows the point's value, and
// a mark on the bar's scale shows where the trend stands (a positive trend only: the marks sit
// right of the zero line).
// With a goal, its legend line follows ("Goal: 2:00 a day (\u2713)") and a mark stands after the
// values of each point that met it (\u2713, or '*' without UTF-8).
void WriteChartText(TOutput& out, const std::string& title, const std::vector<TChartPoint>& points,
                    const TNumberSymbols& symbols, const TTerminal& terminal,
                    const TChartTrendColumn* trend = nullptr,
                    const TChartGoalMarks* goal = nullptr);

// A bar of length cells (not negative) for the right of a zero line: whole blocks and the
// nearest eighth, or whole '#' steps in ASCII.
std::string RightBar(double length, bool utf8);
// The same for the left of a zero line, right-aligned in width cells: whole blocks and the
// nearest half.
std::string LeftBar(double length, int width, bool utf8);

} // namespace qel
