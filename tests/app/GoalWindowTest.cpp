// The goal in the window: the Set Goal dialog (its fields following the measure, set and
// cleared, keyboard and screen reader), the goal kept in the settings and read at the next
// start, a damaged settings file named in the status field, and the goal on the Day Increment
// chart and the calendar, in English and German.
#include "MainFormTestSupport.h"
#include "app/GoalCommand.h"
#include "app/GoalDlg.h"
#include "app/InsightPanel.h"
#include "chartview/ChartPoints.h"
#include "platform/Translations.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace qel;
using namespace qel::test;

namespace {

constexpr int kTimeoutMs = 10000;

// The measure list's entries, in the table's order.
constexpr int kActiveTimeEntry = 1;
constexpr int kCharactersEntry = 3;

const TGoal kTwoHoursActive{MeasureActiveTime, 7200, TGoalSpan::Day};

template <typename T>
T& Field(QWidget& dialog, const char* name) {
    T* field = dialog.findChild<T*>(QString::fromLatin1(name));
    if (field == nullptr)
        qFatal("no %s in the dialog", name);
    return *field;
}

// Chooses Set Goal… in the window and, once the dialog is open, lets fill set its fields and
// closes it with OK (or Cancel).
bool SetGoalThroughMenu(TestWindow& window, const std::function<void(QDialog&)>& fill,
                        bool ok = true) {
    bool seen = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || seen)
            return;
        seen = true;
        fill(*dialog);
        auto& buttons = Field<QDialogButtonBox>(*dialog, "Buttons");
        buttons.button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
    });
    poll.start();
    QTimer::singleShot(kTimeoutMs, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            qobject_cast<QDialog*>(modal)->reject();
    });
    window.Trigger("CmSetGoal");
    return seen;
}

