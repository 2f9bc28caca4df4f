// The one parser, on a small table of its own: both spellings of a value, short names,
// operands, the parser's own faults, and a row's refusal or last option ending the reading.
#include "options/OptionParser.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qel {
namespace {

// What the rows were applied with, "--name=value" each, in order.
struct TTarget {
    // Repeated options stay as separate entries, so a test sees each application and not just the
    // last value.
    std::vector<std::string> Applied;
};

// The default result carries no fault and does not end the reading, so the parser goes on to the
// next argument. The name is the row's long one even when the short one was typed: "-v" is
// recorded as "--verbose=", with nothing after the equals sign because a flag has no value.
TApplied Record(TTarget& target, const TGivenOption& option) {
    target.Applied.push_back(std::string(option.Name) + "=" + std::string(option.Value));
    return {};
}

// A row with a ValueName takes a value, and one without it is a flag that refuses "--verbose=yes".
// Doc names the option and Apply acts on it.
constexpr TOptionRow<TTarget> kRows[] = {
    {.Doc = {.Long = "--log", .ValueName = "FILE"}, .Apply = &Record},
    {.Doc = {.Long = "--level", .ValueName = "N"},
     .Apply =
         [](TTarget& target, const TGivenOption& option) {
             // The search finds the first character that is not a digit: "x" gives position 0 and
             // is refused, while an empty value finds none and passes. A refusal returns before
             // Record, so Applied stays empty though the parser still lists --level in Given.
             if (option.Value.find_first_not_of("0123456789") != std::string_view::npos)
                 return TApplied{.Fault = std::string(option.Name) + ": '" +
                                          std::string(option.Value) + "' is no number"};
             return Record(target, option);
         }},
    {.Doc = {.Long = "--verbose", .Short = "-v"}, .Apply = &Record},
    {.Doc = {.Long = "--help", .Short = "-h"},
     .Apply =
         [](TTarget& target, const TGivenOption& option) {
             // Record's own result is dropped because it would let the reading go on; Last ends it
             // without a fault, which is why the --frob after -h goes unreported.
             Record(target, option);
             return TApplied{.Last = true};
         }},
};

// A member left out of a case is expected to be empty, so a case without Fault also checks that
// none was reported. Designated initializers must keep the order of these members.
struct TParseCase {
    std::string Name{};
    // This decides what a word without dashes is: "append" is an unknown option when false and an
    // operand when true. The same goes for "-" and "--".
    bool Operands = false;
    std::vector<std::string_view> Args{};
    std::vector<std::string> Applied{};
    // Long names of the options that reached their row, in order and with repeats. A row's refusal
    // still counts, but an option the parser itself faults, such as --log without a value, does
    // not.
    std::vector<std::string_view> Given{};
    std::vector<std::string_view> OperandsRead{};
    std::string Fault{};
};

// GoogleTest finds this function through the type's namespace and prints the case's name in place
// of the object's raw bytes.
void PrintTo(const TParseCase& c, std::ostream* out) {
    *out << c.Name;
}

class OptionParser : public testing::TestWithParam<TParseCase> {};

// What was applied before a fault stays applied: with "--verbose --log" the target holds
// "--verbose=" although the parse ends in a fault.
TEST_P(OptionParser, ReadsTheArgumentsAgainstTheRows) {
    const TParseCase& c = GetParam();
    TTarget target;
    const TParsedArguments parsed =
        ParseArguments<TTarget>(kRows, c.Args, target, {.Operands = c.Operands});
    EXPECT_EQ(parsed.Fault, c.Fault);
    EXPECT_EQ(target.Applied, c.Applied);
    EXPECT_EQ(parsed.Given, c.Given);
    EXPECT_EQ(parsed.Operands, c.OperandsRead);
}

// Only the first equals sign splits, so "--log=b=c.log" has the value "b=c.log", and "--log=" has
// an empty value, not a missing one. After the first "--" everything is an operand, the second
// "--" included. The names become test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, OptionParser,
    testing::Values(TParseCase{.Name = "AValueAsTheNextArgumentOrAfterEquals",
                               .Args = {"--log", "a.log", "--log=b=c.log", "--log="},
                               .Applied = {"--log=a.log", "--log=b=c.log", "--log="},
                               .Given = {"--log", "--log", "--log"}},
                    TParseCase{.Name = "TheNextArgumentIsTheValueWhateverItLooksLike",
                               .Args = {"--log", "--verbose", "--log", "-"},
                               .Applied = {"--log=--verbose", "--log=-"},
                               .Given = {"--log", "--log"}},
                    TParseCase{.Name = "AShortNameIsItsRowsLongName",
                               .Args = {"-v", "--verbose"},
                               .Applied = {"--verbose=", "--verbose="},
                               .Given = {"--verbose", "--verbose"}},
                    TParseCase{.Name = "AShortNameTakesNoEquals",
                               .Args = {"-v=1"},
                               .Fault = "unknown option '-v=1'"},
                    TParseCase{.Name = "AnUnknownOptionIsNamedWithoutItsValue",
                               .Args = {"--verbose", "--frob=1", "--log"},
                               .Applied = {"--verbose="},
                               .Given = {"--verbose"},
                               .Fault = "unknown option '--frob'"},
                    TParseCase{.Name = "AFlagTakesNoValue",
                               .Args = {"--verbose=yes"},
                               .Fault = "--verbose takes no value"},
                    TParseCase{.Name = "AValueMissingAtTheEnd",
                               .Args = {"--verbose", "--log"},
                               .Applied = {"--verbose="},
                               .Given = {"--verbose"},
                               .Fault = "--log needs a value"},
                    TParseCase{.Name = "ARowsRefusalEndsTheReading",
                               .Args = {"--level", "x", "--frob"},
                               .Given = {"--level"},
                               .Fault = "--level: 'x' is no number"},
                    TParseCase{.Name = "TheLastOptionEndsTheReadingWithoutFault",
                               .Args = {"--log", "a", "-h", "--frob", "--log"},
                               .Applied = {"--log=a", "--help="},
                               .Given = {"--log", "--help"}},
                    TParseCase{.Name = "WithoutOperandsAWordIsAnUnknownOption",
                               .Args = {"append"},
                               .Fault = "unknown option 'append'"},
                    TParseCase{.Name = "WithoutOperandsADashIsAnUnknownOption",
                               .Args = {"-"},
                               .Fault = "unknown option '-'"},
                    TParseCase{.Name = "WithoutOperandsTwoDashesAreAnUnknownOption",
                               .Args = {"--", "--log", "a"},
                               .Fault = "unknown option '--'"},
                    TParseCase{.Name = "OperandsAmongOptionsAndAfterTwoDashes",
                               .Operands = true,
                               .Args = {"append", "-", "--log", "a", "--", "--verbose", "x", "--"},
                               .Applied = {"--log=a"},
                               .Given = {"--log"},
                               .OperandsRead = {"append", "-", "--verbose", "x", "--"}}),
    [](const testing::TestParamInfo<TParseCase>& param) { return param.param.Name; });

// A program words the parser's faults itself (in its language, its argument made safe to show).
TEST(OptionParserWords, TheProgramWordsTheParsersFaults) {
    TTarget target;
    // The function's result replaces the parser's whole message. The fault's text arrives with its
    // %1 still unfilled, and the argument comes separately, so the program can translate the text
    // before putting the two together.
    const TParseRules rules{.Words = [](TArgumentFault fault, std::string_view argument) {
        return "<" + std::string(ArgumentFaultText(fault)) + "|" + std::string(argument) + ">";
    }};
    const std::vector<std::string_view> args = {"--log"};
    // The same arguments without these rules give "--log needs a value".
    EXPECT_EQ(ParseArguments<TTarget>(kRows, args, target, rules).Fault,
              "<%1 needs a value|--log>");
}

} // namespace
} // namespace qel
