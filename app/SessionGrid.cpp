/*
 * Shows a model as a grid whose rows all have one height, so a row's place is a multiplication and
 * no per-row layout is kept. The vertical scroll bar's value is the number of the top row, while
 * the horizontal one counts pixels and drives the header, which holds the columns' places and
 * widths. updateGeometries sets both bars' ranges from the model, the header and the viewport, and
 * has to run after any of these change. Painting, hit testing and selection all start from the top
 * row. Changes of focus, selection and model are also told to assistive technology when it is
 * active.
 */
#include "app/SessionGrid.h"

#include "app/SessionGridAccessible.h"

#include <QAccessible>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <algorithm>
#include <climits>

namespace qel {
namespace {

void InstallAccessibleFactory() {
    // Once for the program: Qt keeps the factories in a list of its own.
    static const bool installed = [] {
        QAccessible::installFactory(&TSessionGridAccessible::Factory);
        return true;
    }();
    (void)installed;
}

// Tells assistive technology that the current cell has the focus.
void TellFocus(TSessionGrid* grid) {
    const QModelIndex current = grid->currentIndex();
    if (!QAccessible::isActive() || !grid->hasFocus() || !current.isValid())
        return;
    // The interface found for the grid may be absent or of another kind; without the grid's own
    // there is no cell index to send.
    auto* table =
        dynamic_cast<TSessionGridAccessible*>(QAccessible::queryAccessibleInterface(grid));
    if (table == nullptr)
        return;
    QAccessibleEvent focus(grid, QAccessible::Focus);
    // The child index makes the event name the cell; without it the event would speak of the grid
    // as a whole.
    focus.setChild(table->ChildIndex(current.row(), current.column()));
    QAccessible::updateAccessibility(&focus);
}

} // namespace

TSessionGrid::TSessionGrid(QWidget* parent)
    : QAbstractItemView(parent), m_header(new QHeaderView(Qt::Horizontal, this)) {
    InstallAccessibleFactory();
    m_header->setSectionsClickable(false);
    m_header->setHighlightSections(false);
    // A new column width changes the horizontal range as well as the picture, so both are brought
    // up to date.
    connect(m_header, &QHeaderView::sectionResized, this, [this] {
        updateGeometries();
        viewport()->update();
    });
    connect(m_header, &QHeaderView::sectionCountChanged, this, [this] { updateGeometries(); });
    connect(m_header, &QHeaderView::geometriesChanged, this, [this] { updateGeometries(); });
    setSelectionBehavior(SelectRows);
}

// The base class takes the model first, because the geometry update counts rows through it; the
// header needs the same model for its sections.
void TSessionGrid::setModel(QAbstractItemModel* model) {
    QAbstractItemView::setModel(model);
    m_header->setModel(model);
    updateGeometries();
}

void TSessionGrid::SetRowHeight(int height) {
    // At least 1, since the height is a divisor in the row calculations.
    m_rowHeight = std::max(1, height);
    updateGeometries();
    viewport()->update();
}

int TSessionGrid::TopRow() const {
    return verticalScrollBar()->value();
}

int TSessionGrid::RowCount() const {
    return model() != nullptr ? model()->rowCount(rootIndex()) : 0;
}

// One more than the whole rows that fit, for a row cut off at the bottom: 205 pixels at height 20
// give 11. It may be one too many, so users of it also limit themselves to the rows present.
int TSessionGrid::VisibleRows() const {
    return viewport()->height() / m_rowHeight + 1;
}

// Gives -1 below the last row, but row 0 for places above the first, which lets a drag beyond the
// top edge keep selecting.
int TSessionGrid::RowAt(int y) const {
    // Integer division rounds towards zero, so negative places are shifted to round down: at
    // height 20, y = -1 and y = -20 are both one row above the top, and y = -21 is two.
    const long long row = TopRow() + (y < 0 ? (y + 1) / m_rowHeight - 1 : y / m_rowHeight);
    if (row >= RowCount())
        return -1;
    return static_cast<int>(std::max(0LL, row));
}

QRect TSessionGrid::visualRect(const QModelIndex& index) const {
    if (!index.isValid() || index.parent() != rootIndex())
        return {};
    // Calculated in 64 bits: 200 million rows at 20 pixels are 4 billion pixels, more than an int
    // holds. Cells that far off get an empty rectangle.
    const long long y = static_cast<long long>(index.row() - TopRow()) * m_rowHeight;
    if (y < INT_MIN / 2 || y > INT_MAX / 2)
        return {};
    return {m_header->sectionViewportPosition(index.column()), static_cast<int>(y),
            m_header->sectionSize(index.column()), m_rowHeight};
}

void TSessionGrid::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!index.isValid())
        return;
    const int row = index.row();
    // Only whole rows count here, so that the target row isn't left cut off at the bottom; a very
    // low viewport still counts as one.
    const int fullRows = std::max(1, viewport()->height() / m_rowHeight);
    int top = TopRow();
    switch (hint) {
    // Moves no further than needed: with top row 10 and 5 whole rows, row 12 changes nothing, row
    // 8 becomes the top, and row 15 makes the top 11.
    case EnsureVisible:
        if (row < top)
            top = row;
        else if (row >= top + fullRows)
            top = row - fullRows + 1;
        break;
    case PositionAtTop:
        top = row;
        break;
    case PositionAtBottom:
        top = row - fullRows + 1;
        break;
    case PositionAtCenter:
        top = row - fullRows / 2;
        break;
    }
    // The top may have come out negative or too large; the scroll bar limits it to its range.
    verticalScrollBar()->setValue(top);

    // Section positions are measured from the header's start, regardless of scrolling, and so
    // compare directly with the bar's value.
    const int left = m_header->sectionPosition(index.column());
    const int right = left + m_header->sectionSize(index.column());
    const int shown = horizontalScrollBar()->value();
    if (left < shown)
        horizontalScrollBar()->setValue(left);
    else if (right > shown + viewport()->width())
        horizontalScrollBar()->setValue(right - viewport()->width());
}

