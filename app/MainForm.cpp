#include "app/MainForm.h"

#include "app/AboutDlg.h"
#include "app/AtomicFile.h"
#include "app/ColumnsShareWidth.h"
#include "app/LogFollower.h"
#include "app/MenuShortcutsFirst.h"
#include "app/PickerDate.h"
#include "app/ReportTableModel.h"
#include "app/StartUp.h"
#include "app/TablePlace.h"
#include "charts/Groupings.h"
#include "charts/Measures.h"
#include "chartview/Chart.h"
#include "chartview/ChartOutput.h"
#include "chartview/ChartRefresh.h"
#include "log/LogTexts.h"
#include "report/ReportClipText.h"
#include "report/ReportCsv.h"
#include "report/StoreCountText.h"
#include "ui_MainForm.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QMimeData>
#include <QShowEvent>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <new>
#include <utility>

namespace qel {

namespace {

// Sizes of the layout: the toolbar lists, the pickers, the table's panel.
constexpr int kToolbarListWidth = 145;
constexpr int kPickerWidth = 138;
constexpr int kReportListHeight = 102;
// How long the window waits for its frame after the first show: 10 x 20 ms.
constexpr int kFrameWaitAttempts = 10;
constexpr int kFrameWaitMs = 20;
// The table's columns need the layout's default width at least.
constexpr int kColumnWidth = 83;
// The export writes its file in blocks of this size.
constexpr std::size_t kExportBlockSize = std::size_t{1} << 20;

// Gives the separators of a menu or toolbar, in order, the names they carry in the layout.
void NameSeparators(const QList<QAction*>& actions, std::initializer_list<const char*> names) {
    auto name = names.begin();
    for (QAction* action : actions) {
        if (action->isSeparator() && name != names.end())
            action->setObjectName(QString::fromLatin1(*name++));
    }
}

QString Latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The wait cursor while a long command runs, put back however it ends.
class TWaitCursor {
public:
    TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

// The selected rows of the table as ranges of its grid rows (the model's rows are the grid's
// rows from 1), merged and in order; the whole table when none is selected.
std::vector<TRowRange> SelectedGridRows(const QAbstractItemView& grid, std::int64_t gridRows) {
    std::vector<TRowRange> ranges;
    if (const QItemSelectionModel* selection = grid.selectionModel())
        for (const QItemSelectionRange& range : selection->selection())
            ranges.push_back({std::int64_t{range.top()} + 1, std::int64_t{range.bottom()} + 1});
    if (ranges.empty())
        return {{1, gridRows - 1}};
    std::sort(ranges.begin(), ranges.end(),
              [](const TRowRange& a, const TRowRange& b) { return a.First < b.First; });
    std::vector<TRowRange> merged{ranges.front()};
    for (const TRowRange& range : ranges) {
        if (range.First <= merged.back().Last + 1)
            merged.back().Last = std::max(merged.back().Last, range.Last);
        else
            merged.push_back(range);
    }
    return merged;
}

// The status field's text: the store's sessions and skipped lines, and what went wrong with
// the last reading of the log.
QString StoreStatusText(const TStatLog& store, TLogFollower::TFailure failure) {
    QString text = QString::fromStdString(StoreCountText(store.Count(), store.SkippedLines()));
    switch (failure) {
    case TLogFollower::TFailure::CannotOpen:
        text += QStringLiteral("; ") + Latin1(kLogFileName) + QStringLiteral(" cannot be read");
        break;
    case TLogFollower::TFailure::OutOfMemory:
        text += QStringLiteral("; not enough memory to read ") + Latin1(kLogFileName);
        break;
    case TLogFollower::TFailure::None:
        break;
    }
    return text;
}

} // namespace

TQelStatMainForm::TQelStatMainForm(const TLocaleFormat& locale, TTodayFn today, QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::TQelStatMainForm>()), m_locale(locale),
      m_today(std::move(today)) {
    ui->setupUi(this);
    setWindowIcon(QIcon(QStringLiteral(":/qelstat/qelstat.svg")));
    move(kStartGeometry.topLeft()); // the frame's corner
    resize(kStartGeometry.size());
    ui->Menu_File->menuAction()->setStatusTip(ui->Menu_File->statusTip());
    NameSeparators(ui->Menu_File->actions(), {"N1"});
    NameSeparators(ui->Menu_Statistics->actions(), {"N2"});
    NameSeparators(ui->Menu_Graph->actions(), {"N3"});

    BuildToolbar();
    BuildActionGroups();

    // The pickers show the regional long date, with a calendar to pick from.
    const QLocale pickerLocale(QString::fromStdString(m_locale.LocaleName()));
    const QString longDate = QString::fromStdString(m_locale.PickerDatePattern());
    for (QDateEdit* picker : {ui->DateTimePicker_BeginDate, ui->DateTimePicker_EndDate}) {
        picker->setLocale(pickerLocale);
        picker->setDisplayFormat(longDate);
        picker->setDateRange(PickerEarliestDate(), PickerLatestDate());
        picker->setDate(QDate(1999, 11, 1));
    }
    WidenOptionsForLongDates(pickerLocale, longDate);

    m_reportModel = new TReportTableModel(m_locale, this);
    TSessionGrid& grid = *ui->StringGrid_StatLog;
    grid.setModel(m_reportModel);
    grid.SetRowHeight(grid.fontMetrics().height() + 4);
    grid.horizontalHeader()->setDefaultSectionSize(kColumnWidth);
    grid.horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grid.horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid.horizontalHeader()->setFixedHeight(grid.fontMetrics().height() + 6);
    new TColumnsShareWidth(grid, *grid.horizontalHeader(), kColumnWidth); // owned by the table

    m_saveFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (m_saveFolder.isEmpty() || !QFileInfo(m_saveFolder).isDir())
        m_saveFolder = QDir::homePath();
    m_chartFilter = ChartSaveFilters().constFirst();
    m_saveDialog = [this](const TSaveRequest& request) { return RunSaveDialog(this, request); };

    ui->Splitter->setStretchFactor(0, 1);
    ui->Splitter->setStretchFactor(1, 0);
    ui->Splitter->setSizes({270, kReportListHeight});

    setTabOrder(ui->ComboBox_ReportRange, ui->DateTimePicker_BeginDate);
    setTabOrder(ui->DateTimePicker_BeginDate, ui->DateTimePicker_EndDate);
    setTabOrder(ui->DateTimePicker_EndDate, ComboBox_GraphData);
    setTabOrder(ComboBox_GraphData, ComboBox_GraphRange);
    setTabOrder(ComboBox_GraphRange, ui->StringGrid_StatLog);
    ui->ComboBox_ReportRange->setFocus();

    // The menu hints keep the rest of the status bar.
    m_storeStatus = new QLabel(statusBar());
    m_storeStatus->setObjectName(QStringLiteral("StoreStatus"));
    statusBar()->addPermanentWidget(m_storeStatus);

    ConnectHandlers();
    new TMenuShortcutsFirst(*this); // owned by the window
}

TQelStatMainForm::~TQelStatMainForm() {
    delete m_follower; // it reads into the store, which goes before the window's children
}

// A long date ("Wednesday, 30 September 2026") is wider than the layout's 138 pixels in most
// locales and fonts: the options panel grows so that every date shows in full.
void TQelStatMainForm::WidenOptionsForLongDates(const QLocale& locale, const QString& format) {
    const QFontMetrics metrics(ui->DateTimePicker_BeginDate->font());
    int widest = 0;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 22; day <= 28; ++day) // every day of the week with a two-digit day
            widest = std::max(widest, metrics.horizontalAdvance(
                                          locale.toString(QDate(2026, month, day), format)));
    }
    // Room for the frame, the text margins and the calendar button.
    const int pickerWidth = widest + ui->DateTimePicker_BeginDate->height() + 12;
    const int extra = std::max(0, pickerWidth - kPickerWidth);
    if (extra == 0)
        return;
    for (QWidget* control : std::initializer_list<QWidget*>{
             ui->Label1, ui->ComboBox_ReportRange, ui->Label2, ui->DateTimePicker_BeginDate,
             ui->Label3, ui->DateTimePicker_EndDate})
        control->resize(control->width() + extra, control->height());
    ui->PanelOptions->setFixedWidth(ui->PanelOptions->maximumWidth() + extra);
}