void WriteSettings(const QString& folder, const QByteArray& text) {
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/qel-text-editor")));
    QFile file(folder + QStringLiteral("/qel-text-editor/qelstat.ini"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

QString SettingsText(const QString& folder) {
    QFile file(folder + QStringLiteral("/qel-text-editor/qelstat.ini"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class GoalWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Every window of this test keeps its settings in a folder of its own.
    void init() {
        m_config = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", m_config->path().toUtf8());
    }

    void dialogAmountFollowsTheMeasure() {
        TGoalDialog dialog(std::nullopt);
        auto& none = Field<QCheckBox>(dialog, "NoGoal");
        auto& measure = Field<QComboBox>(dialog, "Measure");
        auto& hours = Field<QSpinBox>(dialog, "Hours");
        auto& minutes = Field<QSpinBox>(dialog, "Minutes");
        auto& count = Field<QSpinBox>(dialog, "Count");
        auto& ok = *Field<QDialogButtonBox>(dialog, "Buttons").button(QDialogButtonBox::Ok);
        // No goal yet: the fields wait, OK clears.
        QVERIFY(none.isChecked());
        QVERIFY(!measure.isEnabled());
        QVERIFY(ok.isEnabled());
        QVERIFY(!dialog.Goal());

        none.setChecked(false);
        QVERIFY(measure.isEnabled());
        QCOMPARE(measure.currentIndex(), kActiveTimeEntry);
        QVERIFY(!hours.isHidden() && !minutes.isHidden() && count.isHidden());
        QCOMPARE(dialog.Goal(), std::optional<TGoal>(kTwoHoursActive));
        hours.setValue(1);
        minutes.setValue(30);
        QCOMPARE(dialog.Goal()->Amount, 5400);

        // A count: a whole number in place of hours and minutes.
        measure.setCurrentIndex(kCharactersEntry);
        QVERIFY(hours.isHidden() && minutes.isHidden() && !count.isHidden());
        count.setValue(20000);
        Field<QComboBox>(dialog, "Span").setCurrentIndex(1);
        QCOMPARE(dialog.Goal(),
                 std::optional<TGoal>(TGoal{MeasureCharacters, 20000, TGoalSpan::Week}));
        // The amount's label leads to the field shown.
        QCOMPARE(Field<QLabel>(dialog, "AmountLabel").buddy(), &count);

        // Nothing a day is no goal: OK waits.
        measure.setCurrentIndex(0);
        hours.setValue(0);
        minutes.setValue(0);
        QVERIFY(!dialog.Goal());
        QVERIFY(!ok.isEnabled());
        minutes.setValue(1);
        QVERIFY(ok.isEnabled());
    }

    void dialogShowsTheGoalAndReadsOut() {
        const TGoal goal{MeasureTime, 5400, TGoalSpan::Week};
        TGoalDialog dialog(goal);
        QVERIFY(!Field<QCheckBox>(dialog, "NoGoal").isChecked());
        QCOMPARE(Field<QSpinBox>(dialog, "Hours").value(), 1);
        QCOMPARE(Field<QSpinBox>(dialog, "Minutes").value(), 30);
        QCOMPARE(Field<QComboBox>(dialog, "Span").currentIndex(), 1);
        QCOMPARE(dialog.Goal(), std::optional<TGoal>(goal));
        // Each field has a label with its mnemonic, or a name of its own, for a screen reader.
        QCOMPARE(Field<QLabel>(dialog, "MeasureLabel").buddy(),
                 &Field<QComboBox>(dialog, "Measure"));
        QCOMPARE(Field<QLabel>(dialog, "AmountLabel").buddy(), &Field<QSpinBox>(dialog, "Hours"));
        QCOMPARE(Field<QLabel>(dialog, "SpanLabel").buddy(), &Field<QComboBox>(dialog, "Span"));
        QCOMPARE(Field<QSpinBox>(dialog, "Minutes").accessibleName(), QStringLiteral("Minutes"));
        // Tab goes through the fields in reading order.
        QWidget* next = &Field<QCheckBox>(dialog, "NoGoal");
        QStringList order;
        for (int i = 0; i < 4; ++i) {
            next = next->nextInFocusChain();
            // A spin box's own line edit is part of the spin box.
            while (next->focusPolicy() == Qt::NoFocus || next->isHidden() ||
                   next->objectName().startsWith(QStringLiteral("qt_")))
                next = next->nextInFocusChain();
            order << next->objectName();
        }
        QCOMPARE(order, (QStringList{QStringLiteral("Measure"), QStringLiteral("Hours"),
                                     QStringLiteral("Minutes"), QStringLiteral("Span")}));
    }

    // Set in the dialog, kept in the settings, there at the next start; cleared the same way.
    void goalKeptAcrossStarts() {
        {
            TestWindow window;
            window.Show();
            QVERIFY(!window.Form().GoalCommand().Goal());
            QVERIFY(SetGoalThroughMenu(window, [](QDialog& dialog) {
                Field<QCheckBox>(dialog, "NoGoal").setChecked(false);
            }));
            QCOMPARE(window.Form().GoalCommand().Goal(), std::optional<TGoal>(kTwoHoursActive));
            QVERIFY(SettingsText(m_config->path()).contains(QStringLiteral("Measure=active-time")));
            // Cancel changes nothing.
            QVERIFY(SetGoalThroughMenu(
                window,
                [](QDialog& dialog) { Field<QCheckBox>(dialog, "NoGoal").setChecked(true); },
                false));
            QCOMPARE(window.Form().GoalCommand().Goal(), std::optional<TGoal>(kTwoHoursActive));
        }
        {
            TestWindow window;
            window.Show();
            QCOMPARE(window.Form().GoalCommand().Goal(), std::optional<TGoal>(kTwoHoursActive));
            QVERIFY(SetGoalThroughMenu(window, [](QDialog& dialog) {
                Field<QCheckBox>(dialog, "NoGoal").setChecked(true);
            }));
            QVERIFY(!window.Form().GoalCommand().Goal());
        }
        TestWindow window;
        window.Show();
        QVERIFY(!window.Form().GoalCommand().Goal());
        QVERIFY(!SettingsText(m_config->path()).contains(QStringLiteral("Goal")));
    }

    void damagedSettingsNamedInTheStatusField() {
        WriteSettings(m_config->path(), "[Goal]\nMeasure=active-time\nAmount=-5\nSpan=day\n");
        TestWindow window;
        window.Show();
        QVERIFY(!window.Form().GoalCommand().Goal());
        auto& status = window.Find<QLabel>("GoalStatus");
        QVERIFY(status.isVisible());
        QVERIFY(status.text().contains(QStringLiteral("qelstat.ini")));
        // A goal set anew is kept, and the message goes.
        QVERIFY(SetGoalThroughMenu(
            window, [](QDialog& dialog) { Field<QCheckBox>(dialog, "NoGoal").setChecked(false); }));
        QVERIFY(window.Form().GoalCommand().Goal());
        QVERIFY(!status.isVisible());
    }

    // The panel's goal lines, in the core's texts: January 2000 has met 30 minutes of active
    // time on the 3rd (exactly), the 4th and today, the 5th; not on the 1st and 2nd.
    void panelShowsTheGoal() {
        WriteSettings(m_config->path(), "[Goal]\nMeasure=active-time\nAmount=1800\nSpan=day\n");
        TestWindow window;
        window.Show();
        window.Choose("ComboBox_ReportRange", 2); // this month
        const QStringList lines = window.Form().InsightPanel().Text().split(QLatin1Char('\n'));
        QCOMPARE(lines.mid(lines.size() - 3),
                 (QStringList{QStringLiteral("Goal: 0:30 of active time a day"),
                              QStringLiteral("Met on 3 of 5 days (60 %)"),
                              QStringLiteral("Goal streak: 3 days (longest 3)")}));
        // Without a goal the block goes.
        QVERIFY(SetGoalThroughMenu(
            window, [](QDialog& dialog) { Field<QCheckBox>(dialog, "NoGoal").setChecked(true); }));
        QVERIFY(!window.Form().InsightPanel().Text().contains(QStringLiteral("Goal")));
        QVERIFY(!window.Find<QWidget>("GoalLines").isVisible());
    }

    // The window's chart follows the goal: the line and its name on the Day Increment chart of
    // its measure, the marks on the calendar; in the window's language.
    void goalOnTheCharts_data() {
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<QString>("legend");
        QTest::addColumn<QString>("metMark");
        QTest::addColumn<QString>("item");
        QTest::newRow("English") << QByteArray("en_US.UTF-8") << QStringLiteral("Goal: 0:30 a day")
                                 << QStringLiteral("\nGoal met")
                                 << QStringLiteral("Set &Goal\u2026");
        QTest::newRow("German") << QByteArray("de_DE.UTF-8") << QStringLiteral("Ziel: 0:30 pro Tag")
                                << QStringLiteral("\nZiel erreicht")
                                << QStringLiteral("Ziel &festlegen\u2026");
    }
    void goalOnTheCharts() {
        QFETCH(QByteArray, lang);
        QFETCH(QString, legend);
        QFETCH(QString, metMark);
        QFETCH(QString, item);
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            qunsetenv(name);
        qputenv("LANG", lang);
        const TTranslations translations = TTranslations::ForProcess();
        translations.Install();
        WriteSettings(m_config->path(), "[Goal]\nMeasure=active-time\nAmount=1800\nSpan=day\n");

        TestWindow window;
        window.Show();
        QCOMPARE(window.Action("CmSetGoal").text(), item);
        window.Trigger("CmStatActiveTime");
        window.Trigger("CmStatDayInc");
        const TChartModel& chart = window.Chart();
        QVERIFY(chart.Goal());
        QCOMPARE(chart.Goal()->Name, legend);
        QCOMPARE(chart.Goal()->Value, 0.5);
        // Another measure's chart has no goal.
        window.Trigger("CmStatCharacters");
        QVERIFY(!window.Chart().Goal());
        // The calendar of the goal's measure marks the days: 5 January 2000, today, had 40
        // minutes of active time.
        window.Trigger("CmStatActiveTime");
        window.Trigger("CmStatCalendar");
        QVERIFY(window.Chart().Goal());
        const TChartPoints points(window.Chart(), window.Find<TChart>("Chart").rect());
        const int today = points.Count() - 1;
        QCOMPARE(window.Chart().Goal()->Marks.at(static_cast<std::size_t>(today)), TGoalMark::Met);
        QVERIFY(points.ToolTip(today).endsWith(metMark));
    }

private:
    std::unique_ptr<QTemporaryDir> m_config;
};

QTEST_MAIN(GoalWindowTest)
#include "GoalWindowTest.moc"
