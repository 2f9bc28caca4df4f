#include "app/MenuShortcutsFirst.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>

namespace qel {

TMenuShortcutsFirst::TMenuShortcutsFirst(QWidget& window) : QObject(&window), m_window(window) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool TMenuShortcutsFirst::eventFilter(QObject* watched, QEvent* event) {
    // A control that accepts the shortcut-override event keeps the key for itself; one that
    // never sees it leaves the key to the shortcut.
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || !m_window.isAncestorOf(widget))
        return false;
    if (!IsMenuShortcut(static_cast<QKeyEvent*>(event)->keyCombination()))
        return false;
    event->ignore();
    return true;
}

bool TMenuShortcutsFirst::IsMenuShortcut(const QKeyCombination& key) const {
    const QKeySequence pressed(key);
    const QList<QAction*> actions = m_window.findChildren<QAction*>();
    return std::any_of(actions.begin(), actions.end(), [&pressed](const QAction* action) {
        return action->isEnabled() && action->shortcuts().contains(pressed);
    });
}

} // namespace qel
