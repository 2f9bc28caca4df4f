#include "cli/ChartPoints.h"

#include "cli/ChartText.h"
#include "cli/HeatMapOutput.h"
#include "cli/TextEscape.h"
#include "report/CsvText.h"

namespace qel {

namespace {

void WriteCsv(TOutput& out, const std::vector<TChartPoint>& points,
              const std::vector<double>* trend, const TChartGoalMarks* goal) {
    out << (trend == nullptr ? "label,value" : "label,value,trend") << (goal ? ",met\n" : "\n");
    for (std::size_t i = 0; i < points.size(); ++i) {
        const TChartPoint& point = points[i];
        std::string& buffer = out.Buffer();
        AppendCsvField(buffer, point.Label);
        buffer += ',';
        AppendShortestDouble(buffer, point.Value);
        if (trend != nullptr) {
            buffer += ',';
            if (i < trend->size())
                AppendShortestDouble(buffer, (*trend)[i]);
        }
        if (goal != nullptr)
            buffer += goal->Met(i) ? ",true" : ",false";
        buffer += '\n';
        out.Flush();
    }
}

void WriteJson(TOutput& out, const std::string& title, const std::vector<TChartPoint>& points,
               bool withDates, bool withNames, const std::vector<double>* trend,
               const TChartGoalMarks* goal) {
    std::string& head = out.Buffer();
    head += "{\n  \"title\": ";
    AppendJsonString(head, title);
    head += ",\n  \"points\": [";
    bool first = true;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const TChartPoint& point = points[i];
        std::string& b = out.Buffer();
        b += first ? "\n    {\"label\": " : ",\n    {\"label\": ";
        first = false;
        AppendJsonString(b, point.Label);
        if (withNames) {
            b += ", \"name\": ";
            if (point.Name)
                AppendJsonString(b, *point.Name);
            else
                b += "null";
        }
        b += ", \"value\": ";
        AppendShortestDouble(b, point.Value);
        if (withDates) {
            b += ", \"date\": \"";
            AppendIsoDate(b, point.LabelDate);
            b += '"';
        }
        if (trend != nullptr) {
            b += ", \"trend\": ";
            if (i < trend->size())
                AppendShortestDouble(b, (*trend)[i]);
            else
                b += "null";
        }
        if (goal != nullptr)
            b += goal->Met(i) ? ", \"met\": true" : ", \"met\": false";
        b += '}';
        out.Flush();
    }
    out << (points.empty() ? "]\n}\n" : "\n  ]\n}\n");
}

} // namespace

void WriteChartPoints(TOutput& out, const std::string& title, const TPointSeries& series,
                      const TGroupingDesc& grouping, TOutputFormat format,
                      const TNumberSymbols& symbols, const TTerminal& terminal,
                      const std::vector<double>* trend, const TTranslations* translations,
                      const TChartGoalMarks* goal) {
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
            const TChartTrendColumn column{grouping.TrendName, *trend};
            WriteChartText(out, title, points, symbols, terminal, &column, goal);
        }
        break;
    case TOutputFormat::Csv:
        WriteCsv(out, points, trend, goal);
        break;
    case TOutputFormat::Json:
        WriteJson(out, title, points, grouping.DatedBuckets, grouping.LabelKey.has_value(), trend,
                  goal);
        break;
    }
}

} // namespace qel
