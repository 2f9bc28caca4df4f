// The narrowing lists: which values they offer and in what order, the choice kept by its text
// when the log changes, the lists hidden for labels no session carries, and what a screen
// reader and the status field say.
#include "app/NarrowingLists.h"

#include "app/LabelListing.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <vector>

namespace qel::narrowing_test {

// One combination per project (the other keys empty), with its sessions and active seconds.
struct ProjectUse {
    std::string Project;
    std::int64_t Sessions = 0;
    std::int64_t Active = 0;
};

TLabelListing ListProjects(const std::vector<ProjectUse>& uses) {
    TLabelTable table;
    std::vector<TComboUse> comboUses(1);
    for (const ProjectUse& use : uses) {
        TSessionLabels labels;
        labels[TLabelKey::Project] = use.Project;
        const TLabelComboId combo = table.AddLabels(labels);
        if (comboUses.size() <= combo)
            comboUses.resize(combo + 1);
        comboUses[combo].Sessions += use.Sessions;
        comboUses[combo].ActiveSeconds += use.Active;
    }
    return ListLabels(table, comboUses)[static_cast<std::size_t>(TLabelKey::Project)];
}

TLabelListings ProjectListings(std::vector<std::string> values, bool hasNone) {
    TLabelListings listings;
    listings[0] = {std::move(values), hasNone};
    return listings;
}

QStringList Entries(const QComboBox& list) {
    QStringList entries;
    for (int i = 0; i < list.count(); ++i)
        entries << list.itemText(i);
    return entries;
}

} // namespace qel::narrowing_test

Q_DECLARE_METATYPE(qel::TLabelListing)
Q_DECLARE_METATYPE(qel::TNarrowing)
Q_DECLARE_METATYPE(std::vector<qel::narrowing_test::ProjectUse>)

namespace qel::narrowing_test {

class NarrowingListsTest : public QObject {
    Q_OBJECT

private slots:
    void listing_data() {
        QTest::addColumn<std::vector<ProjectUse>>("uses");
        QTest::addColumn<TLabelListing>("expected");
        QTest::newRow("no labels") << std::vector<ProjectUse>{{"", 5, 100}} << TLabelListing{};
        QTest::newRow("largest active time first")
            << std::vector<ProjectUse>{{"small", 9, 10}, {"big", 1, 500}, {"mid", 3, 70}}
            << TLabelListing{{"big", "mid", "small"}, false};
        // Byte order: upper case before lower case, and UTF-8 after ASCII.
        QTest::newRow("equal times by name in byte order")
            << std::vector<ProjectUse>{{"\xc3\xa9t\xc3\xa9", 1, 60},
                                       {"b", 1, 60},
                                       {"B", 1, 60},
                                       {"a", 1, 60}}
            << TLabelListing{{"B", "a", "b", "\xc3\xa9t\xc3\xa9"}, false};
        QTest::newRow("sessions without the label")
            << std::vector<ProjectUse>{{"", 2, 1000}, {"qelstat", 1, 10}}
            << TLabelListing{{"qelstat"}, true};
        // A value whose sessions are gone (a command line replaced) is not offered; one of
        // sessions without active time is.
        QTest::newRow("values without sessions left out")
            << std::vector<ProjectUse>{{"gone", 0, 0}, {"idle", 4, 0}, {"work", 1, 5}}
            << TLabelListing{{"work", "idle"}, false};
        QTest::newRow("combinations add up per value")
            << std::vector<ProjectUse>{{"a", 1, 50}, {"b", 1, 80}, {"a", 1, 40}}
            << TLabelListing{{"a", "b"}, false};
    }
    void listing() {
        QFETCH(std::vector<ProjectUse>, uses);
        QFETCH(TLabelListing, expected);
        QCOMPARE(ListProjects(uses), expected);
    }

    // Each key counts its own values: a session's language does not list it as a project.
    void listingPerKey() {
        TLabelTable table;
        TSessionLabels cpp;
        cpp[TLabelKey::Language] = "C++";
        cpp[TLabelKey::Machine] = "laptop";
        TSessionLabels vim;
        vim[TLabelKey::Editor] = "Vim";
        vim[TLabelKey::Machine] = "laptop";
        std::vector<TComboUse> uses(3);
        uses[table.AddLabels(cpp)] = {2, 100};
        uses[table.AddLabels(vim)] = {1, 50};
        const TLabelListings listings = ListLabels(table, uses);
        QVERIFY(!listings[0].Used());
        QCOMPARE(listings[1], (TLabelListing{{"C++"}, true}));
        QCOMPARE(listings[2], (TLabelListing{{"Vim"}, true}));
        QCOMPARE(listings[3], (TLabelListing{{"laptop"}, false}));
    }

