// The Set Goal dialog: the measure, the amount (hours and minutes for a time measure, a whole
// number for the others), per day or per week, or no goal. Modal; the caller reads the goal.
#pragma once

#include "report/Goal.h"

#include <QDialog>
#include <memory>
#include <optional>

namespace Ui {
class TGoalDialog;
}

namespace qel {

class TGoalDialog : public QDialog {
    Q_OBJECT

public:
    // Shows the goal given, or "No goal" checked with a day of active time offered.
    explicit TGoalDialog(const std::optional<TGoal>& goal, QWidget* parent = nullptr);
    ~TGoalDialog() override;

    // The goal as the fields say; none when "No goal" is checked.
    std::optional<TGoal> Goal() const;

private:
    void Show(const TGoal& goal);
    TMeasure ChosenMeasure() const;
    // The amount's fields follow the measure's unit; OK needs a goal above zero.
    void FollowMeasure();
    void FollowFields();

    std::unique_ptr<Ui::TGoalDialog> ui;
};

} // namespace qel
