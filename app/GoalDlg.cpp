// The Set Goal dialog: the amount's fields follow the measure's unit, OK waits for a goal above
// zero.
#include "app/GoalDlg.h"

#include "measures/Measures.h"
#include "platform/Translations.h"
#include "ui_GoalDlg.h"

#include <QPushButton>
#include <algorithm>
#include <climits>

namespace qel {

namespace {

constexpr std::int64_t kSecondsPerHour = 3600;
constexpr std::int64_t kSecondsPerMinute = 60;

// The dialog's default: two hours of active time a day, the goal most users start with.
constexpr TGoal kOfferedGoal{MeasureActiveTime, 2 * kSecondsPerHour, TGoalSpan::Day};

} // namespace

// The signals are connected before the fields are filled, so FollowMeasure and FollowFields
// already run while Show sets values.
TGoalDialog::TGoalDialog(const std::optional<TGoal>& goal, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TGoalDialog>()) {
    ui->setupUi(this);
    // Each entry carries its measure's code as item data; ChosenMeasure and Show go by that code,
    // not by the entry's place or its translated text.
    for (const TMeasureDesc& row : kListedMeasures)
        ui->Measure->addItem(TranslateCore("Measures", row.ListText), static_cast<int>(row.Code));
    connect(ui->Measure, &QComboBox::currentIndexChanged, this, &TGoalDialog::FollowMeasure);
    connect(ui->NoGoal, &QCheckBox::toggled, this, &TGoalDialog::FollowFields);
    for (QSpinBox* field : {ui->Hours, ui->Minutes, ui->Count})
        connect(field, &QSpinBox::valueChanged, this, &TGoalDialog::FollowFields);
    connect(ui->Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    Show(goal.value_or(kOfferedGoal));
    ui->NoGoal->setChecked(!goal);
    // Setting a check box to the state it already has emits no toggled, so the fields are brought
    // into line here in any case.
    FollowFields();
}

TGoalDialog::~TGoalDialog() = default;

void TGoalDialog::Show(const TGoal& goal) {
    // findData gives -1 for a measure that is not listed; the first entry is then chosen.
    const int index = ui->Measure->findData(static_cast<int>(goal.Measure));
    ui->Measure->setCurrentIndex(std::max(index, 0));
    // Called directly because choosing the entry that is already current emits no signal.
    FollowMeasure();
    if (GoalUnitOf(ChosenMeasure()) == TGoalUnit::Seconds) {
        // Seconds short of a full minute are dropped: 9059 becomes 150 minutes, shown as 2 hours
        // and 30 minutes.
        const std::int64_t minutes = goal.Amount / kSecondsPerMinute;
        ui->Hours->setValue(
            static_cast<int>(std::min<std::int64_t>(minutes / 60, ui->Hours->maximum())));
        ui->Minutes->setValue(static_cast<int>(minutes % 60));
    } else {
        // Capped before the cast, as a larger amount would not fit the field's int.
        ui->Count->setValue(static_cast<int>(std::min<std::int64_t>(goal.Amount, INT_MAX)));
    }
    ui->Span->setCurrentIndex(goal.Span == TGoalSpan::Week ? 1 : 0);
}

TMeasure TGoalDialog::ChosenMeasure() const {
    return static_cast<TMeasure>(ui->Measure->currentData().toInt());
}

void TGoalDialog::FollowMeasure() {
    const bool time = GoalUnitOf(ChosenMeasure()) == TGoalUnit::Seconds;
    ui->Hours->setVisible(time);
    ui->Minutes->setVisible(time);
    ui->Count->setVisible(!time);
    ui->AmountLabel->setBuddy(time ? ui->Hours : ui->Count);
    // The unit decides which fields Goal reads, so OK has to be judged again.
    FollowFields();
}

void TGoalDialog::FollowFields() {
    const bool none = ui->NoGoal->isChecked();
    for (QWidget* field :
         std::initializer_list<QWidget*>{ui->MeasureLabel, ui->Measure, ui->AmountLabel, ui->Hours,
                                         ui->Minutes, ui->Count, ui->SpanLabel, ui->Span})
        field->setEnabled(!none);
    // Goal is empty both for "No goal" and for a zero amount; only the first may be accepted, so
    // the check box is tested by itself.
    ui->Buttons->button(QDialogButtonBox::Ok)->setEnabled(none || Goal().has_value());
}

std::optional<TGoal> TGoalDialog::Goal() const {
    if (ui->NoGoal->isChecked())
        return std::nullopt;
    TGoal goal{ChosenMeasure(), 0,
               ui->Span->currentIndex() == 1 ? TGoalSpan::Week : TGoalSpan::Day};
    // The constants are 64-bit, so the products are too: 2 hours and 30 minutes give 7200 + 1800 =
    // 9000 seconds.
    if (GoalUnitOf(goal.Measure) == TGoalUnit::Seconds)
        goal.Amount =
            ui->Hours->value() * kSecondsPerHour + ui->Minutes->value() * kSecondsPerMinute;
    else
        goal.Amount = ui->Count->value();
    if (goal.Amount <= 0)
        return std::nullopt;
    return goal;
}

} // namespace qel
