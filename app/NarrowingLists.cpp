/*
 * Keeps one combo box per label and the narrowing picked in them. Fill rebuilds the entries from a
 * store's listings and keeps each choice whose value is still listed; a user's pick goes through
 * OnActivated, which updates the choice and emits Changed. Both rest on the entries' data, not
 * their text, to tell "All", "(none)" and real values apart.
 */
#include "app/NarrowingLists.h"

#include "platform/Translations.h"
#include "report/LabelColumns.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QStringList>
#include <QVBoxLayout>

namespace qel {

namespace {

// An entry's value: none for "All", an empty text for "(none)".
constexpr int kValueRole = Qt::UserRole;

// The macro only marks the text for the translators; Retranslate looks the translation up.
const char* LabelText(TLabelKey key) {
    switch (key) {
    case TLabelKey::Project:
        return QT_TRANSLATE_NOOP("MainWindow", "Project:");
    case TLabelKey::Language:
        return QT_TRANSLATE_NOOP("MainWindow", "Language:");
    case TLabelKey::Editor:
        return QT_TRANSLATE_NOOP("MainWindow", "Editor:");
    case TLabelKey::Machine:
        break;
    }
    return QT_TRANSLATE_NOOP("MainWindow", "Machine:");
}

QString ObjectName(const char* prefix, TLabelKey key) {
    QString name = QString::fromLatin1(LabelColumnHeader(key).data(),
                                       static_cast<qsizetype>(LabelColumnHeader(key).size()));
    return QString::fromLatin1(prefix) + name;
}

} // namespace

QString LabelKeyTitle(TLabelKey key) {
    return TranslateCore("ReportTable", LabelColumnHeader(key));
}

QString NoLabelText() {
    return QCoreApplication::translate("MainWindow", "(none)");
}

// A project "demo" with an empty language gives "Project: demo; Language: (none)" under English
// titles; no choice at all gives an empty text, which hides the status field.
QString NarrowingStatusText(const TNarrowing& narrowing) {
    QStringList parts;
    for (const TLabelKey key : kLabelKeys) {
        const std::optional<std::string>& chosen = narrowing[key];
        if (!chosen)
            continue;
        const QString value = chosen->empty() ? NoLabelText() : QString::fromStdString(*chosen);
        // Both places are filled by one arg call, so a value that itself contains "%1" or "%2" is
        // shown as it is.
        parts << QCoreApplication::translate("MainWindow", "%1: %2",
                                             "a narrowing's label and value")
                     .arg(LabelKeyTitle(key), value);
    }
    return parts.join(QStringLiteral("; "));
}

TNarrowingLists::TNarrowingLists(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("NarrowingLists"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const TLabelKey key : kLabelKeys) {
        const auto i = static_cast<std::size_t>(key);
        auto* label = new QLabel(this);
        auto* list = new QComboBox(this);
        label->setObjectName(ObjectName("Label_", key));
        list->setObjectName(ObjectName("ComboBox_", key));
        label->setBuddy(list);
        // A long value must not widen the column: the entry is cut, its tip and the accessible
        // value say it whole.
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        list->setMinimumContentsLength(4);
        list->setFocusPolicy(Qt::StrongFocus);
        layout->addWidget(label);
        layout->addWidget(list);
        layout->addSpacing(6);
        // Label and list stay hidden until Fill finds the label in use.
        label->hide();
        list->hide();
        m_labels[i] = label;
        m_lists[i] = list;
        // The activated signal comes from the user's picks only, so the index changes made in Fill
        // do not emit Changed.
        connect(list, &QComboBox::activated, this, [this, key] { OnActivated(key); });
    }
    Retranslate();
}

// The entries "All" and "(none)" are not touched here; they take their language when Fill adds
// them.
void TNarrowingLists::Retranslate() {
    for (const TLabelKey key : kLabelKeys) {
        const auto i = static_cast<std::size_t>(key);
        m_labels[i]->setText(QCoreApplication::translate("MainWindow", LabelText(key)));
        m_lists[i]->setAccessibleName(LabelKeyTitle(key));
    }
}

// Emits nothing when a choice is lost; the caller finds out by comparing the choice afterwards.
void TNarrowingLists::Fill(const TLabelListings& listings) {
    m_used.clear();
    for (const TLabelKey key : kLabelKeys) {
        const auto i = static_cast<std::size_t>(key);
        const TLabelListing& listing = listings[i];
        QComboBox& list = *m_lists[i];
        std::optional<std::string>& chosen = m_choice.Chosen[i];
        list.clear();
        const bool used = listing.Used();
        m_labels[i]->setVisible(used);
        list.setVisible(used);
        if (!used) {
            chosen.reset();
            continue;
        }
        m_used.push_back(key);
        // Added without data, and at index 0: OnActivated reads the missing data as no choice.
        list.addItem(QCoreApplication::translate("MainWindow", "All"));
        int current = 0;
        for (const std::string& value : listing.Values) {
            const QString text = QString::fromStdString(value);
            // The value is stored as data as well, so a project really named "All" remains a value
            // of its own.
            list.addItem(text, text);
            list.setItemData(list.count() - 1, text, Qt::ToolTipRole);
            if (chosen && *chosen == value)
                current = list.count() - 1;
        }
        if (listing.HasNone) {
            // A null QString still makes a valid QVariant, which keeps this entry distinct from
            // "All".
            list.addItem(NoLabelText(), QString());
            if (chosen && chosen->empty())
                current = list.count() - 1;
        }
        // Index 0 means nothing was chosen or the value is gone. With values "a" and "b" and "b"
        // chosen, current is 2; once "b" is no longer listed it stays 0 and the choice is dropped.
        if (current == 0)
            chosen.reset();
        list.setCurrentIndex(current);
    }
}

QWidget* TNarrowingLists::FirstList() const {
    return m_used.empty() ? nullptr : &List(m_used.front());
}

QWidget* TNarrowingLists::LastList() const {
    return m_used.empty() ? nullptr : &List(m_used.back());
}

void TNarrowingLists::OnActivated(TLabelKey key) {
    const QVariant value = List(key).currentData(kValueRole);
    std::optional<std::string> chosen;
    if (value.isValid())
        chosen = value.toString().toStdString();
    // Picking the current entry again also raises activated; without this check the views would be
    // refreshed for nothing.
    if (chosen == m_choice[key])
        return;
    m_choice[key] = std::move(chosen);
    emit Changed();
}

} // namespace qel
