// The polyline drawn per pixel column where points share a column, and the column lookup it relies on.
#include "platform/polyline_columns.h"
#include "platform/recording_picture.h"

#include <QPointF>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <tuple>
#include <vector>

using platform::RecordedOp;
using platform::RecordingPicture;

TEST(ColumnMap, AgreesWithTheDivisionEvenAtColumnEdges) {
    struct Case {
        int pixels;
        double left, width;
    };
    const Case cases[] = {{1600, 0, 20001}, {1600, 0, 181}, {577, -3.5, 7}, {3, 0, 1e-3}, {1600, 0, 3}};
    for (const Case& k : cases) {
        RecordingPicture pic(k.pixels, 100);
        ASSERT_TRUE(pic.setScale(k.left, 1, k.width, -1));
        const auto columnOf = pic.columnMap();
        const double unitsPerPixel = k.width / k.pixels;
        for (int c = -2; c <= k.pixels + 2; ++c) {
            const double edge = k.left + (c - 0.5) * unitsPerPixel;
            for (double x : {edge, std::nextafter(edge, -1e300), std::nextafter(edge, 1e300),
                             edge + unitsPerPixel * 1e-7, edge - unitsPerPixel * 1e-7, edge + unitsPerPixel / 3}) {
                const long long expected =
                    platform::nearestPixel((x - k.left) * double(k.pixels) / k.width);
                ASSERT_EQ(columnOf(x), expected) << k.pixels << " " << k.width << " x=" << x;
            }
        }
    }
}

TEST(ColumnMap, RowsAgreeWithTheDivisionEvenAtRowEdgesWhicheverWayTheyGrow) {
    for (const double height : {-13.25, 7.0, -1.0e-3, -20001.0}) {
        RecordingPicture pic(10, 675);
        ASSERT_TRUE(pic.setScale(0, 50, 1, height));
        const auto rowOf = pic.rowMap();
        const double unitsPerPixel = height / 675;
        double previous = 50; // two at a time too: each with the one before, on another row or the same
        for (int r = -2; r <= 677; ++r) {
            const double edge = 50 + (r - 0.5) * unitsPerPixel;
            for (double y : {edge, std::nextafter(edge, -1e300), std::nextafter(edge, 1e300),
                             edge + unitsPerPixel * 1e-7, edge - unitsPerPixel * 1e-7, edge + unitsPerPixel / 3}) {
                const long long expected = platform::nearestPixel((y - 50) * 675.0 / height);
                ASSERT_EQ(rowOf(y), expected) << height << " y=" << y;
                long long first = 0, second = 0;
                rowOf(y, previous, first, second);
                ASSERT_EQ(first, expected) << height << " y=" << y << " with " << previous;
                ASSERT_EQ(second, platform::nearestPixel((previous - 50) * 675.0 / height))
                    << height << " y=" << previous << " with " << y;
                previous = y;
            }
        }
    }
}

TEST(Polyline, WideSlotsDrawEverySegmentAndANonFinitePointBreaksTheLine) {
    RecordingPicture pic(400, 100);
    ASSERT_TRUE(pic.setScale(0, 10, 40, -10));
    const std::vector<QPointF> points{{0, 0}, {10, 1}, {20, NAN}, {30, 3}, {40, 4}};
    pic.Polyline(points, 255);
    const auto ops = pic.ops();
    ASSERT_EQ(ops.size(), 2u);
    for (const RecordedOp& op : ops) {
        EXPECT_EQ(op.kind, RecordedOp::Line);
        EXPECT_EQ(op.color, 255);
    }
    EXPECT_DOUBLE_EQ(ops[0].x1, 0);
    EXPECT_DOUBLE_EQ(ops[0].y2, 1);
    EXPECT_DOUBLE_EQ(ops[1].x1, 30);
    EXPECT_DOUBLE_EQ(ops[1].y2, 4);
}

class PolylineColumns : public ::testing::TestWithParam<bool> {};

