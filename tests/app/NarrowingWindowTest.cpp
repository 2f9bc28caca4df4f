// The narrowing lists in the window: shown for the labels the log uses and not at all for a
// log without labels, their entries, the session table's label columns, the status field, and
// the lists following the live log.
#include "app/InsightPanel.h"
#include "app/MainForm.h"
#include "app/NarrowingLists.h"
#include "app/ReportTableModel.h"
#include "charts/ChartPlan.h"
#include "chartview/ChartRefresh.h"
#include "log/LabelFilter.h"
#include "report/PeriodInsights.h"
#include "report/ReportClipText.h"
#include "tests/app/MainFormTestSupport.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <string>

using namespace qel;
using namespace qel::test;

namespace {

constexpr int kFollowTimeoutMs = 5000;

// 2000-01-03 to 01-05 (UTC); active times: qelstat 1800 + 600, web 3000, none 2400; the C++
// sessions lead the languages.
constexpr char kLabelledLog[] =
    "946893600,946897200,100,10,1800,project=qelstat,language=C++,editor=Vim\n"
    "946994400,946998000,200,20,3000,project=web,language=JavaScript,editor=Vim\n"
    "947059200,947062800,300,30,2400,language=C++,editor=Emacs\n"
    "947062800,947063400,10,1,600,project=qelstat,language=C++,editor=Vim\n";

QStringList Entries(const QComboBox& list) {
    QStringList entries;
    for (int i = 0; i < list.count(); ++i)
        entries << list.itemText(i);
    return entries;
}

QStringList Headers(const QAbstractItemModel& model) {
    QStringList headers;
    for (int column = 0; column < model.columnCount(); ++column)
        headers << model.headerData(column, Qt::Horizontal).toString();
    return headers;
}

QString Cell(const QAbstractItemModel& model, int row, int column) {
    return model.data(model.index(row, column)).toString();
}

} // namespace

class NarrowingWindowTest : public QObject {
    Q_OBJECT

private slots:
    // A log without labels shows the window as it was: no list, no label column, no field.
    void unlabelledLogShowsNoLists() {
        TestWindow window;
        window.Show();
        const TNarrowingLists& lists = window.Form().NarrowingLists();
        for (const TLabelKey key : kLabelKeys)
            QVERIFY(!lists.List(key).isVisible());
        QCOMPARE(window.Form().ReportModel().columnCount(), kReportColumnCount);
        QVERIFY(!window.Find<QLabel>("NarrowingStatus").isVisible());
    }

    void labelledLogListsItsValues() {
        TestWindow window(kLabelledLog);
        window.Show();
        TNarrowingLists& lists = window.Form().NarrowingLists();
        QVERIFY(lists.List(TLabelKey::Project).isVisible());
        QVERIFY(!lists.List(TLabelKey::Machine).isVisible());
        QCOMPARE(Entries(lists.List(TLabelKey::Project)),
                 (QStringList{QStringLiteral("All"), QStringLiteral("web"),
                              QStringLiteral("qelstat"), QStringLiteral("(none)")}));
        QCOMPARE(Entries(lists.List(TLabelKey::Language)),
                 (QStringList{QStringLiteral("All"), QStringLiteral("C++"),
                              QStringLiteral("JavaScript")}));
        QCOMPARE(
            Entries(lists.List(TLabelKey::Editor)),
            (QStringList{QStringLiteral("All"), QStringLiteral("Vim"), QStringLiteral("Emacs")}));
        // Every list is visible at the start size, under the pickers.
        for (const TLabelKey key : lists.UsedKeys()) {
            const QComboBox& list = lists.List(key);
            const QRect place(list.mapTo(&window.Form(), QPoint()), list.size());
            QVERIFY2(window.Form().rect().contains(place), qPrintable(list.objectName()));
            QVERIFY(place.top() >
                    window.Picker("DateTimePicker_EndDate").mapTo(&window.Form(), QPoint()).y());
        }

        // Tab goes from the end date through the lists shown to the measure list.
        QDateEdit& endDate = window.Picker("DateTimePicker_EndDate");
        QWidget* next = endDate.nextInFocusChain();
        while (next != nullptr && (!next->isVisible() || endDate.isAncestorOf(next)))
            next = next->nextInFocusChain();
        QCOMPARE(next, &lists.List(TLabelKey::Project));
    }

    void tableGainsLabelColumns() {
        TestWindow window(kLabelledLog);
        window.Show();
        const TReportTableModel& model = window.Form().ReportModel();
        QCOMPARE(model.columnCount(), kReportColumnCount + 3);
        QCOMPARE(Headers(model).mid(kReportColumnCount),
                 (QStringList{QStringLiteral("Project"), QStringLiteral("Language"),
                              QStringLiteral("Editor")}));
        QCOMPARE(Cell(model, 0, kReportColumnCount), QStringLiteral("qelstat"));
        QCOMPARE(Cell(model, 2, kReportColumnCount), QString());
        QCOMPARE(Cell(model, 2, kReportColumnCount + 2), QStringLiteral("Emacs"));
        // The summary rows have no labels.
        QCOMPARE(Cell(model, model.rowCount() - 1, kReportColumnCount), QString());

        // Copy Table's text has the same columns.
        const TReportClipText clip = ReportRowsForClipboard(*model.Table(), FixedLocaleFormat(),
                                                            {{1, 1}}, model.LabelColumns());
        QVERIFY2(QString::fromStdString(clip.Tsv).startsWith(QStringLiteral("Date\tBegin\tEnd\t")),
                 clip.Tsv.c_str());
        const QStringList lines = QString::fromStdString(clip.Tsv).split(QLatin1Char('\n'));
        QVERIFY(lines[0].endsWith(QStringLiteral("\tProject\tLanguage\tEditor")));
        QVERIFY(lines[1].endsWith(QStringLiteral("\tqelstat\tC++\tVim")));
        QVERIFY(QString::fromStdString(clip.Html).contains(QStringLiteral("<th>Editor</th>")));
    }

