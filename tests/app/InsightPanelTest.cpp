// The insight panel under the date pickers: its texts for a period with and without a
// previous one, its update with the period and the log, and what a user and a screen reader
// get from it; the Show Trend toggle and the calendar's menu item.
#include "app/InsightPanel.h"

#include "MainFormTestSupport.h"
#include "charts/ChartPlan.h"
#include "charts/Groupings.h"

#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <string>

using namespace qel;
using namespace qel::test;

namespace {

constexpr int kRangeSpecified = 0;
constexpr int kRangeAll = 1;
constexpr int kRangeThisMonth = 2;
constexpr int kFollowTimeoutMs = 10000;

QString PanelText(TestWindow& window) {
    return window.Form().InsightPanel().Text();
}

QStringList PanelLines(TestWindow& window) {
    return PanelText(window).split(QLatin1Char('\n'));
}

} // namespace

class InsightPanelTest : public QObject {
    Q_OBJECT

private slots:
    // January 2000 against December 1999: three sessions against four.
    void thisMonthAgainstTheMonthBefore() {
        TestWindow window;
        window.Show();
        window.Choose("ComboBox_ReportRange", kRangeThisMonth);
        const QStringList expected = {
            QStringLiteral("1 \u2013 31 Jan 2000 (31 days)"),
            QStringLiteral("Previous: 1 \u2013 31 Dec 1999 (31 days)"),
            QStringLiteral("Period\tPrevious\tChange"),
            QStringLiteral("Sessions"),
            QStringLiteral("3\t4\t\u221225 %"),
            QStringLiteral("Time"),
            QStringLiteral("03:00:00\t03:30:00\t\u221214 %"),
            QStringLiteral("Active time"),
            QStringLiteral("02:00:00\t01:10:00\t+71 %"),
            QStringLiteral("Characters"),
            QStringLiteral("600\t110\t+445 %"),
            QStringLiteral("Commands"),
            QStringLiteral("60\t11\t+445 %"),
            QStringLiteral("Active days"),
            QStringLiteral("3\t4\t\u221225 %"),
            QStringLiteral("Longest streak: 3 days (3 \u2013 5 Jan 2000)"),
            QStringLiteral("Current streak: 3 days"),
        };
        QCOMPARE(PanelLines(window), expected);
    }

    // "All" has no previous period: its figures and changes are dashes.
    void allHasNoPreviousPeriod() {
        TestWindow window;
        window.Show();
        window.Choose("ComboBox_ReportRange", kRangeAll);
        const QStringList lines = PanelLines(window);
        QCOMPARE(lines.at(0), QStringLiteral("1 Dec 1999 \u2013 5 Jan 2000 (36 days)"));
        QCOMPARE(lines.at(1), QStringLiteral("No previous period"));
        QCOMPARE(lines.at(4), QStringLiteral("7\t\u2013\t\u2013"));
        QCOMPARE(lines.at(14), QStringLiteral("7\t\u2013\t\u2013"));
        QCOMPARE(lines.at(15), QStringLiteral("Longest streak: 3 days (3 \u2013 5 Jan 2000)"));
    }

    // The pickers' period, a single day, and a period without sessions: "1 day", "0 days".
    void pickersChooseThePanelsPeriod() {
        TestWindow window;
        window.Show();
        QCOMPARE(window.State().ReportRange, RangeSpecified);
        window.Picker("DateTimePicker_BeginDate").setDate(QDate(2000, 1, 4));
        window.Picker("DateTimePicker_EndDate").setDate(QDate(2000, 1, 5));
        QStringList lines = PanelLines(window);
        QCOMPARE(lines.at(0), QStringLiteral("4 Jan 2000 (1 day)"));
        QCOMPARE(lines.at(1), QStringLiteral("Previous: 3 Jan 2000 (1 day)"));
        QCOMPARE(lines.at(4), QStringLiteral("1\t1\t0 %"));
        QCOMPARE(lines.at(15), QStringLiteral("Longest streak: 1 day (4 Jan 2000)"));

        window.Picker("DateTimePicker_BeginDate").setDate(QDate(1999, 11, 1));
        window.Picker("DateTimePicker_EndDate").setDate(QDate(1999, 11, 20));
        lines = PanelLines(window);
        QCOMPARE(lines.at(4), QStringLiteral("0\t0\t\u2013"));
        QCOMPARE(lines.at(15), QStringLiteral("Longest streak: 0 days"));
        // The current streak is the store's, whatever the period.
        QCOMPARE(lines.at(16), QStringLiteral("Current streak: 3 days"));
    }

