// The pane layout in one- and two-pane mode, in several sizes, minimised and narrower than the strips.
#include "chart/pane_layout.h"

#include <gtest/gtest.h>

using namespace chart;

// The time strip takes the bottom TimeStripHeight rows. The price pane gets three quarters of the
// rest, rounded half to even, and the sub pane lies below it, so the two heights always add up to
// the rows left.
TEST(PaneLayout, TwoPanesShareTheHeightThreeToOne) {
    struct Case {
        int width, height, priceHeight, subHeight;
    };
    // With 400 rows and a 25-row strip, 375 × 0.75 = 281.25 gives 281 and leaves 94. With 127
    // rows, 102 × 0.75 = 76.5 rounds to the even 76, leaving 26.
    const Case cases[] = {
        {600, 400, 281, 94}, // 375 shared: 281.25 and 93.75
        {577, 385, 270, 90}, // 360 shared
        {800, 127, 76, 26},  // 102 shared: 76.5 and 25.5 go to the even neighbours
        {49, 26, 1, 0},      // one pixel shared: the sub pane rounds to nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        const PaneRects r = LayoutPanes(QSize(c.width, c.height), 1, InitialPaneRects());
        const int avail = c.height - TimeStripHeight;
        EXPECT_EQ(r.pScale, QRect(0, 0, ScaleStripWidth, c.priceHeight));
        EXPECT_EQ(r.pPic1, QRect(ScaleStripWidth, 0, c.width - ScaleStripWidth, c.priceHeight));
        EXPECT_EQ(r.pPic2, QRect(ScaleStripWidth, c.priceHeight, c.width - ScaleStripWidth, c.subHeight));
        EXPECT_EQ(r.pScale2, QRect(0, c.priceHeight, ScaleStripWidth, c.subHeight));
        EXPECT_EQ(r.tScale, QRect(ScaleStripWidth, avail, c.width - ScaleStripWidth, TimeStripHeight));
        EXPECT_EQ(r.Command1, QRect(QPoint(0, avail), Command1Size));
        EXPECT_EQ(r.Picture1, QRect(QPoint(Command1Size.width(), avail), Picture1Size));
        EXPECT_TRUE(r.pPic2Visible);
        EXPECT_EQ(c.priceHeight + c.subHeight, avail);
    }
}

// The price pane takes all 375 rows beside the 49-pixel scale strip, and the time strip starts
// directly below it.
TEST(PaneLayout, OnePaneTakesTheWholeHeightAndHidesTheSubPane) {
    const PaneRects r = LayoutPanes(QSize(600, 400), 0, InitialPaneRects());
    EXPECT_EQ(r.pScale, QRect(0, 0, ScaleStripWidth, 375));
    EXPECT_EQ(r.pPic1, QRect(ScaleStripWidth, 0, 551, 375));
    EXPECT_EQ(r.tScale, QRect(ScaleStripWidth, 375, 551, TimeStripHeight));
    EXPECT_EQ(r.Command1.topLeft(), QPoint(0, 375));
    EXPECT_FALSE(r.pPic2Visible);
    // Any value other than 1 is one pane.
    EXPECT_EQ(LayoutPanes(QSize(600, 400), 7, InitialPaneRects()), r);
}

// Hiding the sub pane leaves its rectangles as they were. Showing it again at 700 × 500 lays it
// out anew: 475 rows, of which 356.25 gives 356 for the price pane and 119 for the sub pane below
// it.
TEST(PaneLayout, HiddenSubPaneKeepsItsPlaceUntilShownAgain) {
    const PaneRects two = LayoutPanes(QSize(600, 400), 1, InitialPaneRects());
    const PaneRects one = LayoutPanes(QSize(700, 500), 0, two);
    EXPECT_EQ(one.pPic2, two.pPic2);
    EXPECT_EQ(one.pScale2, two.pScale2);
    const PaneRects again = LayoutPanes(QSize(700, 500), 1, one);
    EXPECT_TRUE(again.pPic2Visible);
    EXPECT_EQ(again.pPic2, QRect(ScaleStripWidth, 356, 651, 119));
    EXPECT_EQ(again.pScale2, QRect(0, 356, ScaleStripWidth, 119));
}

// A 0 × 0 size keeps every rectangle's earlier size, but the price pane is still placed just right
// of the scale strip.
TEST(PaneLayout, MinimisedKeepsSizesButStillPlaces) {
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        const PaneRects before = LayoutPanes(QSize(600, 400), mode, InitialPaneRects());
        const PaneRects after = LayoutPanes(QSize(0, 0), mode, before);
        EXPECT_EQ(after.pScale.size(), before.pScale.size());
        EXPECT_EQ(after.pPic1.size(), before.pPic1.size());
        EXPECT_EQ(after.pPic2.size(), before.pPic2.size());
        EXPECT_EQ(after.tScale.size(), before.tScale.size());
        EXPECT_EQ(after.pPic1.topLeft(), QPoint(ScaleStripWidth, 0));
    }
}

// At a width below the strip's, the panes keep their earlier width of 551, while the heights still
// follow the new 300 rows.
TEST(PaneLayout, NarrowerThanTheStripsKeepsThePaneWidth) {
    const PaneRects before = LayoutPanes(QSize(600, 400), 1, InitialPaneRects());
    const PaneRects after = LayoutPanes(QSize(30, 300), 1, before);
    EXPECT_EQ(after.pPic1.width(), before.pPic1.width());
    EXPECT_EQ(after.pPic2.width(), before.pPic1.width());
    EXPECT_EQ(after.tScale.width(), before.pPic1.width());
    EXPECT_EQ(after.pPic1.height(), 206); // heights still follow: 275 shared, 206.25
    // Exactly the strip's width leaves a pane of no width, which is applied.
    EXPECT_EQ(LayoutPanes(QSize(ScaleStripWidth, 300), 0, before).pPic1.width(), 0);
}

// A visible cycle toolbar is moved so that its bottom edge sits on the button's top, keeping its
// left edge and size; a hidden one is returned unchanged.
TEST(PaneLayout, CycleToolbarRestsOnTheButtonOnlyWhenVisible) {
    PaneRects start = InitialPaneRects();
    start.Picture3 = QRect(QPoint(8, 3), Picture3Size);
    start.Picture3Visible = true;
    PaneRects r = LayoutPanes(QSize(600, 400), 1, start);
    EXPECT_EQ(r.Picture3.bottom() + 1, r.Command1.top());
    EXPECT_EQ(r.Picture3.left(), 8);
    EXPECT_EQ(r.Picture3.size(), Picture3Size);
    r = LayoutPanes(QSize(600, 600), 0, r);
    EXPECT_EQ(r.Picture3.bottom() + 1, r.Command1.top());

    start.Picture3Visible = false;
    EXPECT_EQ(LayoutPanes(QSize(600, 400), 1, start).Picture3, start.Picture3);
}
