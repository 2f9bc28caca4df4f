// Lets the window's menu shortcuts come before the focused control: without it a date picker
// takes Ctrl+C as "copy my text", while the menu promises that Ctrl+C copies the chart.
#pragma once

#include <QObject>

class QWidget;

namespace qel {

class TMenuShortcutsFirst final : public QObject {
    Q_OBJECT
public:
    // Watches the application's key events for the window's controls; a child of the window.
    explicit TMenuShortcutsFirst(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsMenuShortcut(const QKeyCombination& key) const;

    QWidget& m_window;
};

} // namespace qel
