// The narrowing lists in the window: shown for the labels the log uses and not at all for a
// log without labels, their entries, the session table's label columns, the status field, the
// chart by project, and the lists following the live log and a replaced one. The window speaks
// the language of the locale settings, as the program does at start-up: the texts checked are
// those of that language (English or German).
#include "app/InsightPanel.h"
#include "app/MainForm.h"
#include "app/NarrowingLists.h"
#include "app/ReportTableModel.h"
#include "charts/ChartPlan.h"
#include "charts/Groupings.h"
#include "chartview/ChartPoints.h"
#include "chartview/ChartRefresh.h"
#include "log/LabelFilter.h"
#include "platform/Translations.h"
#include "report/PeriodInsights.h"
#include "report/ReportClipText.h"
#include "tests/app/MainFormTestSupport.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

using namespace qel;
using namespace qel::test;
using namespace Qt::StringLiterals;

namespace {

constexpr int kFollowTimeoutMs = 5000;

// 2000-01-03 to 01-05 (UTC); active times: qelstat 1800 + 600, web 3000, none 2400; the C++
// sessions lead the languages.
constexpr char kLabelledLog[] =
    "946893600,946897200,100,10,1800,project=qelstat,language=C++,editor=Vim\n"
    "946994400,946998000,200,20,3000,project=web,language=JavaScript,editor=Vim\n"
    "947059200,947062800,300,30,2400,language=C++,editor=Emacs\n"
    "947062800,947063400,10,1,600,project=qelstat,language=C++,editor=Vim\n";

// What the window says in one language.
struct WindowTexts {
    QString All;
    QString None;            // the lists' entry, the chart's point and the status field's value
    QString Other;           // the chart's point of the projects past the first twelve
    QStringList Titles;      // the labels' names: the lists' accessible names, the table's columns
    QStringList ListLabels;  // the lists' labels
    QString ProjectGrouping; // the grouping list's entry of the chart by project
    QString ActiveTimeByProject; // the chart's title
};

const WindowTexts kEnglish{u"All"_s,
                           u"(none)"_s,
                           u"Other"_s,
                           {u"Project"_s, u"Language"_s, u"Editor"_s, u"Machine"_s},
                           {u"Project:"_s, u"Language:"_s, u"Editor:"_s, u"Machine:"_s},
                           u"By project"_s,
                           u"Active Time by Project"_s};

const WindowTexts kGerman{u"Alle"_s,
                          u"(keine)"_s,
                          u"Andere"_s,
                          {u"Projekt"_s, u"Sprache"_s, u"Editor"_s, u"Rechner"_s},
                          {u"Projekt:"_s, u"Sprache:"_s, u"Editor:"_s, u"Rechner:"_s},
                          u"Nach Projekt"_s,
                          u"Aktive Zeit nach Projekt"_s};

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

QStringList PointLabels(const TChartModel& chart) {
    QStringList labels;
    for (const TChartPoint& point : chart.Series(SlotColumn).Points())
        labels << QString::fromStdString(point.Label);
    return labels;
}

// Writes text as the log at path, in place of the file there (renamed over it, as an editor
// or a copy does).
void ReplaceLog(const QString& path, const QByteArray& text) {
    const QString next = path + u".new"_s;
    QFile file(next);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(text), text.size());
    file.close();
    std::filesystem::rename(QFile::encodeName(next).toStdString(),
                            QFile::encodeName(path).toStdString());
}

} // namespace

class NarrowingWindowTest : public QObject {
    Q_OBJECT

