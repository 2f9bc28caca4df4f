/*
 * Writes a grid of values as a shaded map for the terminal, as a CSV table or as JSON, chosen by
 * the format. All three read cells through one accessor, which takes the cells row by row and
 * gives zero where the list is short. The text shades each cell against the largest value of the
 * grid and ends with that value; CSV and JSON keep the numbers themselves.
 */
#include "cli/HeatMapOutput.h"

#include "charts/ChartValueFormat.h"
#include "charts/FilledChart.h"
#include "cli/TextEscape.h"
#include "platform/Translations.h"
#include "report/CsvText.h"
#include "report/JsonText.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace qel {

namespace {

// Indexed by ShadeLevel, whose result runs from 0 to 4, so both lists need five entries from
// lightest to darkest.
constexpr std::string_view kUtf8Shades[] = {" ", "\u2591", "\u2592", "\u2593", "\u2588"};
constexpr std::string_view kAsciiShades[] = {" ", ".", ":", "+", "#"};
// Every how many columns a narrow terminal numbers the columns.
constexpr std::size_t kNarrowHeaderStep = 6;

// Cells lie row after row: with 24 columns, row 2, column 3 is cell 51.
double CellValue(const TChartGrid& grid, std::size_t row, std::size_t column) {
    const std::size_t i = row * grid.Columns.size() + column;
    return i < grid.Cells.size() ? grid.Cells[i].Value : 0.0;
}

// A column number in two digits of the locale.
std::string TwoDigits(std::size_t number, const TNumberSymbols& symbols) {
    // The leading zero is formatted too, so that it is the locale's own digit: 7 is written as
    // zero and seven, 12 as it stands.
    std::string text = number < 10 ? FormatChartValue(0.0, symbols) : std::string();
    text += FormatChartValue(static_cast<double>(number), symbols);
    return text;
}

// Measures the labels, picks the layout, finds the largest cell, then writes the column numbers,
// the rows and the closing line, in that order, because each row needs the layout and the largest
// value.
void WriteText(TOutput& out, const std::string& title, const TChartGrid& grid,
               const TNumberSymbols& symbols, const TTerminal& terminal,
               const TTranslations* translations) {
    out << title << '\n';
    if (grid.Rows.empty() || grid.Columns.empty())
        return; // a period that begins after it ends has no cells
    std::size_t labelWidth = 0;
    for (const std::string& row : grid.Rows)
        labelWidth = std::max(labelWidth, DisplayWidth(row));
    const std::size_t columns = grid.Columns.size();
    // Two shades and a space per column where the terminal has room, else one shade.
    const std::size_t indent = labelWidth + 2;
    // Labels 3 wide make an indent of 5, and 24 columns need 72 more: 77 fits a terminal of 80,
    // but not one of 76, which gets one shade per column.
    const bool wide = indent + 3 * columns <= static_cast<std::size_t>(terminal.Width);
    const auto& shades = terminal.Utf8 ? kUtf8Shades : kAsciiShades;

    std::size_t largestCell = 0;
    double largest = 0.0;
    // Of equal cells the first is kept. If no cell is above zero, largest stays 0 and largestCell
    // names no real find, so the closing line uses its label only when largest is positive.
    for (std::size_t i = 0; i < grid.Cells.size(); ++i)
        if (grid.Cells[i].Value > largest) {
            largest = grid.Cells[i].Value;
            largestCell = i;
        }

    std::string line(indent, ' ');
    for (std::size_t column = 0; column < columns; ++column) {
        if (wide) {
            line += TwoDigits(column, symbols);
            line += ' ';
        } else if (column % kNarrowHeaderStep == 0) {
            // Two digits and four spaces fill the six cells up to the next number, so each number
            // begins right above its column.
            line += TwoDigits(column, symbols);
            line.append(kNarrowHeaderStep - 2, ' ');
        }
    }
    line.erase(line.find_last_not_of(' ') + 1);
    out << line << '\n';

    for (std::size_t row = 0; row < grid.Rows.size(); ++row) {
        line = grid.Rows[row];
        // Padding goes by display width, not bytes. The indent is two more than the widest label,
        // so the difference cannot fall below two.
        line.append(indent - DisplayWidth(grid.Rows[row]), ' ');
        for (std::size_t column = 0; column < columns; ++column) {
            const std::string_view shade =
                shades[ShadeLevel(CellValue(grid, row, column), largest)];
            line += shade;
            if (wide) {
                line += shade;
                line += ' ';
            }
        }
        // Cells without a value are drawn as spaces, which are cut at the end. On a line of
        // nothing but spaces the search gives npos, and adding 1 wraps to 0, so the whole line is
        // erased.
        line.erase(line.find_last_not_of(' ') + 1);
        out << line << '\n';
    }

    const std::string value = FormatChartValue(largest, symbols);
    if (translations != nullptr && !translations->Language().empty()) {
        // Both texts go to one arg call, which fills the places in a single pass, so a "%1" inside
        // the value or label is not replaced in turn.
        const QString largestLine =
            largest > 0.0
                ? translations
                      ->Translate("ReportTool", QT_TRANSLATE_NOOP("ReportTool", "Largest: %1 (%2)"))
                      .arg(QString::fromStdString(value),
                           QString::fromStdString(grid.Cells[largestCell].Label))
                : translations
                      ->Translate("ReportTool", QT_TRANSLATE_NOOP("ReportTool", "Largest: %1"))
                      .arg(QString::fromStdString(value));
        out << largestLine.toStdString() << '\n';
        return;
    }
    out << "Largest: " << value;
    if (largest > 0.0)
        out << " (" << grid.Cells[largestCell].Label << ')';
    out << '\n';
}

// The title is not part of the table. Without rows the header still goes out; without columns
// nothing does.
void WriteCsv(TOutput& out, const TChartGrid& grid) {
    if (grid.Columns.empty())
        return; // no header to write, no cells
    TCsvRecord head(out.Buffer());
    // The corner above the row names stays empty, so that the column names stand over their
    // values.
    head.Empty();
    for (const std::string& column : grid.Columns)
        head.Text(column);
    head.End();
    for (std::size_t row = 0; row < grid.Rows.size(); ++row) {
        TCsvRecord record(out.Buffer());
        record.Text(grid.Rows[row]);
        for (std::size_t column = 0; column < grid.Columns.size(); ++column)
            record.Number(CellValue(grid, row, column));
        record.End();
    }
}

void AppendStrings(TJsonWriter& json, const std::vector<std::string>& texts) {
    json.BeginArray();
    for (const std::string& text : texts)
        json.String(text);
    json.EndArray();
}

// "values" holds one array per row, in the order of "rows", and each has one number per entry of
// "columns".
void WriteJson(TOutput& out, const std::string& title, const TChartGrid& grid) {
    TJsonWriter json(out.Buffer());
    json.BeginObject(TJsonLayout::Lines).Key("title").String(title);
    AppendStrings(json.Key("rows"), grid.Rows);
    AppendStrings(json.Key("columns"), grid.Columns);
    json.Key("values").BeginArray(TJsonLayout::Lines);
    for (std::size_t row = 0; row < grid.Rows.size(); ++row) {
        json.BeginArray();
        for (std::size_t column = 0; column < grid.Columns.size(); ++column)
            json.Number(CellValue(grid, row, column));
        json.EndArray();
    }
    json.EndArray().EndObject();
    out << '\n';
}

} // namespace

int ShadeLevel(double value, double largest) {
    // Written as negated comparisons so that NaN gives 0 as well, along with zero and negative
    // values; this also keeps the division below from a zero divisor.
    if (!(value > 0.0) || !(largest > 0.0))
        return 0;
    // The clamp gives each positive value at least the lightest visible shade and keeps the
    // largest within the lists. With a largest of 10, a value of 1 gives 0 and becomes 1, 7 gives
    // 3, and 10 gives 5 and becomes 4.
    const double fifths = std::floor(value / largest * 5.0);
    return static_cast<int>(std::clamp(fifths, 1.0, 4.0));
}

void WriteChartGrid(TOutput& out, const std::string& title, const TChartGrid& grid,
                    TOutputFormat format, const TNumberSymbols& symbols, const TTerminal& terminal,
                    const TTranslations* translations) {
    switch (format) {
    case TOutputFormat::Text:
        WriteText(out, title, grid, symbols, terminal, translations);
        break;
    case TOutputFormat::Csv:
        WriteCsv(out, grid);
        break;
    case TOutputFormat::Json:
        WriteJson(out, title, grid);
        break;
    }
}

} // namespace qel
