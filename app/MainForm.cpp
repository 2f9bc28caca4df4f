#include "app/MainForm.h"

#include "app/AboutDlg.h"
#include "app/ClipboardCommands.h"
#include "app/GoalCommand.h"
#include "app/GoalLines.h"
#include "app/InsightPanel.h"
#include "app/MenuShortcutsFirst.h"
#include "app/NarrowingCommand.h"
#include "app/NarrowingLists.h"
#include "app/OuterSize.h"
#include "app/PickerDate.h"
#include "app/ReportTableModel.h"
#include "app/SaveCommands.h"
#include "app/StartUp.h"
#include "app/StatisticsChoices.h"
#include "app/StoreStatus.h"
#include "app/TablePlace.h"
#include "chartview/Chart.h"
#include "chartview/ChartGoalRefresh.h"
#include "chartview/ChartOutput.h"
#include "chartview/ChartRefresh.h"
#include "platform/CoreCatalog.h"
#include "platform/CoreTexts.h"
#include "platform/Translations.h"
#include "report/GoalProgress.h"
#include "report/PeriodInsights.h"
#include "ui_MainForm.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QShowEvent>
#include <QStatusBar>
#include <array>
#include <new>
#include <utility>

namespace qel {

TQelStatMainForm::TQelStatMainForm(const TLocaleFormat& locale, TTodayFn today, QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::TQelStatMainForm>()), m_locale(locale),
      m_today(std::move(today)) {
    ui->setupUi(this);
    setWindowIcon(QIcon(QStringLiteral(":/qelstat/qelstat.svg")));
    move(kStartGeometry.topLeft()); // the frame's corner
    resize(kStartGeometry.size());

    m_reportModel = new TReportTableModel(m_locale, this);
    m_lists = LayOutMainForm(*ui, m_locale, *m_reportModel);
    m_insights = PlaceInsightPanel(*ui, m_locale);
    m_narrowing = std::make_unique<TNarrowingCommand>(*PlaceNarrowingLists(*ui, *m_lists.Measures),
                                                      *statusBar());
    m_choices =
        new TStatisticsChoices(*this, *ui->Menu_Statistics, *m_lists.Measures, *m_lists.Groupings);

    m_save = std::make_unique<TSaveCommands>(*this, *ui->Chart, *m_reportModel, m_locale);
    m_clipboard = std::make_unique<TClipboardCommands>(*ui->Chart, *m_reportModel,
                                                       *ui->StringGrid_StatLog, m_locale);
    // The menu hints keep the rest of the status bar.
    m_storeStatus = new TStoreStatus(statusBar());
    // The goal's item ends the Statistics menu; a settings problem has a field of its own
    // beside the store's, hidden while there is none.
    m_goal = new TGoalCommand(*this, *ui->Menu_Statistics, TGoalSettings::DefaultPath());
    m_goalStatus = new QLabel(statusBar());
    m_goalStatus->setObjectName(QStringLiteral("GoalStatus"));
    // What the window is narrowed to, hidden while it shows every session.
    statusBar()->addPermanentWidget(&m_narrowing->Status());
    statusBar()->addPermanentWidget(m_goalStatus);
    statusBar()->addPermanentWidget(m_storeStatus);
    ShowGoalStatus();

    ConnectHandlers();
    new TMenuShortcutsFirst(*this); // owned by the window
}

TQelStatMainForm::~TQelStatMainForm() = default;

const TStatLog* TQelStatMainForm::ViewStore() const {
    const TStatLog* narrowed = m_narrowing->Narrowed();
    return narrowed != nullptr ? narrowed : Store();
}

TNarrowingLists& TQelStatMainForm::NarrowingLists() const {
    return m_narrowing->Lists();
}

// Only user actions reach the handlers: a list's activated, an action's triggered. Setting a
// control from code raises neither; the pickers' dateChanged is the exception, which the
// updating guard covers.
void TQelStatMainForm::ConnectHandlers() {
    using T = TQelStatMainForm;
    const std::array<std::pair<QAction*, void (T::*)()>, 15> commands = {{
        {ui->CmSaveChartAs, &T::OnClick_CmSaveChartAs},
        {ui->CmExportTable, &T::OnClick_CmExportTable},
        {ui->CmReload, &T::OnClick_CmReload},
        {ui->CmPrint, &T::OnClick_CmPrint},
        {ui->CmExit, &T::CmExitClick},
        {ui->CmCopyAsWMF, &T::OnClick_CmCopyAsWMF},
        {ui->CmCopyAsBMP, &T::OnClick_CmCopyAsBMP},
        {ui->CmCopyTable, &T::OnClick_CmCopyTable},
        {ui->CmGraphColumn, &T::OnClick_GraphColumn},
        {ui->CmGraphArea, &T::OnClick_GraphArea},
        {ui->CmGraphLine, &T::OnClick_GraphLine},
        {ui->CmGraphView3D, &T::OnClick_Show3D},
        {ui->CmGraphShowLabels, &T::OnClick_ShowLabels},
        {ui->CmGraphShowTrend, &T::OnClick_ShowTrend},
        {ui->CmHelpAbout, &T::OnClick_CmHelpAbout},
    }};
    for (const auto& [action, handler] : commands)
        connect(action, &QAction::triggered, this, handler);
    connect(m_choices, &TStatisticsChoices::MeasureChosen, this, &T::OnClick_CmStatMeasure);
    connect(m_choices, &TStatisticsChoices::GroupingChosen, this, &T::OnClick_CmStatGrouping);
    connect(m_goal, &TGoalCommand::Changed, this, &T::OnGoalChanged);
    connect(ui->ComboBox_ReportRange, &QComboBox::activated, this, &T::OnChange_ReportRange);
    connect(m_lists.Measures, &QComboBox::activated, this, &T::OnChange_GraphData);
    connect(m_lists.Groupings, &QComboBox::activated, this, &T::OnChange_GraphRange);
    connect(&m_narrowing->Lists(), &TNarrowingLists::Changed, this, &T::OnChange_Narrowing);
    connect(ui->DateTimePicker_BeginDate, &QDateEdit::dateChanged, this, &T::OnChange_BeginEndDate);
    connect(ui->DateTimePicker_EndDate, &QDateEdit::dateChanged, this, &T::OnChange_BeginEndDate);
    connect(&m_log, &TFollowedStore::StoreChanged, this, &T::OnStoreChanged);
    connect(&m_log, &TFollowedStore::FailureChanged, this, &T::UpdateStoreStatus);
}

TStoreCheck TQelStatMainForm::OnCreate(const std::string& logPath, std::string_view commandLine) {
    return OnCreateWithStore(logPath, std::make_unique<TStatLog>(logPath, commandLine));
}

TStoreCheck TQelStatMainForm::OnCreateWithStore(const std::string& logPath,
                                                std::unique_ptr<TStatLog> store) {
    m_log.Follow(std::move(store), logPath);
    return CheckNewStore();
}

TStoreCheck TQelStatMainForm::OnCreate(std::unique_ptr<TStatLog> store) {
    m_log.Take(std::move(store));
    return CheckNewStore();
}

// Nothing computed from the store before holds for the new one.
TStoreCheck TQelStatMainForm::CheckNewStore() {
    m_chartBuckets.Forget();
    m_save->SetLogPath(m_log.LogPath());
    if (Store()->Status() == TLoadStatus::OutOfMemory)
        return TStoreCheck::OutOfMemory;
    return Store()->Count() == 0 ? TStoreCheck::Empty : TStoreCheck::Ready;
}

void TQelStatMainForm::SetSaveDialog(TSaveDialogFn dialog) {
    m_save->SetDialog(std::move(dialog));
}

void TQelStatMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The first show initialises the view; showing again (after a minimise, say) must not.
    if (!event->spontaneous() && !m_shown) {
        m_shown = true;
        InitView();
        FitOuterSize(*this, kStartGeometry);
    }
}

