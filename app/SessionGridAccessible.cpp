/*
 * Answers a screen reader's questions about the grid by reading the widget's model, selection
 * model and geometry at the time of each call. The table object hands out small header and cell
 * objects, which hold only their position and look up text, place and state again whenever asked.
 * Children form one numbered sequence, the header row first and then the rows, and the child,
 * index and count methods must agree on it. Screen points, focus and selection lead to the same
 * objects, because all of them go through the two stores behind the header and cell lookups.
 */
#include "app/SessionGridAccessible.h"

#include "app/SessionGrid.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <algorithm>

namespace qel {
namespace {

// The selected cells a client is given at most: a whole selected table of millions of rows
// would stall the window for a list nobody reads.
constexpr int kMaxListedCells = 10000;

// The const_cast is there because Qt's query takes a non-const object. The dynamic_cast yields
// null when the grid's interface is of another class, and the caller then reports no header.
TSessionGridAccessible* TableOf(const TSessionGrid* grid) {
    return dynamic_cast<TSessionGridAccessible*>(
        QAccessible::queryAccessibleInterface(const_cast<TSessionGrid*>(grid)));
}

// A column's header as a child of the table, kept as a column number and checked against the model
// on each use.
class THeaderAccessible : public TAccessibleLeaf<TSessionGrid> {
public:
    THeaderAccessible(TSessionGrid* grid, int column) : TAccessibleLeaf(grid), m_column(column) {}

    bool isValid() const override {
        // Only the upper bound is tested, since Header() makes no object for a negative column. A
        // header object that outlives its column turns invalid here and then gives no text or
        // rectangle.
        return Owner() != nullptr && Owner()->model() != nullptr &&
               m_column < Owner()->model()->columnCount();
    }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !isValid())
            return {};
        return Owner()->model()->headerData(m_column, Qt::Horizontal).toString();
    }
    QRect rect() const override {
        if (!isValid())
            return {};
        const QHeaderView* header = Owner()->horizontalHeader();
        // The section's x is relative to the header's viewport, so it follows horizontal
        // scrolling: in a left-to-right layout a section at 300 with the header scrolled by 120
        // starts at 180.
        const QRect section(header->sectionViewportPosition(m_column), 0,
                            header->sectionSize(m_column), header->height());
        return {header->viewport()->mapToGlobal(section.topLeft()), section.size()};
    }
    QAccessible::Role role() const override { return QAccessible::ColumnHeader; }
    QAccessible::State state() const override { return {}; }

private:
    int m_column;
};

// A body cell, kept as row and column numbers instead of a model index, so the object can outlast
// changes in the model.
class TCellAccessible : public TAccessibleLeaf<TSessionGrid>, public QAccessibleTableCellInterface {
public:
    TCellAccessible(TSessionGrid* grid, int row, int column)
        : TAccessibleLeaf(grid), m_row(row), m_column(column) {}

    bool isValid() const override { return Index().isValid(); }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name)
            return {};
        const QModelIndex index = Index();
        return index.isValid() ? index.data(Qt::DisplayRole).toString() : QString();
    }
    QRect rect() const override {
        const QModelIndex index = Index();
        if (!index.isValid())
            return {};
        // visualRect answers in viewport coordinates while clients expect screen ones. Mapping
        // only shifts the corner, so the size is carried over as it is.
        const QRect cell = Owner()->visualRect(index);
        return {Owner()->viewport()->mapToGlobal(cell.topLeft()), cell.size()};
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State state;
        const QModelIndex index = Index();
        if (!index.isValid())
            return state;
        state.selectable = true;
        state.focusable = true;
        state.selected = isSelected();
        // Being the current cell is not enough: the grid must also hold the keyboard focus.
        state.focused = Owner()->hasFocus() && Owner()->currentIndex() == index;
        const QRect cell = Owner()->visualRect(index);
        // A cell scrolled out of view stays valid and keeps its text, it is only marked invisible.
        // One that shows in part still intersects the viewport and counts as visible.
        state.invisible = !cell.intersects(Owner()->viewport()->rect());
        state.offscreen = state.invisible;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast matters because the class has two bases: the caller reads the void pointer as
        // the cell interface, which lies at a different address from the object's first base.
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override {
        const QModelIndex index = Index();
        return index.isValid() && Owner()->selectionModel() != nullptr &&
               Owner()->selectionModel()->isSelected(index);
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        if (auto* table = TableOf(Owner()))
            return {table->Header(m_column)};
        return {};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_column; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    // indexOfChild compares this with itself to turn away cells that belong to another table.
    QAccessibleInterface* table() const override { return parent(); }

private:
    // Looks the position up afresh on each call, as a plain QModelIndex must not be kept across
    // model changes. An invalid result makes the cell invalid and its text and rectangle empty.
    QModelIndex Index() const {
        const TSessionGrid* grid = Owner();
        if (grid == nullptr || grid->model() == nullptr)
            return {};
        return grid->model()->index(m_row, m_column, grid->rootIndex());
    }

    int m_row;
    int m_column;
};

} // namespace

