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

class TChartGoalMarks {
public:
    // The marks of points whose buckets begin on their LabelDate, from the goal's totals, today
    // (00:00) deciding which are over; legend: the text format's line ("Goal: 2:00 a day").
    TChartGoalMarks(const TGoalAccumulator& totals, const std::vector<TChartPoint>& points,
                    DateTime today, std::string legend);

    const TGoal& Goal() const { return m_goal; }
    const std::string& Legend() const { return m_legend; }
    // Whether point i's total reached the goal's amount; false past the points.
    bool Met(std::size_t i) const { return i < m_marks.size() && m_marks[i] == TGoalMark::Met; }
    const std::vector<TGoalMark>& Marks() const { return m_marks; }

private:
    TGoal m_goal;
    std::string m_legend;
    std::vector<TGoalMark> m_marks;
};

} // namespace qel
