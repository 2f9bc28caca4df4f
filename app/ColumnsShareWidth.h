// Lets a table's columns share the width of its view when the view is wider than they need:
// each column gets its needed width and an equal share of the rest. A column resized by hand
// keeps its new width as what it needs.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <vector>

class QAbstractItemView;
class QHeaderView;

namespace qel {

// The columns' widths for the available width: as needed when that does not fit, else the
// needed widths with the rest shared out evenly (the first columns get the odd pixels).
std::vector<int> ShareWidth(const std::vector<int>& needed, int available);

class TColumnsShareWidth final : public QObject {
    Q_OBJECT
public:
    // Watches the view and its column header, the view becoming its parent; every column
    // starts out needing neededWidth.
    TColumnsShareWidth(QAbstractItemView& view, QHeaderView& header, int neededWidth);

    // Lays the columns out for the view's present width.
    void Apply();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnSectionResized(int column, int oldWidth, int newWidth);

    QPointer<QWidget> m_viewport;
    QHeaderView& m_header;
    std::vector<int> m_needed;
    std::vector<int> m_shown; // the widths last set, to tell a hand resize from ours
    bool m_applying = false;
};

} // namespace qel
