// The main window's controls, set up beyond what the form file says: the toolbar's lists and
// the names of its buttons and separators, the date pickers in the regional long date, the
// session table's sizes, the splitter and the tab order; one graph kind checked at a time.
#pragma once

class QComboBox;

namespace Ui {
class TQelStatMainForm;
}

namespace qel {

class TInsightPanel;
class TNarrowingLists;
class TLocaleFormat;
class TReportTableModel;

struct TToolbarLists {
    QComboBox* Measures = nullptr;  // owned by the toolbar
    QComboBox* Groupings = nullptr; // owned by the toolbar
};

// Lays the controls out and shows model in the session table; returns the lists it added to
// the toolbar.
TToolbarLists LayOutMainForm(Ui::TQelStatMainForm& ui, const TLocaleFormat& locale,
                             TReportTableModel& model);

// Puts the insight panel under the date pickers, in the rest of the left column; it scrolls
// where the column is too short for it.
TInsightPanel* PlaceInsightPanel(Ui::TQelStatMainForm& ui, const TLocaleFormat& locale);

// Puts the narrowing lists under the date pickers, above the insight panel, as wide as the
// pickers, and into the tab order after them.
TNarrowingLists* PlaceNarrowingLists(Ui::TQelStatMainForm& ui, QComboBox& firstToolbarList);

} // namespace qel
