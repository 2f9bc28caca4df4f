// The chart's layout arithmetic: round value steps, point positions, label thinning, merging
// of points thinner than a pixel and the oblique 3D projection.
#include "chartview/ChartGeometry.h"

#include <QTest>
#include <cmath>
#include <limits>
#include <numbers>

using namespace qel;

// The data tables store these types in QVariant, and QFETCH finds them again by their metatype.
// The macro has to stand at global scope, ahead of the class that uses it.
Q_DECLARE_METATYPE(std::vector<std::vector<double>>)
Q_DECLARE_METATYPE(std::vector<TMarkCandidate>)

namespace qel {
// Lets a failed comparison of label orders print them.
char* toString(const TMarkCandidate& candidate) {
    // Qt Test finds this overload through the argument's namespace, so it has to stay in qel. The
    // caller frees the returned array with delete[]. Point 5 of series 0 as a peak prints as "(0,
    // 5, peak)".
    return QTest::toString(QStringLiteral("(%1, %2%3)")
                               .arg(candidate.Series)
                               .arg(candidate.Point)
                               .arg(candidate.Peak ? QStringLiteral(", peak") : QString()));
}
} // namespace qel

// Qt Test runs a slot once for each row that its namesake ending in _data adds, and QFETCH reads
// the row's columns by name and exact type. A renamed slot or column therefore has to change in
// both places.
class ChartGeometryTest : public QObject {
    Q_OBJECT

private slots:
    // Steps are rounded up to 1, 2 or 5 times a power of ten: 1234 passes 1000 and becomes 2000,
    // 0.03 passes 0.02 and becomes 0.05, and 7 passes 5 and becomes 10.
    void roundSteps_data() {
        QTest::addColumn<double>("raw");
        QTest::addColumn<double>("step");
        QTest::newRow("exactly one") << 1.0 << 1.0;
        QTest::newRow("just above one") << 1.01 << 2.0;
        QTest::newRow("two") << 2.0 << 2.0;
        QTest::newRow("between two and five") << 3.0 << 5.0;
        QTest::newRow("above five") << 7.0 << 10.0;
        QTest::newRow("thousands") << 1234.0 << 2000.0;
        QTest::newRow("fractions of an hour") << 0.03 << 0.05;
        // Zero and not-a-number have no power of ten to start from. The fallback of 1 keeps the
        // step positive, so it can still be divided by.
        QTest::newRow("zero falls back") << 0.0 << 1.0;
        QTest::newRow("not a number falls back") << std::nan("") << 1.0;
    }
    void roundSteps() {
        QFETCH(double, raw);
        QFETCH(double, step);
        QCOMPARE(RoundStep(raw), step);
    }

    void valueScales_data() {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<int>("maxSteps");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("step");
        // 348.07 over at most 10 steps is 34.8 each, rounded up to 50; the top is then the next
        // multiple of 50, which is 350.
        QTest::newRow("hours of a week") << 0.0 << 348.07 << 10 << 0.0 << 350.0 << 50.0;
        // The low end drops from 40 to zero, so the range is 90: 90 / 5 = 18 gives a step of 20
        // and a top of 100, exactly the five steps allowed.
        QTest::newRow("positive values start at zero") << 40.0 << 90.0 << 5 << 0.0 << 100.0 << 20.0;
        // The first guess is not enough here. 10 / 5 gives a step of 2, but rounding the ends
        // outwards to -4 and 8 takes six steps, one too many. The next step, 5, gives -5 to 10 in
        // three.
        QTest::newRow("negative inactive time") << -2.5 << 7.5 << 5 << -5.0 << 10.0 << 5.0;
        // An empty range is widened to 0 to 1, so the step is not zero: 1 / 8 = 0.125 becomes 0.2.
        QTest::newRow("all zero") << 0.0 << 0.0 << 8 << 0.0 << 1.0 << 0.2;
        QTest::newRow("a single step") << 0.0 << 3.0 << 1 << 0.0 << 5.0 << 5.0;
        // A low of plus infinity and a high of minus infinity are what a search for the smallest
        // and largest value starts from, and keeps when it meets no values. The scale is then 0 to
        // 1 as well, with 1 / 4 = 0.25 rounded to 0.5.
        QTest::newRow("no finite values")
            << std::numeric_limits<double>::infinity() << -std::numeric_limits<double>::infinity()
            << 4 << 0.0 << 1.0 << 0.5;
    }
    void valueScales() {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(int, maxSteps);
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(double, step);
        const TValueScale scale = MakeValueScale(low, high, maxSteps);
        QCOMPARE(scale.Min, min);
        QCOMPARE(scale.Max, max);
        QCOMPARE(scale.Step, step);
        // The small allowance absorbs floating-point error in the division, for instance with a
        // step of 0.2, which has no exact binary form.
        QVERIFY((scale.Max - scale.Min) / scale.Step <= maxSteps + 1e-9);
    }