void TQelStatMainForm::CmExitClick() {
    QCoreApplication::quit();
}

void TQelStatMainForm::BringToFront() {
    show();
    raise();
    activateWindow();
}

void TQelStatMainForm::TakeCommandLine(const std::string& text) {
    m_log.TakeCommandLine(text);
}

void TQelStatMainForm::OnClick_CmReload() {
    m_log.Reload();
}

// The store changed under the window: the table and the chart follow it with every choice of
// the view state kept, and the table where the user has scrolled it. Carried on, the table
// only gains or loses rows at the end of its sessions, and the view keeps its place itself.
void TQelStatMainForm::OnStoreChanged(bool carriedOn) {
    if (!carriedOn)
        m_chartBuckets.Forget();
    if (!m_shown)
        return; // the first show refreshes everything
    // A value gone from the log (a replaced log) lets its list show "All" again: every
    // session is shown anew.
    if (FillNarrowingLists())
        carriedOn = false;
    // A narrowed store is a snapshot: made again, it is another store to the table and chart.
    if (m_state.Narrowing.Narrowed() || m_narrowing->Narrowed() != nullptr) {
        m_narrowing->Narrow(Store(), m_state.Narrowing);
        m_chartBuckets.Forget();
        carriedOn = false;
    }
    if (carriedOn) {
        m_reportModel->CarryOn(*Store(), GetReportPeriod());
        RefreshInsights();
    } else {
        TSessionGrid& grid = *ui->StringGrid_StatLog;
        const TTablePlace place = SaveTablePlace(grid);
        RefreshReport();
        RestoreTablePlace(grid, place);
    }
    RefreshChart();
    UpdateStoreStatus();
}

