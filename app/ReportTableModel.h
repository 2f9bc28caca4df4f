// The session table as a model for the table view. Cell texts are rendered when the view asks
// for them, so a period of millions of sessions costs one index per session. The table's
// header row is the view's header; the model's rows are the table's rows 1 to N + 7. The
// labels the log holds have columns after the table's own.
#pragma once

#include "log/SessionLabels.h"
#include "log/StatLog.h"
#include "report/ReportPeriod.h"
#include "report/ReportTable.h"
#include "time/LocaleFormat.h"

#include <QAbstractTableModel>
#include <optional>
#include <vector>

namespace qel {

class TReportTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit TReportTableModel(const TLocaleFormat& locale, QObject* parent = nullptr);

    // Rebuilds the table for the period; nothing of the previous table survives.
    void Reset(const TStatLog& log, const TReportPeriod& period);
    // Brings the table up to date with its store, which has changed only from its stable
    // sessions on (see TReportTable::CarryOn); rebuilds it as Reset does for another store or
    // period.
    void CarryOn(const TStatLog& log, const TReportPeriod& period);
    // The label columns after the present ones, in order: the labels the log holds.
    void SetLabelColumns(const std::vector<TLabelKey>& keys);
    const std::vector<TLabelKey>& LabelColumns() const { return m_labelColumns; }
    // The table behind the rows; none before the first Reset.
    const TReportTable* Table() const { return m_table ? &*m_table : nullptr; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    const TLocaleFormat& m_locale;
    std::optional<TReportTable> m_table;
    std::vector<TLabelKey> m_labelColumns;
};

} // namespace qel