    void listsShowUsedLabelsOnly() {
        TNarrowingLists lists;
        TLabelListings listings;
        listings[1] = {{"C++", "Python"}, true};
        listings[3] = {{"laptop"}, false};
        lists.Fill(listings);
        QCOMPARE(lists.UsedKeys(), (std::vector{TLabelKey::Language, TLabelKey::Machine}));
        QVERIFY(lists.List(TLabelKey::Project).isHidden());
        QVERIFY(lists.List(TLabelKey::Editor).isHidden());
        QVERIFY(!lists.List(TLabelKey::Language).isHidden());
        QCOMPARE(Entries(lists.List(TLabelKey::Language)),
                 (QStringList{QStringLiteral("All"), QStringLiteral("C++"),
                              QStringLiteral("Python"), QStringLiteral("(none)")}));
        QCOMPARE(Entries(lists.List(TLabelKey::Machine)),
                 (QStringList{QStringLiteral("All"), QStringLiteral("laptop")}));
        QCOMPARE(lists.FirstList(), &lists.List(TLabelKey::Language));
        QCOMPARE(lists.LastList(), &lists.List(TLabelKey::Machine));
        QVERIFY(!lists.Choice().Narrowed());

        lists.Fill({});
        QVERIFY(lists.UsedKeys().empty());
        QCOMPARE(lists.FirstList(), nullptr);
    }

    // A screen reader names each list by its label; the label's mnemonic reaches it.
    void accessibleNames() {
        TNarrowingLists lists;
        for (const TLabelKey key : kLabelKeys) {
            const QString name = lists.List(key).accessibleName();
            QVERIFY(!name.isEmpty());
            const auto* label = lists.findChild<QLabel*>(QStringLiteral("Label_") + QString(name));
            QVERIFY(label != nullptr);
            QCOMPARE(label->buddy(), &lists.List(key));
        }
        QCOMPARE(lists.List(TLabelKey::Project).accessibleName(), QStringLiteral("Project"));
        QCOMPARE(lists.List(TLabelKey::Machine).accessibleName(), QStringLiteral("Machine"));
    }

    // The user's choice raises Changed once and is kept by its text when the values change
    // order; a value that is gone brings back "All" without a signal.
    void choiceKeptByText() {
        TNarrowingLists lists;
        QSignalSpy changed(&lists, &TNarrowingLists::Changed);
        lists.Fill(ProjectListings({"a", "qelstat"}, true));
        QComboBox& list = lists.List(TLabelKey::Project);
        list.setCurrentIndex(2);
        emit list.activated(2);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(lists.Choice()[TLabelKey::Project], std::optional<std::string>("qelstat"));
        emit list.activated(2); // the same entry again: nothing changes
        QCOMPARE(changed.count(), 1);

        lists.Fill(ProjectListings({"new", "qelstat", "a"}, true));
        QCOMPARE(list.currentText(), QStringLiteral("qelstat"));
        QCOMPARE(lists.Choice()[TLabelKey::Project], std::optional<std::string>("qelstat"));

        lists.Fill(ProjectListings({"new", "a"}, true));
        QCOMPARE(list.currentIndex(), 0);
        QVERIFY(!lists.Choice().Narrowed());
        QCOMPARE(changed.count(), 1);
    }

    // "(none)" chooses the sessions without the label: an empty value, kept across fills.
    void noneChoosesEmptyValue() {
        TNarrowingLists lists;
        lists.Fill(ProjectListings({"a"}, true));
        QComboBox& list = lists.List(TLabelKey::Project);
        list.setCurrentIndex(2);
        emit list.activated(2);
        QCOMPARE(lists.Choice()[TLabelKey::Project], std::optional<std::string>(""));
        QCOMPARE(NarrowingStatusText(lists.Choice()), QStringLiteral("Project: (none)"));
        lists.Fill(ProjectListings({"b", "a"}, true));
        QCOMPARE(list.currentText(), QStringLiteral("(none)"));
        lists.Fill(ProjectListings({"b", "a"}, false));
        QVERIFY(!lists.Choice().Narrowed());
    }

    void statusText_data() {
        QTest::addColumn<TNarrowing>("narrowing");
        QTest::addColumn<QString>("expected");
        TNarrowing none;
        QTest::newRow("all") << none << QString();
        TNarrowing project = none;
        project[TLabelKey::Project] = "qelstat";
        QTest::newRow("project") << project << QStringLiteral("Project: qelstat");
        TNarrowing two = project;
        two[TLabelKey::Machine] = "laptop";
        QTest::newRow("in the keys' order")
            << two << QStringLiteral("Project: qelstat; Machine: laptop");
        TNarrowing comma;
        comma[TLabelKey::Language] = "a,b";
        QTest::newRow("value as decoded") << comma << QStringLiteral("Language: a,b");
    }
    void statusText() {
        QFETCH(TNarrowing, narrowing);
        QFETCH(QString, expected);
        QCOMPARE(NarrowingStatusText(narrowing), expected);
    }
};

} // namespace qel::narrowing_test

QTEST_MAIN(qel::narrowing_test::NarrowingListsTest)
#include "NarrowingListsTest.moc"
