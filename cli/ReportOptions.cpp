/*
 * Reads the command line in two stages. The rows of the option table first apply each value to a
 * TReportArguments; only when that raised no fault are the options checked against one another.
 * The second stage looks at the names given as well as the values, since a default cannot be told
 * from the same value typed. The first fault found becomes the one error line. The date and size
 * parsers accept a value only as a whole.
 */
#include "cli/ReportOptions.h"

#include "charts/Groupings.h"
#include "cli/OptionTable.h"
#include "cli/ReportArguments.h"
#include "measures/Measures.h"
#include "options/OptionParser.h"
#include "report/CatalogText.h"
#include "time/TextMarker.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <initializer_list>
#include <utility>
#include <vector>

namespace qel {

namespace {

template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character that does not fit, so "12a" ends before the "a" and
    // is refused by the ptr test. A number too large for T is refused through ec.
    if (ec != std::errc() || ptr != end || text.empty())
        return std::nullopt;
    return value;
}

// "day, week or month": the groupings that have a trend, from their table.
std::string TrendGroupingNames(const TReportArguments& arguments) {
    std::vector<std::string_view> names;
    for (const TGroupingDesc& grouping : kGroupings)
        if (grouping.TrendWindow != 0)
            names.push_back(grouping.CliName);
    std::string text;
    // Commas join all but the last name, which goes through the translated "%1 or %2": "day", then
    // "day, week", then "day, week or month". A single name stands alone.
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i == 0)
            text = names[i];
        else if (i + 1 == names.size())
            text = arguments.Text("ReportUsage", QEL_TRANSLATE_NOOP("ReportUsage", "%1 or %2"),
                                  {text, names[i]});
        else
            text += ", " + std::string(names[i]);
    }
    return text;
}

// The first of the options given that is one of names (any, when names is empty, but those of
// except); empty when none is.
std::string_view FirstGiven(const std::vector<std::string_view>& given,
                            std::initializer_list<std::string_view> names,
                            std::initializer_list<std::string_view> except = {}) {
    const auto in = [](std::initializer_list<std::string_view> list, std::string_view name) {
        return std::find(list.begin(), list.end(), name) != list.end();
    };
    // The order of given decides which name is returned, not the order of names.
    for (const std::string_view name : given)
        if ((names.size() == 0 || in(names, name)) && !in(except, name))
            return name;
    return {};
}

// The options that are refused together, or without another they need; the first rule broken
// is the one told.
TApplied CheckCombinations(const TReportArguments& arguments,
                           const std::vector<std::string_view>& given) {
    const TReportOptions& o = arguments.Options;
    // Help and version excuse every combination, so "--help --trend" is not refused.
    if (o.Help || o.Version)
        return {};
    const char* const cannotCombine =
        QEL_TRANSLATE_NOOP("ReportUsage", "%1 and %2 cannot be combined");
    const char* const needs = QEL_TRANSLATE_NOOP("ReportUsage", "%1 needs %2");
    const char* const needsEither = QEL_TRANSLATE_NOOP("ReportUsage", "%1 needs %2 or %3");
    // The first option that is not about the log read, and the first that only drawing uses.
    const std::string_view reportOption = FirstGiven(given, {}, {"--log", "--session", "--check"});
    const std::string_view drawingOption =
        FirstGiven(given, {"--kind", "--flat", "--no-labels", "--size"});
    // Measure has a default, so only the given names show whether it was typed.
    const bool measureGiven = !FirstGiven(given, {"--measure"}).empty();
    const TGroupingDesc* const grouping = o.Chart ? FindGrouping(*o.Chart) : nullptr;
    if (o.Check && !reportOption.empty())
        return arguments.Refuse(cannotCombine, {"--check", reportOption});
    // With both dates given, the message names --begin.
    if ((o.Begin || o.End) && o.ReportRange != RangeSpecified)
        return arguments.Refuse(needs, {o.Begin ? "--begin" : "--end", "--range specified"});
    if (measureGiven && !o.Chart)
        return arguments.Refuse(needs, {"--measure", "--chart"});
    if (o.ImagePath && !o.Chart)
        return arguments.Refuse(needs, {"--output", "--chart"});
    // An --output without --chart was refused just above, so a drawing option that passes here has
    // a chart as well.
    if (!drawingOption.empty() && !o.ImagePath)
        return arguments.Refuse(needs, {drawingOption, "--output"});
    if (o.SummaryOnly && o.Chart)
        return arguments.Refuse(cannotCombine, {"--summary", "--chart"});
    // Summary and chart together were refused above, so at most one of them is set here;
    // --insights is named only when neither is.
    if (o.LabelColumns && (o.SummaryOnly || o.Chart || o.Insights))
        return arguments.Refuse(cannotCombine, {"--label-columns", o.SummaryOnly ? "--summary"
                                                                   : o.Chart     ? "--chart"
                                                                                 : "--insights"});
    if (o.Insights && (o.SummaryOnly || o.Chart))
        return arguments.Refuse(cannotCombine,
                                {"--insights", o.SummaryOnly ? "--summary" : "--chart"});
    if (o.Goal && !o.Insights && !o.Chart)
        return arguments.Refuse(needsEither, {"--goal", "--insights", "--chart"});
    // The null test must come first: without --chart there is no grouping to ask for its window.
    if (o.Trend && (grouping == nullptr || grouping->TrendWindow == 0))
        return arguments.Refuse(needs, {"--trend", "--chart " + TrendGroupingNames(arguments)});
    if (grouping != nullptr && !GroupingTakes(grouping->Code, o.Measure))
        // The grids show the measures of the window's list; inactive time is only the lower
        // half of the stacked area view, which a grid does not have.
        return arguments.Refuse(QEL_TRANSLATE_NOOP("ReportUsage", "%1 cannot be shown by %2"),
                                {"--measure " + std::string(FindMeasure(o.Measure)->CliName),
                                 "--chart " + std::string(grouping->CliName)});
    return {};
}

} // namespace

