/*
 * Checks the exact bytes that the CSV and JSON writers add to a string owned by the caller. Calls
 * are chained in document order, and a CSV record is finished by End. A JSON writer tracks its
 * open containers to place commas and indents, so another writer can go on with a document when
 * told which are open.
 */
#include "report/CsvText.h"
#include "report/JsonText.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace qel {
namespace {

// A comma or quote in a text brings quotes around it, with inner quotes doubled. NaN has no number
// form and becomes null, and the 0.75 of a day is dropped from the date.
TEST(CsvRecordTest, WritesEachFieldInItsForm) {
    std::string out;
    TCsvRecord(out)
        .Text("a,b")
        .Text("say \"hi\"")
        .Text("plain")
        .Empty()
        .Integer(-42)
        .Number(0.1)
        .Number(std::numeric_limits<double>::quiet_NaN())
        .Bool(true)
        .Bool(false)
        .Date(EncodeDate(2024, 3, 9) + 0.75)
        .End();
    EXPECT_EQ(out, "\"a,b\",\"say \"\"hi\"\"\",plain,,-42,0.1,null,true,false,2024-03-09\n");
}

// Empty fields keep their commas, also at the start and the end of a record.
TEST(CsvRecordTest, EmptyFieldsKeepTheirPlaces) {
    std::string out;
    TCsvRecord(out).Empty().Text("x").Empty().End();
    // A record of a single empty field has no comma and is just a line feed.
    TCsvRecord(out).Empty().End();
    EXPECT_EQ(out, ",x,\n\n");
}

TEST(JsonWriterTest, LaysOutEachContainerAsAsked) {
    std::string out;
    // Lines puts each item on its own indented line, Wrapped keeps the first beside the bracket
    // and breaks before the rest, and the default stays on one line. Empty containers close at
    // once.
    TJsonWriter json(out);
    json.BeginObject(TJsonLayout::Lines).Key("title").String("T\n\"q\"");
    json.Key("empty").BeginArray(TJsonLayout::Lines).EndArray();
    json.Key("rows").BeginArray(TJsonLayout::Lines);
    json.BeginObject().Key("n").Integer(1).Key("v").Number(0.5).EndObject();
    json.BeginArray().Bool(true).Null().Number(std::numeric_limits<double>::infinity()).EndArray();
    json.EndArray();
    json.Key("wrapped").BeginObject(TJsonLayout::Wrapped).Key("a").Integer(1);
    json.Key("b").BeginObject().EndObject().EndObject();
    json.Key("day")
        .Date(EncodeDate(2024, 1, 2))
        .Key("at")
        .DateAndTime(EncodeDate(2024, 1, 2) + 0.5);
    json.EndObject();
    EXPECT_EQ(out, "{\n"
                   "  \"title\": \"T\\n\\\"q\\\"\",\n"
                   "  \"empty\": [],\n"
                   "  \"rows\": [\n"
                   "    {\"n\": 1, \"v\": 0.5},\n"
                   "    [true, null, null]\n"
                   "  ],\n"
                   "  \"wrapped\": {\"a\": 1,\n"
                   "    \"b\": {}},\n"
                   "  \"day\": \"2024-01-02\",\n"
                   "  \"at\": \"2024-01-02T12:00:00\"\n"
                   "}");
}

// A document written in pieces gives the bytes of one written at once.
TEST(JsonWriterTest, ResumedWritersContinueTheDocument) {
    // Gives the expected bytes, made by one writer from start to end.
    const auto whole = [](int items) {
        std::string out;
        TJsonWriter json(out);
        json.BeginObject(TJsonLayout::Lines).Key("a").BeginArray(TJsonLayout::Lines);
        for (int i = 0; i < items; ++i)
            json.Integer(i);
        json.EndArray().Key("b").Null().EndObject();
        return out;
    };
    for (const int items : {0, 1, 3}) {
        std::string out;
        // This writer is gone after the statement, with both containers still open in the text.
        TJsonWriter(out).BeginObject(TJsonLayout::Lines).Key("a").BeginArray(TJsonLayout::Lines);
        for (int i = 0; i < items; ++i)
            TJsonWriter(out, {TJsonLayout::Lines, TJsonLayout::Lines}, i > 0).Integer(i);
        // The flag says whether the innermost container already has items. With none, the array
        // must close as [] on the same line.
        TJsonWriter(out, {TJsonLayout::Lines, TJsonLayout::Lines}, items > 0)
            .EndArray()
            .Key("b")
            .Null()
            .EndObject();
        EXPECT_EQ(out, whole(items)) << items;
    }
}

} // namespace
} // namespace qel
