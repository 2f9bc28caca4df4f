// The statistics window: options panel, toolbar, menu, chart over the session table. It owns
// the session store and the view state; every command changes the state, brings toolbar, menu
// marks and lists back in step with it, and refreshes the table, the chart or both. Saving,
// copying, following the log and the Statistics menu's items are classes of their own.
#pragma once

#include "app/AboutDlg.h"
#include "app/FollowedStore.h"
#include "app/MainFormLayout.h"
#include "app/SaveDialog.h"
#include "app/ViewState.h"
#include "charts/ChartBucketCache.h"
#include "log/StatLog.h"
#include "report/ReportPeriod.h"
#include "time/DateTime.h"
#include "time/LocaleFormat.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QLabel;
class QShowEvent;

namespace Ui {
class TQelStatMainForm;
}

namespace qel {

class TClipboardCommands;
class TGoalCommand;
class TInsightPanel;
class TNarrowingCommand;
class TNarrowingLists;
struct TGroupingDesc;
struct TMeasureDesc;
class TReportTableModel;
class TSaveCommands;
class TStatisticsChoices;
class TStoreStatus;

// Today's local date at 00:00; the program reads the clock, tests pass a fixed day.
using TTodayFn = std::function<DateTime()>;

// What the start-up must tell the user after the store was created.
enum class TStoreCheck {
    Ready,       // at least one session
    Empty,       // the log could not be opened or holds no session
    OutOfMemory, // memory ran out while reading the log
};

class TQelStatMainForm : public QMainWindow {
    Q_OBJECT

public:
    // The view state takes its construction values; the store stays null until OnCreate.
    TQelStatMainForm(const TLocaleFormat& locale, TTodayFn today, QWidget* parent = nullptr);
    ~TQelStatMainForm() override;

    // Creates the session store from the log file and the command-line text, and follows the
    // file from then on.
    TStoreCheck OnCreate(const std::string& logPath, std::string_view commandLine);
    // The same with the store already read from the log file (on another thread, say).
    TStoreCheck OnCreateWithStore(const std::string& logPath, std::unique_ptr<TStatLog> store);
    // Takes a store created elsewhere (tests, tools).
    TStoreCheck OnCreate(std::unique_ptr<TStatLog> store);

    const TViewState& ViewState() const { return m_state; }
    const TStatLog* Store() const { return m_log.Store(); }
    // What every view shows: the store narrowed to the lists' choice, or the store itself.
    const TStatLog* ViewStore() const;
    const TReportTableModel& ReportModel() const { return *m_reportModel; }
    // The report period of the current choice; recomputed on every call.
    TReportPeriod GetReportPeriod() const;
    const TInsightPanel& InsightPanel() const { return *m_insights; }
    // The lists that narrow the window to chosen projects, languages, editors and machines.
    TNarrowingLists& NarrowingLists() const;
    // The goal shown in the panel and on its charts, with its menu item and settings.
    const TGoalCommand& GoalCommand() const { return *m_goal; }
    // The About box while it is open, else null.
    TAboutBox* AboutBox() const { return m_aboutBox; }

    // A second start asked this instance to come forward.
    void BringToFront();
    // A second start handed over its command-line text: it takes the place of the store's
    // command line (an empty text leaves it), and the log is read again.
    void TakeCommandLine(const std::string& text);
    // What keeps the store up to date with the log; null for a store made elsewhere.
    const TLogFollower* Follower() const { return m_log.Follower(); }

    // Replaces the file dialog of Save Chart As and Export Table (tests choose the file).
    void SetSaveDialog(TSaveDialogFn dialog);

    // The window's starting place and outer size.
    static constexpr QRect kStartGeometry{206, 106, 587, 467};

    // Chart output. Public so that the chart's output functions can be wired in here.
    void OnClick_CmReload();
    void OnClick_CmPrint();
    void OnClick_CmCopyAsWMF();
    void OnClick_CmCopyAsBMP();
    // What the window shows leaves it as files and through the clipboard; none of these
    // writes to the session log.
    void OnClick_CmSaveChartAs();
    void OnClick_CmExportTable();
    void OnClick_CmCopyTable();

    // Commands, as the toolbar, the menu and the lists raise them.
    void OnChange_BeginEndDate();
    void OnChange_ReportRange();
    void OnChange_GraphData();
    void OnChange_GraphRange();
    void OnChange_Narrowing();
    void OnClick_GraphColumn();
    void OnClick_GraphArea();
    void OnClick_GraphLine();
    void OnClick_Show3D();
    void OnClick_ShowLabels();
    void OnClick_ShowTrend();
    // A Statistics menu item, with the table row it was built from.
    void OnClick_CmStatMeasure(const TMeasureDesc& row);
    void OnClick_CmStatGrouping(const TGroupingDesc& row);
    void OnClick_CmHelpAbout();
    void CmExitClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    TStoreCheck CheckNewStore();
    void InitView();
    void SyncControls();
    void RefreshReport();
    void RefreshChart();
    void RefreshInsights();
    void OnStoreChanged(bool carriedOn);
    void UpdateStoreStatus();
    bool FillNarrowingLists();
    void ConnectHandlers();
    void SetGraphKind(TGraphKind kind);
    void ShowError(const QString& message);
    void ShowGoalStatus();
    void OnGoalChanged();

    std::unique_ptr<Ui::TQelStatMainForm> ui;
    TToolbarLists m_lists;

    TViewState m_state;
    TFollowedStore m_log;
    const TLocaleFormat& m_locale;
    TTodayFn m_today;
    TReportTableModel* m_reportModel = nullptr; // owned by the window (Qt parent)
    TChartBucketCache m_chartBuckets;
    TStatisticsChoices* m_choices = nullptr; // owned by the window (Qt parent)
    TInsightPanel* m_insights = nullptr;     // owned by the options panel
    std::unique_ptr<TNarrowingCommand> m_narrowing;
    TStoreStatus* m_storeStatus = nullptr; // owned by the status bar
    TGoalCommand* m_goal = nullptr;        // owned by the window (Qt parent)
    QLabel* m_goalStatus = nullptr;        // owned by the status bar
    std::unique_ptr<TSaveCommands> m_save;
    std::unique_ptr<TClipboardCommands> m_clipboard;
    QPointer<TAboutBox> m_aboutBox;
    bool m_shown = false;
};

} // namespace qel
