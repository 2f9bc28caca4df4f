// A filled chart as the image module takes it: the plan, the points of each active series, the
// calendar's period and names, the trend, the number signs, the size and the output file, held
// here while the module's plain view of them is in use.
#pragma once

#include "charts/ChartPlan.h"
#include "charts/FilledChart.h"
#include "chartview/ImageModuleAbi.h"
#include "cli/ChartGoalMarks.h"
#include "time/LocaleFormat.h"

#include <array>
#include <string>
#include <vector>

namespace qel {

class TChartImageData {
public:
    TChartImageData(const TChartPlan& plan, const TFilledChart& filled,
                    const TNumberSymbols& symbols, int width, int height,
                    const std::string& outputPath);
    TChartImageData(const TChartImageData&) = delete;
    TChartImageData& operator=(const TChartImageData&) = delete;

    // Points into this object and into the plan, the filled chart and the output path it was
    // made from, which must outlive it.
    const qelstat_image_chart& Chart() const { return m_chart; }

    // The goal: its value on the chart's axis, its legend name and a mark per point.
    void SetGoal(double value, std::string name, const std::vector<TGoalMark>& marks);

private:
    struct TSlotData {
        std::vector<qelstat_image_point> Points;
        std::vector<qelstat_image_text> GridRows;
        std::vector<qelstat_image_text> GridColumns;
    };

    std::array<TSlotData, kSeriesSlots> m_slots;
    TNumberSymbols m_symbols;
    std::vector<qelstat_image_text> m_dayTexts;
    std::vector<qelstat_image_text> m_monthTexts;
    std::string m_goalName;
    std::vector<unsigned char> m_goalMarks;
    qelstat_image_chart m_chart{};
};

} // namespace qel
