// The main window's view state and commands: start-up state, every command's effect on the
// state, the series, the toolbar, the menu marks and the lists; the updating guard; the report
// range and the pickers; the splitter's limits.
#include "MainFormTestSupport.h"
#include "app/ReportTableModel.h"
#include "charts/Groupings.h"
#include "measures/Measures.h"
#include "time/DateTime.h"

#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QSplitter>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

using namespace qel;
using namespace qel::test;

namespace {

// Four booleans: column, area, line, second area.
struct SeriesActivity {
    bool Column, Area, Line, Area2;
    bool operator==(const SeriesActivity&) const = default;
};

SeriesActivity ActivityOf(const TChartModel& chart) {
    return {chart.ChartSeries_Column().Active(), chart.ChartSeries_Area().Active(),
            chart.ChartSeries_Line().Active(), chart.ChartSeries_Area2().Active()};
}

const char* const kGroupingItems[] = {
    "CmStatDayOfWeek", "CmStatHourOfDay", "CmStatMonthOfYear",      "CmStatDayInc",
    "CmStatWeekInc",   "CmStatMonthInc",  "CmStatDayOfWeekAndHour", "CmStatCalendar"};
constexpr int kGroupingCount = 8;
const char* const kKindItems[] = {"CmGraphColumn", "CmGraphArea", "CmGraphLine"};
const char* const kKindButtons[] = {"TBGraphColumn", "TBGraphArea", "TBGraphLine"};

QString Latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Toolbar, menu marks and lists all show the view state.
void VerifyControlsFollowState(TestWindow& window) {
    const TViewState& state = window.State();
    for (int kind = 0; kind < 3; ++kind) {
        QCOMPARE(window.Action(kKindItems[kind]).isChecked(), state.Chart.GraphKind == kind);
        QCOMPARE(window.Find<QToolButton>(kKindButtons[kind]).isChecked(),
                 state.Chart.GraphKind == kind);
    }
    QCOMPARE(window.Find<QToolButton>("TBShow3D").isChecked(), state.Chart.View3D);
    QCOMPARE(window.Action("CmGraphView3D").isChecked(), state.Chart.View3D);
    QCOMPARE(window.Find<QToolButton>("TBShowLabels").isChecked(), state.Chart.ShowLabels);
    QCOMPARE(window.Action("CmGraphShowLabels").isChecked(), state.Chart.ShowLabels);
    // Every row of the tables, the ones added after these tests were written too.
    for (const TMeasureDesc& row : kListedMeasures)
        QCOMPARE(window.Action(row.MenuObjectName.data()).isChecked(),
                 state.Chart.Measure == row.Code);
    for (const TGroupingDesc& row : kGroupings)
        QCOMPARE(window.Action(row.MenuObjectName.data()).isChecked(),
                 state.Chart.Grouping == row.Code);
    const TMeasureDesc* measure = FindMeasure(state.Chart.Measure);
    const TGroupingDesc* grouping = FindGrouping(state.Chart.Grouping);
    QVERIFY(measure != nullptr && grouping != nullptr);
    QCOMPARE(window.List("ComboBox_GraphData").currentText(), Latin1(measure->ListText));
    QCOMPARE(window.List("ComboBox_GraphRange").currentText(), Latin1(grouping->ListText));
    QCOMPARE(window.List("ComboBox_ReportRange").currentIndex(),
             static_cast<int>(state.ReportRange));
}

// One user step: "Cm..." a menu item, "TB..." a toolbar button, "ComboBox_...=i" a list entry.
void Perform(TestWindow& window, const std::string& step) {
    const auto equals = step.find('=');
    if (equals != std::string::npos)
        window.Choose(step.substr(0, equals).c_str(), std::stoi(step.substr(equals + 1)));
    else if (step.rfind("TB", 0) == 0)
        window.Click(step.c_str());
    else
        window.Trigger(step.c_str());
}

QStringList Items(QComboBox& list) {
    QStringList items;
    for (int i = 0; i < list.count(); ++i)
        items << list.itemText(i);
    return items;
}

QStringList Texts(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* text : texts)
        list << QString::fromLatin1(text);
    return list;
}