    // Pixel rows grow downwards, so the lowest value lies at the bottom edge, 500. Zero is a
    // quarter of the way up from -10 to 30, and a quarter of the 400 pixels puts it at 400.
    void valueAxisMapsRangeToPlotEdges() {
        const TValueAxis axis{{-10.0, 30.0, 10.0}, 100.0, 500.0};
        QCOMPARE(axis.Y(-10.0), 500.0);
        QCOMPARE(axis.Y(30.0), 100.0);
        QCOMPARE(axis.Y(0.0), 400.0);
    }

    // Seven slots on 700 pixels are 100 wide, with centres from 50 to 650. Edge to edge, the same
    // seven points have only six gaps, so the spacing is 700 / 6. A single point has no gap to
    // divide by: it takes the middle, and the whole width as its spacing.
    void pointPositions_data() {
        QTest::addColumn<bool>("columnSlots");
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("last");
        QTest::addColumn<double>("spacing");
        QTest::newRow("columns stand in the middle of their slots")
            << true << 7 << 50.0 << 650.0 << 100.0;
        QTest::newRow("areas and lines run edge to edge")
            << false << 7 << 0.0 << 700.0 << 700.0 / 6.0;
        QTest::newRow("a single area point is centred") << false << 1 << 350.0 << 350.0 << 700.0;
    }
    void pointPositions() {
        QFETCH(bool, columnSlots);
        QFETCH(int, count);
        QFETCH(double, first);
        QFETCH(double, last);
        QFETCH(double, spacing);
        const TCategoryAxis axis{0.0, 700.0, count, columnSlots};
        QCOMPARE(axis.X(0), first);
        QCOMPARE(axis.X(count - 1), last);
        QCOMPARE(axis.Spacing(), spacing);
    }

    // With a gap of 4, a label 60 wide needs 64 pixels lying and, at 13 high, 17 upright. A
    // spacing of 20 is enough upright. At 1.9 neither fits, so the labels lie flat again and are
    // thinned: 64 / 1.9 = 33.7 gives every 34th. For thirty years 64 / 0.0636 gives every 1006th.
    void pointLabelLayouts_data() {
        QTest::addColumn<double>("spacing");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<bool>("rotated");
        QTest::addColumn<int>("step");
        QTest::newRow("weekdays fit side by side") << 100.0 << 25.0 << 13.0 << false << 1;
        QTest::newRow("dates of a month turn upright") << 20.0 << 60.0 << 13.0 << true << 1;
        QTest::newRow("days of a year are thinned") << 1.9 << 60.0 << 13.0 << false << 34;
        QTest::newRow("days of thirty years are thinned")
            << 700.0 / 11000.0 << 60.0 << 13.0 << false << 1006;
    }
    void pointLabelLayouts() {
        QFETCH(double, spacing);
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(bool, rotated);
        QFETCH(int, step);
        const TPointLabelLayout layout = LayoutPointLabels(spacing, width, height, 4.0);
        QCOMPARE(layout.Rotated, rotated);
        QCOMPARE(layout.Step, step);
        // Neighbouring drawn labels never overlap.
        const double extent = rotated ? height : width;
        // The distance between drawn labels counts, not between points: 34 steps of 1.9 are 64.6,
        // just over the 64 needed.
        QVERIFY(layout.Step * spacing >= extent + 4.0);
    }

