// The window narrowed to chosen projects, languages, editors and machines: the lists under the
// date pickers list the store's values, the status field says what is chosen, and the store of
// the chosen sessions is what every view shows in place of the whole one.
#pragma once

#include "app/Narrowing.h"
#include "log/StatLog.h"
#include "time/DateTime.h"

#include <optional>

class QLabel;
class QStatusBar;

namespace qel {

class TNarrowingLists;
class TReportTableModel;

class TNarrowingCommand {
public:
    // lists: placed in the options panel; the status field joins the status bar, hidden
    // while every session is shown.
    TNarrowingCommand(TNarrowingLists& lists, QStatusBar& statusBar);

    TNarrowingLists& Lists() const { return m_lists; }
    // The status field, for the status bar's order.
    QLabel& Status() const { return *m_status; }

    // Lists store's values; the table gains a column per label in use. True when choice
    // changed, as its value is no longer in the log (its list then shows "All").
    bool Fill(const TStatLog& store, TReportTableModel& table, TNarrowing& choice);
    // Takes the lists' choice into choice; true when it changed.
    bool TakeChoice(TNarrowing& choice);
    // Makes the store of store's sessions that choice chooses, or none when it chooses all.
    // Memory running out leaves every session shown, and says so.
    void Narrow(const TStatLog* store, const TNarrowing& choice);
    // The chosen sessions, or null while every session is shown.
    const TStatLog* Narrowed() const { return m_narrowed ? &*m_narrowed : nullptr; }
    // Where "All" begins: the earliest session shown (of the whole log when the narrowing
    // chooses none).
    DateTime EarliestShownBegin(const TStatLog* store) const;

private:
    void ShowStatus(const TNarrowing& choice);

    TNarrowingLists& m_lists;
    QLabel* m_status; // owned by the status bar
    // Made again whenever the store or the choice changes.
    std::optional<TStatLog> m_narrowed;
};

} // namespace qel
