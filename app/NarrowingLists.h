// The lists with the report range's controls that narrow the window to sessions of one
// project, language, editor or machine: one list per label the log uses, each starting at
// "All", then the values by their active time and "(none)" when some sessions lack the label.
// A list is named by its label for a screen reader (its label is its buddy) and shows long
// values whole in its entries' tips.
#pragma once

#include "app/LabelListing.h"
#include "app/Narrowing.h"

#include <QString>
#include <QWidget>
#include <array>

class QComboBox;
class QLabel;

namespace qel {

class TNarrowingLists : public QWidget {
    Q_OBJECT

public:
    explicit TNarrowingLists(QWidget* parent = nullptr);

    // Lists the values of listings: a list for each label in use, the others hidden. Each list
    // keeps its choice by its text; a value that is gone chooses "All" again. Raises no signal.
    void Fill(const TLabelListings& listings);
    const TNarrowing& Choice() const { return m_choice; }
    // The labels whose lists are shown, in order: the table's label columns.
    const std::vector<TLabelKey>& UsedKeys() const { return m_used; }
    QComboBox& List(TLabelKey key) const { return *m_lists[static_cast<std::size_t>(key)]; }
    // The first and last shown lists, for the tab order; null when none is shown.
    QWidget* FirstList() const;
    QWidget* LastList() const;

signals:
    // The user chose another entry in a list.
    void Changed();

private:
    void OnActivated(TLabelKey key);
    void Retranslate();

    std::array<QLabel*, kLabelKeyCount> m_labels{}; // owned by this widget
    std::array<QComboBox*, kLabelKeyCount> m_lists{};
    std::vector<TLabelKey> m_used;
    TNarrowing m_choice;
};

// The label's name: "Project", "Language", "Editor", "Machine", translated.
QString LabelKeyTitle(TLabelKey key);
// "(none)", translated: the entry for the sessions without a label.
QString NoLabelText();
// What the status field says of a narrowing: "Project: qelstat; Language: C++"; empty when
// nothing is narrowed.
QString NarrowingStatusText(const TNarrowing& narrowing);

} // namespace qel