    void mergingKeepsEveryPointAndItsRange() {
        // Thirty years of days on 700 pixels.
        std::vector<double> values(11000);
        // The multiplier scatters the values between -10 and 89 (the first are -10, 9 and 28), so
        // a group's extremes seldom sit at its ends and a merge that looked only there would fail.
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = static_cast<double>((i * 7919) % 100) - 10.0;
        const TCategoryAxis axis{50.0, 700.0, static_cast<int>(values.size()), true};
        const auto merged = MergePointsPerPixel(values, axis);
        // About 16 points share each of the 700 pixel columns; one group more or less is allowed
        // for rounding at the plot's edges.
        QVERIFY(merged.size() <= 701);
        QVERIFY(merged.size() >= 699);
        int next = 0;
        for (const TMergedPoint& m : merged) {
            // Each group has to start right after the one before. Together with the final check on
            // the count, this proves that no point is dropped or drawn twice.
            QCOMPARE(m.First, next);
            QVERIFY(m.Last >= m.First);
            double low = values[static_cast<std::size_t>(m.First)];
            double high = low;
            for (int i = m.First; i <= m.Last; ++i) {
                low = std::min(low, values[static_cast<std::size_t>(i)]);
                high = std::max(high, values[static_cast<std::size_t>(i)]);
            }
            QCOMPARE(m.Min, low);
            QCOMPARE(m.Max, high);
            next = m.Last + 1;
        }
        QCOMPARE(next, 11000);
    }

    // The columns are found from the spacing, then checked against the positions: each group
    // is exactly a run of points whose positions share a floor, whatever the axis.
    void mergedGroupsAreThePositionsColumns_data() {
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("inSlots");
        QTest::newRow("days on 700 px, columns") << 50.0 << 700.0 << 11000 << true;
        QTest::newRow("days on 700 px, area") << 50.0 << 700.0 << 11000 << false;
        QTest::newRow("fractional edge and width") << 37.3 << 613.7 << 9999 << true;
        // 99 gaps on 33.3 pixels are about 0.337 each, so groups of two and of three points
        // alternate irregularly.
        QTest::newRow("a third of a pixel each") << 0.25 << 100.0 / 3.0 << 100 << false;
        // Some 2400 points share a pixel here, so a tiny error in the spacing, multiplied by a
        // large index, can move a group's border by a point.
        QTest::newRow("widest span by day") << 61.0 << 1203.0 << 2932897 << true;
        // Without width all 50 points stand at 10, which makes one group and must not lead to a
        // division by a zero spacing.
        QTest::newRow("no width") << 10.0 << 0.0 << 50 << true;
        QTest::newRow("one point") << 10.0 << 0.5 << 1 << false;
        QTest::newRow("wider than a pixel") << 0.0 << 700.0 << 7 << true;
    }
    void mergedGroupsAreThePositionsColumns() {
        QFETCH(double, left);
        QFETCH(double, width);
        QFETCH(int, count);
        QFETCH(bool, inSlots);
        const TCategoryAxis axis{left, width, count, inSlots};
        // The values are all equal because only the grouping is tested here; the ranges have their
        // own test above.
        const std::vector<double> values(static_cast<std::size_t>(count), 1.0);
        const auto column = [&axis](int i) { return std::floor(axis.X(i)); };
        int next = 0;
        for (const TMergedPoint& m : MergePointsPerPixel(values, axis)) {
            QCOMPARE(m.First, next);
            // A change of column at every group's start shows that no run was split in two; the
            // loop below shows that no two columns were joined.
            if (m.First > 0)
                QVERIFY(column(m.First - 1) != column(m.First));
            for (int i = m.First + 1; i <= m.Last; ++i)
                QCOMPARE(column(i), column(m.First));
            next = m.Last + 1;
        }
        QCOMPARE(next, count);
    }

