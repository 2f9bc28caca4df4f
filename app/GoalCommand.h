// Statistics → Set Goal…: the goal the window shows, read from the user's settings when the
// window is made, chosen in the Set Goal dialog and kept in the settings again. A problem with
// the settings is a message for the status field, never a failure.
#pragma once

#include "app/GoalSettings.h"
#include "report/Goal.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QAction;
class QMenu;
class QWidget;

namespace qel {

class TGoalCommand : public QObject {
    Q_OBJECT

public:
    // Adds a separator and the item to the end of menu, owned by window, and reads the goal.
    TGoalCommand(QWidget& window, QMenu& menu, QString settingsPath);

    const std::optional<TGoal>& Goal() const { return m_goal; }
    // What went wrong with the settings, for the status field; empty when nothing did.
    const QString& Problem() const { return m_problem; }
    QAction& Item() const { return *m_item; }

    // Opens the dialog; a goal chosen with OK is shown and kept.
    void Choose();

signals:
    // The goal or the problem changed.
    void Changed();

private:
    QWidget& m_window;
    TGoalSettings m_settings;
    QAction* m_item = nullptr;
    std::optional<TGoal> m_goal;
    QString m_problem;
};

} // namespace qel
