#include "app/MainFormLayout.h"

#include "app/ColumnsShareWidth.h"
#include "app/InsightPanel.h"
#include "app/NarrowingLists.h"
#include "app/PickerDate.h"
#include "app/ReportTableModel.h"
#include "time/LocaleFormat.h"
#include "ui_MainForm.h"

#include <QActionGroup>
#include <QComboBox>
#include <QHeaderView>
#include <QLocale>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <utility>

namespace qel {

namespace {

// Sizes of the layout: the toolbar lists, the pickers, the table's panel.
constexpr int kToolbarListWidth = 145;
constexpr int kPickerWidth = 138;
constexpr int kReportListHeight = 102;
// The table's columns need the layout's default width at least.
constexpr int kColumnWidth = 83;

// Gives the separators of a menu or toolbar, in order, the names they carry in the layout.
void NameSeparators(const QList<QAction*>& actions, std::initializer_list<const char*> names) {
    auto name = names.begin();
    for (QAction* action : actions) {
        if (action->isSeparator() && name != names.end())
            action->setObjectName(QString::fromLatin1(*name++));
    }
}

TToolbarLists BuildToolbar(Ui::TQelStatMainForm& ui) {
    QToolBar& bar = *ui.ToolBar;
    bar.toggleViewAction()->setVisible(false);
    TToolbarLists lists{new QComboBox(&bar), new QComboBox(&bar)};
    lists.Measures->setObjectName(QStringLiteral("ComboBox_GraphData"));
    lists.Groupings->setObjectName(QStringLiteral("ComboBox_GraphRange"));
    for (QComboBox* list : {lists.Measures, lists.Groupings}) {
        list->setFixedWidth(kToolbarListWidth);
        list->setFocusPolicy(Qt::StrongFocus);
    }
    bar.addWidget(lists.Measures);
    bar.addSeparator();
    bar.addWidget(lists.Groupings);
    NameSeparators(bar.actions(), {"TB_Separator1", "TB_Separator2", "TB_Separator3"});

    const std::array<std::pair<QAction*, const char*>, 6> buttons = {{
        {ui.CmGraphColumn, "TBGraphColumn"},
        {ui.CmGraphArea, "TBGraphArea"},
        {ui.CmGraphLine, "TBGraphLine"},
        {ui.CmGraphView3D, "TBShow3D"},
        {ui.CmGraphShowLabels, "TBShowLabels"},
        {ui.CmGraphShowTrend, "TBShowTrend"},
    }};
    for (const auto& [action, name] : buttons) {
        if (QWidget* button = bar.widgetForAction(action))
            button->setObjectName(QString::fromLatin1(name));
    }
    return lists;
}

// A long date ("Wednesday, 30 September 2026") is wider than the layout's 138 pixels in most
// locales and fonts: the options panel grows so that every date shows in full.
void WidenOptionsForLongDates(Ui::TQelStatMainForm& ui, const QLocale& locale,
                              const QString& format) {
    const QFontMetrics metrics(ui.DateTimePicker_BeginDate->font());
    int widest = 0;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 22; day <= 28; ++day) // every day of the week with a two-digit day
            widest = std::max(widest, metrics.horizontalAdvance(
                                          locale.toString(QDate(2026, month, day), format)));
    }
    // Room for the frame, the text margins and the calendar button.
    const int pickerWidth = widest + ui.DateTimePicker_BeginDate->height() + 12;
    const int extra = std::max(0, pickerWidth - kPickerWidth);
    if (extra == 0)
        return;
    for (QWidget* control : std::initializer_list<QWidget*>{ui.Label1, ui.ComboBox_ReportRange,
                                                            ui.Label2, ui.DateTimePicker_BeginDate,
                                                            ui.Label3, ui.DateTimePicker_EndDate})
        control->resize(control->width() + extra, control->height());
    ui.PanelOptions->setFixedWidth(ui.PanelOptions->maximumWidth() + extra);
}

// The pickers show the regional long date, with a calendar to pick from.
void SetUpDatePickers(Ui::TQelStatMainForm& ui, const TLocaleFormat& locale) {
    const QLocale pickerLocale(QString::fromStdString(locale.LocaleName()));
    const QString longDate = QString::fromStdString(locale.PickerDatePattern());
    for (QDateEdit* picker : {ui.DateTimePicker_BeginDate, ui.DateTimePicker_EndDate}) {
        picker->setLocale(pickerLocale);
        picker->setDisplayFormat(longDate);
        picker->setDateRange(PickerEarliestDate(), PickerLatestDate());
        picker->setDate(QDate(1999, 11, 1));
    }
    WidenOptionsForLongDates(ui, pickerLocale, longDate);
}

