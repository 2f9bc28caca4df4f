#include "cli/ChartPoints.h"

#include "cli/TextEscape.h"
#include "report/CsvText.h"

#include <algorithm>

namespace qel {

namespace {

std::string ValueText(double value) {
    std::string text;
    AppendShortestDouble(text, value);
    return text;
}

void WriteText(TOutput& out, const std::string& title, const std::vector<TChartPoint>& points) {
    out << title << '\n';
    std::size_t labelWidth = 0;
    std::size_t valueWidth = 0;
    for (const TChartPoint& point : points) {
        labelWidth = std::max(labelWidth, DisplayWidth(point.Label));
        valueWidth = std::max(valueWidth, ValueText(point.Value).size());
    }
    std::string line;
    for (const TChartPoint& point : points) {
        const std::string value = ValueText(point.Value);
        line = point.Label;
        line.append(labelWidth - DisplayWidth(point.Label) + 2 + valueWidth - value.size(), ' ');
        line += value;
        out << line << '\n';
        out.Flush();
    }
}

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

void WriteChartPoints(TOutput& out, const std::string& title,
                      const std::vector<TChartPoint>& points, TOutputFormat format,
                      bool withDates) {
    switch (format) {
    case TOutputFormat::Text:
        WriteText(out, title, points);
        break;
    case TOutputFormat::Csv:
        WriteCsv(out, points);
        break;
    case TOutputFormat::Json:
        WriteJson(out, title, points, withDates);
        break;
    }
}

} // namespace qel
