/*
 * Carries a view's position across a rebuild of its rows as plain numbers, since model indexes do
 * not survive a reset. Save before the rebuild and restore after it.
 */
#include "app/TablePlace.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QScrollBar>
#include <algorithm>

namespace qel {

TTablePlace SaveTablePlace(const QAbstractItemView& table) {
    TTablePlace place;
    // An invalid index has row -1, so a table without rows gives -1 here.
    place.TopRow = table.indexAt(QPoint(0, 0)).row();
    place.HorizontalScroll = table.horizontalScrollBar()->value();
    const QModelIndex current = table.currentIndex();
    if (current.isValid()) {
        place.CurrentRow = current.row();
        place.CurrentColumn = current.column();
    }
    return place;
}

void RestoreTablePlace(QAbstractItemView& table, const TTablePlace& place) {
    const QAbstractItemModel* model = table.model();
    const int rows = model != nullptr ? model->rowCount() : 0;
    if (rows == 0)
        return;
    // The scroll bars take the new row count only when the items are laid out.
    table.doItemsLayout();
    // With 10 rows left, a saved row 40 becomes row 9. The current cell goes first because setting
    // it can scroll the view; the top row and then the horizontal value settle the position.
    if (place.CurrentRow >= 0)
        table.setCurrentIndex(
            model->index(std::min(place.CurrentRow, rows - 1), place.CurrentColumn));
    if (place.TopRow >= 0)
        table.scrollTo(model->index(std::min(place.TopRow, rows - 1), 0),
                       QAbstractItemView::PositionAtTop);
    table.horizontalScrollBar()->setValue(place.HorizontalScroll);
}

} // namespace qel
