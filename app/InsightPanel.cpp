/*
 * Builds a three-column grid of labels once and refills it whenever new insights are shown. The
 * constructor creates the labels and sets the headers and figure names, which then stay. Show
 * formats each figure for this period, the previous one and the change, and sets the spoken text
 * along with the visible one. Text reads the labels back, so it gives what the panel holds at that
 * moment. Figure rows and kInsightFigures are matched by index.
 */
#include "app/InsightPanel.h"

#include "app/GoalLines.h"
#include "platform/Translations.h"
#include "report/InsightTexts.h"
#include "report/PercentChange.h"
#include "time/LocaleFormat.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <algorithm>
#include <climits>

namespace qel {

namespace {

constexpr char kContext[] = "InsightPanel";

// With n at -1 no plural form is chosen; a count from 0 up picks the form and replaces %n.
QString Tr(const char* text, int n = -1) {
    return QCoreApplication::translate(kContext, text, nullptr, n);
}

QString Utf8(const std::string& text) {
    return QString::fromStdString(text);
}

// "9 days"; without a catalog the plural source is no English, the core's text is.
QString DaysCount(std::int64_t days, const TLocaleFormat& locale) {
    // Qt chooses the plural by an int, so the count is held within 0 to INT_MAX for the lookup.
    const int chooser = static_cast<int>(std::clamp<std::int64_t>(days, 0, INT_MAX));
    const QString text = Tr(QT_TRANSLATE_N_NOOP("InsightPanel", "%n day(s)"), chooser);
    // Two cases fall back to the core's text: a count changed by the clamp, which would show a
    // wrong number, and a text that came back untranslated, such as "9 day(s)" for 9.
    if (chooser != days || text == QStringLiteral("%1 day(s)").arg(chooser))
        return Utf8(qel::DaysText(days, locale.NumberSymbols()));
    return text;
}

// "1 – 31 Dec 2026 (31 days)".
QString PeriodLabel(const TDayRange& days, const TLocaleFormat& locale) {
    // An empty range has no first or last day to print.
    if (days.Count == 0)
        return Tr(QT_TRANSLATE_NOOP("InsightPanel", "No days"));
    // Both texts go in with one arg call, so a percent sign inside the first is not taken for a
    // place marker.
    return Tr(QT_TRANSLATE_NOOP("InsightPanel", "%1 (%2)"))
        .arg(Utf8(DayRangeText(days.First, days.Last(), locale)), DaysCount(days.Count, locale));
}

// "9 days (2 – 10 Dec 2026)", or the days alone.
QString StreakLabel(const TStreak& streak, const TLocaleFormat& locale, bool withDays) {
    // A streak of 0 days has no dates to show, even when they are asked for.
    if (!withDays || streak.Days == 0)
        return DaysCount(streak.Days, locale);
    return Tr(QT_TRANSLATE_NOOP("InsightPanel", "%1 (%2)"))
        .arg(DaysCount(streak.Days, locale),
             Utf8(DayRangeText(streak.FirstDay, streak.LastDay, locale)));
}

// A screen reader reads a cell by its row and column, not by its place in the grid.
void SetCell(QLabel& label, const QString& text, const QString& spoken) {
    label.setText(text);
    label.setAccessibleName(spoken);
}

} // namespace

TInsightPanel::TInsightPanel(const TLocaleFormat& locale, QWidget* parent)
    : QWidget(parent), m_locale(locale) {
    setObjectName(QStringLiteral("InsightPanel"));
    setAccessibleName(Tr(QT_TRANSLATE_NOOP("InsightPanel", "Insights")));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 4, 4, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(1);

    // Counts the grid rows as they are filled; row++ closes a row, plain row leaves it open for
    // the next column.
    int row = 0;
    m_period = AddLabel(*grid, row++, 0, 3);
    m_previous = AddLabel(*grid, row++, 0, 3);
    const std::array<const char*, 3> headers = {QT_TRANSLATE_NOOP("InsightPanel", "Period"),
                                                QT_TRANSLATE_NOOP("InsightPanel", "Previous"),
                                                QT_TRANSLATE_NOOP("InsightPanel", "Change")};
    // An empty row of 4 pixels sets the headers apart from the period lines.
    grid->setRowMinimumHeight(row++, 4);
    for (int column = 0; column < 3; ++column) {
        m_headers[column] = AddLabel(*grid, row, column, 1, Qt::AlignRight);
        m_headers[column]->setText(Tr(headers[column]));
    }
    ++row;
    // Each figure: its name on a line, its three values on the next; the column is too narrow
    // for all four side by side.
    for (std::size_t i = 0; i < m_figures.size(); ++i) {
        TFigureRow& figure = m_figures[i];
        figure.Name = AddLabel(*grid, row++, 0, 3);
        // The names are set only here; Show reads them back from the labels for its spoken texts.
        figure.Name->setText(TranslateCore(kContext, kInsightFigures[i].Label));
        figure.Current = AddLabel(*grid, row, 0, 1, Qt::AlignRight);
        figure.Previous = AddLabel(*grid, row, 1, 1, Qt::AlignRight);
        figure.Change = AddLabel(*grid, row++, 2, 1, Qt::AlignRight);
    }
    grid->setRowMinimumHeight(row++, 6);
    m_longestStreak = AddLabel(*grid, row++, 0, 3);
    m_currentStreak = AddLabel(*grid, row++, 0, 3);
    m_goal = new TGoalLines(m_locale, this);
    grid->addWidget(m_goal, row++, 0, 1, 3);
    // The row after the last takes all spare height, which keeps the lines together at the top.
    grid->setRowStretch(row, 1);
    // These lines hold whole phrases with dates and must wrap in a narrow panel.
    for (QLabel* label : {m_period, m_previous, m_longestStreak, m_currentStreak})
        label->setWordWrap(true);
}

QLabel* TInsightPanel::AddLabel(QGridLayout& grid, int row, int column, int columnSpan,
                                Qt::Alignment alignment) {
    // The panel is the parent and frees the label, so the members are plain pointers.
    auto* label = new QLabel(this);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setAlignment(alignment | Qt::AlignVCenter);
    grid.addWidget(label, row, column, 1, columnSpan);
    return label;
}

// Sets every label that depends on the insights, so nothing of an earlier period remains. The goal
// block is not filled here.
void TInsightPanel::Show(const TInsights& insights) {
    const QString period = PeriodLabel(insights.Days, m_locale);
    SetCell(*m_period, period, Tr(QT_TRANSLATE_NOOP("InsightPanel", "Period: %1")).arg(period));
    // Without a previous period the line says so, and the figures below show a dash in that
    // column.
    if (insights.PreviousDays) {
        const QString previous = Tr(QT_TRANSLATE_NOOP("InsightPanel", "Previous: %1"))
                                     .arg(PeriodLabel(*insights.PreviousDays, m_locale));
        SetCell(*m_previous, previous, previous);
    } else {
        SetCell(*m_previous, Tr(QT_TRANSLATE_NOOP("InsightPanel", "No previous period")),
                Tr(QT_TRANSLATE_NOOP("InsightPanel", "No previous period")));
    }

    // An en dash, telling a missing previous value from one of zero.
    const QString none = QStringLiteral("\u2013");
    for (std::size_t i = 0; i < m_figures.size(); ++i) {
        const TInsightFigureDesc& figure = kInsightFigures[i];
        const TFigureRow& row = m_figures[i];
        const QString name = row.Name->text();
        const QString current =
            Utf8(FigureText(figure.Unit, insights.Current.Value(figure), m_locale));
        const QString previous =
            insights.Previous
                ? Utf8(FigureText(figure.Unit, insights.Previous->Value(figure), m_locale))
                : none;
        const QString change =
            Utf8(PercentChangeText(insights.Change(figure), m_locale.NumberSymbols()));
        // The spoken text names the figure and the column, since the number alone would say
        // neither.
        SetCell(*row.Current, current,
                Tr(QT_TRANSLATE_NOOP("InsightPanel", "%1, this period: %2")).arg(name, current));
        SetCell(
            *row.Previous, previous,
            Tr(QT_TRANSLATE_NOOP("InsightPanel", "%1, previous period: %2")).arg(name, previous));
        SetCell(*row.Change, change,
                Tr(QT_TRANSLATE_NOOP("InsightPanel", "%1, change: %2")).arg(name, change));
    }

    const QString longest = Tr(QT_TRANSLATE_NOOP("InsightPanel", "Longest streak: %1"))
                                .arg(StreakLabel(insights.LongestStreak, m_locale, true));
    // The current streak is given without its dates, the longest with them.
    const QString current = Tr(QT_TRANSLATE_NOOP("InsightPanel", "Current streak: %1"))
                                .arg(StreakLabel(insights.CurrentStreak, m_locale, false));
    SetCell(*m_longestStreak, longest, longest);
    SetCell(*m_currentStreak, current, current);
}

// Gives the panel as plain text, one line for each line shown, with the three columns separated by
// tabs. It follows the order on screen, so a row added to the grid has to be added here too.
QString TInsightPanel::Text() const {
    QStringList lines = {m_period->text(), m_previous->text()};
    lines << QStringList{m_headers[0]->text(), m_headers[1]->text(), m_headers[2]->text()}.join(
        QLatin1Char('\t'));
    for (const TFigureRow& row : m_figures) {
        lines << row.Name->text();
        lines << QStringList{row.Current->text(), row.Previous->text(), row.Change->text()}.join(
            QLatin1Char('\t'));
    }
    lines << m_longestStreak->text() << m_currentStreak->text();
    // Adds nothing while there is no goal, so the text then ends with the current streak.
    lines << m_goal->Lines();
    return lines.join(QLatin1Char('\n'));
}

} // namespace qel
