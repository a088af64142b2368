// The polyline drawn per pixel column where points share a column, and the column lookup it relies on.
#include "platform/polyline_columns.h"
#include "platform/recording_picture.h"

#include <QPointF>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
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
                    platform::columnOfPixel((x - k.left) * double(k.pixels) / k.width);
                ASSERT_EQ(columnOf(x), expected) << k.pixels << " " << k.width << " x=" << x;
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

TEST_P(PolylineColumns, CoverEachColumnsRangeInFewPrimitives) {
    // 2,000 points over 20 pixel columns: a hundred values to a column; with GetParam() the x positions
    // also fall back now and then, which the column guesses must survive.
    RecordingPicture pic(20, 100);
    ASSERT_TRUE(pic.setScale(0, 100, 2000, -100));
    std::vector<QPointF> points;
    for (int i = 0; i < 2000; ++i) {
        const double x = GetParam() && i % 170 == 169 ? i - 150.0 : i + 0.25;
        points.emplace_back(x, 50 + 40 * std::sin(i * 0.37));
    }
    pic.Polyline(points, 7);
    const auto ops = pic.ops();
    EXPECT_LT(ops.size(), 200u);

    // Every point lies on a primitive drawn in its column (a stroke through its value, or a segment's end);
    // with x always moving right, one stroke per column runs through the column's whole range.
    const auto columnOf = pic.columnMap();
    auto spanOf = [](const RecordedOp& op) {
        const double y2 = op.kind == RecordedOp::Point ? op.y1 : op.y2;
        return std::pair{std::min(op.y1, y2), std::max(op.y1, y2)};
    };
    std::map<long long, std::pair<double, double>> range;
    for (const QPointF& p : points) {
        const long long column = columnOf(p.x());
        auto [it, fresh] = range.try_emplace(column, p.y(), p.y());
        it->second.first = std::min(it->second.first, p.y());
        it->second.second = std::max(it->second.second, p.y());
        const bool drawn = std::any_of(ops.begin(), ops.end(), [&](const RecordedOp& op) {
            if (op.kind == RecordedOp::Line)
                return (op.x1 == p.x() && op.y1 == p.y()) || (op.x2 == p.x() && op.y2 == p.y());
            const auto [lo, hi] = spanOf(op);
            return columnOf(op.x1) == column && lo <= p.y() && p.y() <= hi;
        });
        ASSERT_TRUE(drawn) << "point " << p.x() << ", " << p.y();
    }
    if (GetParam())
        return;
    for (const auto& [column, lohi] : range) {
        const bool covered = std::any_of(ops.begin(), ops.end(), [&](const RecordedOp& op) {
            const auto [lo, hi] = spanOf(op);
            return op.kind != RecordedOp::Line && columnOf(op.x1) == column && lo <= lohi.first &&
                   hi >= lohi.second;
        });
        EXPECT_TRUE(covered) << "column " << column;
    }
}

INSTANTIATE_TEST_SUITE_P(Polyline, PolylineColumns, ::testing::Bool());