void TQelStatMainForm::BuildToolbar() {
    QToolBar& bar = *ui->ToolBar;
    bar.toggleViewAction()->setVisible(false);
    ComboBox_GraphData = new QComboBox(&bar);
    ComboBox_GraphData->setObjectName(QStringLiteral("ComboBox_GraphData"));
    ComboBox_GraphRange = new QComboBox(&bar);
    ComboBox_GraphRange->setObjectName(QStringLiteral("ComboBox_GraphRange"));
    for (QComboBox* list : {ComboBox_GraphData, ComboBox_GraphRange}) {
        list->setFixedWidth(kToolbarListWidth);
        list->setFocusPolicy(Qt::StrongFocus);
    }
    bar.addWidget(ComboBox_GraphData);
    bar.addSeparator();
    bar.addWidget(ComboBox_GraphRange);
    NameSeparators(bar.actions(), {"TB_Separator1", "TB_Separator2", "TB_Separator3"});

    const std::array<std::pair<QAction*, const char*>, 5> buttons = {{
        {ui->CmGraphColumn, "TBGraphColumn"},
        {ui->CmGraphArea, "TBGraphArea"},
        {ui->CmGraphLine, "TBGraphLine"},
        {ui->CmGraphView3D, "TBShow3D"},
        {ui->CmGraphShowLabels, "TBShowLabels"},
    }};
    for (const auto& [action, name] : buttons) {
        if (QWidget* button = bar.widgetForAction(action))
            button->setObjectName(QString::fromLatin1(name));
    }
}