    // Which value labels come first when they cannot all be shown: the peaks from the highest
    // down, then the rest from the highest down.
    void markPriority_data() {
        using Heights = std::vector<std::vector<double>>;
        using Order = std::vector<TMarkCandidate>;
        QTest::addColumn<Heights>("heights");
        QTest::addColumn<Order>("order");
        const double nan = std::nan("");
        const bool peak = true;
        const bool other = false;
        QTest::newRow("nothing") << Heights{} << Order{};
        // A lone point has no higher neighbour, so it is a peak even at height zero.
        QTest::newRow("one point") << Heights{{0.0}} << Order{{0, 0, peak}};
        // The floor of small values comes after both peaks, the higher peak first; the first
        // point is a peak of the floor.
        QTest::newRow("two peaks over a floor")
            << Heights{{0.003, 0.002, 5.0, 0.003, 0.002, 7.0, 0.001}}
            << Order{{0, 5, peak},  {0, 2, peak},  {0, 0, peak}, {0, 3, other},
                     {0, 1, other}, {0, 4, other}, {0, 6, other}};
        // The first and last points are compared with their one neighbour only, so a chart that
        // just rises or falls still has a peak.
        QTest::newRow("rising: the end is the peak")
            << Heights{{1.0, 2.0, 3.0}} << Order{{0, 2, peak}, {0, 1, other}, {0, 0, other}};
        QTest::newRow("falling: the start is the peak")
            << Heights{{3.0, 2.0, 1.0}} << Order{{0, 0, peak}, {0, 1, other}, {0, 2, other}};
        // A plateau is one peak, at its first point; a shoulder on the way up is none.
        QTest::newRow("plateau")
            << Heights{{1.0, 4.0, 4.0, 4.0, 1.0}}
            << Order{{0, 1, peak}, {0, 2, other}, {0, 3, other}, {0, 0, other}, {0, 4, other}};
        // The run of 3.0 is followed by 5.0, so none of it is a peak. Its two points then rank by
        // height, and equal heights keep their order along the axis.
        QTest::newRow("shoulder") << Heights{{1.0, 3.0, 3.0, 5.0}}
                                  << Order{
                                         {0, 3, peak}, {0, 1, other}, {0, 2, other}, {0, 0, other}};
        QTest::newRow("flat: one peak at the start")
            << Heights{{2.0, 2.0, 2.0}} << Order{{0, 0, peak}, {0, 1, other}, {0, 2, other}};
        // Not a number: never a peak, last of all, and lower than any neighbour.
        QTest::newRow("not a number")
            << Heights{{nan, 1.0, nan, 0.5}}
            << Order{{0, 1, peak}, {0, 3, peak}, {0, 0, other}, {0, 2, other}};
        // Over all series: the stacked upper area's peak before the lower area's.
        QTest::newRow("two series") << Heights{{1.0, 2.0, 1.0}, {3.0, 6.0, 1.5}}
                                    << Order{{1, 1, peak},  {0, 1, peak},  {1, 0, other},
                                             {1, 2, other}, {0, 0, other}, {0, 2, other}};
        // The empty series offers no labels but keeps its number, so the next one is still series
        // 1.
        QTest::newRow("a series without labels")
            << Heights{{}, {1.0, 3.0}} << Order{{1, 1, peak}, {1, 0, other}};
    }
    void markPriority() {
        QFETCH(std::vector<std::vector<double>>, heights);
        QFETCH(std::vector<TMarkCandidate>, order);
        // Wide apart on the axis: every point offers its label.
        QCOMPARE(MarkPriority(heights, TCategoryAxis{0.0, 1000.0, 7, true}), order);
    }

