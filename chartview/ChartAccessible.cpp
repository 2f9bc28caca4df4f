/*
 * Presents a chart widget to assistive technology as an object with one child per point, and as a
 * table too when it shows a heat map. The child and header objects hold only an index or a section
 * and ask the widget's Points() for each text and rectangle, so they follow the current layout.
 * They are made on demand and kept in three caches, which Reset() empties after the chart changed.
 * Table positions and child indices convert into each other row by row.
 */
#include "chartview/ChartAccessible.h"

#include "chartview/Chart.h"
#include "chartview/ChartPoints.h"

namespace qel {
namespace {

// Rounds outwards to whole pixels, so the result covers the whole point, then moves the corner
// from widget to screen coordinates, which Qt expects from rect().
QRect ScreenRect(const TChart& chart, const QRectF& rect) {
    const QRect aligned = rect.toAlignedRect();
    return {chart.mapToGlobal(aligned.topLeft()), aligned.size()};
}

// A day or an hour of the heat map.
class THeaderAccessible : public TAccessibleLeaf<TChart> {
public:
    THeaderAccessible(TChart* chart, Qt::Orientation orientation, int section)
        : TAccessibleLeaf(chart), m_orientation(orientation), m_section(section) {}

    bool isValid() const override { return Owner() != nullptr; }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || Owner() == nullptr)
            return {};
        const TChartPoints& points = Owner()->Points();
        return m_orientation == Qt::Vertical ? points.RowLabel(m_section)
                                             : points.ColumnLabel(m_section);
    }
    QRect rect() const override {
        if (Owner() == nullptr)
            return {};
        const TChartPoints& points = Owner()->Points();
        // A header answers with the rectangle of the first cell in its row or column, not that of
        // its label. With 24 columns, row 2 gives point 48 and column 5 gives point 5.
        const int index = m_orientation == Qt::Vertical ? m_section * points.Columns() : m_section;
        return ScreenRect(*Owner(), points.Rect(index));
    }
    QAccessible::Role role() const override {
        return m_orientation == Qt::Vertical ? QAccessible::RowHeader : QAccessible::ColumnHeader;
    }
    QAccessible::State state() const override { return {}; }

private:
    Qt::Orientation m_orientation;
    int m_section;
};

// A point of the chart, or a cell of the heat map.
class TPointAccessible : public TAccessibleLeaf<TChart>, public QAccessibleTableCellInterface {
public:
    TPointAccessible(TChart* chart, int index) : TAccessibleLeaf(chart), m_index(index) {}

    // A client may still hold this object after the chart lost points, so the index is checked
    // against the present count each time.
    bool isValid() const override {
        return Owner() != nullptr && m_index < Owner()->Points().Count();
    }
    QString text(QAccessible::Text t) const override {
        if (!isValid())
            return {};
        const TChartPoints& points = Owner()->Points();
        switch (t) {
        case QAccessible::Name:
            // A cell is read with its day and hour from the headers.
            return points.HeatMap() ? points.ValueText(m_index) : points.ToolTip(m_index);
        case QAccessible::Description:
            // The tooltip moves here on a heat map, where the name is only the value; elsewhere it
            // is already the name.
            return points.HeatMap() ? points.ToolTip(m_index) : QString();
        default:
            return {};
        }
    }
    QRect rect() const override {
        return isValid() ? ScreenRect(*Owner(), Owner()->Points().Rect(m_index)) : QRect();
    }
    QAccessible::Role role() const override {
        return Owner() != nullptr && Owner()->Points().HeatMap() ? QAccessible::Cell
                                                                 : QAccessible::ListItem;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.focusable = true;
        state.selectable = true;
        // The current point stays selected when the chart loses the focus, but it is focused only
        // while the widget is.
        if (Owner() != nullptr && Owner()->CurrentPoint() == m_index) {
            state.selected = true;
            state.focused = Owner()->hasFocus();
        }
        return state;
    }
    // Cells of a heat map alone offer the cell interface. The cast matters: the caller gets a void
    // pointer, which has to address the QAccessibleTableCellInterface base and not the start of
    // the object.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface && Owner() != nullptr &&
            Owner()->Points().HeatMap())
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    // The heat map's cell.
    bool isSelected() const override { return state().selected; }
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        return {Table()->Header(Qt::Horizontal, columnIndex())};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override {
        return {Table()->Header(Qt::Vertical, rowIndex())};
    }
    // Points run row by row: with 24 columns, point 50 is in row 2, column 2.
    // TChartAccessible::cellAt() does the reverse and has to keep the same order.
    int columnIndex() const override { return m_index % Columns(); }
    int rowIndex() const override { return m_index / Columns(); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    int Index() const { return m_index; }

private:
    // At least 1, as the row and column are found by dividing by it, even when the widget is gone
    // or has no columns.
    int Columns() const {
        return Owner() != nullptr ? std::max(1, Owner()->Points().Columns()) : 1;
    }
    // The cast holds only while the parent of a point is the chart's own accessible object.
    TChartAccessible* Table() const { return static_cast<TChartAccessible*>(parent()); }

    int m_index;
};

} // namespace