void TQelStatMainForm::UpdateStoreStatus() {
    if (Store() != nullptr)
        m_storeStatus->Show(*Store(), m_log.Failure());
}

// The lists list the store's values; true when their choice changed, as its value is no longer
// in the log.
bool TQelStatMainForm::FillNarrowingLists() {
    return Store() != nullptr && m_narrowing->Fill(*Store(), *m_reportModel, m_state.Narrowing);
}

void TQelStatMainForm::InitView() {
    m_state.Updating = true;
    m_choices->FillLists();
    FillNarrowingLists();
    for (const std::string_view name : kReportRangeNames)
        ui->ComboBox_ReportRange->addItem(TranslateCore("ReportRanges", name));
    ui->ComboBox_ReportRange->setCurrentIndex(m_state.ReportRange);

    // The begin picker starts at the earliest session, where "All" begins too. Dates outside
    // the pickers' range are moved to its nearest end.
    ui->DateTimePicker_BeginDate->setDate(PickerDateOf(m_narrowing->EarliestShownBegin(Store())));
    ui->DateTimePicker_EndDate->setDate(PickerDateOf(m_today() + 1.0));
    const bool specified = m_state.ReportRange == RangeSpecified;
    ui->DateTimePicker_BeginDate->setEnabled(specified);
    ui->DateTimePicker_EndDate->setEnabled(specified);

    RefreshReport();
    SyncControls();
    RefreshChart();
    UpdateStoreStatus();
    m_state.Updating = false;
}

// The settings' problem, if any, stays in its field until the goal is set again.
void TQelStatMainForm::ShowGoalStatus() {
    m_goalStatus->setText(m_goal->Problem());
    m_goalStatus->setVisible(!m_goal->Problem().isEmpty());
}

void TQelStatMainForm::OnGoalChanged() {
    ShowGoalStatus();
    if (!m_shown)
        return;
    RefreshInsights();
    RefreshChart();
}

// The toolbar buttons show the Graph menu's actions, so one pressed state serves both.
void TQelStatMainForm::SyncControls() {
    const TChartChoices& chart = m_state.Chart;
    QAction* kind = chart.GraphKind == GraphColumn ? ui->CmGraphColumn
                    : chart.GraphKind == GraphArea ? ui->CmGraphArea
                                                   : ui->CmGraphLine;
    kind->setChecked(true);
    ui->CmGraphView3D->setChecked(chart.View3D);
    ui->CmGraphShowLabels->setChecked(chart.ShowLabels);
    ui->CmGraphShowTrend->setChecked(chart.ShowTrend);
    m_choices->Show(chart.Measure, chart.Grouping);
}

TReportPeriod TQelStatMainForm::GetReportPeriod() const {
    const DateTime begin = DateTimeOfDay(ui->DateTimePicker_BeginDate->date());
    const DateTime end = DateTimeOfDay(ui->DateTimePicker_EndDate->date());
    return ComputeReportPeriod(m_state.ReportRange, m_today(),
                               m_narrowing->EarliestShownBegin(Store()), begin, end);
}

// The insight panel shows the table's period, so it follows the table.
void TQelStatMainForm::RefreshReport() {
    if (Store() == nullptr)
        return;
    m_reportModel->Reset(*ViewStore(), GetReportPeriod());
    RefreshInsights();
}

void TQelStatMainForm::RefreshInsights() {
    if (Store() == nullptr)
        return;
    const TReportPeriod period = GetReportPeriod();
    m_insights->Show(ComputeInsights(*ViewStore(), m_state.ReportRange, period, m_today()));
    const std::optional<TGoal>& goal = m_goal->Goal();
    m_insights->Goal().Show(
        goal ? std::optional(ComputeGoalProgress(*ViewStore(), *goal, period, m_today()))
             : std::nullopt);
}

void TQelStatMainForm::RefreshChart() {
    if (Store() == nullptr)
        return;
    // The window's chart (on screen, printed, copied, saved) reads in the window's language.
    const TChartPlan plan = TranslatedChartPlan(ApplicationTranslator(), m_state.Chart);
    qel::RefreshChart(ui->Chart->Model(), plan, *ViewStore(), GetReportPeriod(), m_today(),
                      m_locale, m_chartBuckets);
    const std::optional<TGoal>& goal = m_goal->Goal();
    const TApplicationCatalog catalog;
    RefreshChartGoal(ui->Chart->Model(), m_state.Chart, goal, &catalog, *ViewStore(),
                     GetReportPeriod(), m_locale, m_chartBuckets, m_today());
    ui->Chart->Changed();
}

void TQelStatMainForm::OnChange_BeginEndDate() {
    if (m_state.Updating)
        return;
    RefreshReport();
    RefreshChart();
}

