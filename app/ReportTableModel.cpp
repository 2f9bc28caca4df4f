/*
 * Presents a report table to a Qt view, which fetches row counts, cell texts and headers from it
 * on demand. Reset builds the table, and CarryOn brings it up to date while telling the view which
 * rows came, went or may read differently. The read methods answer from the table then held, or
 * with nothing before there is one. SetLabelColumns adds columns to the right of the table's own
 * without touching the table itself.
 */
#include "app/ReportTableModel.h"

#include "platform/Translations.h"
#include "report/LabelColumns.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace qel {

TReportTableModel::TReportTableModel(const TLocaleFormat& locale, QObject* parent)
    : QAbstractTableModel(parent), m_locale(locale) {}

void TReportTableModel::Reset(const TStatLog& log, const TReportPeriod& period) {
    beginResetModel();
    m_table.reset();
    m_table.emplace(log, period);
    endResetModel();
}

void TReportTableModel::SetLabelColumns(const std::vector<TLabelKey>& keys) {
    // An unchanged list returns early, because a model reset makes the view drop its selection and
    // current cell.
    if (keys == m_labelColumns)
        return;
    beginResetModel();
    m_labelColumns = keys;
    endResetModel();
}

void TReportTableModel::CarryOn(const TStatLog& log, const TReportPeriod& period) {
    // The store is compared by address and the period by both ends; a table can only be carried on
    // over the same store and bounds.
    if (!m_table || &m_table->Log() != &log || m_table->Period().Begin != period.Begin ||
        m_table->Period().End != period.End) {
        Reset(log, period);
        return;
    }
    // Only the rows from the stable sessions on can change: rows are inserted or removed
    // before the summary rows, and what follows the stable rows is told to have changed. A
    // reset would make the view lay out millions of rows again.
    const std::int64_t before = m_table->SessionCount();
    // The new count is asked for before the table changes, since Qt must hear of inserted or
    // removed rows first.
    const std::int64_t after = m_table->SessionCountAfterCarryOn();
    // Row numbers told to a view are ints. When header, sessions and summary rows together exceed
    // that, single rows can't be named any more and a full reset takes their place.
    if (after + 1 + TReportTable::kSummaryRowCount > INT_MAX) {
        beginResetModel();
        m_table->CarryOn();
        endResetModel();
        return;
    }
    if (after > before) {
        // With 100 sessions growing to 103, rows 100 to 102 are inserted; shrinking to 98 removes
        // rows 98 and 99.
        beginInsertRows({}, static_cast<int>(before), static_cast<int>(after - 1));
        m_table->CarryOn();
        endInsertRows();
    } else if (after < before) {
        beginRemoveRows({}, static_cast<int>(after), static_cast<int>(before - 1));
        m_table->CarryOn();
        endRemoveRows();
    } else {
        m_table->CarryOn();
    }
    emit dataChanged(index(static_cast<int>(m_table->StableSessionCount()), 0),
                     index(rowCount() - 1, columnCount() - 1));
}

int TReportTableModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !m_table)
        return 0;
    // A view counts rows in int; a period beyond that shows its first rows.
    return static_cast<int>(std::min<std::int64_t>(m_table->RowCount() - 1, INT_MAX));
}

int TReportTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kReportColumnCount + static_cast<int>(m_labelColumns.size());
}

QVariant TReportTableModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !m_table || !index.isValid())
        return {};
    // Table row 0 is the header, so model row 0 is table row 1 and shows session 0.
    const std::int64_t row = std::int64_t{index.row()} + 1;
    if (index.column() >= kReportColumnCount) {
        const auto label = static_cast<std::size_t>(index.column() - kReportColumnCount);
        // Summary rows have no label: with 100 sessions, table row 101 and those after it give an
        // empty text here.
        if (label >= m_labelColumns.size() || row > m_table->SessionCount())
            return QString();
        return QString::fromStdString(
            LabelCell(m_table->Log(), m_table->Session(row - 1), m_labelColumns[label]));
    }
    const std::string text = m_table->Cell(index.column(), row, m_locale);
    // The summary rows' captions are the core's English texts; the sessions' cells need none.
    if (index.column() == 0 && row > m_table->SessionCount())
        return TranslateCore("ReportTable", text);
    return QString::fromStdString(text);
}

QVariant TReportTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        section >= columnCount())
        return {};
    if (section >= kReportColumnCount)
        return TranslateCore(
            "ReportTable",
            LabelColumnHeader(
                m_labelColumns[static_cast<std::size_t>(section - kReportColumnCount)]));
    return TranslateCore("ReportTable", kReportHeaders[static_cast<std::size_t>(section)]);
}

Qt::ItemFlags TReportTableModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

} // namespace qel
