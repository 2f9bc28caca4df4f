/*
 * Checks the change between two counts in percent and the text made from it. PercentChange yields
 * an unrounded number, or nothing when there is no base to compare with, and PercentChangeText
 * rounds it to a whole percent and adds the sign. The case table runs both in sequence, feeding
 * the result of the first to the second. A last test calls the text function alone with another
 * locale's symbols.
 */
#include "report/PercentChange.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>

namespace qel {
namespace {

struct TChangeCase {
    std::string Name;
    std::int64_t Current;
    // Empty when there is no earlier period to compare with, which gives the same dash as a
    // previous count of zero.
    std::optional<std::int64_t> Previous;
    std::optional<double> Change;
    std::string Text;
};

class PercentChangeCases : public testing::TestWithParam<TChangeCase> {};

TEST_P(PercentChangeCases, GiveTheUnroundedChangeAndItsWholePercent) {
    const TChangeCase& c = GetParam();
    const std::optional<double> change = PercentChange(c.Current, c.Previous);
    // Has to be an ASSERT: when only one side has a value, going on would dereference an empty
    // optional.
    ASSERT_EQ(change.has_value(), c.Change.has_value());
    if (change) {
        // Exact equality, so the order of the arithmetic matters. For 2 after 3 the difference is
        // multiplied by 100 before dividing, as in -100.0 / 3.0. Dividing first ends on a
        // neighbouring double and fails here.
        EXPECT_EQ(*change, *c.Change);
    }
    EXPECT_EQ(PercentChangeText(change, TNumberSymbols{}), c.Text);
}

// The change is (current - previous) * 100 / |previous|, so -5 after -10 is 5 * 100 / 10 = +50.
// Halves round away from zero on both sides: 0.5 gives +1 and -0.5 gives -1. The sign is chosen
// after rounding, so 0.1 and -0.1 both read as a bare 0. In Extremes the difference is 2^64 - 1,
// which a signed 64-bit subtraction could not hold.
INSTANTIATE_TEST_SUITE_P(
    Cases, PercentChangeCases,
    testing::Values(TChangeCase{"Up", 32, 25, 28.0, "+28 %"},
                    TChangeCase{"Down", 19, 20, -5.0, "\u22125 %"},
                    TChangeCase{"Same", 7, 7, 0.0, "0 %"},
                    TChangeCase{"RoundsToNothing", 1001, 1000, 0.1, "0 %"},
                    TChangeCase{"RoundsDownToNothing", 999, 1000, -0.1, "0 %"},
                    TChangeCase{"HalfRoundsAwayFromZero", 3, 2, 50.0, "+50 %"},
                    TChangeCase{"HalfPercentUp", 201, 200, 0.5, "+1 %"},
                    TChangeCase{"HalfPercentDown", 199, 200, -0.5, "\u22121 %"},
                    TChangeCase{"Unrounded", 2, 3, -100.0 / 3.0, "\u221233 %"},
                    TChangeCase{"AllGone", 0, 12, -100.0, "\u2212100 %"},
                    TChangeCase{"ThousandsGrouped", 12346, 1, 1234500.0, "+1,234,500 %"},
                    // A negative previous figure: the change is measured against its magnitude.
                    TChangeCase{"FromNegativeUp", -5, -10, 50.0, "+50 %"},
                    TChangeCase{"FromNegativeDown", -15, -10, -50.0, "\u221250 %"},
                    TChangeCase{"ToNegative", -10, 10, -200.0, "\u2212200 %"},
                    TChangeCase{"PreviousZero", 5, 0, std::nullopt, "\u2013"},
                    TChangeCase{"BothZero", 0, 0, std::nullopt, "\u2013"},
                    TChangeCase{"NoPrevious", 5, std::nullopt, std::nullopt, "\u2013"},
                    // The counts are 64 bits wide; their difference need not fit in 64 bits.
                    TChangeCase{"Extremes", std::numeric_limits<std::int64_t>::max(),
                                std::numeric_limits<std::int64_t>::min(), 200.0, "+200 %"}),
    test::CaseName{});

TEST(PercentChangeText, TakesTheLocalesDigitsAndSeparatorButKeepsItsSigns) {
    TNumberSymbols symbols;
    // A no-break space, so that a grouped number is not torn apart at the end of a line.
    symbols.Group = "\u00a0";
    symbols.Minus = "-"; // the sign of the text is the typographic minus all the same
    symbols.Zero = U'\u0660';
    // 12345.4 rounds to 12345 before it is grouped. Only the digits and the separator come from
    // the locale.
    EXPECT_EQ(PercentChangeText(12345.4, symbols), "+\u0661\u0662\u00a0\u0663\u0664\u0665 %");
    EXPECT_EQ(PercentChangeText(-5.0, symbols), "\u2212\u0665 %");
    // Rounds to zero and so loses its plus, but the zero is still the locale's own digit.
    EXPECT_EQ(PercentChangeText(0.2, symbols), "\u0660 %");
    // Without a change there is no number to write, so the symbols have no effect on the dash.
    EXPECT_EQ(PercentChangeText(std::nullopt, symbols), "\u2013");
}

} // namespace
} // namespace qel
