#include "app/TablePlace.h"

#include <QAbstractItemModel>
#include <QScrollBar>
#include <QTableView>
#include <algorithm>

namespace qel {

TTablePlace SaveTablePlace(const QTableView& table) {
    TTablePlace place;
    place.TopRow = table.rowAt(0);
    place.HorizontalScroll = table.horizontalScrollBar()->value();
    const QModelIndex current = table.currentIndex();
    if (current.isValid()) {
        place.CurrentRow = current.row();
        place.CurrentColumn = current.column();
    }
    return place;
}

void RestoreTablePlace(QTableView& table, const TTablePlace& place) {
    const QAbstractItemModel* model = table.model();
    const int rows = model != nullptr ? model->rowCount() : 0;
    if (rows == 0)
        return;
    // The scroll bars take the new row count only when the items are laid out.
    table.doItemsLayout();
    if (place.CurrentRow >= 0)
        table.setCurrentIndex(
            model->index(std::min(place.CurrentRow, rows - 1), place.CurrentColumn));
    if (place.TopRow >= 0)
        table.scrollTo(model->index(std::min(place.TopRow, rows - 1), 0),
                       QAbstractItemView::PositionAtTop);
    table.horizontalScrollBar()->setValue(place.HorizontalScroll);
}

} // namespace qel
