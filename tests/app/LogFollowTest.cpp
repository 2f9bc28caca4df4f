// The window keeps up with a real log file through its watcher: the table and the chart follow
// appends, replacements and a later start's command line, every choice of the view state and
// the table's scroll position stay, the status field counts sessions and skipped lines, a
// failed reading keeps what is shown, and F5 reads the log again.
#include "app/LogFollower.h"
#include "app/MainForm.h"
#include "app/ReportTableModel.h"
#include "app/SessionGrid.h"
#include "charts/ChartPlan.h"
#include "chartview/Chart.h"
#include "chartview/ChartRefresh.h"
#include "tests/support/FixedLocaleFormat.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

using namespace qel;

namespace {

// Long enough for the watcher's delay and a reading on a loaded machine.
constexpr int kFollowTimeoutMs = 5000;

// A session of 2000-01-01 beginning id hours after midnight UTC, id typed characters.
std::string Line(int id) {
    const long begin = 946684800L + 3600L * id;
    return std::to_string(begin) + "," + std::to_string(begin + 1800) + "," + std::to_string(id) +
           ",2,60";
}

std::string Lines(int first, int last) {
    std::string text;
    for (int id = first; id <= last; ++id)
        text += Line(id) + "\n";
    return text;
}

bool Write(const QString& path, const std::string& bytes, QIODevice::OpenMode mode) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | mode) &&
           file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
               static_cast<qint64>(bytes.size());
}

} // namespace

class LogFollowTest : public QObject {
    Q_OBJECT

    test::FixedLocaleFormat m_locale;
    QTemporaryDir m_folder;
    QString m_log;
    std::unique_ptr<TQelStatMainForm> m_form;

    void Open(const std::string& text, const std::string& commandLine = {}) {
        QVERIFY(Write(m_log, text, QIODevice::Truncate));
        m_form =
            std::make_unique<TQelStatMainForm>(m_locale, [] { return EncodeDate(2000, 1, 5); });
        m_form->OnCreate(QFile::encodeName(m_log).toStdString(), commandLine);
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    }

    template <typename T>
    T& Find(const char* name) {
        T* child = m_form->findChild<T*>(QString::fromLatin1(name));
        if (child == nullptr)
            qFatal("no %s in the window", name);
        return *child;
    }

    const TChartModel& Chart() { return Find<TChart>("Chart").Model(); }
    QString Status() { return Find<QLabel>("StoreStatus").text(); }
    std::int64_t TableSessions() { return m_form->ReportModel().Table()->SessionCount(); }

    // The window shows what a fresh window on the same log shows: the same table and the
    // same points in every active series.
    void VerifyShowsTheLog(const std::string& commandLine = {}) {
        const TStatLog fresh(QFile::encodeName(m_log).toStdString(), commandLine);
        const TReportPeriod period = m_form->GetReportPeriod();
        const TReportTable table(fresh, period);
        QCOMPARE(TableSessions(), table.SessionCount());
        QCOMPARE(m_form->ReportModel().Table()->Summary().Totals[MeasureSlot(MeasureCharacters)],
                 table.Summary().Totals[MeasureSlot(MeasureCharacters)]);
        const TViewState& state = m_form->ViewState();
        const TChartPlan plan = PlanChart(state.Chart);
        TChartModel expected;
        RefreshChart(expected, plan, fresh, period, period.End, m_locale);
        for (std::size_t slot = 0; slot < kSeriesSlots; ++slot) {
            const auto s = static_cast<TSeriesSlot>(slot);
            if (!plan.Series[slot].Active)
                continue;
            const auto& want = expected.Series(s).Points();
            const auto& got = Chart().Series(s).Points();
            QCOMPARE(got.size(), want.size());
            for (std::size_t i = 0; i < want.size(); ++i)
                QCOMPARE(got[i].Value, want[i].Value);
        }
    }

private slots:
    void initTestCase() {
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        QVERIFY(m_folder.isValid());
        m_log = m_folder.filePath(QStringLiteral("stats.log"));
    }

