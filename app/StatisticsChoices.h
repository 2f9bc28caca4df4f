// The Statistics menu's items and the toolbar's measure and grouping lists, built from the
// measure and grouping tables, so that a row added there shows here. Each item carries its
// row's object name and text; the lists hold the rows' entries in table order.
#pragma once

#include "charts/ChartCodes.h"
#include "charts/Groupings.h"
#include "measures/Measures.h"

#include <QObject>
#include <utility>
#include <vector>

class QAction;
class QComboBox;
class QMenu;
class QWidget;

namespace qel {

class TStatisticsChoices : public QObject {
    Q_OBJECT

public:
    // Adds the items to menu, owned by window: the listed measures, a separator, the
    // groupings, one item of each kind checked at a time. The lists stay empty until filled.
    TStatisticsChoices(QWidget& window, QMenu& menu, QComboBox& measureList,
                       QComboBox& groupingList);

    // Fills the lists (the window does on its first show); an entry wider than its list widens
    // it, as a cut entry would not say which measure or grouping is shown (longer in German).
    void FillLists();
    // Checks the items of the measure and grouping given and shows their entries in the lists.
    // Setting them from code raises no signal: only the user's choices do.
    void Show(TMeasure measure, TGrouping grouping);

    // The rows of the lists' current entries; null when the entry is none of the table's.
    const TMeasureDesc* ListedMeasure() const;
    const TGroupingDesc* ListedGrouping() const;

signals:
    // The user chose an item of the menu.
    void MeasureChosen(const qel::TMeasureDesc& row);
    void GroupingChosen(const qel::TGroupingDesc& row);

private:
    QComboBox& m_measureList;
    QComboBox& m_groupingList;
    std::vector<std::pair<QAction*, TMeasure>> m_measureItems;
    std::vector<std::pair<QAction*, TGrouping>> m_groupingItems;
};

} // namespace qel
