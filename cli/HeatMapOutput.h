// A grid grouping's cells (day of week by hour) as text, CSV or JSON. The text is a heat map
// for a terminal: a shade per cell, rows by day, columns by hour.
#pragma once

#include "cli/Output.h"
#include "cli/OutputFormat.h"
#include "cli/Terminal.h"
#include "time/LocaleFormat.h"

#include <string>
#include <vector>

namespace qel {

class TTranslations;

struct TChartPoint;

struct TChartGrid {
    const std::vector<std::string>& Rows;
    const std::vector<std::string>& Columns;
    const std::vector<TChartPoint>& Cells; // row by row; missing cells count as 0
};

// text: the title, a header of the column numbers (the hours), a row of shades per row label,
// then the largest value and the cell that has it. csv: an empty cell and the column labels,
// then each row's label and values. json: the title, the row and column labels and the values
// row by row. CSV and JSON keep every value in full. A grid without rows (a period that begins
// after it ends) is the title alone in text, nothing in CSV, empty lists in JSON.
void WriteChartGrid(TOutput& out, const std::string& title, const TChartGrid& grid,
                    TOutputFormat format, const TNumberSymbols& symbols, const TTerminal& terminal,
                    const TTranslations* translations = nullptr);

// The shade of a value: 0 for none (0 or less), else 1 to 4 by fifths of the largest value,
// the lowest two fifths sharing 1 so that any activity shows.
int ShadeLevel(double value, double largest);

} // namespace qel
