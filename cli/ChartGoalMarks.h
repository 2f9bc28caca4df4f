// A goal's marks on the report tool's chart: whether each point (or calendar day) met the goal,
// its text legend, and what the image module draws.
#pragma once

#include "report/GoalProgress.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qel {

struct TChartPoint;

// A point's standing for a drawing: open while its day (week) is not over and not met. The
// numbers are the image interface's (ImageModuleAbi.h, goal_marks).
enum class TChartGoalMark : std::uint8_t { Open = 0, Met = 1, Missed = 2 };

class TChartGoalMarks {
public:
    // The marks of points whose buckets begin on their LabelDate, from the goal's totals, today
    // (00:00) deciding which are over; legend: the text format's line ("Goal: 2:00 a day").
    TChartGoalMarks(const TGoalAccumulator& totals, const std::vector<TChartPoint>& points,
                    DateTime today, std::string legend);

    const TGoal& Goal() const { return m_goal; }
    const std::string& Legend() const { return m_legend; }
    // Whether point i's total reached the goal's amount; false past the points.
    bool Met(std::size_t i) const {
        return i < m_marks.size() && m_marks[i] == TChartGoalMark::Met;
    }
    const std::vector<TChartGoalMark>& Marks() const { return m_marks; }

private:
    TGoal m_goal;
    std::string m_legend;
    std::vector<TChartGoalMark> m_marks;
};

} // namespace qel
