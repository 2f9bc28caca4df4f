// A main window on a small fixed log, shown on the offscreen platform, with "today" fixed, and
// the ways a user drives it: menu items, toolbar buttons, list choices, picker dates.
#pragma once

#include "app/MainForm.h"
#include "app/SessionGrid.h"
#include "chartview/Chart.h"
#include "log/StatLog.h"
#include "tests/support/FixedLocaleFormat.h"
#include "time/DateTime.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <string>

namespace qel::test {

// Seven sessions in UTC, store order not time order: the first session is not the earliest.
inline constexpr char kWindowLog[] = "946893600,946897200,100,10,1800\n" // 2000-01-03 10:00
                                     "944038800,944040600,50,5,900\n"    // 1999-12-01 09:00
                                     "946994400,946998000,200,20,3000\n" // 2000-01-04 14:00
                                     "947059200,947062800,300,30,2400\n" // 2000-01-05 08:00
                                     "945684000,945687600,10,1,600\n"    // 1999-12-20 10:00
                                     "946548000,946551600,20,2,1200\n"   // 1999-12-30 10:00
                                     "946116000,946119600,30,3,1500\n";  // 1999-12-25 10:00

// Wednesday, 5 January 2000.
inline DateTime WindowToday() {
    return EncodeDate(2000, 1, 5);
}

// A window that reads its log from a file, as the program does.
struct LogFile {
    std::string Path;
};

class TestWindow {
public:
    explicit TestWindow(const std::string& logText = kWindowLog, DateTime today = WindowToday())
        : m_locale(std::make_unique<FixedLocaleFormat>()),
          m_form(std::make_unique<TQelStatMainForm>(*m_locale, [today] { return today; })) {
        m_form->OnCreate(std::make_unique<TStatLog>(TStatLog::FromText(logText, {})));
        ChartFills(); // the chart is filled at the first show: nothing counts before it
        m_chartFills = 0;
    }

    // The log read from a file, in the given regional format (the fixed one when none).
    explicit TestWindow(const LogFile& log, std::unique_ptr<TLocaleFormat> locale = nullptr,
                        DateTime today = WindowToday())
        : m_locale(locale ? std::move(locale) : std::make_unique<FixedLocaleFormat>()),
          m_form(std::make_unique<TQelStatMainForm>(*m_locale, [today] { return today; })) {
        m_form->OnCreate(log.Path, {});
        ChartFills();
        m_chartFills = 0;
    }

    // The first show runs the view's initialisation.
    // Shown and active: a window manager activates a new window a while after it is mapped,
    // and the menu's shortcuts reach only the active window.
    void Show() {
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    }

    TQelStatMainForm& Form() { return *m_form; }
    const TViewState& State() const { return m_form->ViewState(); }

    template <typename T>
    T& Find(const char* name) {
        T* child = m_form->findChild<T*>(QString::fromLatin1(name));
        if (!child)
            qFatal("no %s in the window", name);
        return *child;
    }
    QAction& Action(const char* name) { return Find<QAction>(name); }
    QComboBox& List(const char* name) { return Find<QComboBox>(name); }
    QDateEdit& Picker(const char* name) { return Find<QDateEdit>(name); }
    // What the chart shows.
    const TChartModel& Chart() { return Find<TChart>("Chart").Model(); }
    TSessionGrid& Grid() { return Find<TSessionGrid>("StringGrid_StatLog"); }

    // What a user's choice in a drop-down list does: a new current entry, then activated.
    void Choose(const char* listName, int index) {
        QComboBox& list = List(listName);
        list.setCurrentIndex(index);
        emit list.activated(index);
    }
    // A menu item or a toolbar button chosen by the user; both go through the one action.
    void Trigger(const char* actionName) { Action(actionName).trigger(); }
    void Click(const char* buttonName) { Find<QToolButton>(buttonName).click(); }

    // How often a refresh has refilled the chart so far, over all four series. A refresh
    // names every series' value from the plan and refills the active ones, so each call counts
    // the active series that lost the mark left by the call before, and marks them again.
    int ChartFills() {
        TChartModel& chart = Find<TChart>("Chart").Model();
        for (std::size_t slot = 0; slot < kSeriesSlots; ++slot) {
            TChartSeriesModel& series = chart.Series(static_cast<TSeriesSlot>(slot));
            if (series.Active() && series.ValueName() != kFillMark)
                ++m_chartFills;
            series.SetValueName(kFillMark);
        }
        return m_chartFills;
    }

private:
    std::unique_ptr<TLocaleFormat> m_locale;
    std::unique_ptr<TQelStatMainForm> m_form;
    inline static const QString kFillMark = QStringLiteral("not refilled");
    int m_chartFills = 0;
};

} // namespace qel::test