    // The status field says what the window is narrowed to, and is hidden again for "All".
    void statusFieldSaysTheNarrowing() {
        TestWindow window(kLabelledLog);
        window.Show();
        QLabel& status = window.Find<QLabel>("NarrowingStatus");
        window.Choose("ComboBox_Project", 2);
        QCOMPARE(window.State().Narrowing[TLabelKey::Project],
                 std::optional<std::string>("qelstat"));
        QVERIFY(status.isVisible());
        QCOMPARE(status.text(), QStringLiteral("Project: qelstat"));
        window.Choose("ComboBox_Editor", 2);
        QCOMPARE(status.text(), QStringLiteral("Project: qelstat; Editor: Emacs"));
        window.Choose("ComboBox_Project", 0);
        window.Choose("ComboBox_Editor", 0);
        QVERIFY(!status.isVisible());
        QVERIFY(!window.State().Narrowing.Narrowed());
    }

    // The table, the chart and the insights show what they show for a store of the chosen
    // sessions alone, "(none)" choosing the sessions without the label.
    void narrowingAppliesToEveryView_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("project");
        QTest::addColumn<std::int64_t>("sessions");
        QTest::newRow("qelstat") << 2 << QStringLiteral("qelstat") << std::int64_t{2};
        QTest::newRow("web") << 1 << QStringLiteral("web") << std::int64_t{1};
        QTest::newRow("(none)") << 3 << QString() << std::int64_t{1};
    }
    void narrowingAppliesToEveryView() {
        QFETCH(int, entry);
        QFETCH(QString, project);
        QFETCH(std::int64_t, sessions);
        TestWindow window(kLabelledLog);
        window.Show();
        window.Choose("ComboBox_Project", entry);
        QCOMPARE(window.Form().ReportModel().Table()->SessionCount(), sessions);

        TLabelFilter filter;
        filter.Add(TLabelKey::Project, project.toStdString());
        const TStatLog whole = TStatLog::FromText(kLabelledLog, {});
        const TStatLog chosen = whole.Narrowed(TLabelMatch(filter, whole.Labels()));
        const TReportPeriod period = window.Form().GetReportPeriod();
        const TReportTable table(chosen, period);
        QCOMPARE(window.Form().ReportModel().Table()->Summary().Totals, table.Summary().Totals);

        TChartModel expected;
        const FixedLocaleFormat chartLocale;
        RefreshChart(expected, PlanChart(window.State().Chart), chosen, period, period.End,
                     chartLocale);
        const auto& want = expected.Series(SlotColumn).Points();
        const auto& got = window.Chart().Series(SlotColumn).Points();
        QCOMPARE(got.size(), want.size());
        for (std::size_t i = 0; i < want.size(); ++i)
            QCOMPARE(got[i].Value, want[i].Value);

        const FixedLocaleFormat locale;
        TInsightPanel panel(locale, nullptr);
        panel.Show(ComputeInsights(chosen, window.State().ReportRange, period, WindowToday()));
        QCOMPARE(window.Form().InsightPanel().Text(), panel.Text());

        // Back to "All": every session again.
        window.Choose("ComboBox_Project", 0);
        QCOMPARE(window.Form().ReportModel().Table()->SessionCount(), std::int64_t{4});
    }

    // "All" begins at the earliest chosen session.
    void allBeginsAtTheEarliestChosen() {
        const TStatLog whole = TStatLog::FromText(kLabelledLog, {});
        const auto earliest = [&whole](const char* project) {
            TLabelFilter filter;
            filter.Add(TLabelKey::Project, project);
            return whole.Narrowed(TLabelMatch(filter, whole.Labels())).EarliestBegin();
        };
        TestWindow window(kLabelledLog);
        window.Show();
        window.Choose("ComboBox_ReportRange", RangeAll);
        QCOMPARE(window.Form().GetReportPeriod().Begin, whole.EarliestBegin());
        window.Choose("ComboBox_Project", 1);
        QCOMPARE(window.Form().GetReportPeriod().Begin, earliest("web"));
        QVERIFY(earliest("web") > whole.EarliestBegin());
        window.Choose("ComboBox_Project", 3);
        QCOMPARE(window.Form().GetReportPeriod().Begin, earliest(""));
        QCOMPARE(window.Form().ReportModel().Table()->SessionCount(), std::int64_t{1});
    }

    // A new project appended to the log joins its list; the choice stays.
    void listsFollowTheLog() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("stats.log"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(kLabelledLog);
        }
        TestWindow window(LogFile{QFile::encodeName(path).toStdString()});
        window.Show();
        window.Choose("ComboBox_Project", 2);
        QCOMPARE(window.List("ComboBox_Project").currentText(), QStringLiteral("qelstat"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::Append));
            file.write("947070000,947080000,5,5,9000,project=newcomer,machine=laptop\n");
        }
        QTRY_COMPARE_WITH_TIMEOUT(window.List("ComboBox_Project").itemText(1),
                                  QStringLiteral("newcomer"), kFollowTimeoutMs);
        QCOMPARE(window.List("ComboBox_Project").currentText(), QStringLiteral("qelstat"));
        QCOMPARE(window.State().Narrowing[TLabelKey::Project],
                 std::optional<std::string>("qelstat"));
        // The first machine in the log brings its list and its column.
        QVERIFY(window.List("ComboBox_Machine").isVisible());
        QCOMPARE(window.Form().ReportModel().columnCount(), kReportColumnCount + 4);
    }
};

QTEST_MAIN(NarrowingWindowTest)
#include "NarrowingWindowTest.moc"