void TQelStatMainForm::BuildActionGroups() {
    const auto group = [this](std::initializer_list<QAction*> actions) {
        auto* actionGroup = new QActionGroup(this);
        actionGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
        for (QAction* action : actions)
            actionGroup->addAction(action);
    };
    group({ui->CmGraphColumn, ui->CmGraphArea, ui->CmGraphLine});
    group({ui->CmStatTime, ui->CmStatActiveTime, ui->CmStatSessions, ui->CmStatCharacters,
           ui->CmStatCommands});
    group({ui->CmStatDayOfWeek, ui->CmStatHourOfDay, ui->CmStatMonthOfYear, ui->CmStatDayInc,
           ui->CmStatWeekInc, ui->CmStatMonthInc, ui->CmStatDayOfWeekAndHour});
}

// Only user actions reach the handlers: a list's activated, an action's triggered. Setting a
// control from code raises neither; the pickers' dateChanged is the exception, which the
// updating guard covers.
void TQelStatMainForm::ConnectHandlers() {
    using T = TQelStatMainForm;
    const std::array<std::pair<QAction*, void (T::*)()>, 26> commands = {{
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
        {ui->CmStatTime, &T::OnClick_CmStatTime},
        {ui->CmStatActiveTime, &T::OnClick_CmStatActiveTime},
        {ui->CmStatSessions, &T::OnClick_CmStatSessions},
        {ui->CmStatCharacters, &T::OnClick_CmStatCharacters},
        {ui->CmStatCommands, &T::OnClick_CmStatCommands},
        {ui->CmStatDayOfWeek, &T::OnClick_CmStatDayOfWeek},
        {ui->CmStatHourOfDay, &T::OnClick_CmStatHourOfDay},
        {ui->CmStatMonthOfYear, &T::OnClick_CmStatMonthOfYear},
        {ui->CmStatDayInc, &T::OnClick_CmStatDayInc},
        {ui->CmStatWeekInc, &T::OnClick_CmStatWeekInc},
        {ui->CmStatMonthInc, &T::OnClick_CmStatMontInc},
        {ui->CmStatDayOfWeekAndHour, &T::OnClick_CmStatDayOfWeekAndHour},
        {ui->CmHelpAbout, &T::OnClick_CmHelpAbout},
    }};
    for (const auto& [action, handler] : commands)
        connect(action, &QAction::triggered, this, handler);
    connect(ui->ComboBox_ReportRange, &QComboBox::activated, this, &T::OnChange_ReportRange);
    connect(ComboBox_GraphData, &QComboBox::activated, this, &T::OnChange_GraphData);
    connect(ComboBox_GraphRange, &QComboBox::activated, this, &T::OnChange_GraphRange);
    connect(ui->DateTimePicker_BeginDate, &QDateEdit::dateChanged, this, &T::OnChange_BeginEndDate);
    connect(ui->DateTimePicker_EndDate, &QDateEdit::dateChanged, this, &T::OnChange_BeginEndDate);
}

TStoreCheck TQelStatMainForm::OnCreate(const std::string& logPath, std::string_view commandLine) {
    return OnCreateWithStore(logPath, std::make_unique<TStatLog>(logPath, commandLine));
}

