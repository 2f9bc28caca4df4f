/*
 * Carries out the three copies and returns a translated message when one fails. The chart copies
 * pass the chart's model and shown size to free functions. The table copy turns the view's
 * selection into ranges of grid rows, has those rows written as text and HTML, and puts both on
 * the clipboard as one item.
 */
#include "app/ClipboardCommands.h"

#include "app/ReportTableModel.h"
#include "app/WaitCursor.h"
#include "chartview/Chart.h"
#include "chartview/ChartOutput.h"
#include "report/ReportClipText.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QMimeData>
#include <algorithm>
#include <memory>
#include <new>
#include <vector>

namespace qel {

namespace {

// The selected rows of the table as ranges of its grid rows (the model's rows are the grid's
// rows from 1), merged and in order; the whole table when none is selected.
std::vector<TRowRange> SelectedGridRows(const QAbstractItemView& grid, std::int64_t gridRows) {
    std::vector<TRowRange> ranges;
    // Model row 0 is grid row 1, so a selection of model rows 0 to 2 becomes 1 to 3.
    if (const QItemSelectionModel* selection = grid.selectionModel())
        for (const QItemSelectionRange& range : selection->selection())
            ranges.push_back({std::int64_t{range.top()} + 1, std::int64_t{range.bottom()} + 1});
    // Grid row 0 stays out: with 5 grid rows the range is 1 to 4.
    if (ranges.empty())
        return {{1, gridRows - 1}};
    // The merge below looks only at the last merged range, so it needs them ordered by first row.
    std::sort(ranges.begin(), ranges.end(),
              [](const TRowRange& a, const TRowRange& b) { return a.First < b.First; });
    std::vector<TRowRange> merged{ranges.front()};
    for (const TRowRange& range : ranges) {
        // The + 1 also joins ranges that merely touch: 1 to 3 and 4 to 6 become 1 to 6.
        if (range.First <= merged.back().Last + 1)
            merged.back().Last = std::max(merged.back().Last, range.Last);
        else
            merged.push_back(range);
    }
    return merged;
}

} // namespace

TClipboardCommands::TClipboardCommands(const TChart& chart, const TReportTableModel& table,
                                       const QAbstractItemView& grid, const TLocaleFormat& locale)
    : m_chart(chart), m_table(table), m_grid(grid), m_locale(locale) {}

QString TClipboardCommands::CopyChartAsVector() const {
    // Without qel:: the name would find this member, which takes no arguments.
    return qel::CopyChartAsVector(m_chart.Model(), m_chart.ShownSize());
}

QString TClipboardCommands::CopyChartAsBitmap() const {
    return qel::CopyChartAsBitmap(m_chart.Model(), m_chart.ShownSize());
}

QString TClipboardCommands::CopyTable() const {
    const TReportTable* table = m_table.Table();
    if (table == nullptr)
        return {};
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr)
        return QCoreApplication::translate("MainWindow", "The clipboard is not available.");
    const TWaitCursor wait;
    try {
        const TReportClipText text = ReportRowsForClipboard(
            *table, m_locale, SelectedGridRows(m_grid, table->RowCount()), m_table.LabelColumns());
        auto rows = std::make_unique<QMimeData>();
        rows->setText(QString::fromStdString(text.Tsv));
        rows->setHtml(QString::fromStdString(text.Html));
        // The clipboard takes ownership of the data, hence release.
        clipboard->setMimeData(rows.release());
    } catch (const std::bad_alloc&) {
        return QCoreApplication::translate(
            "MainWindow", "The rows are too many for the clipboard. Select fewer rows.");
    }
    return {};
}

} // namespace qel