QModelIndex TSessionGrid::indexAt(const QPoint& point) const {
    // RowAt would turn a point above the viewport into a row, so negative places are ruled out
    // first. Without a model RowAt gives -1, and the model is not used below.
    const int row = point.y() < 0 ? -1 : RowAt(point.y());
    const int column = m_header->logicalIndexAt(point.x());
    if (row < 0 || column < 0)
        return {};
    return model()->index(row, column, rootIndex());
}

QModelIndex TSessionGrid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers) {
    const int rows = RowCount();
    const int columns = model() != nullptr ? model()->columnCount(rootIndex()) : 0;
    if (rows == 0 || columns == 0)
        return {};
    const QModelIndex current = currentIndex();
    int row = current.isValid() ? current.row() : 0;
    int column = current.isValid() ? current.column() : 0;
    const int page = std::max(1, viewport()->height() / m_rowHeight);
    switch (cursorAction) {
    case MoveUp:
    case MovePrevious:
        // With no current cell, the first step up or down lands on row 0 and doesn't skip it.
        row = current.isValid() ? row - 1 : 0;
        break;
    case MoveDown:
    case MoveNext:
        row = current.isValid() ? row + 1 : 0;
        break;
    case MovePageUp:
        row -= page;
        break;
    case MovePageDown:
        row += page;
        break;
    case MoveHome:
        row = 0;
        break;
    case MoveEnd:
        row = rows - 1;
        break;
    case MoveLeft:
        column -= 1;
        break;
    case MoveRight:
        column += 1;
        break;
    }
    // Steps past an edge stop there: paging down by 10 from row 95 of 100 gives row 99.
    return model()->index(std::clamp(row, 0, rows - 1), std::clamp(column, 0, columns - 1),
                          rootIndex());
}

int TSessionGrid::horizontalOffset() const {
    return horizontalScrollBar()->value();
}

// The offset in pixels is worked out from the top row and held at INT_MAX where long tables would
// exceed it.
int TSessionGrid::verticalOffset() const {
    return static_cast<int>(
        std::min<long long>(static_cast<long long>(TopRow()) * m_rowHeight, INT_MAX));
}

bool TSessionGrid::isIndexHidden(const QModelIndex&) const {
    return false;
}

// Whole rows from the rectangle's top to its bottom; a rectangle below the last row selects
// nothing, so that the command's clearing still applies.
void TSessionGrid::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
    if (model() == nullptr || selectionModel() == nullptr)
        return;
    // A drag up or to the left gives a rectangle of negative size; normalizing puts its top above
    // its bottom.
    const QRect area = rect.normalized();
    const int first = RowAt(area.top());
    if (first < 0 || model()->columnCount(rootIndex()) == 0) {
        selectionModel()->select(QItemSelection(), command);
        return;
    }
    int last = RowAt(area.bottom());
    // The rectangle ends below the last row, so the selection runs to the end of the table.
    if (last < 0)
        last = RowCount() - 1;
    const int lastColumn = model()->columnCount(rootIndex()) - 1;
    // One range between two corner cells, however many rows lie between them.
    selectionModel()->select(QItemSelection(model()->index(first, 0, rootIndex()),
                                            model()->index(last, lastColumn, rootIndex())),
                             command);
}

QRegion TSessionGrid::visualRegionForSelection(const QItemSelection& selection) const {
    QRegion region;
    const int top = TopRow();
    const int bottom = top + VisibleRows() - 1;
    for (const QItemSelectionRange& range : selection) {
        if (!range.isValid())
            continue;
        // Only the shown part of a range counts: rows 0 to 1,000,000 with top row 500 and 11
        // visible rows become 500 to 510. This also keeps the pixel values small.
        const int first = std::max(range.top(), top);
        const int last = std::min(range.bottom(), bottom);
        if (first <= last)
            region += QRect(0, (first - top) * m_rowHeight, viewport()->width(),
                            (last - first + 1) * m_rowHeight);
    }
    return region;
}

