/*
 * Renders single rows and JSON fragments by appending to a string, leaving what is already there
 * unchanged. Text and CSV share one walk over the cells, which keeps label cells after the
 * report's columns in both. Text needs WidenColumns over the rows before AppendTextRow. A JSON
 * document is made by separate calls, head, sessions, tail, each with its own writer; since no
 * writer survives between them, the later ones are told which containers are open and whether an
 * element came before.
 */
#include "cli/TableRows.h"

#include "cli/TextEscape.h"
#include "measures/Measures.h"
#include "report/CsvText.h"
#include "report/JsonText.h"
#include "report/ReportSummary.h"

#include <algorithm>
#include <initializer_list>

namespace qel {

namespace {

// Each cell of a row with its column: the report's, then the labels when given.
template <typename Each>
void ForEachCell(const TReportRowTexts& texts, const TLabelTexts* labels, Each&& each) {
    // Label cells continue the column numbers after the report's, so widths needs room for both;
    // without labels those last widths are not touched.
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
        // Both values are unsigned, so the comparison keeps a cell wider than its column from
        // wrapping to a huge pad. Width 10 and a text of width 7 give 3 blanks; width 7 and a text
        // of width 10 give none.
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
    // Drops the padding after a last left-aligned cell and the blanks left by empty label cells.
    // The start bound keeps a row of empty cells from eating into text written before it.
    while (out.size() > start && out.back() == ' ')
        out.pop_back();
    out += '\n';
}

void AppendCsvRow(std::string& out, const TReportRowTexts& texts, const TLabelTexts* labels) {
    TCsvRecord record(out);
    ForEachCell(texts, labels,
                [&record](std::size_t, std::string_view text) { record.Text(text); });
    record.End();
}

namespace {

// The document's containers while sessions are written: the object and the "sessions" array.
constexpr std::initializer_list<TJsonLayout> kInSessions = {TJsonLayout::Lines, TJsonLayout::Lines};

// {"sessionSeconds": 1, ...}: a figure per measure with a table column, in column order.
template <typename Figure>
void AppendFigures(TJsonWriter& json, Figure&& figure) {
    json.BeginObject();
    for (std::size_t i = 0; i < kColumnMeasureCount; ++i) {
        // The column order differs from the slot numbering, and figure expects the slot, which
        // also picks the key.
        const std::size_t slot = kColumnMeasureSlots[i];
        json.Key(kMeasures[slot].Key).Integer(figure(slot));
    }
    json.EndObject();
}

} // namespace

void AppendJsonHead(std::string& out, const TReportPeriod& period, bool withSessions) {
    TJsonWriter json(out);
    // The object, and the array when sessions are listed, stay open on return; AppendJsonTail
    // closes them.
    json.BeginObject(TJsonLayout::Lines).Key("period").BeginObject();
    json.Key("begin").DateAndTime(period.Begin).Key("end").DateAndTime(period.End).EndObject();
    if (withSessions)
        json.Key("sessions").BeginArray(TJsonLayout::Lines);
}

void AppendJsonSession(std::string& out, const TStatSessionDesc& session,
                       const TReportRowTexts& texts, const TLabelTable* labels) {
    // Always after another session: the first one's separator is cut off by the caller.
    TJsonWriter json(out, kInSessions, true);
    json.BeginObject().Key("begin").DateAndTime(session.Begin);
    json.Key("end").DateAndTime(session.End);
    // Unrolled over the measure table, so that each amount is a constant call.
    ForEachMeasureSlot([&]<std::size_t I>() {
        // A measure without a table column is skipped at compile time, so its amount is not
        // evaluated.
        if constexpr (HasColumn(kMeasures[I])) {
            constexpr auto amount = kMeasures[I].Amount;
            json.Key(kMeasures[I].Key).Integer(amount(session));
        }
    });
    json.Key("cells").BeginArray();
    for (const std::string& text : texts)
        json.String(text);
    json.EndArray();
    // The combination is checked before the lookup: with 3 combinations, a LabelCombo of 3 is out
    // of range and the four labels are written as null.
    const bool known = labels != nullptr && session.LabelCombo < labels->ComboCount();
    for (const TLabelKey key : kLabelKeys) {
        json.Key(LabelKeyName(key));
        const TLabelValueId id = known ? labels->ValueId(session.LabelCombo, key) : kNoLabelValue;
        if (id == kNoLabelValue)
            json.Null();
        else
            json.String(labels->Value(key, id));
    }
    json.EndObject();
}

void AppendJsonTail(std::string& out, const TReportSummary& s, bool withSessions, bool anySession) {
    // With sessions, the array is still open and anySession tells whether it has elements. Without
    // them, only the object is open, and the period already written in it means that "summary"
    // needs a comma.
    TJsonWriter json = withSessions ? TJsonWriter(out, kInSessions, anySession)
                                    : TJsonWriter(out, {TJsonLayout::Lines}, true);
    if (withSessions)
        json.EndArray();
    json.Key("summary").BeginObject(TJsonLayout::Wrapped).Key("count").Integer(s.Count());
    AppendFigures(json.Key("totals"), [&s](std::size_t slot) { return s.Totals[slot]; });
    AppendFigures(json.Key("averages"), [&s](std::size_t slot) { return s.Average(slot); });
    AppendFigures(json.Key("maxima"), [&s](std::size_t slot) { return s.Maxima[slot]; });
    // The first call closes the summary, the second the document's object opened by
    // AppendJsonHead.
    json.EndObject().EndObject();
    out += '\n';
}

} // namespace qel
