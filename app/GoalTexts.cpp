// The goal's amount and legend name, translated.
#include "app/GoalTexts.h"

#include "report/InsightTexts.h"
#include "time/LocaleFormat.h"

#include <QCoreApplication>

namespace qel {

QString GoalAmountText(const TGoal& goal, const TLocaleFormat& locale) {
    if (GoalUnitOf(goal.Measure) == TGoalUnit::Count)
        return QString::fromStdString(GroupedCount(goal.Amount, locale.NumberSymbols()));
    // Leftover seconds are dropped: 7500 seconds are 125 minutes, shown as "2:05".
    const std::int64_t minutes = goal.Amount / 60;
    // Hours are grouped like a count and may pass 24; minutes are padded to two digits.
    return QStringLiteral("%1:%2")
        .arg(QString::fromStdString(GroupedCount(minutes / 60, locale.NumberSymbols())))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString GoalLegendText(const TGoal& goal, const TLocaleFormat& locale) {
    // The macro only marks the texts for translation; the lookup happens below, in the same
    // context.
    const char* text = goal.Span == TGoalSpan::Week
                           ? QT_TRANSLATE_NOOP("GoalTexts", "Goal: %1 a week")
                           : QT_TRANSLATE_NOOP("GoalTexts", "Goal: %1 a day");
    return QCoreApplication::translate("GoalTexts", text).arg(GoalAmountText(goal, locale));
}

} // namespace qel
