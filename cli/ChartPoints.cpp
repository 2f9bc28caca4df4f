/*
 * Writes the points of one chart series as text, CSV or JSON. WriteChartPoints hands a grid to
 * WriteChartGrid and otherwise chooses by format between WriteChartText and the two writers here.
 * Trend and goal are optional, with null meaning no such column or key. Both are matched to the
 * points by index, so they must be in the same order.
 */
#include "cli/ChartPoints.h"

#include "cli/ChartText.h"
#include "cli/HeatMapOutput.h"
#include "report/CsvText.h"
#include "report/JsonText.h"

namespace qel {

namespace {

// The head and the rows test the same two pointers in the same order, which keeps the cells under
// their headings.
void WriteCsv(TOutput& out, const std::vector<TChartPoint>& points,
              const std::vector<double>* trend, const TChartGoalMarks* goal) {
    TCsvRecord head(out.Buffer());
    head.Text("label").Text("value");
    if (trend != nullptr)
        head.Text("trend");
    if (goal != nullptr)
        head.Text("met");
    head.End();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const TChartPoint& point = points[i];
        TCsvRecord record(out.Buffer());
        record.Text(point.Label).Number(point.Value);
        if (trend != nullptr) {
            // A trend shorter than the points leaves empty cells, so the row keeps its width: 3
            // trend values for 5 points leave the last two empty.
            if (i < trend->size())
                record.Number((*trend)[i]);
            else
                record.Empty();
        }
        if (goal != nullptr)
            record.Bool(goal->Met(i));
        record.End();
        out.Flush();
    }
}

void WriteJson(TOutput& out, const std::string& title, const std::vector<TChartPoint>& points,
               bool withDates, bool withNames, const std::vector<double>* trend,
               const TChartGoalMarks* goal) {
    TJsonWriter json(out.Buffer());
    json.BeginObject(TJsonLayout::Lines).Key("title").String(title);
    json.Key("points").BeginArray(TJsonLayout::Lines);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const TChartPoint& point = points[i];
        json.BeginObject().Key("label").String(point.Label);
        // The key is written even for a point without a name, with null as its value, so all
        // points of a chart have the same keys.
        if (withNames) {
            json.Key("name");
            if (point.Name)
                json.String(*point.Name);
            else
                json.Null();
        }
        json.Key("value").Number(point.Value);
        if (withDates)
            json.Key("date").Date(point.LabelDate);
        if (trend != nullptr) {
            json.Key("trend");
            // Past the trend's end the value is null, where the CSV has an empty cell.
            if (i < trend->size())
                json.Number((*trend)[i]);
            else
                json.Null();
        }
        if (goal != nullptr)
            json.Key("met").Bool(goal->Met(i));
        json.EndObject();
        out.Flush();
    }
    json.EndArray().EndObject();
    out << '\n';
}

} // namespace

void WriteChartPoints(TOutput& out, const std::string& title, const TPointSeries& series,
                      const TGroupingDesc& grouping, TOutputFormat format,
                      const TNumberSymbols& symbols, const TTerminal& terminal,
                      const std::vector<double>* trend, const TTranslations* translations,
                      const TChartGoalMarks* goal) {
    // Comes before the format is looked at, as WriteChartGrid takes the format itself. Trend and
    // goal are not passed on, so a grid shows neither.
    if (grouping.Grid) {
        WriteChartGrid(out, title, {series.GridRows(), series.GridColumns(), series.Points()},
                       format, symbols, terminal, translations);
        return;
    }
    const std::vector<TChartPoint>& points = series.Points();
    switch (format) {
    case TOutputFormat::Text:
        if (trend == nullptr) {
            WriteChartText(out, title, points, symbols, terminal, nullptr, goal);
        } else {
            // Joins the grouping's name for the trend with its values; it lives until the call
            // below returns.
            const TChartTrendColumn column{grouping.TrendName, *trend};
            WriteChartText(out, title, points, symbols, terminal, &column, goal);
        }
        break;
    case TOutputFormat::Csv:
        WriteCsv(out, points, trend, goal);
        break;
    case TOutputFormat::Json:
        // Dates are written for groupings with dated buckets, and names for those that have a
        // LabelKey.
        WriteJson(out, title, points, grouping.DatedBuckets, grouping.LabelKey.has_value(), trend,
                  goal);
        break;
    }
}

} // namespace qel