TChartAccessible::TChartAccessible(TChart* chart) : QAccessibleWidget(chart, QAccessible::Chart) {}

TChartAccessible::~TChartAccessible() = default;

// Qt offers objects of other classes here too; null leaves them to other factories.
QAccessibleInterface* TChartAccessible::Factory(const QString&, QObject* object) {
    if (auto* chart = qobject_cast<TChart*>(object))
        return new TChartAccessible(chart); // owned by Qt's accessibility cache
    return nullptr;
}

void TChartAccessible::Reset() {
    m_children.Forget();
    m_rowHeaders.Forget();
    m_columnHeaders.Forget();
}

// The constructor accepts nothing but a TChart, so the widget behind this object is one.
TChart* TChartAccessible::Chart() const {
    return static_cast<TChart*>(widget());
}

QString TChartAccessible::text(QAccessible::Text t) const {
    switch (t) {
    case QAccessible::Name:
        return Chart()->Model().Title();
    case QAccessible::Description:
        return Chart()->Points().Summary();
    default:
        return QAccessibleWidget::text(t);
    }
}

// Headers are not counted as children; they are reached through Header() only.
int TChartAccessible::childCount() const {
    return Chart()->Points().Count();
}

QAccessibleInterface* TChartAccessible::child(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    return m_children.Get(index, [this, index] { return new TPointAccessible(Chart(), index); });
}

// Rows and columns have separate caches because both number their sections from 0, and row 3 must
// not be answered with column 3. The section isn't checked against the table's size here.
QAccessibleInterface* TChartAccessible::Header(Qt::Orientation orientation, int section) const {
    auto& headers = orientation == Qt::Vertical ? m_rowHeaders : m_columnHeaders;
    return headers.Get(section, [this, orientation, section] {
        return new THeaderAccessible(Chart(), orientation, section);
    });
}

// Looks only among the point objects made so far, so a header gives -1.
int TChartAccessible::indexOfChild(const QAccessibleInterface* child) const {
    return m_children.KeyOf(child).value_or(-1);
}

// Takes screen coordinates and tries the points in order, so where rectangles overlap the lowest
// index wins; between points the answer is null.
QAccessibleInterface* TChartAccessible::childAt(int x, int y) const {
    const QPoint local = Chart()->mapFromGlobal(QPoint(x, y));
    const TChartPoints& points = Chart()->Points();
    for (int i = 0; i < points.Count(); ++i)
        if (points.Rect(i).contains(local))
            return child(i);
    return nullptr;
}

QAccessibleInterface* TChartAccessible::focusChild() const {
    if (Chart()->hasFocus() && Chart()->CurrentPoint() >= 0)
        return child(Chart()->CurrentPoint());
    return nullptr;
}

void* TChartAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface && Chart()->Points().HeatMap())
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString TChartAccessible::columnDescription(int column) const {
    return Chart()->Points().ColumnLabel(column);
}

QString TChartAccessible::rowDescription(int row) const {
    return Chart()->Points().RowLabel(row);
}

int TChartAccessible::columnCount() const {
    return Chart()->Points().Columns();
}

int TChartAccessible::rowCount() const {
    return Chart()->Points().Rows();
}

// The current point counts as the one selected cell, in agreement with the state that the point
// object reports.
int TChartAccessible::selectedCellCount() const {
    return Chart()->CurrentPoint() >= 0 ? 1 : 0;
}

QList<QAccessibleInterface*> TChartAccessible::selectedCells() const {
    if (Chart()->CurrentPoint() < 0)
        return {};
    return {child(Chart()->CurrentPoint())};
}

QAccessibleInterface* TChartAccessible::cellAt(int row, int column) const {
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return nullptr;
    // Row 2, column 5 of 24 columns is child 53. child() checks the index again, so a place past
    // the last point gives null.
    return child(row * columnCount() + column);
}

} // namespace qel
