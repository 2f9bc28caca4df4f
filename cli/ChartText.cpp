#include "cli/ChartText.h"

#include "charts/ChartValueFormat.h"
#include "charts/FilledChart.h"
#include "cli/ChartGoalMarks.h"
#include "cli/TextEscape.h"
#include "report/TextArgs.h"

#include <algorithm>
#include <cmath>

namespace qel {

namespace {

// A bar never gets fewer columns than this, even on a narrow terminal.
constexpr int kMinBarWidth = 10;

constexpr std::string_view kFullBlock = "\u2588";
// One to seven eighths of a block, growing from the left.
constexpr std::string_view kEighths[] = {"",       "\u258F", "\u258E", "\u258D",
                                         "\u258C", "\u258B", "\u258A", "\u2589"};
constexpr std::string_view kRightHalf = "\u2590";

void Repeat(std::string& out, std::string_view piece, long count) {
    for (long i = 0; i < count; ++i)
        out += piece;
}

// The legend of the trend, its name and its mark: "Trend: 7-day average (┆)".
constexpr std::string_view kTrendLegendFormat = "Trend: %1 (%2)";

std::string TrendLegend(std::string_view name, std::string_view mark) {
    return FillArgs(kTrendLegendFormat, {name, mark});
}

// The bar with the trend's mark in the cell at markAt (counted from the bar's start), over the
// bar or past its end; the bar is whole cells of block characters or '#'.
std::string MarkBar(const std::string& bar, long markAt, std::string_view mark, bool utf8) {
    std::vector<std::string_view> cells;
    const std::size_t cellBytes = utf8 ? 3 : 1; // the blocks are three bytes each in UTF-8
    for (std::size_t at = 0; at < bar.size(); at += cellBytes)
        cells.push_back(std::string_view(bar).substr(at, cellBytes));
    if (markAt < 0)
        return bar;
    while (cells.size() <= static_cast<std::size_t>(markAt))
        cells.push_back(" ");
    cells[static_cast<std::size_t>(markAt)] = mark;
    std::string marked;
    for (std::string_view cell : cells)
        marked += cell;
    return marked;
}

} // namespace

std::string RightBar(double length, bool utf8) {
    std::string bar;
    if (!(length > 0.0) || !std::isfinite(length))
        return bar;
    if (!utf8) {
        Repeat(bar, "#", std::lround(length));
        return bar;
    }
    const long eighths = std::lround(length * 8.0);
    Repeat(bar, kFullBlock, eighths / 8);
    bar += kEighths[eighths % 8];
    return bar;
}

std::string LeftBar(double length, int width, bool utf8) {
    std::string bar;
    const long halves = length > 0.0 && std::isfinite(length) ? std::lround(length * 2.0) : 0;
    const long cells = utf8 ? (halves + 1) / 2 : std::lround(length > 0.0 ? length : 0.0);
    Repeat(bar, " ", std::max(0L, width - cells));
    if (!utf8) {
        Repeat(bar, "#", cells);
        return bar;
    }
    if (halves % 2 == 1)
        bar += kRightHalf;
    Repeat(bar, kFullBlock, halves / 2);
    return bar;
}

void WriteChartText(TOutput& out, const std::string& title, const std::vector<TChartPoint>& points,
                    const TNumberSymbols& symbols, const TTerminal& terminal,
                    const TChartTrendColumn* trend, const TChartGoalMarks* goal) {
    out << title << '\n';
    const std::string_view trendMark = terminal.Utf8 ? "\u2506" : ":";
    if (trend != nullptr)
        out << TrendLegend(trend->Name, trendMark) << '\n';
    const std::string_view metMark = terminal.Utf8 ? "\u2713" : "*";
    if (goal != nullptr)
        out << goal->Legend() << " (" << metMark << ")\n";
    std::vector<std::string> trendValues;
    std::size_t trendWidth = 0;
    if (trend != nullptr)
        for (std::size_t i = 0; i < points.size(); ++i) {
            trendValues.push_back(
                i < trend->Values.size() ? FormatChartValue(trend->Values[i], symbols) : "");
            trendWidth = std::max(trendWidth, DisplayWidth(trendValues.back()));
        }
    std::vector<std::string> values;
    values.reserve(points.size());
    // A label grouping's names come from the log: escaped for the terminal.
    std::vector<std::string> labels;
    labels.reserve(points.size());
    std::size_t labelWidth = 0;
    std::size_t valueWidth = 0;
    double highest = 0.0;
    double lowest = 0.0;
    for (const TChartPoint& point : points) {
        values.push_back(FormatChartValue(point.Value, symbols));
        labels.push_back(TerminalText(point.Label));
        labelWidth = std::max(labelWidth, DisplayWidth(labels.back()));
        valueWidth = std::max(valueWidth, DisplayWidth(values.back()));
        if (std::isfinite(point.Value)) {
            highest = std::max(highest, point.Value);
            lowest = std::min(lowest, point.Value);
        }
    }

    // Label, two spaces, value, two spaces, bars; the last column stays free, so that a full
    // line does not wrap on a terminal that wraps at its edge.
    const bool zeroMark = lowest < 0.0;
    const int fixed = static_cast<int>(labelWidth + valueWidth) + 4 + 1 + (zeroMark ? 1 : 0) +
                      (trend != nullptr ? static_cast<int>(trendWidth) + 2 : 0) +
                      (goal != nullptr ? 2 : 0);
    const int barWidth = std::max(kMinBarWidth, terminal.Width - fixed);
    const double span = highest - lowest;
    const double perUnit = span > 0.0 ? barWidth / span : 0.0; // cells per unit of value
    const int leftWidth = static_cast<int>(std::ceil(-lowest * perUnit - 1e-9));
    const std::string_view mark = terminal.Utf8 ? "\u2502" : "|";

    std::string line;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const TChartPoint& point = points[i];
        line = labels[i];
        line.append(labelWidth - DisplayWidth(labels[i]) + 2 + valueWidth - DisplayWidth(values[i]),
                    ' ');
        line += values[i];
        line += "  ";
        if (trend != nullptr) {
            line.append(trendWidth - DisplayWidth(trendValues[i]), ' ');
            line += trendValues[i];
            line += "  ";
        }
        if (goal != nullptr) {
            if (goal->Met(i))
                line += metMark;
            else
                line += ' ';
            line += ' ';
        }
        const double length = std::abs(point.Value) * perUnit;
        if (zeroMark) {
            line += point.Value < 0.0 ? LeftBar(length, leftWidth, terminal.Utf8)
                                      : std::string(static_cast<std::size_t>(leftWidth), ' ');
            line += mark;
        }
        std::string bar = point.Value > 0.0 ? RightBar(length, terminal.Utf8) : std::string();
        if (trend != nullptr && i < trend->Values.size() && trend->Values[i] > 0.0 &&
            std::isfinite(trend->Values[i])) {
            // The mark takes the cell where a bar of the trend's value would end.
            const long markAt = std::max(0L, std::lround(trend->Values[i] * perUnit) - 1);
            bar = MarkBar(bar, markAt, trendMark, terminal.Utf8);
        }
        line += bar;
        // No spaces at the end of a line.
        line.erase(line.find_last_not_of(' ') + 1);
        out << line << '\n';
        out.Flush();
    }
}

} // namespace qel
