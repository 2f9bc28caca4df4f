// A chart's points as text, CSV and JSON; a grid grouping's cells go out as a grid.
#pragma once

#include "charts/FilledChart.h"
#include "charts/Groupings.h"
#include "cli/ChartGoalMarks.h"
#include "cli/Output.h"
#include "cli/OutputFormat.h"
#include "cli/Terminal.h"
#include "time/LocaleFormat.h"

#include <string>
#include <vector>

namespace qel {

class TTranslations;

// text: the title, then label, value (as the chart's value labels write it) and a bar per
// point, fitted to the terminal; csv: "label,value" and a row per point; json: the title and
// the points, with "date" for the groupings of dated buckets and "name" (the label's value,
// null for the point of none) for the label groupings. CSV and JSON keep every value in
// full. A grid grouping's cells go out as WriteChartGrid writes them.
// A trend (its values for the points up to the one that holds today; the later points have none)
// adds a "trend" column to the CSV ("label,value,trend", an empty cell for a point without one),
// a "trend" to each JSON point (null without one), and its value and mark to the text.
// A goal (ChartGoalMarks.h) adds a "met" column to the CSV after the others, a "met" to each
// JSON point after its other fields, and its legend and a mark beside each met point to the
// text.
void WriteChartPoints(TOutput& out, const std::string& title, const TPointSeries& points,
                      const TGroupingDesc& grouping, TOutputFormat format,
                      const TNumberSymbols& symbols, const TTerminal& terminal,
                      const std::vector<double>* trend = nullptr,
                      const TTranslations* translations = nullptr,
                      const TChartGoalMarks* goal = nullptr);

} // namespace qel
