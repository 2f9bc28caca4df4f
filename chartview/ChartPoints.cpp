/*
 * Turns a chart into one flat list of points, numbered from 0 to Count() - 1, and gives each one's
 * value, texts and rectangle, whichever of three views applies: calendar, heat map or series. The
 * constructor settles the view and lays it out once for the given rectangle. The methods that take
 * a point's index then ask for the calendar first, the heat map next and the series' entries last.
 * An index outside the list gets a neutral answer: 0, an empty text or an empty rectangle.
 */
#include "chartview/ChartPoints.h"

#include "charts/ChartValueFormat.h"
#include "chartview/ChartGoal.h"
#include "chartview/ChartModel.h"
#include "chartview/ChartStyle.h"
#include "chartview/ChartToolTip.h"
#include "chartview/HeatMapPainter.h"

#include <algorithm>
#include <iterator>

namespace qel {
namespace {

// Half the side of the square that marks a point of a line or an area.
constexpr double kVertexReach = 4.0;

} // namespace

// The calendar goes before the heat map, in the same order as PaintChart, so that the points told
// are those of the view drawn.
TChartPoints::TChartPoints(const TChartModel& chart, const QRect& rect)
    : m_chart(chart), m_heatMap(chart.HeatMap() && !chart.Calendar()) {
    if (chart.Calendar()) {
        m_calendar.emplace(rect, chart);
        return;
    }
    if (m_heatMap) {
        const TChartSeriesModel& grid = chart.GridSeries();
        m_rows = static_cast<int>(grid.GridRows().size());
        m_columns = static_cast<int>(grid.GridColumns().size());
        // A grid without rows or columns gets no layout. Its Count() is 0, so the range checks
        // return before the layout is used or an index is divided by m_columns.
        if (m_rows > 0 && m_columns > 0)
            m_heatLayout = HeatMapLayoutFor(rect, chart);
        return;
    }
    m_layout = LayoutChart(chart, rect);
    m_stacked = std::any_of(m_layout.Series.begin(), m_layout.Series.end(),
                            [](const TDrawnSeries& s) { return s.Stacked; });
    for (std::size_t s = 0; s < m_layout.Series.size(); ++s) {
        const TDrawnSeries& series = m_layout.Series[s];
        // Added for stacked series too, before they are skipped: an entry's Series indexes both
        // m_layout.Series and m_vertices, which must stay in step.
        m_vertices.push_back(SeriesVertices(m_layout, series));
        // The stacked upper area's points are told with the lower area's.
        if (series.Stacked)
            continue;
        const auto count = static_cast<int>(series.Series->Points().size());
        // Entries run series after series: with 3 and 2 points, neither series stacked, indexes 0
        // to 2 belong to the first and 3 and 4 to the second.
        for (int i = 0; i < count; ++i)
            m_entries.push_back({static_cast<int>(s), i});
    }
}

int TChartPoints::Count() const {
    if (m_calendar)
        return m_calendar->Count();
    return m_heatMap ? m_rows * m_columns : static_cast<int>(m_entries.size());
}

double TChartPoints::Value(int index) const {
    if (index < 0 || index >= Count())
        return 0.0;
    if (m_calendar)
        return m_calendar->Value(index);
    if (m_heatMap) {
        // A cell the series lacks is drawn as 0.
        const auto& points = m_chart.GridSeries().Points();
        const auto i = static_cast<std::size_t>(index);
        return i < points.size() ? points[i].Value : 0.0;
    }
    const TEntry& entry = m_entries[static_cast<std::size_t>(index)];
    return m_layout.Series[static_cast<std::size_t>(entry.Series)]
        .Series->Points()[static_cast<std::size_t>(entry.Point)]
        .Value;
}

QString TChartPoints::Label(int index) const {
    if (index < 0 || index >= Count())
        return {};
    // Cut at the first ": "; a text without one is kept whole.
    if (m_calendar) // the tooltip without its value
        return m_calendar->ToolTip(index).section(QStringLiteral(": "), 0, 0);
    // Cells are numbered row by row: with 4 columns, index 6 is row 1, column 2. Value and Rect
    // count the same way.
    if (m_heatMap)
        return RowLabel(index / m_columns) + QLatin1Char(' ') + ColumnLabel(index % m_columns);
    const TEntry& entry = m_entries[static_cast<std::size_t>(index)];
    return Utf8(m_layout.Series[static_cast<std::size_t>(entry.Series)]
                    .Series->Points()[static_cast<std::size_t>(entry.Point)]
                    .Label);
}

// An index outside the list gives the text of 0 here, not an empty one, since Value answers 0 for
// it.
QString TChartPoints::ValueText(int index) const {
    return QString::fromStdString(FormatChartValue(Value(index), m_chart.NumberSymbols()));
}

QString TChartPoints::ToolTip(int index) const {
    if (index < 0 || index >= Count())
        return {};
    if (m_calendar)
        return m_calendar->ToolTip(index);
    const QString label = Label(index) + QStringLiteral(": ");
    if (m_heatMap)
        return label + ValueText(index);
    const TEntry& entry = m_entries[static_cast<std::size_t>(index)];
    const TChartSeriesModel& series =
        *m_layout.Series[static_cast<std::size_t>(entry.Series)].Series;
    if (m_stacked && series.SeriesKind() == TChartSeriesModel::Kind::Area) {
        // Both areas are read at the same point number; where one is shorter, its value is left
        // blank.
        const auto value = [this, &entry](const TChartSeriesModel& area) {
            const auto& points = area.Points();
            const auto i = static_cast<std::size_t>(entry.Point);
            return i < points.size() ? QString::fromStdString(FormatChartValue(
                                           points[i].Value, m_chart.NumberSymbols()))
                                     : QString();
        };
        return WithGoal(
            m_chart, entry.Point,
            WithTrend(m_chart, entry.Point,
                      label + QStringLiteral("inactive ") + value(m_chart.ChartSeries_Area()) +
                          QStringLiteral(", active ") + value(m_chart.ChartSeries_Area2())));
    }
    // The trend and the goal are looked up by the point's number within its series, not by the
    // index in the whole list.
    return WithGoal(m_chart, entry.Point,
                    WithTrend(m_chart, entry.Point, label + ValueText(index)));
}

QRectF TChartPoints::Rect(int index) const {
    if (index < 0 || index >= Count())
        return {};
    if (m_calendar)
        return m_calendar->DayRect(index);
    if (m_heatMap)
        return m_heatLayout.CellRect({index / m_columns, index % m_columns});
    const TEntry& entry = m_entries[static_cast<std::size_t>(index)];
    const auto& vertices = m_vertices[static_cast<std::size_t>(entry.Series)];
    if (vertices.empty())
        return {};
    // Points thinner than a pixel share a vertex: the one drawn for the point's pixel column.
    auto after = std::upper_bound(vertices.begin(), vertices.end(), entry.Point,
                                  [](int point, const TVertex& v) { return point < v.Point; });
    // The last vertex at or before the point: with vertices for points 0, 5 and 9, point 7 takes
    // that of 5. The search relies on vertices ordered by Point.
    const TVertex& v = after == vertices.begin() ? vertices.front() : *std::prev(after);
    const TChartSeriesModel& series =
        *m_layout.Series[static_cast<std::size_t>(entry.Series)].Series;
    // A column below its base has Top under Base, hence the min and max; the width is at least one
    // pixel, so that a thin column still has an area.
    if (series.SeriesKind() == TChartSeriesModel::Kind::Column)
        return QRectF(QPointF(v.X, std::min(v.Top, v.Base)),
                      QPointF(v.X + std::max(v.Width, 1.0), std::max(v.Top, v.Base)));
    // A vertex at X 100, Top 50 and no width gives the square from (96, 46) to (104, 54).
    const QPointF centre(v.X + v.Width / 2.0, v.Top);
    return {centre - QPointF(kVertexReach, kVertexReach),
            centre + QPointF(kVertexReach, kVertexReach)};
}

QString TChartPoints::RowLabel(int row) const {
    const auto& rows = m_chart.GridSeries().GridRows();
    return row >= 0 && static_cast<std::size_t>(row) < rows.size()
               ? Utf8(rows[static_cast<std::size_t>(row)])
               : QString();
}

QString TChartPoints::ColumnLabel(int column) const {
    const auto& columns = m_chart.GridSeries().GridColumns();
    return column >= 0 && static_cast<std::size_t>(column) < columns.size()
               ? Utf8(columns[static_cast<std::size_t>(column)])
               : QString();
}

QString TChartPoints::Summary() const {
    const int count = Count();
    if (count == 0)
        return QStringLiteral("No points");
    const QString what =
        m_calendar   ? (count == 1 ? QStringLiteral("1 day") : QStringLiteral("%1 days").arg(count))
        : m_heatMap  ? QStringLiteral("%1 × %2 cells").arg(m_rows).arg(m_columns)
        : count == 1 ? QStringLiteral("1 point")
                     : QStringLiteral("%1 points").arg(count);
    if (m_stacked) {
        // The stacked view splits time: its highest active time is what stands out.
        const auto& active = m_chart.ChartSeries_Area2().Points();
        // Searched in the series itself, since the list has no entries for stacked points. Of
        // equal values the first is named.
        const auto top =
            std::max_element(active.begin(), active.end(),
                             [](const auto& a, const auto& b) { return a.Value < b.Value; });
        if (top == active.end())
            return what;
        return what + QStringLiteral(", highest active ") + Utf8(top->Label) + QLatin1Char(' ') +
               QString::fromStdString(FormatChartValue(top->Value, m_chart.NumberSymbols()));
    }
    // Starting from the first point rather than from 0 keeps this right for negative values: -5,
    // -2, -9 gives index 1. On a tie the earlier point stays.
    int highest = 0;
    for (int i = 1; i < count; ++i)
        if (Value(i) > Value(highest))
            highest = i;
    return what + QStringLiteral(", highest ") + Label(highest) + QLatin1Char(' ') +
           ValueText(highest);
}

} // namespace qel