    // The texts of the language the test runs in.
    const WindowTexts& T() const { return *m_texts; }
    QString Title(TLabelKey key) const { return T().Titles[static_cast<qsizetype>(key)]; }
    // What the status field says of one narrowing: "Project: qelstat".
    QString Status(TLabelKey key, const QString& value) const {
        return Title(key) + u": "_s + value;
    }

private slots:
    // The catalogs of the locale settings, installed before any window is built, as the
    // program's start-up does.
    void initTestCase() {
        m_translations = TTranslations::ForProcess();
        m_translations.Install();
        if (m_translations.Language().empty())
            m_texts = &kEnglish;
        else if (m_translations.Language() == "de")
            m_texts = &kGerman;
        QVERIFY2(m_texts != nullptr, m_translations.Language().c_str());
    }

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
        QVERIFY(!window.Find<QLabel>("Label_Machine").isVisible());
        // By active time, largest first, "(none)" last whatever its time: 2400 s as qelstat's.
        QCOMPARE(Entries(lists.List(TLabelKey::Project)),
                 (QStringList{T().All, u"web"_s, u"qelstat"_s, T().None}));
        QCOMPARE(Entries(lists.List(TLabelKey::Language)),
                 (QStringList{T().All, u"C++"_s, u"JavaScript"_s}));
        QCOMPARE(Entries(lists.List(TLabelKey::Editor)),
                 (QStringList{T().All, u"Vim"_s, u"Emacs"_s}));
        for (const TLabelKey key : lists.UsedKeys()) {
            const QComboBox& list = lists.List(key);
            QCOMPARE(list.currentIndex(), 0);
            // Named by its label for a screen reader, and labelled on screen.
            QCOMPARE(list.accessibleName(), Title(key));
            const QLabel* label = nullptr;
            for (const QLabel* candidate : lists.findChildren<QLabel*>())
                if (candidate->buddy() == &list)
                    label = candidate;
            QVERIFY(label != nullptr && label->isVisible());
            QCOMPARE(label->text(), T().ListLabels[static_cast<qsizetype>(key)]);
            // Every list is visible at the start size, under the pickers.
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
        QCOMPARE(Headers(model).mid(kReportColumnCount), T().Titles.mid(0, 3));
        QCOMPARE(Cell(model, 0, kReportColumnCount), u"qelstat"_s);
        QCOMPARE(Cell(model, 2, kReportColumnCount), QString());
        QCOMPARE(Cell(model, 2, kReportColumnCount + 2), u"Emacs"_s);
        // The summary rows have no labels.
        QCOMPARE(Cell(model, model.rowCount() - 1, kReportColumnCount), QString());

        // Copy Table's text has the same columns, named as the report tool's CSV names them.
        const TReportClipText clip = ReportRowsForClipboard(*model.Table(), FixedLocaleFormat(),
                                                            {{1, 1}}, model.LabelColumns());
        QVERIFY2(QString::fromStdString(clip.Tsv).startsWith(u"Date\tBegin\tEnd\t"_s),
                 clip.Tsv.c_str());
        const QStringList lines = QString::fromStdString(clip.Tsv).split(QLatin1Char('\n'));
        QVERIFY(lines[0].endsWith(u"\tProject\tLanguage\tEditor"_s));
        QVERIFY(lines[1].endsWith(u"\tqelstat\tC++\tVim"_s));
        QVERIFY(QString::fromStdString(clip.Html).contains(u"<th>Editor</th>"_s));
    }

