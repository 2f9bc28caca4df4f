// Where the user has scrolled the session table to, kept across a refresh that rebuilds its
// rows: the top row, the horizontal scroll and the current cell, where those rows still exist.
#pragma once

class QAbstractItemView;

namespace qel {

struct TTablePlace {
    int TopRow = -1; // -1: no row shown
    int HorizontalScroll = 0;
    int CurrentRow = -1;
    int CurrentColumn = -1;
};

TTablePlace SaveTablePlace(const QAbstractItemView& table);
// Rows beyond the table's end now are moved to its last row.
void RestoreTablePlace(QAbstractItemView& table, const TTablePlace& place);

} // namespace qel