    // Thinner than a pixel: one label per pixel column, its best peak or its highest point.
    void markPriorityPerPixelColumn() {
        // Eight points on four pixels, two to a column.
        const TCategoryAxis axis{0.0, 4.0, 8, true};
        // The points are half a pixel apart: the first two stand at 0.25 and 0.75, both in column
        // 0. Of the four labels left, the peaks 9 and 4 come first, then 2 and 0.5, the highest
        // points of the columns without a peak.
        const std::vector<std::vector<double>> heights{{1.0, 2.0, 9.0, 3.0, 0.5, 0.25, 4.0, 4.0}};
        // Columns: {1, 2} no peak, 2 the higher; {9 peak, 3}; {0.5, 0.25} none; {4, 4}: one
        // peak (the run's first point).
        QCOMPARE(MarkPriority(heights, axis),
                 (std::vector<TMarkCandidate>{
                     {0, 2, true}, {0, 6, true}, {0, 1, false}, {0, 4, false}}));
    }

    // Points 100 pixels apart each keep a group of their own, so the group's index is the point's
    // index and its range is the single value.
    void mergingLeavesWidePointsSingle() {
        const std::vector<double> values{1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0};
        const auto merged = MergePointsPerPixel(values, TCategoryAxis{0.0, 700.0, 7, true});
        QCOMPARE(merged.size(), values.size());
        QCOMPARE(merged[3].First, 3);
        QCOMPARE(merged[3].Max, 4.0);
    }

    void projectionOfTheThreeDimensionalView() {
        const QSizeF plot(700.0, 400.0);
        // With 3D off the other settings have no effect: depth shifts nothing, and the front plane
        // fills the plot.
        const TProjection flat = MakeProjection(false, 35.0, 345.0, 345.0, 100.0, plot);
        QCOMPARE(flat.Offset(1.0), QPointF(0.0, 0.0));
        QCOMPARE(FrontPlane(QRectF(QPointF(0, 0), plot), flat), QRectF(QPointF(0, 0), plot));

        const TProjection view = MakeProjection(true, 35.0, 345.0, 345.0, 100.0, plot);
        QCOMPARE(view.Depth, 140.0); // 35 percent of the smaller side
        // Angles of 345 degrees are 15 short of a full turn. The shift is 140 * sin 15, about 36.2
        // pixels, with a negative y because up is negative on screen.
        const QPointF back = view.Offset(1.0);
        // Rotation and elevation of 15 degrees each: the back lies up and to the right.
        QVERIFY(qFuzzyCompare(back.x(), 140.0 * std::sin(15.0 * std::numbers::pi / 180.0)));
        QVERIFY(qFuzzyCompare(back.y(), -back.x()));
        QCOMPARE(view.Offset(0.5), back / 2.0);
        QCOMPARE(view.Project(QPointF(10.0, 20.0), 1.0), QPointF(10.0, 20.0) + back);

        // The front plane keeps the plot's bottom left corner and gives up the shift at the top
        // and right: about 663.8 wide, starting 36.2 down. Without that room the back plane would
        // stick out of the plot.
        const QRectF front = FrontPlane(QRectF(QPointF(0, 0), plot), view);
        QCOMPARE(front.bottomLeft(), QPointF(0.0, 400.0));
        QVERIFY(qFuzzyCompare(front.width(), 700.0 - back.x()));
        QVERIFY(qFuzzyCompare(front.top(), -back.y()));
        // The shifted back plane stays inside the plot area.
        QVERIFY(QRectF(QPointF(0, 0), plot)
                    .adjusted(-1e-9, -1e-9, 1e-9, 1e-9)
                    .contains(front.translated(back)));

        const TProjection zoomed = MakeProjection(true, 35.0, 345.0, 345.0, 200.0, plot);
        // The zoom is a percentage that scales the depth: 200 doubles the 140 from before.
        QCOMPARE(zoomed.Depth, 280.0);
    }
};

// This main creates no application object; the tests are plain arithmetic and need no display.
QTEST_APPLESS_MAIN(ChartGeometryTest)
#include "ChartGeometryTest.moc"
