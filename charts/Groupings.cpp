/*
 * Holds one table row per grouping and answers questions about a grouping by finding its row: its
 * texts, the measures it takes, its label key and how its buckets are made. The lookups by code go
 * through FindGrouping. A row makes its buckets either through its own function or, when it has a
 * label key, through MakeLabelBuckets, and then its function is null. The table's size is written
 * out, so a new row needs a higher count.
 */
#include "charts/Groupings.h"

#include "charts/ChartAggregation.h"
#include "measures/Measures.h"
#include "time/TextMarker.h"

#include <algorithm>

namespace qel {

// The small "m" of month of Year is how the title has always read.
const std::array<TGroupingDesc, 12> kGroupings = {{
    {GroupingDayOfWeek, QEL_TRANSLATE_NOOP("Groupings", "By day of week"),
     QEL_TRANSLATE_NOOP("Groupings", " by Day of Week"), "day-of-week", "CmStatDayOfWeek",
     QEL_TRANSLATE_NOOP("Groupings", "&Day of Week"), false, false, false, TMeasureScope::All,
     &MakeDayOfWeekBuckets},
    {GroupingHourOfDay, QEL_TRANSLATE_NOOP("Groupings", "By hour of day"),
     QEL_TRANSLATE_NOOP("Groupings", " by Hour of Day"), "hour-of-day", "CmStatHourOfDay",
     QEL_TRANSLATE_NOOP("Groupings", "&Hour of Day"), false, false, false, TMeasureScope::All,
     &MakeHourOfDayBuckets},
    {GroupingMonthOfYear, QEL_TRANSLATE_NOOP("Groupings", "By month of year"),
     QEL_TRANSLATE_NOOP("Groupings", " by month of Year"), "month-of-year", "CmStatMonthOfYear",
     QEL_TRANSLATE_NOOP("Groupings", "Month of &Year"), false, false, false, TMeasureScope::All,
     &MakeMonthOfYearBuckets},
    {GroupingDayIncrement, QEL_TRANSLATE_NOOP("Groupings", "By day increment"),
     QEL_TRANSLATE_NOOP("Groupings", " by Day Increment"), "day", "CmStatDayInc",
     QEL_TRANSLATE_NOOP("Groupings", "Day &Increment"), true, false, false, TMeasureScope::All,
     &MakeDayIncrementBuckets, 7, QEL_TRANSLATE_NOOP("Groupings", "7-day average")},
    {GroupingWeekIncrement, QEL_TRANSLATE_NOOP("Groupings", "By week increment"),
     QEL_TRANSLATE_NOOP("Groupings", " by Week Increment"), "week", "CmStatWeekInc",
     QEL_TRANSLATE_NOOP("Groupings", "&Week Increment"), true, false, false, TMeasureScope::All,
     &MakeWeekIncrementBuckets, 4, QEL_TRANSLATE_NOOP("Groupings", "4-week average")},
    {GroupingMonthIncrement, QEL_TRANSLATE_NOOP("Groupings", "By month increment"),
     QEL_TRANSLATE_NOOP("Groupings", " by Month Increment"), "month", "CmStatMonthInc",
     QEL_TRANSLATE_NOOP("Groupings", "Mo&nth Increment"), true, false, false, TMeasureScope::All,
     &MakeMonthIncrementBuckets, 3, QEL_TRANSLATE_NOOP("Groupings", "3-month average")},
    {GroupingDayOfWeekAndHour, QEL_TRANSLATE_NOOP("Groupings", "By day of week and hour"),
     QEL_TRANSLATE_NOOP("Groupings", " by Day of Week and Hour"), "weekday-hour",
     "CmStatDayOfWeekAndHour", QEL_TRANSLATE_NOOP("Groupings", "Day of Week and Hou&r"), false,
     true, false, TMeasureScope::Listed, &MakeDayOfWeekAndHourBuckets},
    // A day's value is the Day Increment chart's: the same buckets.
    {GroupingCalendar, QEL_TRANSLATE_NOOP("Groupings", "By calendar day"),
     QEL_TRANSLATE_NOOP("Groupings", " by Calendar Day"), "calendar", "CmStatCalendar",
     QEL_TRANSLATE_NOOP("Groupings", "Ca&lendar"), true, false, true, TMeasureScope::Listed,
     &MakeDayIncrementBuckets},
    {GroupingProject,
     QEL_TRANSLATE_NOOP("Groupings", "By project"),
     QEL_TRANSLATE_NOOP("Groupings", " by Project"),
     "project",
     "CmStatProject",
     QEL_TRANSLATE_NOOP("Groupings", "&Project"),
     false,
     false,
     false,
     TMeasureScope::All,
     nullptr,
     0,
     {},
     TLabelKey::Project},
    {GroupingLanguage,
     QEL_TRANSLATE_NOOP("Groupings", "By language"),
     QEL_TRANSLATE_NOOP("Groupings", " by Language"),
     "language",
     "CmStatLanguage",
     QEL_TRANSLATE_NOOP("Groupings", "Lang&uage"),
     false,
     false,
     false,
     TMeasureScope::All,
     nullptr,
     0,
     {},
     TLabelKey::Language},
    {GroupingEditor,
     QEL_TRANSLATE_NOOP("Groupings", "By editor"),
     QEL_TRANSLATE_NOOP("Groupings", " by Editor"),
     "editor",
     "CmStatEditor",
     QEL_TRANSLATE_NOOP("Groupings", "Edit&or"),
     false,
     false,
     false,
     TMeasureScope::All,
     nullptr,
     0,
     {},
     TLabelKey::Editor},
    {GroupingMachine,
     QEL_TRANSLATE_NOOP("Groupings", "By machine"),
     QEL_TRANSLATE_NOOP("Groupings", " by Machine"),
     "machine",
     "CmStatMachine",
     QEL_TRANSLATE_NOOP("Groupings", "&Machine"),
     false,
     false,
     false,
     TMeasureScope::All,
     nullptr,
     0,
     {},
     TLabelKey::Machine},
}};

// Searches the rows in order and returns a pointer into the constant table, or null for a code no
// row has. The table keeps the row, so the caller must not free it, and has to test for null
// before use.
const TGroupingDesc* FindGrouping(TGrouping code) {
    const auto* row = std::find_if(kGroupings.begin(), kGroupings.end(),
                                   [code](const TGroupingDesc& g) { return g.Code == code; });
    return row == kGroupings.end() ? nullptr : row;
}

// The name must match CliName in full, case included: "day" finds the day increment row, "Day"
// finds none.
const TGroupingDesc* FindGroupingByCliName(std::string_view name) {
    const auto* row = std::find_if(kGroupings.begin(), kGroupings.end(),
                                   [name](const TGroupingDesc& g) { return g.CliName == name; });
    return row == kGroupings.end() ? nullptr : row;
}

bool GroupingTakes(TGrouping grouping, TMeasure measure) {
    const TGroupingDesc* row = FindGrouping(grouping);
    // An unknown grouping or measure is refused here, so the scope test below deals with known
    // codes only.
    if (row == nullptr || FindMeasure(measure) == nullptr)
        return false;
    // A row with the scope All takes a known measure without asking further. The weekday-hour grid
    // and the calendar have Listed, so for them IsListedMeasure decides.
    return row->Takes == TMeasureScope::All || IsListedMeasure(measure);
}

// Has a value for the project, language, editor and machine rows. None covers both an unknown code
// and a grouping without labels, so it can't tell whether a grouping exists.
std::optional<TLabelKey> GroupingLabelKey(TGrouping grouping) {
    const TGroupingDesc* row = FindGrouping(grouping);
    return row == nullptr ? std::nullopt : row->LabelKey;
}

// The caller owns the buckets and has to allow for null, the answer to an unknown grouping. The
// label table matters to label groupings only; the others are made from the period alone.
std::unique_ptr<TChartBuckets> MakeChartBuckets(TGrouping grouping, DateTime begin, DateTime end,
                                                const TLabelTable* labels) {
    const TGroupingDesc* row = FindGrouping(grouping);
    if (row == nullptr)
        return nullptr;
    // Tested before MakeBuckets is called, because the label rows hold a null function there. For
    // "project" the key TLabelKey::Project goes to MakeLabelBuckets; for "day" the call below runs
    // MakeDayIncrementBuckets.
    if (row->LabelKey)
        return MakeLabelBuckets(*row->LabelKey, begin, end, labels);
    return row->MakeBuckets(begin, end);
}

} // namespace qel