// The layout's column width, or a header's whole name where a language names it at more length
// ("Durée de session").
int NeededColumnWidth(const QHeaderView& header) {
    int width = kColumnWidth;
    for (int column = 0; column < header.count(); ++column)
        width = std::max(width, header.sectionSizeHint(column));
    return width;
}

void SetUpSessionGrid(TSessionGrid& grid, TReportTableModel& model) {
    grid.setModel(&model);
    grid.SetRowHeight(grid.fontMetrics().height() + 4);
    const int columnWidth = NeededColumnWidth(*grid.horizontalHeader());
    grid.horizontalHeader()->setDefaultSectionSize(columnWidth);
    grid.horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grid.horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid.horizontalHeader()->setFixedHeight(grid.fontMetrics().height() + 6);
    new TColumnsShareWidth(grid, *grid.horizontalHeader(), columnWidth); // owned by the table
}

} // namespace

TInsightPanel* PlaceInsightPanel(Ui::TQelStatMainForm& ui, const TLocaleFormat& locale) {
    QFrame& column = *ui.PanelOptions;
    // The pickers keep their places; the layout fills what is below them.
    auto* layout = new QVBoxLayout(&column);
    const int pickersBottom = ui.DateTimePicker_EndDate->geometry().bottom() + 6;
    layout->setContentsMargins(0, pickersBottom, 0, 0);
    auto* scroll = new QScrollArea(&column);
    scroll->setObjectName(QStringLiteral("InsightScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // the long lines wrap
    auto* panel = new TInsightPanel(locale, scroll);
    scroll->setWidget(panel);
    scroll->viewport()->setBackgroundRole(QPalette::Window);
    layout->addWidget(scroll);
    return panel;
}

TNarrowingLists* PlaceNarrowingLists(Ui::TQelStatMainForm& ui, QComboBox& firstToolbarList) {
    QFrame& column = *ui.PanelOptions;
    auto* layout = qobject_cast<QVBoxLayout*>(column.layout());
    auto* lists = new TNarrowingLists(&column);
    const QRect picker = ui.DateTimePicker_EndDate->geometry();
    lists->setContentsMargins(picker.left(), 0, column.maximumWidth() - picker.right() - 1, 0);
    if (layout != nullptr)
        layout->insertWidget(0, lists);
    // Hidden lists are left out of the tab chain by Qt itself.
    QWidget* previous = ui.DateTimePicker_EndDate;
    for (const TLabelKey key : kLabelKeys) {
        QWidget::setTabOrder(previous, &lists->List(key));
        previous = &lists->List(key);
    }
    QWidget::setTabOrder(previous, &firstToolbarList);
    return lists;
}

TToolbarLists LayOutMainForm(Ui::TQelStatMainForm& ui, const TLocaleFormat& locale,
                             TReportTableModel& model) {
    ui.Menu_File->menuAction()->setStatusTip(ui.Menu_File->statusTip());
    NameSeparators(ui.Menu_File->actions(), {"N1"});
    NameSeparators(ui.Menu_Graph->actions(), {"N3"});
    auto* kinds = new QActionGroup(ui.Menu_Graph); // one graph kind checked at a time
    kinds->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    for (QAction* kind : {ui.CmGraphColumn, ui.CmGraphArea, ui.CmGraphLine})
        kinds->addAction(kind);
    const TToolbarLists lists = BuildToolbar(ui);
    SetUpDatePickers(ui, locale);
    SetUpSessionGrid(*ui.StringGrid_StatLog, model);

    ui.Splitter->setStretchFactor(0, 1);
    ui.Splitter->setStretchFactor(1, 0);
    ui.Splitter->setSizes({270, kReportListHeight});

    QWidget::setTabOrder(ui.ComboBox_ReportRange, ui.DateTimePicker_BeginDate);
    QWidget::setTabOrder(ui.DateTimePicker_BeginDate, ui.DateTimePicker_EndDate);
    QWidget::setTabOrder(ui.DateTimePicker_EndDate, lists.Measures);
    QWidget::setTabOrder(lists.Measures, lists.Groupings);
    QWidget::setTabOrder(lists.Groupings, ui.StringGrid_StatLog);
    ui.ComboBox_ReportRange->setFocus();
    return lists;
}

} // namespace qel