TEST_P(PolylineColumns, StrokesHoldTheSegmentsWithinEachColumnAndLinesJoinTheColumns) {
    // 2,000 points over 20 pixel columns: a hundred values to a column, with runs of equal values; with
    // GetParam() the x positions also fall back now and then, which the column guesses must survive.
    RecordingPicture pic(20, 100);
    ASSERT_TRUE(pic.setScale(0, 100, 2000, -100));
    std::vector<QPointF> points;
    for (int i = 0; i < 2000; ++i) {
        const double x = GetParam() && i % 170 == 169 ? i - 150.0 : i + 0.25;
        const double y = i % 9 < 3 && i > 0 ? points.back().y() : 50 + 40 * std::sin(i * 0.37);
        points.emplace_back(x, y);
    }
    pic.Polyline(points, 7);
    const auto ops = pic.ops();
    EXPECT_LT(ops.size(), 200u);

    // A segment within one column sets the rows from the smaller end's up to but not including the
    // larger's, or its one row; the strokes, read back as the rows they were placed on, hold exactly the
    // pixels of all such segments. Every other segment is drawn itself, between the two points.
    const auto columnOf = pic.columnMap();
    const auto rowOf = pic.rowMap();
    std::set<std::pair<long long, long long>> stroked, expected;
    std::multiset<std::tuple<double, double, double, double>> lines, joins;
    for (const RecordedOp& op : ops) {
        ASSERT_EQ(op.color, 7);
        if (op.kind == RecordedOp::Line) {
            lines.emplace(op.x1, op.y1, op.x2, op.y2);
            continue;
        }
        ASSERT_TRUE(op.kind == RecordedOp::Point || op.kind == RecordedOp::FilledBox);
        const double y2 = op.kind == RecordedOp::Point ? op.y1 : op.y2;
        const long long column = columnOf(op.x1);
        ASSERT_EQ(columnOf(op.kind == RecordedOp::Point ? op.x1 : op.x2), column);
        const long long a = rowOf(op.y1), b = rowOf(y2);
        for (long long r = std::min(a, b); r <= std::max(a, b); ++r)
            stroked.emplace(column, r);
    }
    for (size_t i = 1; i < points.size(); ++i) {
        const QPointF& p = points[i - 1];
        const QPointF& q = points[i];
        const long long column = columnOf(p.x());
        if (columnOf(q.x()) != column) {
            joins.emplace(p.x(), p.y(), q.x(), q.y());
            continue;
        }
        const long long a = rowOf(p.y()), b = rowOf(q.y());
        if (a == b)
            expected.emplace(column, a);
        for (long long r = std::min(a, b); r < std::max(a, b); ++r)
            expected.emplace(column, r);
    }
    EXPECT_EQ(lines, joins);
    EXPECT_EQ(stroked, expected);
}

TEST(Polyline, AColumnWithOnePointGetsNoStrokeAndAStrokeLeavesOutTheLastRowOfAFall) {
    // Pixel scale: columns 0, 1 and 2; column 1 holds one point only. Column 0 falls from row 10 to
    // row 20 (rows 10..19); column 2 holds rows 30 and 30 (the one row 30).
    RecordingPicture pic(10, 100);
    const std::vector<QPointF> points{{0.1, 10}, {0.2, 20}, {1, 40}, {2, 30}, {2.2, 30}};
    pic.Polyline(points, 7);
    const auto ops = pic.ops();
    ASSERT_EQ(ops.size(), 4u);
    EXPECT_EQ(ops[0].kind, RecordedOp::FilledBox);
    EXPECT_DOUBLE_EQ(std::floor(ops[0].y1 + 0.5), 10);
    EXPECT_DOUBLE_EQ(std::floor(ops[0].y2 + 0.5), 19);
    EXPECT_EQ(ops[1].kind, RecordedOp::Line); // from the column's last point itself
    EXPECT_DOUBLE_EQ(ops[1].x1, 0.2);
    EXPECT_DOUBLE_EQ(ops[1].y1, 20);
    EXPECT_EQ(ops[2].kind, RecordedOp::Line);
    EXPECT_DOUBLE_EQ(ops[2].x1, 1);
    EXPECT_DOUBLE_EQ(ops[2].x2, 2);
    EXPECT_EQ(ops[3].kind, RecordedOp::Point);
    EXPECT_DOUBLE_EQ(std::floor(ops[3].y1 + 0.5), 30);
}

INSTANTIATE_TEST_SUITE_P(Polyline, PolylineColumns, ::testing::Bool());

TEST(Polyline, ColumnValuesEqualTheOneSegmentAtATimeReading) {
    // Runs of 2 to 40 values (1 to 39 segments: below, at and past each multiple of four, so that the last
    // four overlap those before by every amount), of few distinct values so that ties and flat stretches
    // are common, with the extreme at every place of the run: the least, greatest, greatest lesser end and
    // least larger end read one segment at a time.
    std::mt19937 rng(3);
    std::uniform_int_distribution<int> level(-3, 3);
    for (int n = 1; n <= 39; ++n) {
        for (int trial = 0; trial < 200; ++trial) {
            std::vector<float> v(size_t(n + 1));
            for (float& x : v)
                x = float(level(rng)) * 0.75f;
            if (trial % 4 == 0)
                v[size_t(trial / 4 % (n + 1))] = trial % 8 ? 1.0e30f : -1.0e30f; // a spike anywhere
            float least = v[0], greatest = v[0], innerLow = -INFINITY, innerHigh = INFINITY;
            for (int k = 1; k <= n; ++k) {
                least = std::min(least, v[size_t(k)]);
                greatest = std::max(greatest, v[size_t(k)]);
                innerLow = std::max(innerLow, std::min(v[size_t(k - 1)], v[size_t(k)]));
                innerHigh = std::min(innerHigh, std::max(v[size_t(k - 1)], v[size_t(k)]));
            }
            const platform::ColumnValues c = platform::columnValues(v.data(), n);
            ASSERT_EQ(c.least, least) << n << " " << trial;
            ASSERT_EQ(c.greatest, greatest) << n << " " << trial;
            ASSERT_EQ(c.innerLow, innerLow) << n << " " << trial;
            ASSERT_EQ(c.innerHigh, innerHigh) << n << " " << trial;
        }
    }
}
