// The goal's menu item, its dialog and its settings.
#include "app/GoalCommand.h"

#include "app/GoalDlg.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QWidget>
#include <utility>

namespace qel {

TGoalCommand::TGoalCommand(QWidget& window, QMenu& menu, QString settingsPath)
    : QObject(&window), m_window(window), m_settings(std::move(settingsPath)) {
    menu.addSeparator()->setObjectName(QStringLiteral("N3"));
    m_item = new QAction(QCoreApplication::translate("MainWindow", "Set &Goal\u2026"), &window);
    m_item->setObjectName(QStringLiteral("CmSetGoal"));
    m_item->setStatusTip(
        QCoreApplication::translate("MainWindow", "Sets an amount to reach a day or a week"));
    menu.addAction(m_item);
    connect(m_item, &QAction::triggered, this, &TGoalCommand::Choose);
    // Nobody can be connected to Changed yet, so the goal and problem read here are announced by
    // no signal; the window has to ask for them.
    TGoalSettingsRead read = m_settings.Read();
    m_goal = read.Goal;
    m_problem = std::move(read.Problem);
}

void TGoalCommand::Choose() {
    TGoalDialog dialog(m_goal, &m_window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_goal = dialog.Goal();
    // The new goal holds for this run even when writing fails; the failure shows only in
    // m_problem. Both are set before Changed goes out, so its receivers see them together.
    m_problem = m_settings.Write(m_goal);
    emit Changed();
}

} // namespace qel
