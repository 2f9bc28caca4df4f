/*
 * Turns a written goal into a TGoal and back, and relates a goal to the charts. ParseGoal cuts the
 * text at its colon and slash, finds the measure in the measure table, lets that measure's unit
 * choose between the time and the count parser, and returns the first fault it meets. Both parsers
 * rest on ParseDigits, so signs, blanks and fractions fail alike in either. FormatGoal goes the
 * other way with the same units and span names. Nothing here keeps state between calls.
 */
#include "report/Goal.h"

#include "measures/Measures.h"
#include "time/TextMarker.h"

#include <array>
#include <charconv>
#include <limits>
#include <optional>

namespace qel {

namespace {

constexpr std::int64_t kSecondsPerHour = 3600;
constexpr std::int64_t kSecondsPerMinute = 60;

struct TSpanName {
    TGoalSpan Span;
    std::string_view Name;
};

// Searched by name in ParseGoal and by value in GoalSpanName, so one row serves both reading and
// writing a span.
constexpr std::array<TSpanName, 2> kSpanNames = {{
    {TGoalSpan::Day, "day"},
    {TGoalSpan::Week, "week"},
}};

// GoalFaultText indexes this array with the enumerator's number, so the texts must stay in the
// order of TGoalFault, one for each.
constexpr std::array<std::string_view, 7> kFaultTexts = {
    QEL_TRANSLATE_NOOP("Goals", "is not of the form MEASURE:AMOUNT/day or MEASURE:AMOUNT/week"),
    QEL_TRANSLATE_NOOP("Goals", "names no measure"),
    QEL_TRANSLATE_NOOP("Goals", "names a measure that takes no goal"),
    QEL_TRANSLATE_NOOP("Goals", "has an amount that is not a whole number (for times: hours "
                                "and minutes, as 2h, 90m or 1h30m)"),
    QEL_TRANSLATE_NOOP("Goals", "has an amount that is not above 0"),
    QEL_TRANSLATE_NOOP("Goals", "has an amount too large to count"),
    QEL_TRANSLATE_NOOP("Goals", "has a span that is neither day nor week"),
};

// Digits only, no sign; nothing for anything else. "Too large" is told apart from "no number".
struct TDigits {
    std::optional<std::int64_t> Value;
    // Set only when Value is empty: the text was all digits but passed int64.
    bool TooLarge = false;
};

TDigits ParseDigits(std::string_view text) {
    // Checked first because from_chars would take a leading minus and would stop quietly at the
    // first character that is no digit. Leading zeros are fine: "007" is 7.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        return {};
    std::int64_t value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc::result_out_of_range)
        return {std::nullopt, true};
    if (ec != std::errc() || ptr != text.data() + text.size())
        return {};
    return {value, false};
}

// A * factor + b, or nothing when it leaves int64.
std::optional<std::int64_t> Scaled(std::int64_t a, std::int64_t factor, std::int64_t b) {
    std::int64_t product = 0;
    std::int64_t sum = 0;
    // The sum is tried only when the product fitted, so it never starts from a wrapped value.
    if (__builtin_mul_overflow(a, factor, &product) || __builtin_add_overflow(product, b, &sum))
        return std::nullopt;
    return sum;
}

// "2h", "90m", "1h30m": seconds. Minutes after hours may pass 59 ("1h90m" is 2h30m), as the
// written amount says what is meant.
std::variant<std::int64_t, TGoalFault> ParseTimeAmount(std::string_view text) {
    std::int64_t hours = 0;
    std::int64_t minutes = 0;
    bool any = false;
    // The hours are cut off the front together with their "h". For "2h" nothing is left and the
    // minutes step is skipped; for "1h30m" the rest is "30m".
    if (const std::size_t h = text.find('h'); h != std::string_view::npos) {
        const TDigits digits = ParseDigits(text.substr(0, h));
        if (digits.TooLarge)
            return TGoalFault::TooLarge;
        if (!digits.Value)
            return TGoalFault::BadAmount;
        hours = *digits.Value;
        text.remove_prefix(h + 1);
        any = true;
    }
    if (!text.empty()) {
        // A rest without its unit is refused, so neither "90" nor "1h30" passes as a time.
        if (text.back() != 'm')
            return TGoalFault::BadAmount;
        const TDigits digits = ParseDigits(text.substr(0, text.size() - 1));
        if (digits.TooLarge)
            return TGoalFault::TooLarge;
        if (!digits.Value)
            return TGoalFault::BadAmount;
        minutes = *digits.Value;
        any = true;
    }
    // Reached with nothing read only when the amount is empty, as in "active-time:/day".
    if (!any)
        return TGoalFault::BadAmount;
    // Minutes become seconds first and are then added to the hours: "1h30m" gives 30 * 60 = 1800,
    // then 1 * 3600 + 1800 = 5400. Either step can leave int64 even though the digits themselves
    // fitted.
    const std::optional<std::int64_t> minuteSeconds = Scaled(minutes, kSecondsPerMinute, 0);
    if (!minuteSeconds)
        return TGoalFault::TooLarge;
    const std::optional<std::int64_t> seconds = Scaled(hours, kSecondsPerHour, *minuteSeconds);
    if (!seconds)
        return TGoalFault::TooLarge;
    return *seconds;
}

std::variant<std::int64_t, TGoalFault> ParseCountAmount(std::string_view text) {
    const TDigits digits = ParseDigits(text);
    if (digits.TooLarge)
        return TGoalFault::TooLarge;
    if (!digits.Value)
        return TGoalFault::BadAmount;
    return *digits.Value;
}

} // namespace

