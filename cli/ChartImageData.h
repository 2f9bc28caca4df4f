// A filled chart as the image module takes it: the plan, the points of each active series, the
// number signs, the size and the output file, held here while the module's plain view of them
// is in use.
#pragma once

#include "charts/ChartPlan.h"
#include "chartview/ImageModuleAbi.h"
#include "cli/ChartGoalMarks.h"
#include "cli/ChartPoints.h"
#include "time/LocaleFormat.h"

#include <array>
#include <string>
#include <vector>

namespace qel {

class TChartImageData {
public:
    // series holds the points of each slot the plan makes active.
    TChartImageData(const TChartPlan& plan, const std::array<TChartPoints, kSeriesSlots>& series,
                    const TNumberSymbols& symbols, int width, int height,
                    const std::string& outputPath);
    TChartImageData(const TChartImageData&) = delete;
    TChartImageData& operator=(const TChartImageData&) = delete;

    // Points into this object and into the plan, the series and the output path it was made
    // from, which must outlive it.
    const qelstat_image_chart& Chart() const { return m_chart; }

    // The calendar's period and the locale's short weekday (Monday first) and month names.
    void SetCalendar(double periodBegin, double periodEnd, std::vector<std::string> dayNames,
                     std::vector<std::string> monthNames);
    // The trend's value per point of the drawn series (the plan names it).
    void SetTrend(std::vector<double> values);
    // The goal: its value on the chart's axis, its legend name and a mark per point.
    void SetGoal(double value, std::string name, const std::vector<TChartGoalMark>& marks);

private:
    struct TSlotData {
        std::vector<qelstat_image_point> Points;
        std::vector<qelstat_image_text> GridRows;
        std::vector<qelstat_image_text> GridColumns;
    };

    std::array<TSlotData, kSeriesSlots> m_slots;
    TNumberSymbols m_symbols;
    std::vector<std::string> m_dayNames;
    std::vector<std::string> m_monthNames;
    std::vector<qelstat_image_text> m_dayTexts;
    std::vector<qelstat_image_text> m_monthTexts;
    std::vector<double> m_trend;
    std::string m_goalName;
    std::vector<unsigned char> m_goalMarks;
    qelstat_image_chart m_chart{};
};

} // namespace qel
