// The chart for assistive technology: an object of role Chart named by the chart's title and
// described in one line, with a child per shown point named as its tooltip; the heat map is a
// table of days by hours whose headers are the day and hour labels and whose cells are named
// by their values. Qt bridges it to AT-SPI.
#pragma once

#include "chartview/AccessibleChildren.h"

#include <QAccessibleWidget>

namespace qel {

class TChart;

class TChartAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TChartAccessible(TChart* chart);
    ~TChartAccessible() override;
    TChartAccessible(const TChartAccessible&) = delete;
    TChartAccessible& operator=(const TChartAccessible&) = delete;

    // The accessible interface for TChart widgets, for QAccessible::installFactory.
    static QAccessibleInterface* Factory(const QString& className, QObject* object);

    // Forgets the children after the chart changed: they are made again when asked for.
    void Reset();

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // The heat map's table.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int columnCount() const override;
    int rowCount() const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    // A header of the heat map: a row (a day) or a column (an hour).
    QAccessibleInterface* Header(Qt::Orientation orientation, int section) const;

private:
    TChart* Chart() const;

    mutable TAccessibleChildren<int> m_children;
    mutable TAccessibleChildren<int> m_rowHeaders;
    mutable TAccessibleChildren<int> m_columnHeaders;
};

} // namespace qel
