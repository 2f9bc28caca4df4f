// The window in the language of the locale settings: the catalogs chosen from LANG as the
// program chooses them at start-up, then the menus, the Statistics items built from the
// measure and grouping tables, the lists, the table's headers and summary captions and the
// status field read in that language; English (and any language without a catalog) exactly as
// the sources write it.
#include "MainFormTestSupport.h"
#include "app/ReportTableModel.h"
#include "app/StoreStatus.h"
#include "platform/Translations.h"

#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>

using namespace qel;
using namespace Qt::StringLiterals;
using namespace qel::test;

namespace {

// The texts of the menu bar's titles, in order.
QStringList MenuTitles(QMainWindow& window) {
    // The texts keep their "&", so comparing the titles also checks which letter carries the
    // mnemonic.
    QStringList titles;
    for (const QAction* menu : window.menuBar()->actions())
        titles << menu->text();
    return titles;
}

// The texts of a menu's items in menu order. Separators are left out, so the expected lists name
// items only and a separator moved between two items changes nothing; an added, dropped or
// reordered item does.
QStringList ItemTexts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* item : menu.actions())
        if (!item->isSeparator())
            texts << item->text();
    return texts;
}

QStringList ListTexts(const QComboBox& list) {
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts << list.itemText(i);
    return texts;
}

// "Alt+E: &Executed Commands, Cal&endar" for every mnemonic that two or more of the actions
// share; empty when each has its own (or none).
QString SharedMnemonics(const QList<QAction*>& actions) {
    // Keyed by the shortcut and not by the text, so "&Day" and "&Data" land together under Alt+D.
    // A QMap iterates in key order, which keeps the report the same from run to run, and each list
    // keeps the order of the actions.
    QMap<QString, QStringList> byKey;
    for (const QAction* action : actions) {
        // A text without a mnemonic gives an empty sequence. Without the check for it below, two
        // such items would be gathered under one empty key and reported as a clash.
        const QKeySequence key = QKeySequence::mnemonic(action->text());
        if (!action->isSeparator() && !key.isEmpty())
            byKey[key.toString()] << action->text();
    }
    QStringList shared;
    for (auto it = byKey.cbegin(); it != byKey.cend(); ++it)
        if (it.value().size() > 1)
            shared << it.key() + u": "_s + it.value().join(u", "_s);
    return shared.join(u"; "_s);
}

// The process's locale settings for the catalogs to choose from: only LANG set.
void SetLang(const QByteArray& lang) {
    // By the usual locale rules each of these outranks LANG. If LC_ALL=fr_FR.UTF-8 stayed set in
    // the shell that starts the test, it could override the language a data row asks for.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        qunsetenv(name);
    qputenv("LANG", lang);
}

} // namespace

// Qt Test runs a slot once for each row of the function with the same name plus "_data", all in
// one process. The environment therefore carries over from row to row, and each slot starts by
// setting the language again, then installs the catalogs, then builds a new window, in that order.
class WindowLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void texts_data() {
        // Each row streams its values in the order of these columns, and their types must match
        // the declared ones exactly. That is why a row wraps its strings in QByteArray, QString or
        // QStringList instead of passing bare literals.
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<QStringList>("menus");
        QTest::addColumn<QStringList>("statistics");
        QTest::addColumn<QStringList>("firstEntries"); // range, measure, grouping
        QTest::addColumn<QStringList>("table");        // two headers, a caption, the status
        QTest::addColumn<QString>("exitHint");

