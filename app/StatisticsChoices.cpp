/*
 * Offers the choice of measure and grouping twice, as checkable menu items and as entries of two
 * combo boxes, all built from the same two tables. Entries are appended in table order, so a list
 * index is also a row number, and the conversions in both directions rest on that. A menu choice
 * leaves as a signal carrying its table row, while a list choice is read back on request.
 * FillLists has to run before Show, or the lists have no entry to select.
 */
#include "app/StatisticsChoices.h"

#include "platform/Translations.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QMenu>
#include <QWidget>
#include <algorithm>
#include <iterator>
#include <span>
#include <string_view>

namespace qel {

namespace {

// The translation contexts of the measure and grouping tables' texts (time/TextMarker.h).
constexpr char kMeasureTexts[] = "Measures";
constexpr char kGroupingTexts[] = "Groupings";

// Each byte becomes one character, so the text has to be ASCII or Latin-1; the length is passed
// because a string_view need not end in a null.
QString Latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QAction* AddItem(QWidget& window, QMenu& menu, QActionGroup& group, std::string_view objectName,
                 const QString& text) {
    auto* item = new QAction(text, &window); // owned by the window, as the form's items
    item->setObjectName(Latin1(objectName));
    item->setCheckable(true);
    group.addAction(item);
    menu.addAction(item);
    return item;
}

QActionGroup& ExclusiveGroup(QWidget& window) {
    auto* group = new QActionGroup(&window); // owned by the window
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    return *group;
}

// Clears the marks before setting one: the group's exclusiveness alone would leave the old mark
// standing when no item has the chosen code.
template <typename Code>
void CheckItem(const std::vector<std::pair<QAction*, Code>>& items, Code chosen) {
    for (const auto& [item, code] : items)
        item->setChecked(false);
    for (const auto& [item, code] : items)
        if (code == chosen)
            item->setChecked(true);
}

// The list index of the row with the code; -1, no entry, for a code no row has.
template <typename Row, typename Code>
int ListIndex(std::span<const Row> rows, Code code) {
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [code](const Row& candidate) { return candidate.Code == code; });
    return row == rows.end() ? -1 : static_cast<int>(std::distance(rows.begin(), row));
}

// With 5 rows, index 4 gives the last row, while -1 (no entry) and 5 give null.
template <typename Row>
const Row* ListedRow(std::span<const Row> rows, const QComboBox& list) {
    const int index = list.currentIndex();
    return index >= 0 && static_cast<std::size_t>(index) < rows.size()
               ? &rows[static_cast<std::size_t>(index)]
               : nullptr;
}

} // namespace

TStatisticsChoices::TStatisticsChoices(QWidget& window, QMenu& menu, QComboBox& measureList,
                                       QComboBox& groupingList)
    : QObject(&window), m_measureList(measureList), m_groupingList(groupingList) {
    QActionGroup& measures = ExclusiveGroup(window);
    for (const TMeasureDesc& row : kListedMeasures) {
        QAction* item = AddItem(window, menu, measures, row.MenuObjectName,
                                TranslateCore(kMeasureTexts, row.MenuText));
        // Uses triggered, which setChecked does not emit, so marking an item in Show does not come
        // back as a user's choice. The captured row is the table's own element and stays valid
        // after the loop.
        connect(item, &QAction::triggered, this, [this, &row] { emit MeasureChosen(row); });
        m_measureItems.emplace_back(item, row.Code);
    }
    menu.addSeparator()->setObjectName(QStringLiteral("N2"));
    // A group of its own, so that checking a grouping leaves the measure's mark alone.
    QActionGroup& groupings = ExclusiveGroup(window);
    for (const TGroupingDesc& row : kGroupings) {
        QAction* item = AddItem(window, menu, groupings, row.MenuObjectName,
                                TranslateCore(kGroupingTexts, row.MenuText));
        connect(item, &QAction::triggered, this, [this, &row] { emit GroupingChosen(row); });
        m_groupingItems.emplace_back(item, row.Code);
    }
}

// To be called once: a second call would append the rows again, at indexes for which ListedRow
// gives null.
void TStatisticsChoices::FillLists() {
    for (const TMeasureDesc& row : kListedMeasures)
        m_measureList.addItem(TranslateCore(kMeasureTexts, row.ListText));
    for (const TGroupingDesc& row : kGroupings)
        m_groupingList.addItem(TranslateCore(kGroupingTexts, row.ListText));
    for (QComboBox* list : {&m_measureList, &m_groupingList}) {
        list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        // The hint follows the widest entry, so the entries and the policy are set first. A
        // minimum of 120 becomes 150 with a hint of 150, and stays 120 with a hint of 90.
        list->setFixedWidth(std::max(list->minimumWidth(), list->sizeHint().width()));
    }
}

void TStatisticsChoices::Show(TMeasure measure, TGrouping grouping) {
    CheckItem(m_measureItems, measure);
    CheckItem(m_groupingItems, grouping);
    m_measureList.setCurrentIndex(
        ListIndex(std::span<const TMeasureDesc>(kListedMeasures), measure));
    m_groupingList.setCurrentIndex(ListIndex(std::span<const TGroupingDesc>(kGroupings), grouping));
}

const TMeasureDesc* TStatisticsChoices::ListedMeasure() const {
    return ListedRow(std::span<const TMeasureDesc>(kListedMeasures), m_measureList);
}

const TGroupingDesc* TStatisticsChoices::ListedGrouping() const {
    return ListedRow(std::span<const TGroupingDesc>(kGroupings), m_groupingList);
}

} // namespace qel
