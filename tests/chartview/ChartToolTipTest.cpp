// The chart's tooltips through the widget's help events: a column (its front and its 3D top),
// a point of a line, the stacked areas with both values, and nothing over empty space. Where
// to point is read from the chart as drawn, not from its layout.
#include "ChartTestSupport.h"
#include "chartview/Chart.h"
#include "chartview/ChartRefresh.h"
#include "chartview/ChartRender.h"
#include "chartview/HeatMapGeometry.h"
#include "platform/Translations.h"

#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <functional>
#include <optional>
#include <string>

using namespace qel;
using namespace qel::test;

namespace {

// Monday 2024-01-01 to Sunday 2024-01-07, one session a day at 10:00 UTC: day i (from 0) lasts
// i + 1 hours, a third of them active.
TStatLog WeekLog() {
    std::string text;
    for (int day = 0; day < 7; ++day) {
        const long begin = 1704103200L + day * 86400L;
        text += std::to_string(begin) + ',' + std::to_string(begin + (day + 1) * 3600L) + ",1,1," +
                std::to_string((day + 1) * 1200L) + '\n';
    }
    return TStatLog::FromText(text, "");
}

const QStringList kColumnTexts = {QStringLiteral("Mon: 1"), QStringLiteral("Tue: 2"),
                                  QStringLiteral("Wed: 3"), QStringLiteral("Thu: 4"),
                                  QStringLiteral("Fri: 5"), QStringLiteral("Sat: 6"),
                                  QStringLiteral("Sun: 7")};

bool Is(QRgb pixel, QColor color) {
    return (pixel & 0xFFFFFFu) == (color.rgb() & 0xFFFFFFu);
}

// The runs of a colour along one row of the image: their first and last x.
std::vector<std::pair<int, int>> Runs(const QImage& image, int y, QColor color) {
    std::vector<std::pair<int, int>> runs;
    for (int x = 0; x < image.width(); ++x) {
        if (!Is(image.pixel(x, y), color))
            continue;
        if (!runs.empty() && runs.back().second == x - 1)
            runs.back().second = x;
        else
            runs.emplace_back(x, x);
    }
    return runs;
}

// The lowest row that holds the colour; -1 when none does.
int LowestRow(const QImage& image, QColor color) {
    for (int y = image.height() - 1; y >= 0; --y)
        if (!Runs(image, y, color).empty())
            return y;
    return -1;
}

// The first pixel found in column x, from the top or from the bottom, that the predicate
// accepts; none when there is none.
std::optional<QPoint> InColumn(const QImage& image, int x, const std::function<bool(QRgb)>& is,
                               bool fromBottom = false) {
    for (int i = 0; i < image.height(); ++i) {
        const int y = fromBottom ? image.height() - 1 - i : i;
        if (is(image.pixel(x, y)))
            return QPoint(x, y);
    }
    return std::nullopt;
}

std::function<bool(QRgb)> Colour(QColor color) {
    return [color](QRgb pixel) { return Is(pixel, color); };
}

// The flat line's green, mostly covered: smoothed edges blend it with the white panel.
bool Greenish(QRgb pixel) {
    return qGreen(pixel) > 100 && qRed(pixel) < 60 && qBlue(pixel) < 60;
}

} // namespace

class ChartToolTipTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseUtc(); }

    void init() {
        m_chart = std::make_unique<TChart>();
        m_chart->resize(700, 420);
        m_chart->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_chart.get()));
    }
    void cleanup() { m_chart.reset(); }

    void flatColumns() {
        const QImage image = Show({GraphColumn, MeasureTime, GroupingDayOfWeek, false, true});
        const int row = LowestRow(image, Qt::red) - 2;
        const auto runs = Runs(image, row, Qt::red);
        QCOMPARE(static_cast<int>(runs.size()), 7);
        for (int day = 0; day < 7; ++day) {
            const auto [left, right] = runs[static_cast<std::size_t>(day)];
            QCOMPARE(ToolTipAt(QPoint((left + right) / 2, row)), kColumnTexts[day]);
            QCOMPARE(ToolTipAt(QPoint(left, row)), kColumnTexts[day]); // its very edge
        }
        // Between two columns and above the lowest one: nothing.
        QCOMPARE(ToolTipAt(QPoint((runs[0].second + runs[1].first) / 2, row)), QString());
        // Some way above Monday's column, on the panel's white.
        QPoint above((runs[0].first + runs[0].second) / 2, row);
        while (Is(image.pixel(above), Qt::red))
            above.ry() -= 1;
        above.ry() -= 10;
        while (above.y() > 0 && !Is(image.pixel(above), Qt::white))
            above.ry() -= 1;
        QVERIFY(Is(image.pixel(above), Qt::white));
        QCOMPARE(ToolTipAt(above), QString());
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    // In 3D a column's top and side faces belong to it as well.
    void columnFacesInThreeDimensions() {
        const QImage image = Show({GraphColumn, MeasureTime, GroupingDayOfWeek, true, true});
        const QColor red(Qt::red);
        for (const QColor face : {red.lighter(135), red.darker(150)}) {
            // The highest pixel of a face is Sunday's, the tallest column.
            std::optional<QPoint> top;
            for (int y = 0; y + 1 < image.height() && !top; ++y)
                for (int x = 0; x < image.width() && !top; ++x)
                    if (Is(image.pixel(x, y), face) && Is(image.pixel(x, y + 1), face))
                        top = QPoint(x, y + 1);
            QVERIFY(top);
            QCOMPARE(ToolTipAt(*top), kColumnTexts[6]);
        }
    }

    // A point of a line, where the line is drawn; nothing well above it.
    void linePoints() {
        const QImage image = Show({GraphLine, MeasureTime, GroupingDayOfWeek, false, false});
        int first = image.width();
        int last = -1;
        for (int x = 0; x < image.width(); ++x)
            if (InColumn(image, x, Greenish)) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        QVERIFY(last - first > 300);
        for (int day = 0; day < 7; ++day) {
            const int x = first + (last - first) * day / 6;
            const auto on = InColumn(image, x, Greenish);
            QVERIFY(on);
            QCOMPARE(ToolTipAt(*on), kColumnTexts[day]);
            QCOMPARE(ToolTipAt(*on - QPoint(0, 25)), QString());
        }
    }

    // On the stacked view both values, from the lower and the upper area, front or top.
    void stackedAreas() {
        const QColor blue(Qt::blue);
        const QColor red(Qt::red);
        const QImage image = Show({GraphArea, MeasureTime, GroupingDayOfWeek, true, false});
        const int row = LowestRow(image, blue) - 2;
        const auto runs = Runs(image, row, blue);
        QCOMPARE(static_cast<int>(runs.size()), 1);
        const auto [first, last] = runs.front();
        const QString wednesday = QStringLiteral("Wed: inactive 2, active 1");
        const int x = first + (last - first) * 2 / 6;
        QCOMPARE(ToolTipAt(QPoint(x, row)), wednesday);
        const auto upper = InColumn(image, x, Colour(red));
        QVERIFY(upper);
        QCOMPARE(ToolTipAt(*upper + QPoint(0, 2)), wednesday);
        // The upper area's top surface, just behind its front edge.
        const auto surface = InColumn(image, x, Colour(red.lighter(140)), true);
        QVERIFY(surface);
        QCOMPARE(ToolTipAt(*surface - QPoint(0, 1)), wednesday);
        QCOMPARE(ToolTipAt(QPoint(first, row)),
                 QStringLiteral("Mon: inactive 0.667, active 0.333"));
        // In the window's language: the values' names, and the colon as French writes it.
        {
            const TTranslations french("fr", TQtCatalog::Skip);
            french.Install();
            QCOMPARE(ToolTipAt(QPoint(x, row)), QStringLiteral("Wed : inactif 2, actif 1"));
        }
        QCOMPARE(ToolTipAt(QPoint(x, row)), wednesday);
        QCOMPARE(ToolTipAt(*surface - QPoint(0, 40)), QString());
    }

    // A cell of the heat map: its day and hour and its value, 0 for an empty cell; nothing
    // beside the grid.
    void heatMapCells() {
        const QImage image =
            Show({GraphColumn, MeasureTime, GroupingDayOfWeekAndHour, true, false});
        // Every session fills whole hours: each filled cell holds 1 hour, the highest colour.
        const QColor full = *THeatScale{0.0, 1.0}.Color(1.0);
        std::optional<QPoint> first;
        std::optional<QPoint> last;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (Is(image.pixel(x, y), full)) {
                    if (!first)
                        first = QPoint(x, y);
                    last = QPoint(x, y);
                }
        QVERIFY(first && last);
        // The first filled cell from the top left is Monday 10:00, the last Sunday 16:00.
        QCOMPARE(ToolTipAt(*first + QPoint(2, 2)), QStringLiteral("Mon 10:00:00: 1"));
        QCOMPARE(ToolTipAt(*last - QPoint(2, 2)), QStringLiteral("Sun 16:00:00: 1"));
        // Left of Monday's cell by a few pixels more than a cell: Monday 09:00, empty.
        int width = 0;
        while (Is(image.pixel(first->x() + width, first->y() + 2), full))
            ++width;
        QCOMPARE(ToolTipAt(*first + QPoint(2 - width - 3, 2)), QStringLiteral("Mon 09:00:00: 0"));
        QCOMPARE(ToolTipAt(QPoint(2, 2)), QString());
    }

private:
    // Shows the chart for the choices and returns it as drawn at the widget's size.
    QImage Show(const TChartChoices& choices) {
        RefreshChart(m_chart->Model(), PlanChart(choices), m_log,
                     {EncodeDate(2024, 1, 1), EncodeDate(2024, 1, 8)}, EncodeDate(2024, 1, 8),
                     FixedLocaleFormat());
        m_chart->Changed();
        return RenderChartImage(m_chart->Model(), m_chart->size());
    }

    // The text the chart shows for a help event at pos; empty when it shows none.
    QString ToolTipAt(QPoint pos) {
        QHelpEvent event(QEvent::ToolTip, pos, m_chart->mapToGlobal(pos));
        QApplication::sendEvent(m_chart.get(), &event);
        if (!event.isAccepted())
            return {};
        return QToolTip::isVisible() ? QToolTip::text() : QStringLiteral("(not visible)");
    }

    const TStatLog m_log = WeekLog();
    std::unique_ptr<TChart> m_chart;
};

QTEST_MAIN(ChartToolTipTest)
#include "ChartToolTipTest.moc"
