#include "cli/ReportOptions.h"

#include "charts/Groupings.h"
#include "cli/TextLanguage.h"
#include "log/LogTexts.h"
#include "measures/Measures.h"
#include "report/ReportPeriod.h"
#include "time/TextMarker.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <initializer_list>
#include <utility>
#include <variant>
#include <vector>

namespace qel {

namespace {

template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty())
        return std::nullopt;
    return value;
}

// "WIDTHxHEIGHT", both positive.
bool ParseSize(std::string_view text, int& width, int& height) {
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos)
        return false;
    const auto w = ParseNumber<int>(text.substr(0, x));
    const auto h = ParseNumber<int>(text.substr(x + 1));
    if (!w || !h || *w <= 0 || *h <= 0)
        return false;
    width = *w;
    height = *h;
    return true;
}

// The usage errors' texts; the options and values in them stay as typed.
constexpr const char* kUsageContext = "ReportUsage";

// "day, week or month": the groupings that have a trend, from their table.
std::string TrendGroupingNames(const TTranslations* translations) {
    std::vector<std::string_view> names;
    for (const TGroupingDesc& grouping : kGroupings)
        if (grouping.TrendWindow != 0)
            names.push_back(grouping.CliName);
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i == 0)
            text = names[i];
        else if (i + 1 == names.size())
            text = InLanguage(translations, kUsageContext,
                              QEL_TRANSLATE_NOOP("ReportUsage", "%1 or %2"), {text, names[i]});
        else
            text += ", " + std::string(names[i]);
    }
    return text;
}

class TParser {
public:
    explicit TParser(const TTranslations* translations) : m_translations(translations) {}

    TParsedOptions Parse(std::span<const std::string_view> args) {
        for (std::size_t i = 0; i < args.size() && m_result.Error.empty(); ++i) {
            std::string_view option = args[i];
            std::optional<std::string_view> value;
            if (const std::size_t eq = option.find('=');
                option.starts_with("--") && eq != std::string_view::npos) {
                value = option.substr(eq + 1);
                option = option.substr(0, eq);
            }
            const TOptionDesc* const row = FindReportOption(option);
            if (row == nullptr) {
                Fail(QEL_TRANSLATE_NOOP("ReportUsage", "unknown option '%1'"), {option});
                break;
            }
            if (row->Id != TOptionId::Log && row->Id != TOptionId::Session &&
                row->Id != TOptionId::Check && m_reportOption.empty())
                m_reportOption = option;
            if (!row->TakesValue()) {
                if (value)
                    Fail(QEL_TRANSLATE_NOOP("ReportUsage", "%1 takes no value"), {option});
                else
                    Flag(*row);
                continue;
            }
            if (!value) {
                if (i + 1 >= args.size()) {
                    Fail(QEL_TRANSLATE_NOOP("ReportUsage", "%1 needs a value"), {option});
                    break;
                }
                value = args[++i];
            }
            Option(*row, *value);
        }
        if (m_result.Error.empty())
            CheckCombinations();
        return std::move(m_result);
    }

private:
    TReportOptions& Options() { return m_result.Options; }

    // The first fault is the one told; text is marked for translation, with %1, %2 for args.
    void Fail(const char* text, std::initializer_list<std::string_view> args = {}) {
        if (m_result.Error.empty())
            m_result.Error = InLanguage(m_translations, kUsageContext, text, args);
    }

    void Flag(const TOptionDesc& row) {
        TReportOptions& o = Options();
        switch (row.Id) {
        case TOptionId::Help:
            o.Help = true;
            break;
        case TOptionId::Version:
            o.Version = true;
            break;
        case TOptionId::Summary:
            o.SummaryOnly = true;
            break;
        case TOptionId::LabelColumns:
            o.LabelColumns = true;
            break;
        case TOptionId::Insights:
            o.Insights = true;
            break;
        case TOptionId::Trend:
            o.Trend = true;
            break;
        case TOptionId::Check:
            o.Check = true;
            break;
        case TOptionId::Flat:
            SetDrawing(row.Name);
            o.View3D = false;
            break;
        case TOptionId::NoLabels:
            SetDrawing(row.Name);
            o.ShowLabels = false;
            break;
        default:
            break; // the options with a value go to Option
        }
    }