void TQelStatMainForm::OnChange_ReportRange() {
    const auto range = static_cast<TReportRange>(ui->ComboBox_ReportRange->currentIndex());
    if (range == m_state.ReportRange)
        return;
    m_state.ReportRange = range;
    const bool specified = range == RangeSpecified;
    ui->DateTimePicker_BeginDate->setEnabled(specified);
    ui->DateTimePicker_EndDate->setEnabled(specified);
    RefreshReport();
    RefreshChart();
}

void TQelStatMainForm::OnChange_GraphData() {
    const TMeasureDesc* row = m_choices->ListedMeasure();
    if (row == nullptr || row->Code == m_state.Chart.Measure)
        return;
    m_state.Chart.Measure = row->Code;
    RefreshChart();
    SyncControls();
}

void TQelStatMainForm::OnChange_GraphRange() {
    const TGroupingDesc* row = m_choices->ListedGrouping();
    if (row == nullptr || row->Code == m_state.Chart.Grouping)
        return;
    m_state.Chart.Grouping = row->Code;
    SyncControls();
    RefreshChart();
}

// Another project, language, editor or machine: every view is computed again.
void TQelStatMainForm::OnChange_Narrowing() {
    if (!m_narrowing->TakeChoice(m_state.Narrowing))
        return;
    m_narrowing->Narrow(Store(), m_state.Narrowing);
    m_chartBuckets.Forget();
    RefreshReport();
    RefreshChart();
}

// The graph kind decides which series are active (the chart's plan); the refresh applies it.
void TQelStatMainForm::SetGraphKind(TGraphKind kind) {
    m_state.Chart.GraphKind = kind;
    RefreshChart();
    SyncControls();
}

void TQelStatMainForm::OnClick_GraphColumn() {
    SetGraphKind(GraphColumn);
}

void TQelStatMainForm::OnClick_GraphArea() {
    SetGraphKind(GraphArea);
}

void TQelStatMainForm::OnClick_GraphLine() {
    SetGraphKind(GraphLine);
}

// The 3D flag and the labels change the drawing only: no refill.
void TQelStatMainForm::OnClick_Show3D() {
    m_state.Chart.View3D = !m_state.Chart.View3D;
    ui->Chart->Model().SetView3D(m_state.Chart.View3D);
    ui->Chart->Changed();
    SyncControls();
}

void TQelStatMainForm::OnClick_ShowLabels() {
    m_state.Chart.ShowLabels = !m_state.Chart.ShowLabels;
    ui->Chart->Model().SetMarksVisible(m_state.Chart.ShowLabels);
    ui->Chart->Changed();
    SyncControls();
}

// The plan decides which groupings draw the trend; the others ignore the flag.
void TQelStatMainForm::OnClick_ShowTrend() {
    m_state.Chart.ShowTrend = !m_state.Chart.ShowTrend;
    RefreshChart();
    SyncControls();
}

// A checked item chosen again refreshes the chart again, as a graph kind does.
void TQelStatMainForm::OnClick_CmStatMeasure(const TMeasureDesc& row) {
    m_state.Chart.Measure = row.Code;
    SyncControls();
    RefreshChart();
}

void TQelStatMainForm::OnClick_CmStatGrouping(const TGroupingDesc& row) {
    m_state.Chart.Grouping = row.Code;
    SyncControls();
    RefreshChart();
}

void TQelStatMainForm::OnClick_CmPrint() {
    ShowError(PrintChart(ui->Chart->Model(), ui->Chart->ShownSize()));
}

void TQelStatMainForm::OnClick_CmCopyAsWMF() {
    ShowError(m_clipboard->CopyChartAsVector());
}

void TQelStatMainForm::OnClick_CmCopyAsBMP() {
    ShowError(m_clipboard->CopyChartAsBitmap());
}

void TQelStatMainForm::OnClick_CmCopyTable() {
    ShowError(m_clipboard->CopyTable());
}

void TQelStatMainForm::OnClick_CmSaveChartAs() {
    ShowError(m_save->SaveChartAs());
}

void TQelStatMainForm::OnClick_CmExportTable() {
    ShowError(m_save->ExportTable());
}

// The platform's standard error box; an empty message means success.
void TQelStatMainForm::ShowError(const QString& message) {
    if (!message.isEmpty())
        QMessageBox::critical(this, QCoreApplication::translate("MainWindow", kApplicationTitle),
                              message);
}

void TQelStatMainForm::OnClick_CmHelpAbout() {
    auto* box = new TAboutBox(this); // frees itself when closed
    m_aboutBox = box;
    // The box is not framed yet: its frame is taken to be as wide as the main window's.
    const QSize frame = frameGeometry().size() - geometry().size();
    box->move(AboutBoxPosition(frameGeometry(), box->size() + frame));
    box->exec();
}

} // namespace qel