        const QStringList englishMenus = {u"&File"_s, u"&Edit"_s, u"&Graph"_s, u"&Statistics"_s,
                                          u"&Help"_s};
        // The whole list is compared, so the order is the menu's order. The 18 mnemonics are all
        // different: "Mo&nth Increment" uses N because M belongs to "&Machine", and "Lang&uage"
        // uses U because L belongs to "Ca&lendar". A new item needs a letter that is still free
        // here and in the translated lists.
        const QStringList englishStatistics = {
            u"&Time"_s,           u"&Active Time"_s,       u"&Sessions"_s,
            u"&Characters"_s,     u"&Executed Commands"_s, u"&Day of Week"_s,
            u"&Hour of Day"_s,    u"Month of &Year"_s,     u"Day &Increment"_s,
            u"&Week Increment"_s, u"Mo&nth Increment"_s,   u"Day of Week and Hou&r"_s,
            u"Ca&lendar"_s,       u"&Project"_s,           u"Lang&uage"_s,
            u"Edit&or"_s,         u"&Machine"_s,           u"Set &Goal\u2026"_s};
        const QStringList englishEntries = {u"Specified date"_s, u"Time"_s, u"By day of week"_s};
        const QStringList englishTable = {u"Date"_s, u"Session Time"_s, u"Total:"_s,
                                          u"7 sessions"_s};
        QTest::newRow("English") << QByteArray("en_US.UTF-8") << englishMenus << englishStatistics
                                 << englishEntries << englishTable
                                 << QStringLiteral("Quits the application");
        QTest::newRow("C") << QByteArray("C") << englishMenus << englishStatistics << englishEntries
                           << englishTable << QStringLiteral("Quits the application");
        // A language without a catalog is English, not a mix.
        QTest::newRow("Spanish") << QByteArray("es_ES.UTF-8") << englishMenus << englishStatistics
                                 << englishEntries << englishTable
                                 << QStringLiteral("Quits the application");
        // The same 18 items in the same order as in English, with letters chosen anew: "Zei&chen"
        // takes C because "&Zeit" has Z, and "Pro Mo&nat" takes N because M and O are used by
        // "&Monat des Jahres" and "Pro W&oche".
        QTest::newRow("German") << QByteArray("de_DE.UTF-8")
                                << QStringList{u"&Datei"_s, u"&Bearbeiten"_s, u"Dia&gramm"_s,
                                               u"&Statistik"_s, u"&Hilfe"_s}
                                << QStringList{u"&Zeit"_s,
                                               u"&Aktive Zeit"_s,
                                               u"&Sitzungen"_s,
                                               u"Zei&chen"_s,
                                               u"Ausgeführte &Befehle"_s,
                                               u"&Wochentag"_s,
                                               u"Tagesst&unde"_s,
                                               u"&Monat des Jahres"_s,
                                               u"Pro Ta&g"_s,
                                               u"Pro W&oche"_s,
                                               u"Pro Mo&nat"_s,
                                               u"Wochentag und Stun&de"_s,
                                               u"Ka&lender"_s,
                                               u"&Projekt"_s,
                                               u"Sp&rache"_s,
                                               u"&Editor"_s,
                                               u"Rec&hner"_s,
                                               u"Ziel &festlegen\u2026"_s}
                                << QStringList{u"Festgelegter Zeitraum"_s, u"Zeit"_s,
                                               u"Nach Wochentag"_s}
                                << QStringList{u"Datum"_s, u"Sitzungsdauer"_s, u"Summe:"_s,
                                               u"7 Sitzungen"_s}
                                << QStringLiteral("Beendet die Anwendung");
        // Some texts are the same in French and English, such as "Date" and "7 sessions", so for
        // the table it is "Durée de session" and "Total :" that show the catalog at work. In
        // "É&dition" and "É&diteur" the mnemonic is D, not the accented first letter.
        QTest::newRow("French") << QByteArray("fr_FR.UTF-8")
                                << QStringList{u"&Fichier"_s, u"É&dition"_s, u"&Graphique"_s,
                                               u"&Statistiques"_s, u"&Aide"_s}
                                << QStringList{u"&Temps"_s,
                                               u"Temps &actif"_s,
                                               u"&Sessions"_s,
                                               u"&Caractères"_s,
                                               u"Commandes &exécutées"_s,
                                               u"&Jour de la semaine"_s,
                                               u"&Heure du jour"_s,
                                               u"&Mois de l'année"_s,
                                               u"Par jo&ur"_s,
                                               u"Par sema&ine"_s,
                                               u"Par m&ois"_s,
                                               u"Jour de la semaine et heu&re"_s,
                                               u"Ca&lendrier"_s,
                                               u"&Projet"_s,
                                               u"Lan&gage"_s,
                                               u"É&diteur"_s,
                                               u"Machi&ne"_s,
                                               u"Définir l'objecti&f\u2026"_s}
                                << QStringList{u"Période choisie"_s, u"Temps"_s,
                                               u"Par jour de la semaine"_s}
                                << QStringList{u"Date"_s, u"Durée de session"_s, u"Total :"_s,
                                               u"7 sessions"_s}
                                << QStringLiteral("Quitte l'application");
    }

    void texts() {
        // QFETCH finds a column by the variable's name and type, so renaming either side alone
        // breaks the test when it runs, not when it compiles.
        QFETCH(QByteArray, lang);
        QFETCH(QStringList, menus);
        QFETCH(QStringList, statistics);
        QFETCH(QStringList, firstEntries);
        QFETCH(QStringList, table);
        QFETCH(QString, exitHint);

        SetLang(lang);
        // As the program's start-up does, before the window is built.
        const TTranslations translations = TTranslations::ForProcess();
        // A text is translated when it is looked up, and one already set on a widget stays as it
        // is, so installing has to come before the window. Being declared first, the translations
        // are also destroyed after the window.
        translations.Install();
        TestWindow window;
        window.Show();
        TQelStatMainForm& form = window.Form();

        QCOMPARE(MenuTitles(form), menus);
        QCOMPARE(ItemTexts(window.Find<QMenu>("Menu_Statistics")), statistics);
        QCOMPARE(window.Action("CmExit").statusTip(), exitHint);

        const QStringList ranges = ListTexts(window.List("ComboBox_ReportRange"));
        // A failed QCOMPARE leaves the slot, so this also makes sure the list isn't empty before
        // its first entry is read.
        QCOMPARE(ranges.size(), 8);
        QCOMPARE(ranges.constFirst(), firstEntries[0]);
        QCOMPARE(ListTexts(window.List("ComboBox_GraphData")).constFirst(), firstEntries[1]);
        QCOMPARE(ListTexts(window.List("ComboBox_GraphRange")).constFirst(), firstEntries[2]);

        // Columns 0 and 3 are the date and the session time. With 7 sessions and 7 summary rows
        // the table has 14 rows, and 14 - 6 = 8 is the Total row, just after the blank row 7.
        // Counting from the end keeps this right if the number of sessions changes, but not if a
        // summary row is added.
        const TReportTableModel& model = form.ReportModel();
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), table[0]);
        QCOMPARE(model.headerData(3, Qt::Horizontal).toString(), table[1]);
        // The summary rows end the table: blank, Total, Average, Max, blank, Sessions, blank.
        QCOMPARE(model.data(model.index(model.rowCount() - 6, 0)).toString(), table[2]);
        QCOMPARE(window.Find<TStoreStatus>("StoreStatus").text(), table[3]);

        // Every header shows its whole name, in English at the layout's own width.
        const QHeaderView& header = *window.Grid().horizontalHeader();
        // The size hint is the width a header needs for its text in the current language; a wider
        // column passes. The message names the column that is too narrow.
        for (int column = 0; column < header.count(); ++column)
            QVERIFY2(header.sectionSize(column) >= header.sectionSizeHint(column),
                     qPrintable(model.headerData(column, Qt::Horizontal).toString()));
        // The lists show their longest entries whole.
        for (const char* name : {"ComboBox_GraphData", "ComboBox_GraphRange"}) {
            QComboBox& list = window.List(name);
            QVERIFY2(list.width() >= list.sizeHint().width(), name);
        }
        // True for every row that expects English: "English", "C" and "Spanish". These pin the
        // exact widths, while a translated window only has to be wide enough for its texts.
        if (menus.constFirst() == u"&File"_s) {
            QCOMPARE(header.defaultSectionSize(), 83);
            QCOMPARE(window.List("ComboBox_GraphData").width(), 145);
        }
    }

    // Alt and a letter reaches one menu of the bar, and then one item of that menu: no two
    // share a mnemonic, in any language.
    void mnemonicsAreTheirItemsOwn_data() {
        QTest::addColumn<QByteArray>("lang");
        QTest::newRow("English") << QByteArray("en_US.UTF-8");
        QTest::newRow("German") << QByteArray("de_DE.UTF-8");
        QTest::newRow("French") << QByteArray("fr_FR.UTF-8");
    }

    void mnemonicsAreTheirItemsOwn() {
        QFETCH(QByteArray, lang);
        SetLang(lang);
        const TTranslations translations = TTranslations::ForProcess();
        translations.Install();
        TestWindow window;
        window.Show();
        QMenuBar& bar = *window.Form().menuBar();
        // Comparing with an empty string, instead of only testing for one, makes a failure print
        // the clashing titles.
        QCOMPARE(SharedMnemonics(bar.actions()), QString());
        QList<const QMenu*> menus;
        for (const QAction* title : bar.actions())
            if (title->menu() != nullptr)
                menus << title->menu();
        // Keeps the loop below from passing just because it found no menus to check. The bar has
        // five titles in every language.
        QVERIFY(menus.size() >= 5);
        // A queue that starts with the bar's menus and takes in submenus as they are found, so
        // nesting can be of any depth. Each menu is checked on its own: "&Statistics" in the bar
        // and "&Sessions" inside its menu may both use Alt+S, because they are never open to the
        // same key press.
        while (!menus.isEmpty()) {
            const QMenu* menu = menus.takeFirst();
            QVERIFY2(SharedMnemonics(menu->actions()).isEmpty(),
                     qPrintable(menu->title() + u": "_s + SharedMnemonics(menu->actions())));
            for (const QAction* item : menu->actions())
                if (item->menu() != nullptr)
                    menus << item->menu();
        }
    }

    // The chart's title, as the screen, the printer, the clipboard and the saved files show it.
    void chartTitle_data() {
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<QString>("title");
        // The title is more than the two list entries put together: "Time" and "By day of week"
        // would give "Time By day of week". The capitals differ, and each language has its own
        // form, so the title is checked apart from the lists.
        QTest::newRow("English") << QByteArray("en_US.UTF-8") << u"Time by Day of Week"_s;
        QTest::newRow("German") << QByteArray("de_DE.UTF-8") << u"Zeit nach Wochentag"_s;
        QTest::newRow("French") << QByteArray("fr_FR.UTF-8") << u"Temps par jour de la semaine"_s;
    }

    void chartTitle() {
        QFETCH(QByteArray, lang);
        QFETCH(QString, title);
        SetLang(lang);
        const TTranslations translations = TTranslations::ForProcess();
        translations.Install();
        TestWindow window;
        window.Show();
        // Nothing is chosen in the lists first, so this is the title of the measure and grouping
        // the window starts with.
        QCOMPARE(window.Chart().Title(), title);
    }
};

// The application object is created here, before any slot has set LANG, so each slot has to choose
// and install its catalogs itself.
QTEST_MAIN(WindowLanguageTest)
#include "WindowLanguageTest.moc"