    // The panel follows the log: a reload and a session appended while the window follows it.
    void followsTheLog() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("stats.log"));
        const auto write = [&path](const std::string& text, QIODevice::OpenMode mode) {
            QFile file(path);
            return file.open(QIODevice::WriteOnly | mode) &&
                   file.write(text.data(), static_cast<qint64>(text.size())) ==
                       static_cast<qint64>(text.size());
        };
        QVERIFY(write(kWindowLog, QIODevice::Truncate));
        TestWindow window(LogFile{QFile::encodeName(path).toStdString()});
        window.Show();
        window.Choose("ComboBox_ReportRange", kRangeThisMonth);
        QCOMPARE(PanelLines(window).at(4), QStringLiteral("3\t4\t\u221225 %"));

        // 2000-01-05 12:00, appended: the follower carries the table on, the panel with it.
        QVERIFY(write("947073600,947077200,1,1,60\n", QIODevice::Append));
        QTRY_COMPARE_WITH_TIMEOUT(PanelLines(window).at(4), QStringLiteral("4\t4\t0 %"),
                                  kFollowTimeoutMs);

        // A log replaced by a smaller one, read again by Reload.
        QVERIFY(write("946893600,946897200,100,10,1800\n", QIODevice::Truncate));
        window.Trigger("CmReload");
        QTRY_COMPARE_WITH_TIMEOUT(PanelLines(window).at(4), QStringLiteral("1\t0\t\u2013"),
                                  kFollowTimeoutMs);
        QCOMPARE(PanelLines(window).at(16), QStringLiteral("Current streak: 0 days"));
    }

    // Every text can be selected and copied, and a screen reader names each value by its
    // figure and column.
    void selectableAndNamed() {
        TestWindow window;
        window.Show();
        window.Choose("ComboBox_ReportRange", kRangeThisMonth);
        const QList<QLabel*> labels =
            window.Find<TInsightPanel>("InsightPanel").findChildren<QLabel*>();
        QVERIFY(!labels.isEmpty());
        for (const QLabel* label : labels) {
            QVERIFY(label->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
            QVERIFY(label->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));
            QCOMPARE(label->textFormat(), Qt::PlainText);
        }
        QStringList names;
        for (const QLabel* label : labels)
            names << label->accessibleName();
        QVERIFY(names.contains(QStringLiteral("Sessions, this period: 3")));
        QVERIFY(names.contains(QStringLiteral("Sessions, previous period: 4")));
        QVERIFY(names.contains(QStringLiteral("Sessions, change: \u221225 %")));
        QVERIFY(names.contains(QStringLiteral("Period: 1 \u2013 31 Jan 2000 (31 days)")));
    }

    // Off at the start; on, the increment groupings' plans carry their trend window, and the
    // other groupings ignore it. Menu item and toolbar button share the one checked state.
    void showTrendToggles() {
        TestWindow window;
        window.Show();
        QAction& trend = window.Action("CmGraphShowTrend");
        QCOMPARE(trend.text(), QStringLiteral("Show &Trend"));
        QVERIFY(trend.isCheckable());
        QVERIFY(!trend.isChecked());
        QVERIFY(!trend.toolTip().isEmpty());
        QVERIFY(!trend.statusTip().isEmpty());
        QVERIFY(window.Find<QMenu>("Menu_Graph").actions().contains(&trend));
        QVERIFY(!window.State().Chart.ShowTrend);

        struct Case {
            const char* Item;
            unsigned Window;
        };
        const Case cases[] = {{"CmStatDayInc", 7},    {"CmStatWeekInc", 4},
                              {"CmStatMonthInc", 3},  {"CmStatDayOfWeek", 0},
                              {"CmStatHourOfDay", 0}, {"CmStatCalendar", 0}};
        for (const Case& step : cases) {
            window.Trigger(step.Item);
            QCOMPARE(PlanChart(window.State().Chart).TrendWindow, 0u);
            window.Click("TBShowTrend");
            QVERIFY(window.State().Chart.ShowTrend);
            QVERIFY(trend.isChecked());
            QCOMPARE(PlanChart(window.State().Chart).TrendWindow, step.Window);
            QCOMPARE(PlanChart(window.State().Chart).TrendName.empty(), step.Window == 0);
            window.Trigger("CmGraphShowTrend");
            QVERIFY(!window.State().Chart.ShowTrend);
            QVERIFY(!window.Find<QToolButton>("TBShowTrend").isChecked());
        }
        // The trend ends at the window's today: the period runs to tomorrow, which has none.
        window.Trigger("CmStatDayInc");
        window.Click("TBShowTrend");
        const auto& days = window.Chart().Series(SlotColumn).Points();
        const auto today = std::find_if(days.begin(), days.end(), [](const TChartPoint& day) {
            return day.LabelDate == WindowToday();
        });
        QVERIFY(today != days.end() && today + 1 != days.end());
        QCOMPARE(window.Chart().Trend().size(), static_cast<std::size_t>(today - days.begin() + 1));
    }

    // The calendar follows the day of week and hour grid in the Statistics menu.
    void calendarMenuItem() {
        TestWindow window;
        window.Show();
        const QList<QAction*> items = window.Find<QMenu>("Menu_Statistics").actions();
        QAction& calendar = window.Action("CmStatCalendar");
        QCOMPARE(calendar.text(), QStringLiteral("Ca&lendar"));
        QCOMPARE(items.indexOf(&calendar),
                 items.indexOf(&window.Action("CmStatDayOfWeekAndHour")) + 1);
        window.Trigger("CmStatCalendar");
        QCOMPARE(window.State().Chart.Grouping, GroupingCalendar);
        QVERIFY(calendar.isChecked());
    }
};

QTEST_MAIN(InsightPanelTest)
#include "InsightPanelTest.moc"
