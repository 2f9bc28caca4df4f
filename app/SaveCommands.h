// Save Chart As and Export Table: where to save is asked from the folder of the last save of
// this session, the file is written whole or not at all, and the session log, which the window
// only reads, is never written over.
#pragma once

#include "app/SaveDialog.h"

#include <QString>
#include <optional>
#include <string>
#include <utility>

class QWidget;

namespace qel {

class TChart;
class TLocaleFormat;
class TReportTableModel;

class TSaveCommands {
public:
    // The dialog opens over parent; chart, table and locale must outlive the commands.
    TSaveCommands(QWidget& parent, const TChart& chart, const TReportTableModel& table,
                  const TLocaleFormat& locale);

    // The log that no save may replace; empty for a store made elsewhere.
    void SetLogPath(const std::string& path) { m_logPath = path; }
    // Replaces the file dialog (tests choose the file).
    void SetDialog(TSaveDialogFn dialog) { m_dialog = std::move(dialog); }

    // Each returns the message for the error box; empty when saved, cancelled or nothing to
    // save.
    QString SaveChartAs();
    QString ExportTable();

private:
    std::optional<TSaveChoice> AskSavePath(TSaveRequest request, QString& selectedFilter);
    QString LogTargetRefusal(const QString& path) const;

    const TChart& m_chart;
    const TReportTableModel& m_table;
    const TLocaleFormat& m_locale;
    TSaveDialogFn m_dialog;
    std::string m_logPath;
    // The folder and the chart's filter, kept for the running session only.
    QString m_folder;
    QString m_chartFilter;
};

} // namespace qel