    template <typename T, std::size_t N>
    std::optional<T> Named(std::string_view option, std::string_view value,
                           const std::array<TNamed<T>, N>& names) {
        const auto found = LookupName(names, value);
        if (!found)
            FailUnknown(option, value);
        return found;
    }

    void FailUnknown(std::string_view option, std::string_view value) {
        // "unknown range 'x'": the option's name without its dashes says what was asked for.
        Fail(QEL_TRANSLATE_NOOP("ReportUsage", "unknown %1 '%2'"), {option.substr(2), value});
    }

    std::optional<DateTime> Date(std::string_view option, std::string_view value) {
        const auto date = ParseIsoDate(value);
        if (!date)
            Fail(QEL_TRANSLATE_NOOP("ReportUsage", "%1: '%2' is not a date of the form YYYY-MM-DD"),
                 {option, value});
        return date;
    }

    void Option(const TOptionDesc& row, std::string_view value) {
        TReportOptions& o = Options();
        const std::string_view option = row.Name;
        switch (row.Id) {
        case TOptionId::Log:
            o.LogPath = std::string(value);
            break;
        case TOptionId::Session:
            o.SessionLine = std::string(value.substr(0, kCommandLineLength));
            break;
        case TOptionId::Today:
            o.Today = Date(option, value);
            break;
        case TOptionId::Begin:
            o.Begin = Date(option, value);
            break;
        case TOptionId::End:
            o.End = Date(option, value);
            break;
        case TOptionId::Range:
            if (const auto range = Named(option, value, kRangeNames))
                o.ReportRange = *range;
            break;
        case TOptionId::Format:
            if (const auto format = Named(option, value, kFormatNames))
                o.Format = *format;
            break;
        case TOptionId::Project:
            o.Labels.Add(TLabelKey::Project, value);
            break;
        case TOptionId::Language:
            o.Labels.Add(TLabelKey::Language, value);
            break;
        case TOptionId::Editor:
            o.Labels.Add(TLabelKey::Editor, value);
            break;
        case TOptionId::Machine:
            o.Labels.Add(TLabelKey::Machine, value);
            break;
        case TOptionId::Chart:
            m_grouping = FindGroupingByCliName(value);
            if (m_grouping != nullptr)
                o.Chart = m_grouping->Code;
            else
                FailUnknown(option, value);
            break;
        case TOptionId::Measure:
            m_measureGiven = true;
            if (const TMeasureDesc* measure = FindMeasureByCliName(value))
                o.Measure = measure->Code;
            else
                FailUnknown(option, value);
            break;
        case TOptionId::Goal: {
            const auto goal = ParseGoal(value);
            if (const auto* fault = std::get_if<TGoalFault>(&goal))
                Fail(QEL_TRANSLATE_NOOP("ReportUsage", "%1: '%2' %3"),
                     {option, value, InLanguage(m_translations, "Goals", GoalFaultText(*fault))});
            else
                o.Goal = std::get<TGoal>(goal);
            break;
        }
        case TOptionId::Output:
            if (value.empty())
                Fail(QEL_TRANSLATE_NOOP("ReportUsage", "%1 needs a file name"), {option});
            o.ImagePath = std::string(value);
            break;
        case TOptionId::Kind:
            SetDrawing(option);
            if (const auto kind = Named(option, value, kKindNames))
                o.GraphKind = *kind;
            break;
        case TOptionId::Size:
            SetDrawing(option);
            if (!ParseSize(value, o.ImageWidth, o.ImageHeight))
                Fail(
                    QEL_TRANSLATE_NOOP("ReportUsage",
                                       "%1: '%2' is not a size of the form WIDTHxHEIGHT in pixels"),
                    {option, value});
            break;
        default:
            break; // the flags go to Flag
        }
    }