TSessionGridAccessible::TSessionGridAccessible(TSessionGrid* grid)
    : QAccessibleWidget(grid, QAccessible::Table) {}

TSessionGridAccessible::~TSessionGridAccessible() = default;

// Qt offers objects of all kinds to an installed factory; null tells it to try the next one.
QAccessibleInterface* TSessionGridAccessible::Factory(const QString&, QObject* object) {
    if (auto* grid = qobject_cast<TSessionGrid*>(object))
        return new TSessionGridAccessible(grid); // owned by Qt's accessibility cache
    return nullptr;
}

TSessionGrid* TSessionGridAccessible::Grid() const {
    return static_cast<TSessionGrid*>(widget());
}

QString TSessionGridAccessible::text(QAccessible::Text t) const {
    // A screen reader announces a table by its name; Qt's views take it from a label, which
    // the session table has none of.
    if (t == QAccessible::Name && Grid()->accessibleName().isEmpty())
        return QCoreApplication::translate("TSessionGridAccessible", "Sessions");
    return QAccessibleWidget::text(t);
}

// Zero without a model, which makes the bounds checks in Header, cellAt and child refuse
// everything.
int TSessionGridAccessible::columnCount() const {
    const auto* model = Grid()->model();
    return model != nullptr ? model->columnCount(Grid()->rootIndex()) : 0;
}

int TSessionGridAccessible::rowCount() const {
    const auto* model = Grid()->model();
    return model != nullptr ? model->rowCount(Grid()->rootIndex()) : 0;
}

int TSessionGridAccessible::ChildIndex(int row, int column) const {
    // With 5 columns, row 2 column 3 gives (2 + 1) * 5 + 3 = 18, and child(18) goes back by 18 / 5
    // - 1 = 2 and 18 % 5 = 3. The arithmetic is 64-bit so that a huge table is held at INT_MAX
    // instead of overflowing.
    const long long index = (static_cast<long long>(row) + 1) * columnCount() + column;
    return static_cast<int>(std::min<long long>(index, INT_MAX));
}

int TSessionGridAccessible::childCount() const {
    // The added 1 is the header row: 3 rows of 5 columns have 20 children, numbered 0 to 19.
    const long long count = (static_cast<long long>(rowCount()) + 1) * columnCount();
    return static_cast<int>(std::min<long long>(count, INT_MAX));
}

QAccessibleInterface* TSessionGridAccessible::Header(int column) const {
    // Checked before the store is asked, so no object is made for a column that does not exist.
    // childAt relies on the null for a point beyond the last section, where Qt reports column -1.
    if (column < 0 || column >= columnCount())
        return nullptr;
    return m_headers.Get(column, [this, column] { return new THeaderAccessible(Grid(), column); });
}

QAccessibleInterface* TSessionGridAccessible::cellAt(int row, int column) const {
    const int columns = columnCount();
    if (row < 0 || column < 0 || row >= rowCount() || column >= columns)
        return nullptr;
    // The store's key leaves out the header row, unlike ChildIndex: row 2 column 3 of 5 is 13 here
    // and 18 there.
    const long long key = static_cast<long long>(row) * columns + column;
    return m_cells.Get(key,
                       [this, row, column] { return new TCellAccessible(Grid(), row, column); });
}

QAccessibleInterface* TSessionGridAccessible::child(int index) const {
    const int columns = columnCount();
    // Without columns the division below would be by zero. An index past the end needs no test
    // here, because cellAt refuses its row.
    if (index < 0 || columns == 0)
        return nullptr;
    if (index < columns)
        return Header(index);
    return cellAt(index / columns - 1, index % columns);
}

int TSessionGridAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (child == nullptr)
        return -1;
    // Headers go first because they have no cell interface and would be refused below. Their key
    // is the column, which is also the child index since the header row leads.
    if (child->role() == QAccessible::ColumnHeader)
        return m_headers.KeyOf(child).value_or(-1);
    auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
    if (cell == nullptr || cell->table() != this)
        return -1;
    return ChildIndex(cell->rowIndex(), cell->columnIndex());
}

