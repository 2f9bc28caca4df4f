// The insight panel's goal block: the goal, how many days (weeks) of the period met it, and
// the goal's streaks ("Goal: 2:00 of active time a day", "Met on 12 of 20 days (60 %)", "Goal
// streak: 3 days (longest 9)"), in the core's texts so that the report tool prints the same.
// Hidden while there is no goal.
#pragma once

#include "report/GoalProgress.h"

#include <QWidget>
#include <optional>

class QLabel;

namespace qel {

class TLocaleFormat;

class TGoalLines : public QWidget {
public:
    TGoalLines(const TLocaleFormat& locale, QWidget* parent);

    void Show(const std::optional<TGoalProgress>& progress);
    // The three lines, empty without a goal.
    QStringList Lines() const;

private:
    const TLocaleFormat& m_locale;
    QLabel* m_goal = nullptr;
    QLabel* m_met = nullptr;
    QLabel* m_streak = nullptr;
};

} // namespace qel
