// A polyline on a picture that draws it its own default way: every segment a line, a non-finite point a
// break.
#include "platform/recording_picture.h"

#include <QPointF>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using platform::RecordedOp;
using platform::RecordingPicture;

TEST(Polyline, EverySegmentIsALineAndANonFinitePointBreaksTheLine) {
    // Two points in one pixel column too: the recording picture keeps each segment as it was given.
    RecordingPicture pic(400, 100);
    ASSERT_TRUE(pic.setScale(0, 10, 40, -10));
    const std::vector<QPointF> points{{0, 0}, {0.01, 5}, {10, 1}, {20, NAN}, {30, 3}, {40, 4}};
    pic.Polyline(points, 255);
    const auto ops = pic.ops();
    ASSERT_EQ(ops.size(), 3u);
    for (const RecordedOp& op : ops) {
        EXPECT_EQ(op.kind, RecordedOp::Line);
        EXPECT_EQ(op.color, 255);
    }
    EXPECT_DOUBLE_EQ(ops[0].x2, 0.01);
    EXPECT_DOUBLE_EQ(ops[1].x1, 0.01);
    EXPECT_DOUBLE_EQ(ops[1].y2, 1);
    EXPECT_DOUBLE_EQ(ops[2].x1, 30);
    EXPECT_DOUBLE_EQ(ops[2].y2, 4);
    EXPECT_DOUBLE_EQ(pic.CurrentX(), 40);
    EXPECT_DOUBLE_EQ(pic.CurrentY(), 4);
}

TEST(Polyline, SlotPolylinePlacesValueIAtItsSlot) {
    RecordingPicture pic(400, 100);
    const float values[] = {1, 2, NAN, 4, 5};
    pic.SlotPolyline(2.5, 3, values, 5, 7);
    const auto ops = pic.ops();
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_DOUBLE_EQ(ops[0].x1, 7.5);
    EXPECT_DOUBLE_EQ(ops[0].x2, 10);
    EXPECT_DOUBLE_EQ(ops[0].y2, 2);
    EXPECT_DOUBLE_EQ(ops[1].x1, 15);
    EXPECT_DOUBLE_EQ(ops[1].x2, 17.5);
    EXPECT_DOUBLE_EQ(ops[1].y2, 5);
}