    // The status field says what the window is narrowed to, and is hidden again for "All".
    void statusFieldSaysTheNarrowing() {
        TestWindow window(kLabelledLog);
        window.Show();
        QLabel& status = window.Find<QLabel>("NarrowingStatus");
        QVERIFY(!status.isVisible());
        window.Choose("ComboBox_Project", 2);
        QCOMPARE(window.State().Narrowing[TLabelKey::Project],
                 std::optional<std::string>("qelstat"));
        QVERIFY(status.isVisible());
        QCOMPARE(status.text(), Status(TLabelKey::Project, u"qelstat"_s));
        window.Choose("ComboBox_Editor", 2);
        QCOMPARE(status.text(), Status(TLabelKey::Project, u"qelstat"_s) + u"; "_s +
                                    Status(TLabelKey::Editor, u"Emacs"_s));
        // "(none)" is named as its entry is.
        window.Choose("ComboBox_Project", 3);
        QCOMPARE(window.State().Narrowing[TLabelKey::Project], std::optional<std::string>(""));
        QCOMPARE(status.text(), Status(TLabelKey::Project, T().None) + u"; "_s +
                                    Status(TLabelKey::Editor, u"Emacs"_s));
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
        QTest::newRow("qelstat") << 2 << u"qelstat"_s << std::int64_t{2};
        QTest::newRow("web") << 1 << u"web"_s << std::int64_t{1};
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

    // Statistics -> By Project: a point per project, by the measure, largest first; equal
    // values by name with "(none)" after the named. Narrowed to a project, its point alone.
    void projectChart() {
        TestWindow window(kLabelledLog);
        window.Show();
        window.Trigger("CmStatActiveTime");
        window.Trigger("CmStatProject");
        QVERIFY(window.Action("CmStatProject").isChecked());
        QCOMPARE(window.List("ComboBox_GraphRange").currentText(), T().ProjectGrouping);
        QCOMPARE(window.Chart().Title(), T().ActiveTimeByProject);
        QCOMPARE(PointLabels(window.Chart()), (QStringList{u"web"_s, u"qelstat"_s, T().None}));
        const auto& points = window.Chart().Series(SlotColumn).Points();
        QCOMPARE(points[0].Value * 3600.0, 3000.0);
        QCOMPARE(points[1].Value, points[2].Value);
        QCOMPARE(points[2].Name, std::optional<std::string>());
        const TChartPoints shown(window.Chart(), window.Find<TChart>("Chart").rect());
        QCOMPARE(shown.Count(), 3);
        QVERIFY2(shown.ToolTip(2).startsWith(T().None + u": "_s), qPrintable(shown.ToolTip(2)));

        window.Choose("ComboBox_Project", 2);
        QCOMPARE(PointLabels(window.Chart()), QStringList{u"qelstat"_s});
        QCOMPARE(window.Chart().Series(SlotColumn).Points()[0].Value * 3600.0, 2400.0);
        window.Choose("ComboBox_Project", 3);
        QCOMPARE(PointLabels(window.Chart()), QStringList{T().None});
    }

    // Past 13 projects the chart shows the first 12 and "Other" for the rest; the list still
    // offers every project, and a long name is whole in its entry and in its point's tooltip.
    void manyProjectsFoldIntoOther() {
        const QString longName = u"a-project-name-far-too-long-for-any-axis-label-to-hold-whole"_s;
        std::string log;
        QStringList projects;
        // Project i has 100 * (16 - i) active seconds: p01 the most, the long name the least.
        for (int i = 1; i <= 15; ++i) {
            const QString name = i == 15 ? longName : u"p%1"_s.arg(i, 2, 10, QLatin1Char('0'));
            projects << name;
            const long begin = 946893600L + i * 4000L;
            log += std::to_string(begin) + "," + std::to_string(begin + 3600) + ",1,1," +
                   std::to_string(100 * (16 - i)) + ",project=" + name.toStdString() + "\n";
        }
        TestWindow window(log);
        window.Show();
        window.Trigger("CmStatActiveTime");
        window.Trigger("CmStatProject");
        QCOMPARE(PointLabels(window.Chart()), projects.mid(0, 12) + QStringList{T().Other});
        const auto& points = window.Chart().Series(SlotColumn).Points();
        QCOMPARE(points.back().Value * 3600.0, 300.0 + 200.0 + 100.0);
        QCOMPARE(points.back().Name, std::optional<std::string>());
        QCOMPARE(Entries(window.List("ComboBox_Project")), QStringList{T().All} + projects);

        // Chosen, the long name is the chart's one point, whole in its tooltip.
        QComboBox& list = window.List("ComboBox_Project");
        window.Choose("ComboBox_Project", list.count() - 1);
        QCOMPARE(list.itemData(list.currentIndex(), Qt::ToolTipRole).toString(), longName);
        const TChartPoints shown(window.Chart(), window.Find<TChart>("Chart").rect());
        QCOMPARE(shown.Count(), 1);
        QVERIFY2(shown.ToolTip(0).startsWith(longName + u": "_s), qPrintable(shown.ToolTip(0)));
        QCOMPARE(window.Find<QLabel>("NarrowingStatus").text(),
                 Status(TLabelKey::Project, longName));
    }

    // A new project appended to the log joins its list; the choice stays.
    void listsFollowTheLog() {
        QTemporaryDir folder;
        const QString path = folder.filePath(u"stats.log"_s);
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(kLabelledLog);
        }
        TestWindow window(LogFile{QFile::encodeName(path).toStdString()});
        window.Show();
        window.Choose("ComboBox_Project", 2);
        QCOMPARE(window.List("ComboBox_Project").currentText(), u"qelstat"_s);
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::Append));
            file.write("947070000,947080000,5,5,9000,project=newcomer,machine=laptop\n");
        }
        QTRY_COMPARE_WITH_TIMEOUT(
            Entries(window.List("ComboBox_Project")),
            (QStringList{T().All, u"newcomer"_s, u"web"_s, u"qelstat"_s, T().None}),
            kFollowTimeoutMs);
        QCOMPARE(window.List("ComboBox_Project").currentText(), u"qelstat"_s);
        QCOMPARE(window.State().Narrowing[TLabelKey::Project],
                 std::optional<std::string>("qelstat"));
        QCOMPARE(window.Find<QLabel>("NarrowingStatus").text(),
                 Status(TLabelKey::Project, u"qelstat"_s));
        QCOMPARE(window.Form().ReportModel().Table()->SessionCount(), std::int64_t{2});
        // The first machine in the log brings its list and its column.
        QVERIFY(window.List("ComboBox_Machine").isVisible());
        QCOMPARE(Entries(window.List("ComboBox_Machine")),
                 (QStringList{T().All, u"laptop"_s, T().None}));
        QCOMPARE(window.Form().ReportModel().columnCount(), kReportColumnCount + 4);
        QCOMPARE(Headers(window.Form().ReportModel()).mid(kReportColumnCount), T().Titles);
    }

    // A replaced log, read again with Reload: the choice is kept by its name wherever its
    // entry now stands, and a name gone from the log brings back "All" and every session.
    void choiceKeptByNameAcrossReload_data() {
        QTest::addColumn<int>("entry"); // chosen in the lists of kLabelledLog
        QTest::addColumn<QByteArray>("replacement");
        QTest::addColumn<QStringList>("entries"); // after the reload; "" stands for "(none)"
        QTest::addColumn<QString>("chosen");      // "" for "All"
        QTest::addColumn<std::int64_t>("sessions");
        // qelstat now leads, and web is gone.
        QTest::newRow("moved") << 2
                               << QByteArray("946893600,946897200,1,1,3000,project=qelstat\n"
                                             "946994400,946998000,1,1,2000,project=site\n"
                                             "947059200,947062800,1,1,1000\n"
                                             "947062800,947063400,1,1,500,project=qelstat\n")
                               << QStringList{u"qelstat"_s, u"site"_s, QString()} << u"qelstat"_s
                               << std::int64_t{2};
        QTest::newRow("gone") << 2
                              << QByteArray("946893600,946897200,1,1,3000,project=site\n"
                                            "946994400,946998000,1,1,2000,project=web\n"
                                            "947059200,947062800,1,1,1000\n")
                              << QStringList{u"site"_s, u"web"_s, QString()} << QString()
                              << std::int64_t{3};
        QTest::newRow("(none) gone")
            << 3
            << QByteArray("946893600,946897200,1,1,3000,project=web\n"
                          "946994400,946998000,1,1,2000,project=qelstat\n")
            << QStringList{u"web"_s, u"qelstat"_s} << QString() << std::int64_t{2};
    }
    void choiceKeptByNameAcrossReload() {
        QFETCH(int, entry);
        QFETCH(QByteArray, replacement);
        QFETCH(QStringList, entries);
        QFETCH(QString, chosen);
        QFETCH(std::int64_t, sessions);
        QStringList expected{T().All};
        for (const QString& value : entries)
            expected << (value.isEmpty() ? T().None : value);

        QTemporaryDir folder;
        const QString path = folder.filePath(u"stats.log"_s);
        ReplaceLog(path, kLabelledLog);
        TestWindow window(LogFile{QFile::encodeName(path).toStdString()});
        window.Show();
        window.Choose("ComboBox_Project", entry);
        QVERIFY(window.State().Narrowing.Narrowed());

        ReplaceLog(path, replacement);
        window.Trigger("CmReload");
        QTRY_COMPARE_WITH_TIMEOUT(Entries(window.List("ComboBox_Project")), expected,
                                  kFollowTimeoutMs);
        QLabel& status = window.Find<QLabel>("NarrowingStatus");
        if (chosen.isEmpty()) {
            QCOMPARE(window.List("ComboBox_Project").currentIndex(), 0);
            QVERIFY(!window.State().Narrowing.Narrowed());
            QVERIFY(!status.isVisible());
        } else {
            QCOMPARE(window.List("ComboBox_Project").currentText(), chosen);
            QCOMPARE(window.State().Narrowing[TLabelKey::Project],
                     std::optional<std::string>(chosen.toStdString()));
            QCOMPARE(status.text(), Status(TLabelKey::Project, chosen));
        }
        QCOMPARE(window.Form().ReportModel().Table()->SessionCount(), sessions);
        // The languages and editors are gone with the old log, and their lists with them.
        QVERIFY(!window.List("ComboBox_Language").isVisible());
        QCOMPARE(window.Form().ReportModel().columnCount(), kReportColumnCount + 1);
    }

private:
    TTranslations m_translations;
    const WindowTexts* m_texts = nullptr;
};

QTEST_MAIN(NarrowingWindowTest)
#include "NarrowingWindowTest.moc"