TParsedOptions ParseReportOptions(std::span<const std::string_view> args,
                                  const TTextCatalog* catalog) {
    TReportArguments arguments{.Catalog = catalog};
    const TParseRules rules{.Words = [catalog](TArgumentFault fault, std::string_view argument) {
        return InCatalog(catalog, "CommandLine", ArgumentFaultText(fault), {argument});
    }};
    const TParsedArguments parsed = ParseArguments(ReportOptionRows(), args, arguments, rules);
    std::string error = parsed.Fault;
    // Combinations are checked only after a clean parse; after a fault the options may be
    // incomplete, and a second message would hide the first.
    if (error.empty())
        error = CheckCombinations(arguments, parsed.Given).Fault;
    // The options are returned even with an error, filled as far as the parse got, so Error has to
    // be looked at first.
    return {std::move(arguments.Options), std::move(error)};
}

std::optional<DateTime> ParseIsoDate(std::string_view text) {
    // The length test comes first, as it keeps the indexes 4 and 7 within the text.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const auto digits = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    const std::string_view year = text.substr(0, 4), month = text.substr(5, 2),
                           day = text.substr(8, 2);
    // Without this test "-001-01-01" would pass as year -1, since from_chars takes a minus sign
    // for int. It also ensures that the three numbers below have a value: at most four digits
    // always fit.
    if (!digits(year) || !digits(month) || !digits(day))
        return std::nullopt;
    const int y = *ParseNumber<int>(year);
    const unsigned m = *ParseNumber<unsigned>(month);
    const unsigned d = *ParseNumber<unsigned>(day);
    // February stands at 29 here; the leap test below takes the day away in other years.
    static constexpr std::array<unsigned, 12> monthDays = {31, 29, 31, 30, 31, 30,
                                                           31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    // The month's range is tested before it indexes monthDays, where month 0 would wrap around.
    // 1900-02-29 is refused, as 1900 divides by 100 but not by 400; 2000-02-29 is accepted.
    if (y < 1 || m < 1 || m > 12 || d < 1 || d > monthDays[m - 1] || (m == 2 && d == 29 && !leap))
        return std::nullopt;
    return EncodeDate(y, m, d);
}

std::optional<TImageSize> ParseImageSize(std::string_view text) {
    // Splits at the first lower-case x: "800x500" gives 800 and 500, while "800x500x2" leaves
    // "500x2", which is no number.
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos)
        return std::nullopt;
    const auto width = ParseNumber<int>(text.substr(0, x));
    const auto height = ParseNumber<int>(text.substr(x + 1));
    // A sign is read as part of an int, so "-800x500" gets this far and is refused here.
    if (!width || !height || *width <= 0 || *height <= 0)
        return std::nullopt;
    return TImageSize{*width, *height};
}

} // namespace qel
