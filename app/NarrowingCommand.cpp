/*
 * Turns the lists' choice into a label filter and, through it, into a second store of the matching
 * sessions. Fill and TakeChoice only bring the caller's choice and the status text up to date;
 * Narrow has to follow with that choice before the sessions shown change.
 */
#include "app/NarrowingCommand.h"

#include "app/LabelListing.h"
#include "app/NarrowingLists.h"
#include "app/ReportTableModel.h"
#include "log/LabelFilter.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QStatusBar>
#include <new>

namespace qel {

TNarrowingCommand::TNarrowingCommand(TNarrowingLists& lists, QStatusBar& statusBar)
    : m_lists(lists), m_status(new QLabel(&statusBar)) {
    m_status->setObjectName(QStringLiteral("NarrowingStatus"));
    // Framed apart from the log's count beside it, which is not the narrowed sessions'.
    m_status->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    m_status->hide();
}

// The lists come first: filling them settles which labels are in use and which choices survive,
// and the two steps after it read both.
bool TNarrowingCommand::Fill(const TStatLog& store, TReportTableModel& table, TNarrowing& choice) {
    m_lists.Fill(ListLabels(store));
    table.SetLabelColumns(m_lists.UsedKeys());
    return TakeChoice(choice);
}

bool TNarrowingCommand::TakeChoice(TNarrowing& choice) {
    if (m_lists.Choice() == choice)
        return false;
    choice = m_lists.Choice();
    ShowStatus(choice);
    return true;
}

void TNarrowingCommand::Narrow(const TStatLog* store, const TNarrowing& choice) {
    // Dropped before anything else, so that no early return leaves sessions of a former store or
    // choice, and the old copy's memory is free before the new one is built.
    m_narrowed.reset();
    if (store == nullptr || !choice.Narrowed())
        return;
    TLabelFilter filter;
    for (const TLabelKey key : kLabelKeys) {
        // Tests for a choice, not for text: an empty value is added too.
        if (const std::optional<std::string>& chosen = choice[key])
            filter.Add(key, *chosen);
    }
    try {
        m_narrowed.emplace(store->Narrowed(TLabelMatch(filter, store->Labels())));
    } catch (const std::bad_alloc&) {
        m_narrowed.reset();
        m_status->setText(QCoreApplication::translate(
            "MainWindow", "not enough memory to narrow the sessions: all are shown"));
    }
}

DateTime TNarrowingCommand::EarliestShownBegin(const TStatLog* store) const {
    if (store == nullptr)
        return kEmptyStoreBegin;
    return m_narrowed ? NarrowedEarliestBegin(*store, *m_narrowed) : store->EarliestBegin();
}

void TNarrowingCommand::ShowStatus(const TNarrowing& choice) {
    const QString text = NarrowingStatusText(choice);
    m_status->setText(text);
    m_status->setVisible(!text.isEmpty());
}

} // namespace qel
