// The session table's view: a grid of rows of one height under a header of resizable columns.
// A QTableView keeps an entry per row in its vertical header, which costs time and memory for
// each of millions of rows at every refresh; rows of one height need nothing per row.
#pragma once

#include <QAbstractItemView>

class QHeaderView;

namespace qel {

class TSessionGrid : public QAbstractItemView {
    Q_OBJECT

public:
    explicit TSessionGrid(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;

    // The column titles and widths, from the model's horizontal header data.
    QHeaderView* horizontalHeader() const { return m_header; }
    // The height of every row, in pixels.
    void SetRowHeight(int height);
    int RowHeight() const { return m_rowHeight; }
    // The first row shown at the top.
    int TopRow() const;
    // The row at a height in the viewport, as QTableView::rowAt gives it; -1 below the last.
    int rowAt(int y) const { return RowAt(y); }

    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex& index) const override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;
    void reset() override;
    // Tell assistive technology about the current cell and the selection.
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    int RowCount() const;
    // The rows that fit in the viewport, a partly shown one included.
    int VisibleRows() const;
    // The row at a height in the viewport, or -1 below the last row.
    int RowAt(int y) const;

    QHeaderView* m_header; // owned as a child widget
    int m_rowHeight = 20;
    bool m_updatingGeometries = false;
};

} // namespace qel