TStoreCheck TQelStatMainForm::OnCreateWithStore(const std::string& logPath,
                                                std::unique_ptr<TStatLog> store) {
    m_logPath = logPath;
    const TStoreCheck check = OnCreate(std::move(store));
    m_follower = new TLogFollower(*m_store, logPath, this);
    connect(m_follower, &TLogFollower::StoreChanged, this, &TQelStatMainForm::OnStoreChanged);
    connect(m_follower, &TLogFollower::FailureChanged, this, &TQelStatMainForm::UpdateStoreStatus);
    return check;
}

TStoreCheck TQelStatMainForm::OnCreate(std::unique_ptr<TStatLog> store) {
    delete m_follower; // it follows the store that goes
    m_follower = nullptr;
    m_chartBuckets.Forget();
    m_store = std::move(store);
    if (m_store->Status() == TLoadStatus::OutOfMemory)
        return TStoreCheck::OutOfMemory;
    return m_store->Count() == 0 ? TStoreCheck::Empty : TStoreCheck::Ready;
}

void TQelStatMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The first show initialises the view; showing again (after a minimise, say) must not.
    if (!event->spontaneous() && !m_shown) {
        m_shown = true;
        OnShow();
        FitOuterSize(kFrameWaitAttempts);
    }
}

void TQelStatMainForm::closeEvent(QCloseEvent* event) {
    OnClose();
    QMainWindow::closeEvent(event);
}

// The starting size is the outer size, frame included; the frame is known only once the
// window manager has framed the window, a moment after the first show.
void TQelStatMainForm::FitOuterSize(int attemptsLeft) {
    if (windowState() != Qt::WindowNoState || size() != kStartGeometry.size())
        return; // the user or the window manager has sized it already
    const QSize frame = frameGeometry().size() - size();
    if (frame.isEmpty()) {
        if (attemptsLeft > 0)
            QTimer::singleShot(kFrameWaitMs, this,
                               [this, attemptsLeft] { FitOuterSize(attemptsLeft - 1); });
        return;
    }
    resize(kStartGeometry.size() - frame);
    move(kStartGeometry.topLeft());
}

void TQelStatMainForm::OnShow() {
    InitView();
}

// Nothing to do: closing the main window ends the program.
void TQelStatMainForm::OnClose() {}

void TQelStatMainForm::CmExitClick() {
    QCoreApplication::quit();
}

void TQelStatMainForm::BringToFront() {
    show();
    raise();
    activateWindow();
}

void TQelStatMainForm::TakeCommandLine(const std::string& text) {
    if (m_follower != nullptr)
        m_follower->TakeCommandLine(text);
}

void TQelStatMainForm::OnClick_CmReload() {
    if (m_follower != nullptr)
        m_follower->Reload();
}