    void cleanup() { m_form.reset(); }

    // Every choice of the view state and the table's place survive an append.
    void appendIsFollowed() {
        const std::string unfinished = Line(40);
        Open(Lines(0, 39) + unfinished.substr(0, 14), Line(50));
        VerifyShowsTheLog(Line(50));
        Find<QAction>("CmGraphArea").trigger();
        Find<QAction>("CmStatCharacters").trigger();
        Find<QAction>("CmStatHourOfDay").trigger();
        Find<QAction>("CmGraphView3D").trigger();
        Find<QAction>("CmGraphShowLabels").trigger();
        QComboBox& range = Find<QComboBox>("ComboBox_ReportRange");
        range.setCurrentIndex(RangeAll);
        emit range.activated(RangeAll);
        const TViewState before = m_form->ViewState();
        TSessionGrid& grid = Find<TSessionGrid>("StringGrid_StatLog");
        grid.scrollTo(m_form->ReportModel().index(20, 0), QAbstractItemView::PositionAtTop);
        grid.setCurrentIndex(m_form->ReportModel().index(22, 3));
        const int top = grid.rowAt(0);
        QVERIFY(top > 0);
        const std::int64_t sessions = TableSessions();

        // The unfinished last line is completed and more lines follow.
        QCOMPARE(Status(), QStringLiteral("41 sessions, 1 line skipped"));
        QVERIFY(Write(m_log, unfinished.substr(14) + "\n" + Lines(41, 45), QIODevice::Append));
        QTRY_COMPARE_WITH_TIMEOUT(TableSessions(), sessions + 6, kFollowTimeoutMs);
        VerifyShowsTheLog(Line(50));
        QCOMPARE(Status(), QStringLiteral("47 sessions"));
        const TViewState& after = m_form->ViewState();
        QCOMPARE(after.Chart.GraphKind, before.Chart.GraphKind);
        QCOMPARE(after.Chart.Measure, before.Chart.Measure);
        QCOMPARE(after.Chart.Grouping, before.Chart.Grouping);
        QCOMPARE(after.Chart.View3D, before.Chart.View3D);
        QCOMPARE(after.Chart.ShowLabels, before.Chart.ShowLabels);
        QCOMPARE(after.ReportRange, before.ReportRange);
        QCOMPARE(grid.rowAt(0), top);
        QCOMPARE(grid.currentIndex(), m_form->ReportModel().index(22, 3));
    }

    void statusField_data() {
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("tip");
        QTest::newRow("sessions") << QByteArray::fromStdString(Lines(1, 3)) << "3 sessions"
                                  << false;
        QTest::newRow("one session") << QByteArray::fromStdString(Line(1)) << "1 session" << false;
        QTest::newRow("skipped lines")
            << QByteArray::fromStdString("x\n; comment\n\n" + Lines(1, 2) + "0,0\n9")
            << "2 sessions, 3 lines skipped" << true;
        QTest::newRow("one skipped line")
            << QByteArray::fromStdString(Lines(1, 2) + "?") << "2 sessions, 1 line skipped" << true;
    }

    // The field at the right counts the store's sessions and the log's skipped lines, and
    // points to the tool that lists them.
    void statusField() {
        QFETCH(QByteArray, log);
        QFETCH(QString, text);
        QFETCH(bool, tip);
        Open(log.toStdString());
        QCOMPARE(Status(), text);
        const QString toolTip = Find<QLabel>("StoreStatus").toolTip();
        QCOMPARE(toolTip.contains(QStringLiteral("qelstat-report --check")), tip);
        // The hints of the menu keep the rest of the status bar.
        m_form->statusBar()->showMessage(QStringLiteral("a hint"));
        QCOMPARE(Status(), text);
    }

