/*
 * Writes one value per day as a shaded calendar for a terminal, or as CSV or JSON.
 * WriteChartCalendar picks the writer, and each writer appends to the buffer of the shared
 * TOutput. WriteText first finds the largest value, has LayoutCalendar place the days, and then
 * shades a grid of seven rows per block, with MonthLine and RowDayName giving the labels. WriteCsv
 * and WriteJson need no layout; they look up goal marks by day index, so the marks must be in the
 * order of the days.
 */
#include "cli/CalendarOutput.h"

#include "charts/CalendarLayout.h"
#include "charts/ChartValueFormat.h"
#include "charts/FilledChart.h"
#include "cli/ChartGoalMarks.h"
#include "cli/HeatMapOutput.h"
#include "cli/TextEscape.h"
#include "report/CsvText.h"
#include "report/JsonText.h"

#include <algorithm>
#include <string_view>

namespace qel {

namespace {

constexpr std::string_view kUtf8Shades[] = {" ", "\u2591", "\u2592", "\u2593", "\u2588"};
constexpr std::string_view kAsciiShades[] = {" ", ".", ":", "+", "#"};
constexpr std::string_view kLargestLabel = "Largest: ";

// Row 0 is Monday; the locale counts 1 = Sunday ... 7 = Saturday.
std::string RowDayName(int row, const TLocaleFormat& locale) {
    // Row 0 gives 1 % 7 + 1 = 2, Monday; row 6 gives 7 % 7 + 1 = 1, Sunday.
    return locale.ShortDayName((row + 1) % 7 + 1);
}

// The months' names above the weeks where they begin: the short name where it fits before the
// next month's week, else its first letter (a whole UTF-8 character). The last month's name may
// run past the block's weeks, as nothing follows it.
std::string MonthLine(const TCalendarBlock& block, const TLocaleFormat& locale) {
    std::string line;
    std::size_t width = 0; // the line's display width
    for (std::size_t i = 0; i < block.Months.size(); ++i) {
        const auto column = static_cast<std::size_t>(block.Months[i].Column);
        // Two months can share a column. With both at 0, the first has room 0 and is cut to its
        // initial, width becomes 1, and the second is skipped as 0 < 1. This also keeps column -
        // width below from wrapping around.
        if (column < width)
            continue; // no room left after the month before
        const std::size_t room = i + 1 < block.Months.size()
                                     ? static_cast<std::size_t>(block.Months[i + 1].Column) - column
                                     : std::string::npos;
        line.append(column - width, ' ');
        width = column;
        std::string name = locale.ShortMonthName(static_cast<int>(block.Months[i].Month));
        // The extra 1 is the blank that parts two names. A month at column 0 with the next at 4
        // has room 4, so "Jan" fits (3 + 1); with the next at 3 it becomes "J".
        if (room != std::string::npos && DisplayWidth(name) + 1 > room && !name.empty()) {
            std::size_t bytes = 1;
            // Bytes of the form 10xxxxxx continue a character, so the cut falls just before the
            // next one starts.
            while (bytes < name.size() && (static_cast<unsigned char>(name[bytes]) & 0xC0) == 0x80)
                ++bytes;
            name.resize(bytes);
        }
        line += name;
        width += DisplayWidth(name);
    }
    return line;
}

void WriteText(TOutput& out, const std::string& title, const std::vector<TChartPoint>& days,
               const TLocaleFormat& locale, const TTerminal& terminal) {
    out << title << '\n';
    if (days.empty())
        return; // a period that begins after it ends has no days
    std::vector<double> values;
    values.reserve(days.size());
    // The strict comparison below keeps the first of several equal days. If no value is above
    // zero, largest stays 0 and no day is named at the end.
    std::size_t largestDay = 0;
    double largest = 0.0;
    for (std::size_t i = 0; i < days.size(); ++i) {
        values.push_back(days[i].Value);
        if (days[i].Value > largest) {
            largest = days[i].Value;
            largestDay = i;
        }
    }
    // The end passed is the day after the last one, so a single day D spans D to D + 1.
    const TCalendarLayout layout =
        LayoutCalendar(days.front().LabelDate, days.back().LabelDate + 1.0, values);
    const auto& shades = terminal.Utf8 ? kUtf8Shades : kAsciiShades;

    // Measured over the weekday names and the years of all blocks, so that the blocks line up. As
    // no label is wider than this, the unsigned indent - DisplayWidth(line) below cannot wrap and
    // leaves at least two blanks.
    std::size_t labelWidth = 0;
    for (int row = 0; row < 7; ++row)
        labelWidth = std::max(labelWidth, DisplayWidth(RowDayName(row, locale)));
    for (const TCalendarBlock& block : layout.Blocks)
        labelWidth = std::max(labelWidth, DisplayWidth(std::to_string(block.Year)));
    const std::size_t indent = labelWidth + 2;

    for (const TCalendarBlock& block : layout.Blocks) {
        // Starts out blank, so days outside the period need no case of their own. The views refer
        // to string literals and the static shade tables, which outlive the grid.
        std::vector<std::vector<std::string_view>> cells(
            7, std::vector<std::string_view>(static_cast<std::size_t>(block.Columns), " "));
        // Shades are relative to the largest value of the whole period, not of the block, so years
        // can be compared with each other.
        for (const TCalendarDay& day : block.Days)
            if (day.InPeriod)
                cells[static_cast<std::size_t>(day.Row)][static_cast<std::size_t>(day.Column)] =
                    shades[ShadeLevel(day.Value, largest)];
        std::string line = std::to_string(block.Year);
        line.append(indent - DisplayWidth(line), ' ');
        line += MonthLine(block, locale);
        // Drops trailing blanks. For a line of blanks alone, npos + 1 is 0 and the whole line
        // would go.
        line.erase(line.find_last_not_of(' ') + 1);
        out << line << '\n';
        for (int row = 0; row < 7; ++row) {
            line = RowDayName(row, locale);
            line.append(indent - DisplayWidth(line), ' ');
            for (std::string_view cell : cells[static_cast<std::size_t>(row)])
                line += cell;
            line.erase(line.find_last_not_of(' ') + 1);
            out << line << '\n';
            out.Flush();
        }
    }
    out << kLargestLabel << FormatChartValue(largest, locale.NumberSymbols());
    if (largest > 0.0)
        out << " (" << days[largestDay].Label << ')';
    out << '\n';
}

void WriteCsv(TOutput& out, const std::vector<TChartPoint>& days, const TChartGoalMarks* goal) {
    TCsvRecord head(out.Buffer());
    head.Text("date").Text("value");
    if (goal != nullptr)
        head.Text("met");
    head.End();
    for (std::size_t i = 0; i < days.size(); ++i) {
        // The record writes into out's buffer, so it is ended before the flush that follows.
        TCsvRecord record(out.Buffer());
        record.Date(days[i].LabelDate).Number(days[i].Value);
        if (goal != nullptr)
            record.Bool(goal->Met(i));
        record.End();
        out.Flush();
    }
}

void WriteJson(TOutput& out, const std::string& title, const std::vector<TChartPoint>& days,
               const TChartGoalMarks* goal) {
    // One writer serves the whole document, as the array and object opened here are closed after
    // the last day; the flushes in between hand on finished days.
    TJsonWriter json(out.Buffer());
    json.BeginObject(TJsonLayout::Lines).Key("title").String(title);
    json.Key("days").BeginArray(TJsonLayout::Lines);
    for (std::size_t i = 0; i < days.size(); ++i) {
        json.BeginObject().Key("date").Date(days[i].LabelDate).Key("value").Number(days[i].Value);
        if (goal != nullptr)
            json.Key("met").Bool(goal->Met(i));
        json.EndObject();
        out.Flush();
    }
    json.EndArray().EndObject();
    out << '\n';
}

} // namespace

void WriteChartCalendar(TOutput& out, const std::string& title,
                        const std::vector<TChartPoint>& days, TOutputFormat format,
                        const TLocaleFormat& locale, const TTerminal& terminal,
                        const TChartGoalMarks* goal) {
    // The goal goes to CSV and JSON alone, while the locale and terminal matter just to the text.
    switch (format) {
    case TOutputFormat::Text:
        WriteText(out, title, days, locale, terminal);
        break;
    case TOutputFormat::Csv:
        WriteCsv(out, days, goal);
        break;
    case TOutputFormat::Json:
        WriteJson(out, title, days, goal);
        break;
    }
}

} // namespace qel
