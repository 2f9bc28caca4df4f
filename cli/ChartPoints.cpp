#include "cli/ChartPoints.h"

#include "cli/ChartText.h"
#include "cli/HeatMapOutput.h"
#include "cli/TextEscape.h"
#include "report/CsvText.h"

namespace qel {

namespace {

void WriteCsv(TOutput& out, const std::vector<TChartPoint>& points) {
    out << "label,value\n";
    for (const TChartPoint& point : points) {
        std::string& buffer = out.Buffer();
        AppendCsvField(buffer, point.Label);
        buffer += ',';
        AppendShortestDouble(buffer, point.Value);
        buffer += '\n';
        out.Flush();
    }
}

void WriteJson(TOutput& out, const std::string& title, const std::vector<TChartPoint>& points,
               bool withDates) {
    std::string& head = out.Buffer();
    head += "{\n  \"title\": ";
    AppendJsonString(head, title);
    head += ",\n  \"points\": [";
    bool first = true;
    for (const TChartPoint& point : points) {
        std::string& b = out.Buffer();
        b += first ? "\n    {\"label\": " : ",\n    {\"label\": ";
        first = false;
        AppendJsonString(b, point.Label);
        b += ", \"value\": ";
        AppendShortestDouble(b, point.Value);
        if (withDates) {
            b += ", \"date\": \"";
            AppendIsoDate(b, point.LabelDate);
            b += '"';
        }
        b += '}';
        out.Flush();
    }
    out << (points.empty() ? "]\n}\n" : "\n  ]\n}\n");
}

} // namespace

void WriteChartPoints(TOutput& out, const std::string& title, const TChartPoints& series,
                      const TGroupingDesc& grouping, TOutputFormat format,
                      const TNumberSymbols& symbols, const TTerminal& terminal,
                      const TTranslations* translations) {
    if (grouping.Grid) {
        WriteChartGrid(out, title, {series.GridRows(), series.GridColumns(), series.Points()},
                       format, symbols, terminal, translations);
        return;
    }
    const std::vector<TChartPoint>& points = series.Points();
    switch (format) {
    case TOutputFormat::Text:
        WriteChartText(out, title, points, symbols, terminal);
        break;
    case TOutputFormat::Csv:
        WriteCsv(out, points);
        break;
    case TOutputFormat::Json:
        WriteJson(out, title, points, grouping.DatedBuckets);
        break;
    }
}

} // namespace qel