    // File > Reload, F5, before Print; it starts a reading at once.
    void reloadCommand() {
        Open(Lines(1, 3));
        QAction& reload = Find<QAction>("CmReload");
        QCOMPARE(reload.text(), QStringLiteral("&Reload"));
        QCOMPARE(reload.shortcut(), QKeySequence(Qt::Key_F5));
        QCOMPARE(reload.statusTip(), QStringLiteral("Reads the session log again"));
        const QList<QAction*> file = Find<QMenu>("Menu_File").actions();
        QCOMPARE(file.indexOf(&reload) + 1, file.indexOf(&Find<QAction>("CmPrint")));

        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get())); // shortcuts reach the active window
        QTest::keyClick(m_form.get(), Qt::Key_F5);
        QVERIFY(m_form->Follower()->Busy());
        QTRY_VERIFY_WITH_TIMEOUT(!m_form->Follower()->Busy(), kFollowTimeoutMs);
        QCOMPARE(Status(), QStringLiteral("3 sessions"));
    }

    // A log that cannot be read keeps what is shown, says so, and is read again once it is
    // back; a replaced log is read whole.
    void failedReadingKeepsTheView() {
        Open(Lines(1, 4));
        std::vector<double> shown;
        for (const auto& point : Chart().ChartSeries_Column().Points())
            shown.push_back(point.Value);
        QVERIFY(QFile::remove(m_log));
        QTRY_COMPARE_WITH_TIMEOUT(Status(), QStringLiteral("4 sessions; stats.log cannot be read"),
                                  kFollowTimeoutMs);
        QCOMPARE(TableSessions(), 4);
        std::vector<double> still;
        for (const auto& point : Chart().ChartSeries_Column().Points())
            still.push_back(point.Value);
        QCOMPARE(still, shown);

        QVERIFY(Write(m_log, Lines(10, 11), QIODevice::Truncate));
        QTRY_COMPARE_WITH_TIMEOUT(Status(), QStringLiteral("2 sessions"), kFollowTimeoutMs);
        VerifyShowsTheLog();

        const QString fresh = m_folder.filePath(QStringLiteral("new.log"));
        QVERIFY(Write(fresh, Lines(1, 7), QIODevice::Truncate));
        QVERIFY(::rename(QFile::encodeName(fresh).constData(),
                         QFile::encodeName(m_log).constData()) == 0);
        QTRY_COMPARE_WITH_TIMEOUT(Status(), QStringLiteral("7 sessions"), kFollowTimeoutMs);
        VerifyShowsTheLog();
    }

    // A later start's command line takes the place of the window's, and is dropped once the
    // log holds a session that begins when it does.
    void handedOverCommandLine() {
        Open(Lines(1, 3), Line(20));
        QCOMPARE(Status(), QStringLiteral("4 sessions"));
        m_form->TakeCommandLine(Line(21));
        QCOMPARE(Status(), QStringLiteral("4 sessions"));
        QCOMPARE(m_form->Store()->Sessions()[3].TypedCharacters, 21);
        VerifyShowsTheLog(Line(21));
        m_form->TakeCommandLine({}); // an empty text leaves it
        QCOMPARE(m_form->Store()->CommandLine(), Line(21));

        QVERIFY(Write(m_log, Line(21) + "\n", QIODevice::Append));
        QTRY_VERIFY_WITH_TIMEOUT(!m_form->Store()->CommandLineCounted(), kFollowTimeoutMs);
        QCOMPARE(Status(), QStringLiteral("4 sessions"));
        VerifyShowsTheLog(Line(21));

        // A command line that is no session leaves none: the table loses no row but its own.
        m_form->TakeCommandLine(Line(30));
        QCOMPARE(TableSessions(), 5);
        m_form->TakeCommandLine("not a session");
        QCOMPARE(TableSessions(), 4);
        VerifyShowsTheLog("not a session");
    }
};

QTEST_MAIN(LogFollowTest)
#include "LogFollowTest.moc"