QAccessibleInterface* TSessionGridAccessible::childAt(int x, int y) const {
    const QPoint global(x, y);
    const QHeaderView* header = Grid()->horizontalHeader();
    const QPoint inHeader = header->viewport()->mapFromGlobal(global);
    // The header has a viewport of its own, so the point is mapped separately for each and the
    // header is tried first.
    if (header->viewport()->rect().contains(inHeader))
        return Header(header->logicalIndexAt(inHeader.x()));
    const QModelIndex index = Grid()->indexAt(Grid()->viewport()->mapFromGlobal(global));
    return index.isValid() ? cellAt(index.row(), index.column()) : nullptr;
}

// Gives the current cell whether or not the grid has the keyboard focus; the cell's own state
// tells the two apart.
QAccessibleInterface* TSessionGridAccessible::focusChild() const {
    const QModelIndex current = Grid()->currentIndex();
    return current.isValid() ? cellAt(current.row(), current.column()) : nullptr;
}

void* TSessionGridAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString TSessionGridAccessible::columnDescription(int column) const {
    const auto* model = Grid()->model();
    return model != nullptr ? model->headerData(column, Qt::Horizontal).toString() : QString();
}

int TSessionGridAccessible::selectedCellCount() const {
    const auto* selection = Grid()->selectionModel();
    if (selection == nullptr)
        return 0;
    long long count = 0;
    // Adds up the areas of the ranges without visiting cells, so the cost depends on the number of
    // ranges. The count is not cut at kMaxListedCells: a million selected rows of 5 columns count
    // as 5000000, while selectedCells lists 10000.
    for (const QItemSelectionRange& range : selection->selection())
        count += static_cast<long long>(range.height()) * range.width();
    return static_cast<int>(std::min<long long>(count, INT_MAX));
}

QList<QAccessibleInterface*> TSessionGridAccessible::selectedCells() const {
    QList<QAccessibleInterface*> cells;
    const auto* selection = Grid()->selectionModel();
    if (selection == nullptr)
        return cells;
    for (const QItemSelectionRange& range : selection->selection())
        for (int row = range.top(); row <= range.bottom(); ++row)
            for (int column = range.left(); column <= range.right(); ++column) {
                // Tested before each cell is made, and the return leaves all three loops at once.
                if (cells.size() >= kMaxListedCells)
                    return cells;
                cells.append(cellAt(row, column));
            }
    return cells;
}

int TSessionGridAccessible::selectedRowCount() const {
    const auto* selection = Grid()->selectionModel();
    if (selection == nullptr)
        return 0;
    long long count = 0;
    // Only a range as wide as the table adds rows; one over 3 of 5 columns adds none. selectedRows
    // applies the same test.
    for (const QItemSelectionRange& range : selection->selection())
        if (range.width() == columnCount())
            count += range.height();
    return static_cast<int>(std::min<long long>(count, INT_MAX));
}

QList<int> TSessionGridAccessible::selectedRows() const {
    QList<int> rows;
    const auto* selection = Grid()->selectionModel();
    if (selection == nullptr)
        return rows;
    for (const QItemSelectionRange& range : selection->selection())
        if (range.width() == columnCount())
            for (int row = range.top(); row <= range.bottom() && rows.size() < kMaxListedCells;
                 ++row)
                rows.append(row);
    // Ranges come in the selection's order, not by row: 7, 8, 2, 3 becomes 2, 3, 7, 8.
    std::sort(rows.begin(), rows.end());
    return rows;
}

bool TSessionGridAccessible::isRowSelected(int row) const {
    const auto* selection = Grid()->selectionModel();
    return selection != nullptr && selection->isRowSelected(row, Grid()->rootIndex());
}

bool TSessionGridAccessible::selectRow(int row) {
    auto* selection = Grid()->selectionModel();
    if (selection == nullptr || row < 0 || row >= rowCount())
        return false;
    const QModelIndex index = Grid()->model()->index(row, 0, Grid()->rootIndex());
    // Select adds to what is already selected, and Rows widens the index in column 0 to the whole
    // row.
    selection->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    return true;
}

// True means that the row exists and the request was passed on, even if the row was not selected
// before.
bool TSessionGridAccessible::unselectRow(int row) {
    auto* selection = Grid()->selectionModel();
    if (selection == nullptr || row < 0 || row >= rowCount())
        return false;
    const QModelIndex index = Grid()->model()->index(row, 0, Grid()->rootIndex());
    selection->select(index, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    return true;
}

} // namespace qel