// The store changed under the window: the table and the chart follow it with every choice of
// the view state kept, and the table where the user has scrolled it. Carried on, the table
// only gains or loses rows at the end of its sessions, and the view keeps its place itself.
void TQelStatMainForm::OnStoreChanged(bool carriedOn) {
    if (!carriedOn)
        m_chartBuckets.Forget();
    if (!m_shown)
        return; // the first show refreshes everything
    if (carriedOn) {
        m_reportModel->CarryOn(*m_store, GetReportPeriod());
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
    if (!m_store)
        return;
    const TLogFollower::TFailure failure =
        m_follower != nullptr ? m_follower->Failure() : TLogFollower::TFailure::None;
    m_storeStatus->setText(StoreStatusText(*m_store, failure));
    QString tip;
    if (failure != TLogFollower::TFailure::None)
        tip = QStringLiteral("The window shows the log as last read; it reads it again when it "
                             "changes.");
    else if (m_store->SkippedLines() > 0)
        tip = QStringLiteral("qelstat-report --check lists the lines skipped.");
    m_storeStatus->setToolTip(tip);
}

void TQelStatMainForm::InitView() {
    m_state.Updating = true;
    for (const TMeasureDesc& measure : kListedMeasures)
        ComboBox_GraphData->addItem(Latin1(measure.ListText));
    ComboBox_GraphData->setCurrentIndex(m_state.Measure);
    for (const TGroupingDesc& grouping : kGroupings)
        ComboBox_GraphRange->addItem(Latin1(grouping.ListText));
    // The list keeps its width unless an entry needs more ("By day of week and hour" does in
    // most fonts): a cut entry would not say which grouping is shown.
    ComboBox_GraphRange->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    ComboBox_GraphRange->setFixedWidth(
        std::max(kToolbarListWidth, ComboBox_GraphRange->sizeHint().width()));
    ComboBox_GraphRange->setCurrentIndex(static_cast<int>(m_state.Grouping));
    for (const std::string_view name : kReportRangeNames)
        ui->ComboBox_ReportRange->addItem(Latin1(name));
    ui->ComboBox_ReportRange->setCurrentIndex(m_state.ReportRange);

    // The begin picker starts at the earliest session, where "All" begins too. Dates outside
    // the pickers' range are moved to its nearest end.
    const DateTime earliest = m_store ? m_store->EarliestBegin() : kEmptyStoreBegin;
    ui->DateTimePicker_BeginDate->setDate(PickerDateOf(earliest));
    ui->DateTimePicker_EndDate->setDate(PickerDateOf(m_today() + 1.0));
    const bool specified = m_state.ReportRange == RangeSpecified;
    ui->DateTimePicker_BeginDate->setEnabled(specified);
    ui->DateTimePicker_EndDate->setEnabled(specified);

    RefreshReport();
    SyncToolbar();
    SyncMenu();
    SyncMeasureList();
    SyncGroupingList();
    RefreshChart();
    UpdateStoreStatus();
    m_state.Updating = false;
}

void TQelStatMainForm::SyncToolbar() {
    // The toolbar buttons show the menu's actions, so one pressed state serves both.
    QAction* kind = m_state.GraphKind == GraphColumn ? ui->CmGraphColumn
                    : m_state.GraphKind == GraphArea ? ui->CmGraphArea
                                                     : ui->CmGraphLine;
    kind->setChecked(true);
    ui->CmGraphView3D->setChecked(m_state.View3D);
    ui->CmGraphShowLabels->setChecked(m_state.ShowLabels);
}

// The Graph items are the toolbar buttons' actions: SyncToolbar sets their marks.
void TQelStatMainForm::SyncMenu() {
    const std::array measures = {ui->CmStatTime, ui->CmStatActiveTime, ui->CmStatSessions,
                                 ui->CmStatCharacters, ui->CmStatCommands};
    const std::array groupings = {
        ui->CmStatDayOfWeek, ui->CmStatHourOfDay, ui->CmStatMonthOfYear,     ui->CmStatDayInc,
        ui->CmStatWeekInc,   ui->CmStatMonthInc,  ui->CmStatDayOfWeekAndHour};
    for (QAction* item : measures)
        item->setChecked(false);
    for (QAction* item : groupings)
        item->setChecked(false);
    if (const auto measure = static_cast<std::size_t>(m_state.Measure); measure < measures.size())
        measures[measure]->setChecked(true);
    if (const auto grouping = static_cast<std::size_t>(m_state.Grouping);
        grouping < groupings.size())
        groupings[grouping]->setChecked(true);
}

// Selecting from code raises no activated signal, so the lists' handlers stay quiet.
void TQelStatMainForm::SyncMeasureList() {
    ComboBox_GraphData->setCurrentIndex(m_state.Measure);
}

void TQelStatMainForm::SyncGroupingList() {
    ComboBox_GraphRange->setCurrentIndex(static_cast<int>(m_state.Grouping));
}

TReportPeriod TQelStatMainForm::GetReportPeriod() const {
    const DateTime begin = DateTimeOfDay(ui->DateTimePicker_BeginDate->date());
    const DateTime end = DateTimeOfDay(ui->DateTimePicker_EndDate->date());
    const DateTime earliest = m_store ? m_store->EarliestBegin() : kEmptyStoreBegin;
    return ComputeReportPeriod(m_state.ReportRange, m_today(), earliest, begin, end);
}

void TQelStatMainForm::RefreshReport() {
    if (!m_store)
        return;
    m_reportModel->Reset(*m_store, GetReportPeriod());
}

void TQelStatMainForm::RefreshChart() {
    if (!m_store)
        return;
    qel::RefreshChart(ui->Chart->Model(), PlanChart(ChartChoices()), *m_store, GetReportPeriod(),
                      m_locale, m_chartBuckets);
    ui->Chart->Changed();
}

TChartChoices TQelStatMainForm::ChartChoices() const {
    return {m_state.GraphKind, m_state.Measure, m_state.Grouping, m_state.View3D,
            m_state.ShowLabels};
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
    const auto measure = static_cast<TMeasure>(ComboBox_GraphData->currentIndex());
    if (measure == m_state.Measure)
        return;
    m_state.Measure = measure;
    RefreshChart();
    SyncMenu();
}

void TQelStatMainForm::OnChange_GraphRange() {
    const auto grouping = static_cast<TGrouping>(ComboBox_GraphRange->currentIndex());
    if (grouping == m_state.Grouping)
        return;
    m_state.Grouping = grouping;
    SyncMenu();
    RefreshChart();
}

// The graph kind decides which series are active (the chart's plan); the refresh applies it.
void TQelStatMainForm::SetGraphKind(TGraphKind kind) {
    m_state.GraphKind = kind;
    RefreshChart();
    SyncMenu();
    SyncToolbar();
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
    m_state.View3D = !m_state.View3D;
    ui->Chart->Model().SetView3D(m_state.View3D);
    ui->Chart->Changed();
    SyncMenu();
    SyncToolbar();
}

void TQelStatMainForm::OnClick_ShowLabels() {
    m_state.ShowLabels = !m_state.ShowLabels;
    ui->Chart->Model().SetMarksVisible(m_state.ShowLabels);
    ui->Chart->Changed();
    SyncMenu();
    SyncToolbar();
}

void TQelStatMainForm::SetMeasure(TMeasure measure) {
    m_state.Measure = measure;
    SyncMeasureList();
    SyncMenu();
    RefreshChart();
}

void TQelStatMainForm::SetGrouping(TGrouping grouping) {
    m_state.Grouping = grouping;
    SyncGroupingList();
    SyncMenu();
    RefreshChart();
}

void TQelStatMainForm::OnClick_CmStatTime() {
    SetMeasure(MeasureTime);
}
void TQelStatMainForm::OnClick_CmStatActiveTime() {
    SetMeasure(MeasureActiveTime);
}
void TQelStatMainForm::OnClick_CmStatSessions() {
    SetMeasure(MeasureSessions);
}
void TQelStatMainForm::OnClick_CmStatCharacters() {
    SetMeasure(MeasureCharacters);
}
void TQelStatMainForm::OnClick_CmStatCommands() {
    SetMeasure(MeasureCommands);
}

void TQelStatMainForm::OnClick_CmStatDayOfWeek() {
    SetGrouping(GroupingDayOfWeek);
}
void TQelStatMainForm::OnClick_CmStatHourOfDay() {
    SetGrouping(GroupingHourOfDay);
}
void TQelStatMainForm::OnClick_CmStatMonthOfYear() {
    SetGrouping(GroupingMonthOfYear);
}
void TQelStatMainForm::OnClick_CmStatDayInc() {
    SetGrouping(GroupingDayIncrement);
}
void TQelStatMainForm::OnClick_CmStatWeekInc() {
    SetGrouping(GroupingWeekIncrement);
}
void TQelStatMainForm::OnClick_CmStatMontInc() {
    SetGrouping(GroupingMonthIncrement);
}
void TQelStatMainForm::OnClick_CmStatDayOfWeekAndHour() {
    SetGrouping(GroupingDayOfWeekAndHour);
}

void TQelStatMainForm::OnClick_CmPrint() {
    ShowError(PrintChart(ui->Chart->Model(), ui->Chart->ShownSize()));
}

void TQelStatMainForm::OnClick_CmCopyAsWMF() {
    ShowError(CopyChartAsVector(ui->Chart->Model(), ui->Chart->ShownSize()));
}

void TQelStatMainForm::OnClick_CmCopyAsBMP() {
    ShowError(CopyChartAsBitmap(ui->Chart->Model(), ui->Chart->ShownSize()));
}

// Asks where to save, from the folder of the last save of this session, and remembers the
// folder and the filter chosen.
std::optional<TSaveChoice> TQelStatMainForm::AskSavePath(TSaveRequest request,
                                                         QString& selectedFilter) {
    request.Folder = m_saveFolder;
    request.SelectedFilter = selectedFilter;
    const std::optional<TSaveChoice> choice = m_saveDialog(request);
    if (!choice || choice->Path.isEmpty())
        return std::nullopt;
    m_saveFolder = QFileInfo(choice->Path).absolutePath();
    if (!choice->Filter.isEmpty())
        selectedFilter = choice->Filter;
    return choice;
}

// The window only reads the session log: a save that would replace it is refused.
bool TQelStatMainForm::RefuseLogTarget(const QString& path) {
    if (!IsSameFile(path, m_logPath))
        return false;
    ShowError(QStringLiteral("%1 is the session log, which this program only reads. Choose "
                             "another file.")
                  .arg(QDir::toNativeSeparators(path)));
    return true;
}

void TQelStatMainForm::OnClick_CmSaveChartAs() {
    TSaveRequest request;
    request.Caption = QStringLiteral("Save Chart As");
    request.FileName = ui->Chart->Model().Title();
    request.Filters = ChartSaveFilters();
    request.Target = [](const TSaveChoice& choice) { return ChartSaveTarget(choice).Path; };
    const auto choice = AskSavePath(request, m_chartFilter);
    if (!choice)
        return;
    const TChartTarget target = ChartSaveTarget(*choice);
    // The log chosen by name is refused too, although its extension would lead elsewhere.
    if (RefuseLogTarget(choice->Path) || RefuseLogTarget(target.Path))
        return;
    // As shown: the on-screen size, and for a bitmap the screen's pixels.
    const QByteArray bytes = EncodeChartFile(
        ui->Chart->Model(), target.Type, ui->Chart->ShownSize(), ui->Chart->devicePixelRatioF());
    if (bytes.isEmpty()) {
        ShowError(QStringLiteral("The chart could not be drawn as %1.")
                      .arg(ChartFileSuffix(target.Type).toUpper()));
        return;
    }
    const QString error = WriteFileAtomically(
        target.Path, [&bytes](QIODevice& file) { return file.write(bytes) == bytes.size(); });
    if (!error.isEmpty())
        ShowError(QStringLiteral("The chart could not be saved to %1: %2")
                      .arg(QDir::toNativeSeparators(target.Path), error));
}

void TQelStatMainForm::OnClick_CmExportTable() {
    const TReportTable* table = m_reportModel->Table();
    if (table == nullptr)
        return;
    QString filter = TableSaveFilter();
    TSaveRequest request;
    request.Caption = QStringLiteral("Export Table");
    request.FileName = QStringLiteral("sessions.csv");
    request.Filters = {filter};
    request.Target = [](const TSaveChoice& choice) { return TableSaveTarget(choice.Path); };
    const auto choice = AskSavePath(request, filter);
    if (!choice)
        return;
    const QString path = TableSaveTarget(choice->Path);
    if (RefuseLogTarget(path))
        return;
    const TWaitCursor wait;
    const QString error = WriteFileAtomically(path, [this, table](QIODevice& file) {
        std::string block;
        bool written = true;
        const auto writeOut = [&file, &block, &written] {
            written = written && file.write(block.data(), static_cast<qint64>(block.size())) ==
                                     static_cast<qint64>(block.size());
            block.clear();
            return written;
        };
        WriteReportCsv(*table, m_locale, block,
                       [&] { return block.size() < kExportBlockSize || writeOut(); });
        return written && writeOut();
    });
    if (!error.isEmpty())
        ShowError(QStringLiteral("The table could not be exported to %1: %2")
                      .arg(QDir::toNativeSeparators(path), error));
}

void TQelStatMainForm::OnClick_CmCopyTable() {
    const TReportTable* table = m_reportModel->Table();
    if (table == nullptr)
        return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) {
        ShowError(QStringLiteral("The clipboard is not available."));
        return;
    }
    const TWaitCursor wait;
    try {
        const TReportClipText text = ReportRowsForClipboard(
            *table, m_locale, SelectedGridRows(*ui->StringGrid_StatLog, table->RowCount()));
        auto rows = std::make_unique<QMimeData>();
        rows->setText(QString::fromStdString(text.Tsv));
        rows->setHtml(QString::fromStdString(text.Html));
        clipboard->setMimeData(rows.release());
    } catch (const std::bad_alloc&) {
        ShowError(QStringLiteral("The rows are too many for the clipboard. Select fewer rows."));
    }
}

// The platform's standard error box; an empty message means success.
void TQelStatMainForm::ShowError(const QString& message) {
    if (!message.isEmpty())
        QMessageBox::critical(this, QString::fromLatin1(kApplicationTitle), message);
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
