// The report tool's chart text for a terminal: bars in eighths and halves, the zero mark, the
// heat map's shades, widths of labels in every script, and the terminal's character set.
#include "cli/ChartText.h"

#include "cli/ChartPoints.h"
#include "cli/HeatMapOutput.h"
#include "cli/Terminal.h"
#include "cli/TextEscape.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qel {
namespace {

// Runs a writer on a TOutput and returns what it wrote.
template <typename F>
std::string Written(F&& write) {
    char* buffer = nullptr;
    std::size_t size = 0;
    // The stream allocates and grows the buffer itself. Buffer and size are dependable only after
    // a flush or close, and the buffer then has to be freed by the caller.
    std::FILE* file = open_memstream(&buffer, &size);
    {
        // The inner block ends the life of the TOutput before the stream under it is closed.
        TOutput out(file);
        write(out);
        EXPECT_TRUE(out.Finish());
    }
    std::fclose(file);
    // The text is copied with its size before the buffer is freed, so zero bytes in the output
    // would be kept as well.
    std::string text(buffer, size);
    std::free(buffer);
    return text;
}

std::vector<TChartPoint> Points(std::initializer_list<std::pair<const char*, double>> points) {
    std::vector<TChartPoint> result;
    for (const auto& [label, value] : points)
        result.push_back({value, label, 0.0, std::nullopt});
    return result;
}

// In order: the decimal sign, the thousands separator, the minus sign and the digit zero from
// which the other digits count up.
const TNumberSymbols kGerman{",", ".", "-", U'0'};

struct TBarCase {
    std::string Name;
    // Measured in terminal cells, so 2.3 is two full cells and a part.
    double Length;
    std::string Right;
    std::string Left; // in a width of 4
    bool Utf8 = true;
};

// GoogleTest finds this overload by the argument's type and prints the case name; without it a
// failure would show the raw bytes of the struct.
inline void PrintTo(const TBarCase& c, std::ostream* os) {
    *os << c.Name;
}

class BarTest : public testing::TestWithParam<TBarCase> {};

TEST_P(BarTest, BlocksAndTheNearestPart) {
    const TBarCase& c = GetParam();
    // A right bar is rounded to eighths and has no padding: 2.3 is 18.4 eighths, so 18, drawn as
    // two blocks and a quarter.
    EXPECT_EQ(RightBar(c.Length, c.Utf8), c.Right);
    // A left bar is rounded to halves and padded on its left to the full width so that it ends at
    // the zero mark: 2.3 is 4.6 halves, so 5, drawn as a half and two blocks. An eighth rounds to
    // nothing here.
    EXPECT_EQ(LeftBar(c.Length, 4, c.Utf8), c.Left);
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, BarTest,
    testing::Values(TBarCase{"Nothing", 0.0, "", "    "},
                    TBarCase{"LessThanASixteenth", 0.05, "", "    "},
                    TBarCase{"AnEighth", 0.125, "\u258F", "    "},
                    TBarCase{"AHalf", 0.5, "\u258C", "   \u2590"},
                    TBarCase{"SevenEighths", 0.875, "\u2589", "   \u2588"},
                    TBarCase{"TwoPointThree", 2.3, "\u2588\u2588\u258E", " \u2590\u2588\u2588"},
                    TBarCase{"Four", 4.0, "\u2588\u2588\u2588\u2588", "\u2588\u2588\u2588\u2588"},
                    TBarCase{"NotANumber", std::nan(""), "", "    "},
                    TBarCase{"AsciiRoundsToWholeSteps", 2.5, "###", " ###", false},
                    TBarCase{"AsciiBelowAHalf", 0.4, "", "    ", false}),
    [](const testing::TestParamInfo<TBarCase>& param) { return param.param.Name; });

std::string Repeat(const char* piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

TEST(ChartText, ValuesAsTheLabelsWriteThemAndBarsFittedToTheWidth) {
    // 40 columns: label 5, value 7, four spaces and the free last column leave 23 for bars, so
    // 1234.5 gets 23 blocks and 617.25 eleven and a half.
    const std::string text = Written([](TOutput& out) {
        WriteChartText(out, "Time by Day of Week",
                       Points({{"Mon", 2.5}, {"Tue", 1234.5}, {"Wed", 0.0}, {"Thurs", 617.25}}),
                       kGerman, {40, true});
    });
    // Monday's bar would be 2.5 / 1234.5 * 23, about 0.05 of a cell, which is below a sixteenth
    // and draws nothing. Lines without a bar end right after the value, with no trailing spaces.
    EXPECT_EQ(text, "Time by Day of Week\n"
                    "Mon        2,5\n"
                    "Tue    1.234,5  " +
                        Repeat("\u2588", 23) +
                        "\n"
                        "Wed          0\n"
                        "Thurs   617,25  " +
                        Repeat("\u2588", 11) + "\u258C\n");
}

TEST(ChartText, NegativeValuesLeftOfTheZeroMark) {
    // 30 columns: 20 cells for the bars; 4 units of range, 5 cells a unit.
    const auto points = Points({{"A", 3.0}, {"Bb", -1.0}, {"C", 0.0}});
    const std::string ascii = Written([&](TOutput& out) {
        WriteChartText(out, "T", points, {}, {30, false});
    });
    EXPECT_EQ(ascii, "T\n"
                     "A    3       |###############\n"
                     "Bb  -1  #####|\n"
                     "C    0       |\n");
    const std::string utf8 = Written([&](TOutput& out) {
        WriteChartText(out, "T", points, {}, {30, true});
    });
    EXPECT_EQ(utf8, "T\n"
                    "A    3       \u2502" +
                        Repeat("\u2588", 15) +
                        "\n"
                        "Bb  -1  " +
                        Repeat("\u2588", 5) +
                        "\u2502\n"
                        "C    0       \u2502\n");
}

TEST(ChartText, LabelsOfEveryScriptStayAligned) {
    // Wide day names, a combining accent and Arabic-Indic digits behind a direction mark: the
    // values end in one column, the bars start in one.
    const TNumberSymbols arabic{"\u066B", "\u066C", "\u061C-", U'\u0660'};
    const std::string text = Written([&](TOutput& out) {
        // The negative value matters: it brings in the zero mark that the loop below looks for in
        // each line.
        WriteChartText(out, "T", Points({{"\u6708", 1.0}, {"Mi\u0301", 10.0}, {"Sa", -2.0}}),
                       arabic, {40, true});
    });
    std::vector<std::size_t> markColumns;
    // The title line is skipped because it carries no mark.
    std::size_t from = text.find('\n') + 1;
    while (from < text.size()) {
        const std::size_t end = text.find('\n', from);
        const std::string line = text.substr(from, end - from);
        // The column is counted in terminal cells, since the labels and digits take different
        // numbers of bytes for the same width.
        markColumns.push_back(DisplayWidth(line.substr(0, line.find("\u2502"))));
        from = end + 1;
    }
    // An assertion that stops the test guards the three index reads that follow.
    ASSERT_EQ(markColumns.size(), 3u);
    EXPECT_EQ(markColumns[0], markColumns[1]);
    EXPECT_EQ(markColumns[1], markColumns[2]);
    EXPECT_NE(text.find("\u0661\u0660"), std::string::npos) << text; // ten
}

struct TWidthCase {
    std::string Name;
    std::string Text;
    std::size_t Width;
};

inline void PrintTo(const TWidthCase& c, std::ostream* os) {
    *os << c.Name;
}

class DisplayWidthTest : public testing::TestWithParam<TWidthCase> {};

TEST_P(DisplayWidthTest, CellsOnATerminal) {
    EXPECT_EQ(DisplayWidth(GetParam().Text), GetParam().Width);
}

// Marks that sit on another letter take no cell: the Thai word has six code points, two of them
// such marks, and is 4 wide. Hangul and Kanji take two cells each, so two syllables, a space and
// seven ASCII characters make 12. Each stray byte counts as one cell, while a sequence cut short
// counts as one in total.
INSTANTIATE_TEST_SUITE_P(
    Texts, DisplayWidthTest,
    testing::Values(TWidthCase{"Ascii", "12:00:00 AM", 11}, TWidthCase{"Empty", "", 0},
                    TWidthCase{"Latin", "M\u00e4r", 3}, TWidthCase{"Kanji", "\u6708", 2},
                    TWidthCase{"Hangul", "\uc624\ud6c4 1:02:03", 12},
                    TWidthCase{"CombiningAccent", "Mi\u0301", 2},
                    TWidthCase{"Devanagari", "\u0938\u094b\u092e", 3},
                    TWidthCase{"ThaiVowelAbove", "\u0e08\u0e31\u0e19\u0e17\u0e23\u0e4c", 4},
                    TWidthCase{"DirectionMark", "\u061c-5", 2},
                    TWidthCase{"NarrowNoBreakSpace", "1\u202f234", 5},
                    TWidthCase{"Fullwidth", "\uff11", 2},
                    TWidthCase{"StrayBytes", std::string("a\x80\xff"), 3},
                    TWidthCase{"CutSequence", std::string("a\xe6\x9c"), 2}),
    [](const testing::TestParamInfo<TWidthCase>& param) { return param.param.Name; });

TEST(Terminal, CharacterSetFromTheLocaleName) {
    // The character set is looked for after the dot, in either case and with or without the
    // hyphen, and a modifier behind @ does not hide it.
    for (const char* utf8 : {"en_US.UTF-8", "de_DE.utf8", "C.UTF-8", "sr_RS.UTF-8@latin"})
        EXPECT_TRUE(LocaleIsUtf8(utf8)) << utf8;
    // A name without a character set, such as en_US, does not count as UTF-8.
    for (const char* other : {"", "C", "POSIX", "en_US", "ja_JP.eucJP", "de_DE.ISO-8859-15@euro"})
        EXPECT_FALSE(LocaleIsUtf8(other)) << other;
}

TEST(HeatMapText, ShadesByFifthsOfTheLargest) {
    EXPECT_EQ(ShadeLevel(0.0, 10.0), 0);
    EXPECT_EQ(ShadeLevel(-1.0, 10.0), 0);
    EXPECT_EQ(ShadeLevel(std::nan(""), 10.0), 0);
    // A largest value of zero gives level 0 and must not lead to a division by it.
    EXPECT_EQ(ShadeLevel(5.0, 0.0), 0);
    EXPECT_EQ(ShadeLevel(0.01, 10.0), 1); // any activity shows
    EXPECT_EQ(ShadeLevel(3.99, 10.0), 1);
    // 4 of 10 is the start of the third fifth and gives level 2. The two fifths below share level
    // 1, so small values are not lost, and the largest value itself stays in level 4.
    EXPECT_EQ(ShadeLevel(4.0, 10.0), 2);
    EXPECT_EQ(ShadeLevel(6.0, 10.0), 3);
    EXPECT_EQ(ShadeLevel(7.99, 10.0), 3);
    EXPECT_EQ(ShadeLevel(8.0, 10.0), 4);
    EXPECT_EQ(ShadeLevel(10.0, 10.0), 4);
}

// A grid of 2 days by 24 hours: Mon holds 10 at hour 1 and 5 at hour 23, Tue 1 at hour 0.
struct TSmallGrid {
    std::vector<std::string> Rows{"Mon", "Tuesday"};
    std::vector<std::string> Columns;
    std::vector<TChartPoint> Cells;
    TSmallGrid() {
        for (int hour = 0; hour < 24; ++hour)
            Columns.push_back(std::to_string(hour) + ":00");
        // Cells run row by row, so the index is 24 * row + hour: 23 is Monday's last hour and 24
        // is Tuesday's first.
        for (const std::string& row : Rows)
            for (const std::string& column : Columns)
                Cells.push_back({0.0, row + ' ' + column, 0.0, std::nullopt});
        Cells[1].Value = 10.0;
        Cells[23].Value = 5.0;
        // A third has no finite decimal form, so the CSV and JSON tests can see how many digits
        // are written.
        Cells[24].Value = 1.0 / 3.0;
    }
    TChartGrid Grid() const { return {Rows, Columns, Cells}; }
};

TEST(HeatMapText, NarrowTerminalTakesOneCellAnHour) {
    const TSmallGrid grid;
    const std::string wide = Written([&](TOutput& out) {
        // Three columns an hour need 9 + 24 * 3 - 1 = 80 columns here, which fit into 90 but not
        // into the 60 used below.
        WriteChartGrid(out, "G", grid.Grid(), TOutputFormat::Text, {}, {90, false});
    });
    // 10 is the largest and gets the darkest shade, 5 is half of it and gets level 2, and a third
    // gets the lightest. Blanks after the last shaded hour are cut.
    EXPECT_EQ(wide, "G\n"
                    "         00 01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20 21 "
                    "22 23\n"
                    "Mon         ##                                                             "
                    "   ::\n"
                    "Tuesday  ..\n"
                    "Largest: 10 (Mon 1:00)\n");
    const std::string narrow = Written([&](TOutput& out) {
        WriteChartGrid(out, "G", grid.Grid(), TOutputFormat::Text, kGerman, {60, true});
    });
    // With one cell an hour a two-digit heading no longer fits over each, so every sixth hour is
    // named. Monday's full block stands in column 10, one right of hour 0.
    EXPECT_EQ(narrow, "G\n"
                      "         00    06    12    18\n"
                      "Mon       \u2588                     \u2592\n"
                      "Tuesday  \u2591\n"
                      "Largest: 10 (Mon 1:00)\n");
}

TEST(HeatMapText, CsvAndJsonKeepFullPrecision) {
    const TSmallGrid grid;
    const std::string csv = Written(
        [&](TOutput& out) { WriteChartGrid(out, "G", grid.Grid(), TOutputFormat::Csv, {}, {}); });
    // The header starts with an empty field above the row names.
    EXPECT_EQ(csv.substr(0, csv.find('\n')), ",0:00,1:00,2:00,3:00,4:00,5:00,6:00,7:00,8:00,9:00,"
                                             "10:00,11:00,12:00,13:00,14:00,15:00,16:00,17:00,"
                                             "18:00,19:00,20:00,21:00,22:00,23:00");
    EXPECT_NE(csv.find("\nMon,0,10,0,"), std::string::npos) << csv;
    // Sixteen digits are the shortest form that reads back as the same double.
    EXPECT_NE(csv.find(",0,5\nTuesday,0.3333333333333333,0,"), std::string::npos) << csv;
    // The header and two rows make three line ends, so the last row is ended too.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 3);

    const std::string json = Written(
        [&](TOutput& out) { WriteChartGrid(out, "G", grid.Grid(), TOutputFormat::Json, {}, {}); });
    EXPECT_EQ(json.substr(0, json.find("\"columns\"")),
              "{\n  \"title\": \"G\",\n  \"rows\": [\"Mon\", \"Tuesday\"],\n  ");
    EXPECT_NE(json.find("\"values\": [\n    [0, 10, 0, "), std::string::npos) << json;
    EXPECT_NE(json.find("0, 5],\n    [0.3333333333333333, 0, "), std::string::npos) << json;
    EXPECT_TRUE(json.ends_with(", 0]\n  ]\n}\n")) << json;
}

} // namespace
} // namespace qel
