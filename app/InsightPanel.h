// The left column's answer to "how am I doing": the period's days, its figures beside the
// previous period's with the change, and the streaks. Plain labels in a grid, so that the text
// can be selected and copied, follows the palette and reads out to a screen reader.
#pragma once

#include "report/PeriodInsights.h"

#include <QWidget>
#include <array>

class QGridLayout;
class QLabel;

namespace qel {

class TGoalLines;
class TLocaleFormat;

class TInsightPanel : public QWidget {
public:
    TInsightPanel(const TLocaleFormat& locale, QWidget* parent);

    // Shows the insights of a period; dates and numbers in the locale's format.
    void Show(const TInsights& insights);

    // The goal's lines under the streaks (GoalLines.h), shown while there is a goal.
    TGoalLines& Goal() const { return *m_goal; }

    // The panel's text as it reads, line by line, a row's cells separated by tabs (tests).
    QString Text() const;

private:
    struct TFigureRow {
        QLabel* Name = nullptr;
        QLabel* Current = nullptr;
        QLabel* Previous = nullptr;
        QLabel* Change = nullptr;
    };

    QLabel* AddLabel(QGridLayout& grid, int row, int column, int columnSpan,
                     Qt::Alignment alignment = Qt::AlignLeft);

    const TLocaleFormat& m_locale;
    QLabel* m_period = nullptr;
    QLabel* m_previous = nullptr;
    std::array<QLabel*, 3> m_headers{};
    std::array<TFigureRow, kInsightFigures.size()> m_figures{};
    QLabel* m_longestStreak = nullptr;
    QLabel* m_currentStreak = nullptr;
    TGoalLines* m_goal = nullptr;
};

} // namespace qel