    void SetDrawing(std::string_view option) {
        if (m_drawingOption.empty())
            m_drawingOption = option;
    }

    void CheckCombinations() {
        const TReportOptions& o = Options();
        if (o.Help || o.Version)
            return;
        const char* const cannotCombine =
            QEL_TRANSLATE_NOOP("ReportUsage", "%1 and %2 cannot be combined");
        const char* const needs = QEL_TRANSLATE_NOOP("ReportUsage", "%1 needs %2");
        const char* const needsEither = QEL_TRANSLATE_NOOP("ReportUsage", "%1 needs %2 or %3");
        if (o.Check && !m_reportOption.empty())
            Fail(cannotCombine, {"--check", m_reportOption});
        else if ((o.Begin || o.End) && o.ReportRange != RangeSpecified)
            Fail(needs, {o.Begin ? "--begin" : "--end", "--range specified"});
        else if (m_measureGiven && !o.Chart)
            Fail(needs, {"--measure", "--chart"});
        else if (o.ImagePath && !o.Chart)
            Fail(needs, {"--output", "--chart"});
        else if (!m_drawingOption.empty() && !o.ImagePath)
            Fail(needs, {m_drawingOption, "--output"});
        else if (o.SummaryOnly && o.Chart)
            Fail(cannotCombine, {"--summary", "--chart"});
        else if (o.LabelColumns && (o.SummaryOnly || o.Chart || o.Insights))
            Fail(cannotCombine, {"--label-columns", o.SummaryOnly ? "--summary"
                                                    : o.Chart     ? "--chart"
                                                                  : "--insights"});
        else if (o.Insights && (o.SummaryOnly || o.Chart))
            Fail(cannotCombine, {"--insights", o.SummaryOnly ? "--summary" : "--chart"});
        else if (o.Goal && !o.Insights && !o.Chart)
            Fail(needsEither, {"--goal", "--insights", "--chart"});
        else if (o.Trend && (m_grouping == nullptr || m_grouping->TrendWindow == 0))
            Fail(needs, {"--trend", "--chart " + TrendGroupingNames(m_translations)});
        else if (m_grouping != nullptr && !GroupingTakes(m_grouping->Code, o.Measure))
            // The grids show the measures of the window's list; inactive time is only the
            // lower half of the stacked area view, which a grid does not have.
            Fail(QEL_TRANSLATE_NOOP("ReportUsage", "%1 cannot be shown by %2"),
                 {"--measure " + std::string(FindMeasure(o.Measure)->CliName),
                  "--chart " + std::string(m_grouping->CliName)});
    }

    const TTranslations* m_translations;
    TParsedOptions m_result;
    bool m_measureGiven = false;
    const TGroupingDesc* m_grouping = nullptr; // the last --chart's
    std::string m_drawingOption;               // the first option that only drawing uses
    std::string m_reportOption;                // the first option that is not about the log read
};

} // namespace

std::optional<DateTime> ParseIsoDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const auto digits = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    const std::string_view year = text.substr(0, 4), month = text.substr(5, 2),
                           day = text.substr(8, 2);
    if (!digits(year) || !digits(month) || !digits(day))
        return std::nullopt;
    const int y = *ParseNumber<int>(year);
    const unsigned m = *ParseNumber<unsigned>(month);
    const unsigned d = *ParseNumber<unsigned>(day);
    static constexpr std::array<unsigned, 12> monthDays = {31, 29, 31, 30, 31, 30,
                                                           31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    if (y < 1 || m < 1 || m > 12 || d < 1 || d > monthDays[m - 1] || (m == 2 && d == 29 && !leap))
        return std::nullopt;
    return EncodeDate(y, m, d);
}

TParsedOptions ParseReportOptions(std::span<const std::string_view> args,
                                  const TTranslations* translations) {
    return TParser(translations).Parse(args);
}

} // namespace qel
