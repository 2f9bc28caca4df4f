// The goal block's labels, filled from the core's goal texts in the window's language.
#include "app/GoalLines.h"

#include "platform/CoreCatalog.h"
#include "report/GoalTexts.h"

#include <QLabel>
#include <QVBoxLayout>

namespace qel {

TGoalLines::TGoalLines(const TLocaleFormat& locale, QWidget* parent)
    : QWidget(parent), m_locale(locale) {
    setObjectName(QStringLiteral("GoalLines"));
    auto* lines = new QVBoxLayout(this);
    lines->setContentsMargins(0, 6, 0, 0);
    lines->setSpacing(1);
    // The loop runs over the members' addresses, so that it can store each new label; their order
    // here is the order on screen.
    for (QLabel** label : {&m_goal, &m_met, &m_streak}) {
        *label = new QLabel(this);
        (*label)->setTextFormat(Qt::PlainText);
        (*label)->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        (*label)->setWordWrap(true);
        lines->addWidget(*label);
    }
    // Stays hidden until Show is given a progress.
    setVisible(false);
}

void TGoalLines::Show(const std::optional<TGoalProgress>& progress) {
    setVisible(progress.has_value());
    // Hiding alone would not do: Lines goes by the goal label's text, not by visibility, and would
    // go on returning the old goal.
    if (!progress) {
        for (QLabel* label : {m_goal, m_met, m_streak})
            label->clear();
        return;
    }
    const TApplicationCatalog catalog;
    m_goal->setText(QString::fromStdString(GoalText(progress->Goal, m_locale, &catalog)));
    m_met->setText(QString::fromStdString(GoalMetText(*progress, m_locale, &catalog)));
    m_streak->setText(QString::fromStdString(GoalStreakText(*progress, m_locale, &catalog)));
    // The spoken name is set anew with each text, or a screen reader would keep reading the
    // earlier one.
    for (QLabel* label : {m_goal, m_met, m_streak})
        label->setAccessibleName(label->text());
}

QStringList TGoalLines::Lines() const {
    if (m_goal->text().isEmpty())
        return {};
    return {m_goal->text(), m_met->text(), m_streak->text()};
}

} // namespace qel