// A measure without a row in the table is taken as a count.
TGoalUnit GoalUnitOf(TMeasure measure) {
    const TMeasureDesc* const row = FindMeasure(measure);
    return row != nullptr && row->Unit == TMeasureUnit::Seconds ? TGoalUnit::Seconds
                                                                : TGoalUnit::Count;
}

std::variant<TGoal, TGoalFault> ParseGoal(std::string_view text) {
    const std::size_t colon = text.find(':');
    const std::size_t slash = text.rfind('/');
    // The order check also keeps the length slash - colon - 1 below from wrapping around. With the
    // first colon and the last slash as cuts, any further ones fall into the amount and fail there
    // as no number.
    if (colon == std::string_view::npos || slash == std::string_view::npos || slash < colon)
        return TGoalFault::Form;
    const std::string_view measureName = text.substr(0, colon);
    const std::string_view amountText = text.substr(colon + 1, slash - colon - 1);
    const std::string_view spanName = text.substr(slash + 1);

    const TMeasureDesc* measure = FindMeasureByCliName(measureName);
    if (measure == nullptr)
        return TGoalFault::UnknownMeasure;
    // The listed measures are the ones with a total of their own; a goal compares that total.
    if (!IsListedMeasure(measure->Code))
        return TGoalFault::NotGoalMeasure;

    TGoal goal;
    goal.Measure = measure->Code;
    // Looked at before the digits are parsed, since ParseDigits knows no sign and "-5" would
    // otherwise be reported as BadAmount.
    if (amountText.starts_with('-'))
        return TGoalFault::NotPositive;
    const auto amount = GoalUnitOf(goal.Measure) == TGoalUnit::Seconds
                            ? ParseTimeAmount(amountText)
                            : ParseCountAmount(amountText);
    if (const auto* fault = std::get_if<TGoalFault>(&amount))
        return *fault;
    goal.Amount = std::get<std::int64_t>(amount);
    // "0", "0m" and "0h0m" parse well and are refused here.
    if (goal.Amount <= 0)
        return TGoalFault::NotPositive;

    // The span is looked up last, so a text with a bad amount and a bad span reports the amount.
    for (const TSpanName& span : kSpanNames)
        if (span.Name == spanName) {
            goal.Span = span.Span;
            return goal;
        }
    return TGoalFault::BadSpan;
}

std::string_view GoalFaultText(TGoalFault fault) {
    return kFaultTexts[static_cast<std::size_t>(fault)];
}

std::string_view GoalSpanName(TGoalSpan span) {
    for (const TSpanName& entry : kSpanNames)
        if (entry.Span == span)
            return entry.Name;
    return {};
}

std::string FormatGoal(const TGoal& goal) {
    std::string text;
    if (const TMeasureDesc* measure = FindMeasure(goal.Measure))
        text = measure->CliName;
    text += ':';
    // 5400 is written "1h30m", 7200 "2h" and 2700 "45m". The minutes are also written when there
    // are no hours, so the amount is never left blank.
    if (GoalUnitOf(goal.Measure) == TGoalUnit::Seconds) {
        // Whole minutes as the tool reads them; seconds only come from elsewhere and are cut.
        const std::int64_t hours = goal.Amount / kSecondsPerHour;
        const std::int64_t minutes = goal.Amount % kSecondsPerHour / kSecondsPerMinute;
        if (hours != 0)
            text += std::to_string(hours) + 'h';
        if (minutes != 0 || hours == 0)
            text += std::to_string(minutes) + 'm';
    } else {
        text += std::to_string(goal.Amount);
    }
    text += '/';
    text += GoalSpanName(goal.Span);
    return text;
}

// A week goal leaves the calendar unmarked, even when the calendar shows the goal's own measure.
bool GoalMarksChart(const TGoal& goal, TGrouping grouping, TMeasure measure) {
    if (measure != goal.Measure)
        return false;
    if (goal.Span == TGoalSpan::Day)
        return grouping == GroupingDayIncrement || grouping == GroupingCalendar;
    return grouping == GroupingWeekIncrement;
}

double GoalChartValue(const TGoal& goal) {
    const std::size_t slot = MeasureSlot(goal.Measure);
    // A measure without a slot gives 0 instead of indexing past the table.
    if (slot >= kMeasures.size())
        return 0.0;
    // All totals but the goal's own stay 0, and the measure's value function does the conversion,
    // so the goal lies on the same scale as the chart's points: 7200 seconds come out as 2 hours.
    TMeasureTotals totals{};
    totals[slot] = goal.Amount;
    return kMeasures[slot].Value.OfTotals(totals);
}

} // namespace qel
