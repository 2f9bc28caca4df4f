// The Edit menu's copies: the chart as a vector drawing or as a bitmap, at the size shown, and
// the table's selected rows (all of them when none is selected) as tab-separated text and HTML.
#pragma once

#include <QString>

class QAbstractItemView;

namespace qel {

class TChart;
class TLocaleFormat;
class TReportTableModel;

class TClipboardCommands {
public:
    // What is copied must outlive the commands; grid shows the table and holds its selection.
    TClipboardCommands(const TChart& chart, const TReportTableModel& table,
                       const QAbstractItemView& grid, const TLocaleFormat& locale);

    // Each returns the message for the error box; empty when copied or nothing to copy.
    QString CopyChartAsVector() const;
    QString CopyChartAsBitmap() const;
    QString CopyTable() const;

private:
    const TChart& m_chart;
    const TReportTableModel& m_table;
    const QAbstractItemView& m_grid;
    const TLocaleFormat& m_locale;
};

} // namespace qel