QString Cell(const TReportTableModel& model, int row, int column) {
    return model.data(model.index(row, column)).toString();
}

} // namespace

Q_DECLARE_METATYPE(std::vector<std::string>)
Q_DECLARE_METATYPE(SeriesActivity)

class MainFormTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        ::setenv("TZ", "UTC", 1);
        ::tzset();
    }

    void startUpState() {
        TestWindow window;
        QSignalSpy resets(&window.Form().ReportModel(), &QAbstractItemModel::modelReset);
        window.Show();

        const TViewState& state = window.State();
        QVERIFY(!state.Updating);
        QCOMPARE(state.Chart.GraphKind, 0);
        QVERIFY(state.Chart.View3D);
        QVERIFY(state.Chart.ShowLabels);
        QCOMPARE(state.Chart.Measure, 0);
        QCOMPARE(state.Chart.Grouping, 0);
        QCOMPARE(state.ReportRange, 0);
        QCOMPARE(ActivityOf(window.Chart()), (SeriesActivity{true, false, false, false}));
        VerifyControlsFollowState(window);
        for (const char* pressed : {"TBGraphColumn", "TBShow3D", "TBShowLabels"})
            QVERIFY2(window.Find<QToolButton>(pressed).isChecked(), pressed);

        QCOMPARE(
            Items(window.List("ComboBox_GraphData")),
            Texts({"Time", "Active time", "Sessions", "Typed characters", "Executed commands"}));
        // The groupings' list starts with these; rows added to the table follow them.
        QCOMPARE(Items(window.List("ComboBox_GraphRange")).mid(0, kGroupingCount),
                 Texts({"By day of week", "By hour of day", "By month of year", "By day increment",
                        "By week increment", "By month increment", "By day of week and hour",
                        "By calendar day"}));
        QCOMPARE(Items(window.List("ComboBox_ReportRange")),
                 Texts({"Specified date", "All", "This month", "This week", "This year",
                        "Last 30 days", "Last 14 days", "Last 7 days"}));
        QCOMPARE(window.List("ComboBox_GraphData").currentText(), QStringLiteral("Time"));
        QCOMPARE(window.List("ComboBox_GraphRange").currentText(),
                 QStringLiteral("By day of week"));
        QCOMPARE(window.List("ComboBox_ReportRange").currentText(),
                 QStringLiteral("Specified date"));

        // The begin picker shows the earliest session's day (the log's second line), the end
        // picker tomorrow; both enabled.
        QCOMPARE(window.Picker("DateTimePicker_BeginDate").date(), QDate(1999, 12, 1));
        QCOMPARE(window.Picker("DateTimePicker_EndDate").date(), QDate(2000, 1, 6));
        // In the window's regional format, whatever the machine's locale.
        QCOMPARE(window.Picker("DateTimePicker_BeginDate").text(),
                 QStringLiteral("Wednesday, 1999-12-01"));
        QVERIFY(window.Picker("DateTimePicker_BeginDate").isEnabled());
        QVERIFY(window.Picker("DateTimePicker_EndDate").isEnabled());

        // Setting the pickers during the initialisation refreshed nothing by itself: one table
        // refresh, one chart fill.
        QCOMPARE(resets.count(), 1);
        QCOMPARE(window.ChartFills(), 1);
        QCOMPARE(window.Chart().Title(), QStringLiteral("Time by Day of Week"));
        QVERIFY(window.Chart().View3D());
        QVERIFY(!window.Chart().LegendVisible());

        // The table: header, all seven sessions in store order, the summary rows.
        const TReportTableModel& model = window.Form().ReportModel();
        QCOMPARE(model.rowCount(), 7 + 7);
        QCOMPARE(model.columnCount(), 7);
        QCOMPARE(model.headerData(3, Qt::Horizontal).toString(), QStringLiteral("Session Time"));
        QCOMPARE(Cell(model, 0, 0), QStringLiteral("2000-01-03"));
        QCOMPARE(Cell(model, 1, 1), QStringLiteral("09:00:00"));
        QCOMPARE(Cell(model, 12, 0), QStringLiteral("Sessions:"));
        QCOMPARE(Cell(model, 12, 1), QStringLiteral("7"));
        QVERIFY(!(model.flags(model.index(0, 0)) & Qt::ItemIsEditable));
    }

    // The Statistics menu and the toolbar's lists are the tables' rows in table order: each
    // item with its row's object name and text, measures and groupings parted by a separator.
    // Each item chosen shows its row in the state, the marks and the list.
    void statisticsChoicesFollowTheTables() {
        TestWindow window;
        window.Show();
        QStringList names;
        QStringList texts;
        QStringList measureEntries;
        QStringList groupingEntries;
        for (const TMeasureDesc& row : kListedMeasures) {
            names << Latin1(row.MenuObjectName);
            texts << Latin1(row.MenuText);
            measureEntries << Latin1(row.ListText);
        }
        names << QStringLiteral("N2");
        texts << QString();
        for (const TGroupingDesc& row : kGroupings) {
            names << Latin1(row.MenuObjectName);
            texts << Latin1(row.MenuText);
            groupingEntries << Latin1(row.ListText);
        }
        // The goal's command ends the menu, after a separator; it is no choice to check.
        names << QStringLiteral("N3") << QStringLiteral("CmSetGoal");
        texts << QString() << QStringLiteral("Set &Goal\u2026");
        QStringList shownNames;
        QStringList shownTexts;
        for (const QAction* item : window.Find<QMenu>("Menu_Statistics").actions()) {
            shownNames << item->objectName();
            shownTexts << item->text();
            QCOMPARE(item->isCheckable(),
                     !item->isSeparator() && item->objectName() != QStringLiteral("CmSetGoal"));
        }
        QCOMPARE(shownNames, names);
        QCOMPARE(shownTexts, texts);
        // The items the form has always had, as it had them (but Month of Year's letter, which
        // went to Machine).
        QCOMPARE(shownTexts.mid(0, 13),
                 Texts({"&Time", "&Active Time", "&Sessions", "&Characters", "&Executed Commands",
                        "", "&Day of Week", "&Hour of Day", "Month of &Year", "Day &Increment",
                        "&Week Increment", "Mo&nth Increment", "Day of Week and Hou&r"}));
        QCOMPARE(Items(window.List("ComboBox_GraphData")), measureEntries);
        QCOMPARE(Items(window.List("ComboBox_GraphRange")), groupingEntries);

        for (const TGroupingDesc& row : kGroupings) {
            window.Trigger(row.MenuObjectName.data());
            QCOMPARE(window.State().Chart.Grouping, row.Code);
            VerifyControlsFollowState(window);
        }
        for (const TMeasureDesc& row : kListedMeasures) {
            window.Trigger(row.MenuObjectName.data());
            QCOMPARE(window.State().Chart.Measure, row.Code);
            VerifyControlsFollowState(window);
        }
        for (int entry = 0; entry < std::ssize(groupingEntries); ++entry) {
            window.Choose("ComboBox_GraphRange", entry);
            QCOMPARE(window.State().Chart.Grouping,
                     kGroupings[static_cast<std::size_t>(entry)].Code);
            VerifyControlsFollowState(window);
        }
    }

    void commands_data() {
        QTest::addColumn<std::vector<std::string>>("steps");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("measure");
        QTest::addColumn<int>("grouping");
        QTest::addColumn<bool>("view3D");
        QTest::addColumn<bool>("labels");
        QTest::addColumn<SeriesActivity>("series");
        QTest::addColumn<bool>("legend");

        using Steps = std::vector<std::string>;
        const SeriesActivity column{true, false, false, false};
        const SeriesActivity area{false, true, false, false};
        const SeriesActivity stacked{false, true, false, true};
        const SeriesActivity line{false, false, true, false};
        QTest::newRow("area with time: stacked")
            << Steps{"CmGraphArea"} << 1 << 0 << 0 << true << true << stacked << true;
        QTest::newRow("area button")
            << Steps{"TBGraphArea"} << 1 << 0 << 0 << true << true << stacked << true;
        QTest::newRow("column after area") << Steps{"CmGraphArea", "TBGraphColumn"} << 0 << 0 << 0
                                           << true << true << column << false;
        QTest::newRow("line") << Steps{"TBGraphLine"} << 2 << 0 << 0 << true << true << line
                              << false;
        QTest::newRow("area, sessions from the list")
            << Steps{"CmGraphArea", "ComboBox_GraphData=2"} << 1 << 2 << 0 << true << true << area
            << false;
        QTest::newRow("area, sessions from the menu") << Steps{"CmGraphArea", "CmStatSessions"} << 1
                                                      << 2 << 0 << true << true << area << false;
        QTest::newRow("area, sessions, time from the list")
            << Steps{"CmGraphArea", "CmStatSessions", "ComboBox_GraphData=0"} << 1 << 0 << 0 << true
            << true << stacked << true;
        QTest::newRow("area, sessions, time from the menu")
            << Steps{"TBGraphArea", "ComboBox_GraphData=2", "CmStatTime"} << 1 << 0 << 0 << true
            << true << stacked << true;
        QTest::newRow("sessions, then area") << Steps{"CmStatSessions", "CmGraphArea"} << 1 << 2
                                             << 0 << true << true << area << false;
        QTest::newRow("line, time from the menu")
            << Steps{"CmGraphLine", "CmStatTime"} << 2 << 0 << 0 << true << true << line << false;
        QTest::newRow("column, time from the list")
            << Steps{"ComboBox_GraphData=1", "ComboBox_GraphData=0"} << 0 << 0 << 0 << true << true
            << column << false;
        QTest::newRow("executed commands from the menu")
            << Steps{"CmStatCommands"} << 0 << 4 << 0 << true << true << column << false;
        QTest::newRow("executed commands from the list")
            << Steps{"ComboBox_GraphData=4"} << 0 << 4 << 0 << true << true << column << false;
        QTest::newRow("active time")
            << Steps{"CmStatActiveTime"} << 0 << 1 << 0 << true << true << column << false;
        QTest::newRow("characters")
            << Steps{"CmStatCharacters"} << 0 << 3 << 0 << true << true << column << false;
        for (int grouping = 0; grouping < kGroupingCount; ++grouping) {
            QTest::addRow("grouping %d from the menu", grouping)
                << Steps{"ComboBox_GraphRange=3", kGroupingItems[grouping]} << 0 << 0 << grouping
                << true << true << column << false;
            QTest::addRow("grouping %d from the list", grouping)
                << Steps{"CmStatWeekInc", "ComboBox_GraphRange=" + std::to_string(grouping)} << 0
                << 0 << grouping << true << true << column << false;
        }
        // The heat map draws the grid from the column series whatever the kind; the kind, 3D and
        // labels keep their state and apply again to the next grouping.
        QTest::newRow("area, then the heat map") << Steps{"TBGraphArea", "CmStatDayOfWeekAndHour"}
                                                 << 1 << 0 << 6 << true << true << column << false;
        QTest::newRow("heat map, line and 3D off from there")
            << Steps{"ComboBox_GraphRange=6", "CmGraphLine", "TBShow3D"} << 2 << 0 << 6 << false
            << true << column << false;
        QTest::newRow("heat map, area, then hour of day: stacked again")
            << Steps{"CmStatDayOfWeekAndHour", "CmGraphArea", "CmStatHourOfDay"} << 1 << 0 << 1
            << true << true << stacked << true;
        QTest::newRow("3D off") << Steps{"CmGraphView3D"} << 0 << 0 << 0 << false << true << column
                                << false;
        QTest::newRow("3D off and on")
            << Steps{"TBShow3D", "CmGraphView3D"} << 0 << 0 << 0 << true << true << column << false;
        QTest::newRow("labels off")
            << Steps{"TBShowLabels"} << 0 << 0 << 0 << true << false << column << false;
        QTest::newRow("labels off, area") << Steps{"CmGraphShowLabels", "CmGraphArea"} << 1 << 0
                                          << 0 << true << false << stacked << true;
    }

    void commands() {
        QFETCH(std::vector<std::string>, steps);
        QFETCH(int, kind);
        QFETCH(int, measure);
        QFETCH(int, grouping);
        QFETCH(bool, view3D);
        QFETCH(bool, labels);
        QFETCH(SeriesActivity, series);
        QFETCH(bool, legend);

        TestWindow window;
        window.Show();
        for (const std::string& step : steps)
            Perform(window, step);

        const TViewState& state = window.State();
        QVERIFY(!state.Updating);
        QCOMPARE(state.Chart.GraphKind, kind);
        QCOMPARE(state.Chart.Measure, measure);
        QCOMPARE(state.Chart.Grouping, grouping);
        QCOMPARE(state.Chart.View3D, view3D);
        QCOMPARE(state.Chart.ShowLabels, labels);
        QCOMPARE(ActivityOf(window.Chart()), series);
        VerifyControlsFollowState(window);

        const TChartModel& chart = window.Chart();
        QCOMPARE(chart.View3D(), view3D);
        QCOMPARE(chart.LegendVisible(), legend);
        QCOMPARE(chart.HeatMap(), grouping == GroupingDayOfWeekAndHour);
        if (chart.HeatMap())
            QCOMPARE(chart.GridSeries().Points().size(), std::size_t{168});
        for (const TChartSeriesModel* shown :
             {&chart.ChartSeries_Column(), &chart.ChartSeries_Area(), &chart.ChartSeries_Line(),
              &chart.ChartSeries_Area2()})
            QCOMPARE(shown->MarksVisible(), labels);
    }

    // A list whose chosen entry is the one it shows does nothing; a menu item or graph kind
    // button that is already checked refreshes the chart again; 3D and labels never refill.
    void repeatedChoices_data() {
        QTest::addColumn<std::string>("step");
        QTest::addColumn<int>("chartFills");
        QTest::addColumn<int>("tableRefreshes");
        QTest::newRow("measure list, same entry") << std::string("ComboBox_GraphData=0") << 0 << 0;
        QTest::newRow("grouping list, same entry")
            << std::string("ComboBox_GraphRange=0") << 0 << 0;
        QTest::newRow("report range list, same entry")
            << std::string("ComboBox_ReportRange=0") << 0 << 0;
        QTest::newRow("checked measure item") << std::string("CmStatTime") << 1 << 0;
        QTest::newRow("checked grouping item") << std::string("CmStatDayOfWeek") << 1 << 0;
        QTest::newRow("pressed column button") << std::string("TBGraphColumn") << 1 << 0;
        QTest::newRow("checked column item") << std::string("CmGraphColumn") << 1 << 0;
        QTest::newRow("3D") << std::string("TBShow3D") << 0 << 0;
        QTest::newRow("labels") << std::string("CmGraphShowLabels") << 0 << 0;
        QTest::newRow("another report range") << std::string("ComboBox_ReportRange=1") << 1 << 1;
    }

    void repeatedChoices() {
        QFETCH(std::string, step);
        QFETCH(int, chartFills);
        QFETCH(int, tableRefreshes);

        TestWindow window;
        window.Show();
        QSignalSpy resets(&window.Form().ReportModel(), &QAbstractItemModel::modelReset);
        const int fillsBefore = window.ChartFills();
        Perform(window, step);
        QCOMPARE(window.ChartFills() - fillsBefore, chartFills);
        QCOMPARE(resets.count(), tableRefreshes);
        VerifyControlsFollowState(window);
    }

    // Toggling 3D or labels twice restores the look and leaves the points as they were.
    void toggleTwiceKeepsPoints() {
        TestWindow window;
        window.Show();
        const auto points = window.Chart().ChartSeries_Column().Points();
        QVERIFY(!points.empty());
        for (const char* step : {"TBShow3D", "CmGraphView3D", "CmGraphShowLabels", "TBShowLabels"})
            Perform(window, step);
        QVERIFY(window.Chart().View3D());
        QVERIFY(window.Chart().ChartSeries_Column().MarksVisible());
        const auto after = window.Chart().ChartSeries_Column().Points();
        QCOMPARE(after.size(), points.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            QCOMPARE(after[i].Value, points[i].Value);
            QCOMPARE(after[i].Label, points[i].Label);
        }
    }

    // The table follows the report range; the pickers work only for "Specified date" and
    // keep their dates while disabled.
    void reportRange_data() {
        QTest::addColumn<int>("range");
        QTest::addColumn<int>("sessions");
        QTest::newRow("specified date") << 0 << 7; // 1999-12-01 .. 2000-01-06
        QTest::newRow("all") << 1 << 7;
        QTest::newRow("this month") << 2 << 3;
        QTest::newRow("this week") << 3 << 3;
        QTest::newRow("this year") << 4 << 3;
        QTest::newRow("last 30 days") << 5 << 6;
        QTest::newRow("last 14 days") << 6 << 5;
        QTest::newRow("last 7 days") << 7 << 4;
    }

    void reportRange() {
        QFETCH(int, range);
        QFETCH(int, sessions);

        TestWindow window;
        window.Show();
        // Start from another range, so that every entry is a change.
        window.Choose("ComboBox_ReportRange", range == 4 ? 5 : 4);
        window.Choose("ComboBox_ReportRange", range);

        QCOMPARE(window.State().ReportRange, range);
        const TReportTableModel& model = window.Form().ReportModel();
        QCOMPARE(model.rowCount(), sessions + 7);
        QCOMPARE(Cell(model, sessions + 5, 1), QString::number(sessions));
        for (const char* name : {"DateTimePicker_BeginDate", "DateTimePicker_EndDate"})
            QCOMPARE(window.Picker(name).isEnabled(), range == 0);
        QCOMPARE(window.Picker("DateTimePicker_BeginDate").date(), QDate(1999, 12, 1));
        QCOMPARE(window.Picker("DateTimePicker_EndDate").date(), QDate(2000, 1, 6));
    }

    // After "Specified date" again the period comes from the pickers again, and a date the
    // user picks refreshes table and chart.
    void pickersChooseThePeriod() {
        TestWindow window;
        window.Show();
        window.Choose("ComboBox_ReportRange", 7);
        window.Choose("ComboBox_ReportRange", 0);
        QVERIFY(window.Picker("DateTimePicker_BeginDate").isEnabled());

        const int fillsBefore = window.ChartFills();
        window.Picker("DateTimePicker_BeginDate").setDate(QDate(2000, 1, 4));
        QCOMPARE(window.Form().ReportModel().rowCount(), 2 + 7);
        QCOMPARE(window.ChartFills() - fillsBefore, 1);
        window.Picker("DateTimePicker_EndDate").setDate(QDate(2000, 1, 4));
        QCOMPARE(window.Form().ReportModel().rowCount(), 0 + 7);
        const TReportPeriod period = window.Form().GetReportPeriod();
        QCOMPARE(period.Begin, EncodeDate(2000, 1, 4));
        QCOMPARE(period.End, EncodeDate(2000, 1, 4));
    }

    // Dates the pickers cannot hold are moved to their nearest limit, and the guard is clear
    // when the initialisation ends.
    void pickerLimits_data() {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<std::string>("log");
        QTest::addColumn<double>("today");
        QTest::addColumn<QDate>("begin");
        QTest::addColumn<QDate>("end");
        QTest::newRow("empty store") << QByteArray("UTC") << std::string() << WindowToday()
                                     << QDate(1999, 11, 1) << QDate(2000, 1, 6);
        QTest::newRow("first session before 1970 in local time")
            << QByteArray("America/New_York") << std::string("1,3600,1,1,1\n") << WindowToday()
            << QDate(1970, 1, 1) << QDate(2000, 1, 6);
        QTest::newRow("tomorrow after 2038")
            << QByteArray("Asia/Tokyo") << std::string(kWindowLog) << EncodeDate(2038, 1, 19)
            << QDate(1999, 12, 1) << QDate(2038, 1, 20);
        QTest::newRow("tomorrow past the last date")
            << QByteArray("UTC") << std::string(kWindowLog) << EncodeDate(9999, 12, 31)
            << QDate(1999, 12, 1) << QDate(9999, 12, 31);
    }

    void pickerLimits() {
        QFETCH(QByteArray, zone);
        QFETCH(std::string, log);
        QFETCH(double, today);
        QFETCH(QDate, begin);
        QFETCH(QDate, end);

        ::setenv("TZ", zone.constData(), 1);
        ::tzset();
        {
            TestWindow window(log, today);
            window.Show();
            QVERIFY(!window.State().Updating);
            QCOMPARE(window.Picker("DateTimePicker_BeginDate").date(), begin);
            QCOMPARE(window.Picker("DateTimePicker_EndDate").date(), end);
            for (const char* name : {"DateTimePicker_BeginDate", "DateTimePicker_EndDate"}) {
                QCOMPARE(window.Picker(name).minimumDate(), QDate(1970, 1, 1));
                QCOMPARE(window.Picker(name).maximumDate(), QDate(9999, 12, 31));
            }
            // A clear guard: the user's commands work.
            window.Trigger("CmGraphLine");
            QVERIFY(window.Chart().ChartSeries_Line().Active());
        }
        ::setenv("TZ", "UTC", 1);
        ::tzset();
    }

    // The table's panel and the chart each keep at least 30 pixels, however far the splitter
    // is pushed.
    void splitterLimits() {
        TestWindow window;
        window.Show();
        auto& splitter = window.Find<QSplitter>("Splitter");
        const int total = splitter.sizes().value(0) + splitter.sizes().value(1);
        splitter.setSizes({total, 0});
        QVERIFY(splitter.sizes().value(1) >= 30);
        splitter.setSizes({0, total});
        QVERIFY(splitter.sizes().value(0) >= 30);
        QVERIFY(window.Find<QWidget>("PanelList").height() >= 25);
    }

    // Moving the focus out of the table to the options panel or the toolbar never ends the
    // program: the loop runs on until something else ends it.
    void focusLeavingTheTableKeepsRunning() {
        TestWindow window;
        window.Show();
        window.Form().activateWindow();
        QTimer::singleShot(0, &window.Form(), [&window] {
            window.Grid().setFocus();
            window.List("ComboBox_ReportRange").setFocus();
            window.Grid().setFocus();
            window.List("ComboBox_GraphData").setFocus();
            QCOMPARE(QApplication::focusWidget(), &window.List("ComboBox_GraphData"));
        });
        QTimer::singleShot(200, qApp, [] { QCoreApplication::exit(7); });
        QCOMPARE(QCoreApplication::exec(), 7);
        QVERIFY(window.Form().isVisible());
    }

    // File > Exit ends the message loop.
    void exitEndsTheLoop() {
        TestWindow window;
        window.Show();
        QTimer::singleShot(0, &window.Form(), [&window] { window.Trigger("CmExit"); });
        // Should the command fail, the loop ends with 1 after a while instead of hanging.
        QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
        QCOMPARE(QCoreApplication::exec(), 0);
    }

    // The menu's shortcuts come before the focused control's own: a date picker would copy its
    // text on Ctrl+C. Only the routing is checked here; the commands' handlers are cut off.
    void menuShortcutsWinOverTheFocusedControl_data() {
        QTest::addColumn<QString>("control");
        QTest::newRow("begin date picker") << "DateTimePicker_BeginDate";
        QTest::newRow("report range list") << "ComboBox_ReportRange";
        QTest::newRow("session table") << "StringGrid_StatLog";
    }
    void menuShortcutsWinOverTheFocusedControl() {
        QFETCH(QString, control);
        TestWindow window;
        window.Show();
        QWidget& focused = window.Find<QWidget>(control.toLatin1().constData());
        focused.setFocus();
        QTRY_VERIFY(focused.hasFocus() || focused.isAncestorOf(QApplication::focusWidget()));
        for (const auto& [name, key] :
             {std::pair{"CmCopyAsWMF", Qt::Key_C}, std::pair{"CmPrint", Qt::Key_P}}) {
            QAction& action = window.Action(name);
            QObject::disconnect(&action, &QAction::triggered, nullptr, nullptr);
            QSignalSpy triggered(&action, &QAction::triggered);
            QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier);
            QCOMPARE(triggered.count(), 1);
        }
    }
};

QTEST_MAIN(MainFormTest)
#include "MainFormTest.moc"
