// The session table for assistive technology, as Qt gives a QTableView: a table named
// "Sessions" (unless the widget is given an accessible name) of the model's rows (the summary
// rows included) and columns, with column headers named by the model's header texts, a cell
// per row and column named by its text, the selection and the current cell. Cells are made
// when asked for, so a table of millions of rows costs nothing until a client walks it.
#pragma once

#include "chartview/AccessibleChildren.h"

#include <QAccessibleWidget>

namespace qel {

class TSessionGrid;

class TSessionGridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TSessionGridAccessible(TSessionGrid* grid);
    ~TSessionGridAccessible() override;
    TSessionGridAccessible(const TSessionGridAccessible&) = delete;
    TSessionGridAccessible& operator=(const TSessionGridAccessible&) = delete;

    // The accessible interface for TSessionGrid widgets, for QAccessible::installFactory.
    static QAccessibleInterface* Factory(const QString& className, QObject* object);

    // The child index of a cell: the header row first, then the rows, column by column.
    int ChildIndex(int row, int column) const;

    QString text(QAccessible::Text t) const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QString columnDescription(int column) const override;
    QString rowDescription(int) const override { return {}; }
    int columnCount() const override;
    int rowCount() const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override;
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int) override { return false; }
    bool unselectRow(int row) override;
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    QAccessibleInterface* Header(int column) const;

private:
    TSessionGrid* Grid() const;

    mutable TAccessibleChildren<long long> m_cells; // by row * columns + column
    mutable TAccessibleChildren<int> m_headers;
};

} // namespace qel
