// What the accessible children of a custom-painted widget share (the session table's cells
// and headers, the chart's points and the heat map's headers): a leaf that belongs to the
// widget, and the children made when a client asks for them, kept in Qt's registry.
#pragma once

#include <QAccessible>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <map>
#include <optional>

namespace qel {

// A child without children of its own; it outlives its widget harmlessly (Owner() is null).
template <typename Widget>
class TAccessibleLeaf : public QAccessibleInterface {
public:
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return m_owner != nullptr && m_owner->window() != nullptr
                   ? m_owner->window()->windowHandle()
                   : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(m_owner.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

protected:
    explicit TAccessibleLeaf(Widget* owner) : m_owner(owner) {}

    Widget* Owner() const { return m_owner.data(); }

private:
    QPointer<Widget> m_owner;
};

// Children by key, each made on the first request and registered with Qt, which hands it to
// clients by its id; they are deleted when forgotten, so that a client never reaches a child
// of what is no longer shown.
template <typename Key>
class TAccessibleChildren {
public:
    TAccessibleChildren() = default;
    ~TAccessibleChildren() { Forget(); }
    TAccessibleChildren(const TAccessibleChildren&) = delete;
    TAccessibleChildren& operator=(const TAccessibleChildren&) = delete;

    // The child of key, made by make() (a new interface, which the registry then owns) when
    // there is none yet.
    template <typename Make>
    QAccessibleInterface* Get(const Key& key, Make&& make) {
        const auto found = m_ids.find(key);
        if (found != m_ids.end())
            return QAccessible::accessibleInterface(found->second);
        QAccessibleInterface* const child = make();
        m_ids.emplace(key, QAccessible::registerAccessibleInterface(child));
        return child;
    }

    // The key of a child made here; none for another interface.
    std::optional<Key> KeyOf(const QAccessibleInterface* child) const {
        for (const auto& [key, id] : m_ids)
            if (QAccessible::accessibleInterface(id) == child)
                return key;
        return std::nullopt;
    }

    void Forget() {
        for (const auto& [key, id] : m_ids)
            QAccessible::deleteAccessibleInterface(id);
        m_ids.clear();
    }

private:
    std::map<Key, QAccessible::Id> m_ids;
};

} // namespace qel