// Each shown cell through the delegate, as a table view paints it, then the grid lines.
void TSessionGrid::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const int top = TopRow();
    // One past the last row to paint, limited to the rows that exist.
    const int last = std::min(RowCount(), top + VisibleRows());
    const QModelIndex current = currentIndex();
    const QColor gridColor = QColor::fromRgba(
        static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
    const QStyle::State baseState = option.state;
    int right = 0;
    for (int visual = 0; visual < m_header->count(); ++visual) {
        const int column = m_header->logicalIndex(visual);
        if (m_header->isSectionHidden(column))
            continue;
        const int x = m_header->sectionViewportPosition(column);
        const int width = m_header->sectionSize(column);
        // Taken before columns outside the viewport are skipped, so the horizontal lines end at
        // the last column's edge.
        right = std::max(right, x + width);
        if (x + width < 0 || x > viewport()->width())
            continue;
        for (int row = top; row < last; ++row) {
            const QModelIndex index = model()->index(row, column, rootIndex());
            // One pixel at the right and bottom is left free for the grid lines.
            option.rect = QRect(x, (row - top) * m_rowHeight, width - 1, m_rowHeight - 1);
            // Each cell starts from the base state, or one cell's selection or focus would carry
            // over to the next.
            option.state = baseState;
            if (selectionModel()->isSelected(index))
                option.state |= QStyle::State_Selected;
            if (index == current && hasFocus())
                option.state |= QStyle::State_HasFocus;
            itemDelegateForIndex(index)->paint(&painter, option, index);
        }
    }
    const int bottom = (last - top) * m_rowHeight;
    painter.setPen(gridColor);
    for (int row = top; row < last; ++row) {
        // The line takes a row's last pixel: at height 20 the top row's line is at y = 19.
        const int y = (row - top + 1) * m_rowHeight - 1;
        painter.drawLine(0, y, right - 1, y);
    }
    for (int visual = 0; visual < m_header->count(); ++visual) {
        const int column = m_header->logicalIndex(visual);
        if (m_header->isSectionHidden(column))
            continue;
        const int x = m_header->sectionViewportPosition(column) + m_header->sectionSize(column) - 1;
        painter.drawLine(x, 0, x, bottom - 1);
    }
}

// The vertical scroll bar counts rows, the horizontal one pixels; both only move what is shown.
void TSessionGrid::scrollContentsBy(int dx, int) {
    // The header has its own offset and must follow, or its titles would stand over the wrong
    // columns.
    if (dx != 0)
        m_header->setOffset(horizontalScrollBar()->value());
    // A vertical step is a row, not a pixel, so the viewport is painted anew and its old picture
    // isn't shifted.
    viewport()->update();
}

void TSessionGrid::updateGeometries() {
    // Changing the margins or the header's geometry can lead back here through the header's
    // signals; the flag ends that recursion.
    if (m_updatingGeometries)
        return;
    m_updatingGeometries = true;
    const int headerHeight = m_header->isHidden()
                                 ? 0
                                 : std::clamp(m_header->sizeHint().height(),
                                              m_header->minimumHeight(), m_header->maximumHeight());
    // The margin comes first, because it moves the viewport whose geometry is read next. The
    // header then fills the strip freed above it.
    setViewportMargins(0, headerHeight, 0, 0);
    const QRect area = viewport()->geometry();
    m_header->setGeometry(area.left(), area.top() - headerHeight, area.width(), headerHeight);

    const int fullRows = std::max(1, viewport()->height() / m_rowHeight);
    // The highest value still fills the viewport with whole rows: 100 rows with 10 fitting give 0
    // to 90.
    verticalScrollBar()->setRange(0, std::max(0, RowCount() - fullRows));
    verticalScrollBar()->setPageStep(fullRows);
    verticalScrollBar()->setSingleStep(1);
    horizontalScrollBar()->setRange(0, std::max(0, m_header->length() - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(std::max(1, m_header->defaultSectionSize() / 4));
    // A smaller range may have pulled the bar's value down, so the header takes it over again.
    m_header->setOffset(horizontalScrollBar()->value());
    m_updatingGeometries = false;
    QAbstractItemView::updateGeometries();
}

void TSessionGrid::reset() {
    QAbstractItemView::reset();
    // The new model contents may have another number of rows, which the scroll bar's range must
    // match before the repaint.
    updateGeometries();
    viewport()->update();
    if (QAccessible::isActive()) {
        QAccessibleTableModelChangeEvent event(this, QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&event);
    }
}

void TSessionGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QAbstractItemView::currentChanged(current, previous);
    // Covers moves between cells while the grid has the focus; focusInEvent covers the focus
    // arriving at a cell that is already current.
    TellFocus(this);
}

void TSessionGrid::selectionChanged(const QItemSelection& selected,
                                    const QItemSelection& deselected) {
    QAbstractItemView::selectionChanged(selected, deselected);
    if (QAccessible::isActive()) {
        // One event for the whole change: a selection of millions of rows stays one message.
        QAccessibleEvent event(this, QAccessible::SelectionWithin);
        QAccessible::updateAccessibility(&event);
    }
}

void TSessionGrid::focusInEvent(QFocusEvent* event) {
    // The base class goes first, as it may choose a current cell when there is none, and TellFocus
    // needs one.
    QAbstractItemView::focusInEvent(event);
    TellFocus(this);
}

} // namespace qel
