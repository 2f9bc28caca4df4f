// Grouping 6: the hours of the week, Monday 0:00 to Sunday 23:00, as a grid of days by hours.
// A session is cut into hour pieces exactly as the hour-of-day grouping cuts it; the pieces
// move on to the next day's row whenever the clock passes midnight, so each column summed
// over the days is that hour's value by hour of day.
#include "charts/AggregationBuckets.h"
#include "charts/AggregationCalendar.h"
#include "charts/AggregationHourShares.h"
#include "charts/ChartAggregation.h"
#include "time/Weeks.h"

#include <array>
#include <string>
#include <vector>

namespace qel {

namespace {

constexpr std::size_t kDays = 7;
constexpr std::size_t kHours = 24;

class TDayOfWeekAndHourBuckets final : public TPeriodBuckets<TDayOfWeekAndHourBuckets> {
public:
    TDayOfWeekAndHourBuckets(DateTime begin, DateTime end) : TPeriodBuckets(begin, end) {}

    void AddRun(std::span<const TStatSessionDesc> sessions) override {
        ForEachIn(sessions, [this](const TStatSessionDesc& session) {
            const TDayAndTime when = SplitDateTime(session.Begin);
            const std::int64_t secondOfDay = when.MsOfDay / 1000;
            const auto day = static_cast<std::size_t>(WeekdayFromMonday(when.Day));
            SpreadOverHours(m_cells,
                            day * kHours + static_cast<std::size_t>(secondOfDay / kSecondsPerHour),
                            secondOfDay % kSecondsPerHour, session);
        });
    }

    void Fill(TChartSeries& series, TMeasure measure, const TLocaleFormat& locale) const override {
        const TMeasureValue value = MeasureValueOf(measure);
        std::vector<std::string> days;
        days.reserve(kDays);
        for (std::size_t day = 0; day < kDays; ++day)
            days.push_back(locale.ShortDayName(static_cast<int>((day + 1) % kDays) + 1));
        std::vector<std::string> hours;
        hours.reserve(kHours);
        for (unsigned hour = 0; hour < kHours; ++hour)
            hours.push_back(locale.TimeToStr(EncodeTime(hour, 0, 0, 0)));

        series.Clear();
        series.SetGrid(days, hours);
        series.Reserve(m_cells.size());
        for (std::size_t cell = 0; cell < m_cells.size(); ++cell)
            series.Add(value.OfShares(m_cells[cell].Shares),
                       days[cell / kHours] + ' ' + hours[cell % kHours], 0.0);
    }

private:
    std::array<THourShares, kDays * kHours> m_cells{}; // row by row, Monday first
};

} // namespace

std::unique_ptr<TChartBuckets> MakeDayOfWeekAndHourBuckets(DateTime begin, DateTime end) {
    return std::make_unique<TDayOfWeekAndHourBuckets>(begin, end);
}

} // namespace qel
