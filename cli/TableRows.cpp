#include "cli/TableRows.h"

#include "cli/TextEscape.h"
#include "measures/Measures.h"
#include "report/CsvText.h"
#include "report/ReportSummary.h"

#include <algorithm>

namespace qel {

namespace {

// Each cell of a row with its column: the report's, then the labels when given.
template <typename Each>
void ForEachCell(const TReportRowTexts& texts, const TLabelTexts* labels, Each&& each) {
    for (std::size_t column = 0; column < texts.size(); ++column)
        each(column, std::string_view(texts[column]));
    if (labels != nullptr)
        for (std::size_t i = 0; i < labels->size(); ++i)
            each(texts.size() + i, std::string_view((*labels)[i]));
}

} // namespace

void WidenColumns(TColumnWidths& widths, const TReportRowTexts& texts, const TLabelTexts* labels) {
    ForEachCell(texts, labels, [&widths](std::size_t column, std::string_view text) {
        widths[column] = std::max(widths[column], DisplayWidth(text));
    });
}

void AppendTextRow(std::string& out, const TReportRowTexts& texts, const TColumnWidths& widths,
                   const TLabelTexts* labels) {
    const std::size_t start = out.size();
    ForEachCell(texts, labels, [&](std::size_t column, std::string_view text) {
        const std::size_t width = DisplayWidth(text);
        const std::size_t pad = widths[column] > width ? widths[column] - width : 0;
        if (column > 0)
            out += "  ";
        // Names read from the left: the first column and the labels.
        if (column == 0 || column >= texts.size()) {
            out += text;
            out.append(pad, ' ');
        } else {
            out.append(pad, ' ');
            out += text;
        }
    });
    while (out.size() > start && out.back() == ' ')
        out.pop_back();
    out += '\n';
}

void AppendCsvRow(std::string& out, const TReportRowTexts& texts, const TLabelTexts* labels) {
    ForEachCell(texts, labels, [&out](std::size_t column, std::string_view text) {
        if (column > 0)
            out += ',';
        AppendCsvField(out, text);
    });
    out += '\n';
}

namespace {

// {"sessionSeconds": 1, ...}: a figure per measure with a table column, in column order.
template <typename Figure>
void AppendFigures(std::string& out, Figure&& figure) {
    for (std::size_t i = 0; i < kColumnMeasureCount; ++i) {
        const std::size_t slot = kColumnMeasureSlots[i];
        out += i == 0 ? "{\"" : ", \"";
        out += kMeasures[slot].Key;
        out += "\": " + std::to_string(figure(slot));
    }
    out += '}';
}

} // namespace

void AppendJsonPeriod(std::string& out, const TReportPeriod& period) {
    out += "{\n  \"period\": {\"begin\": \"";
    AppendIsoDateTime(out, period.Begin);
    out += "\", \"end\": \"";
    AppendIsoDateTime(out, period.End);
    out += "\"},\n";
}

void AppendJsonSession(std::string& out, const TStatSessionDesc& session,
                       const TReportRowTexts& texts, const TLabelTable* labels) {
    out += kJsonSessionSeparator;
    out += "\n    {\"begin\": \"";
    AppendIsoDateTime(out, session.Begin);
    out += "\", \"end\": \"";
    AppendIsoDateTime(out, session.End);
    out += '"';
    // Unrolled over the measure table, so that each amount is a constant call.
    ForEachMeasureSlot([&]<std::size_t I>() {
        if constexpr (HasColumn(kMeasures[I])) {
            constexpr auto amount = kMeasures[I].Amount;
            out += ", \"";
            out += kMeasures[I].Key;
            out += "\": ";
            out += std::to_string(amount(session));
        }
    });
    out += ", \"cells\": [";
    for (std::size_t column = 0; column < texts.size(); ++column) {
        if (column > 0)
            out += ", ";
        AppendJsonString(out, texts[column]);
    }
    out += ']';
    const bool known = labels != nullptr && session.LabelCombo < labels->ComboCount();
    for (const TLabelKey key : kLabelKeys) {
        out += ", \"";
        out += LabelKeyName(key);
        out += "\": ";
        const TLabelValueId id = known ? labels->ValueId(session.LabelCombo, key) : kNoLabelValue;
        if (id == kNoLabelValue)
            out += "null";
        else
            AppendJsonString(out, labels->Value(key, id));
    }
    out += '}';
}

void AppendJsonSummary(std::string& out, const TReportSummary& s) {
    out += "  \"summary\": {\"count\": " + std::to_string(s.Count()) + ",\n    \"totals\": ";
    AppendFigures(out, [&s](std::size_t slot) { return s.Totals[slot]; });
    out += ",\n    \"averages\": ";
    AppendFigures(out, [&s](std::size_t slot) { return s.Average(slot); });
    out += ",\n    \"maxima\": ";
    AppendFigures(out, [&s](std::size_t slot) { return s.Maxima[slot]; });
    out += "}\n}\n";
}

} // namespace qel
