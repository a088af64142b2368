// 时间圆 and 价格圆 moved to a screen of another pixel ratio: the disc and the figure drawn again there, as
// a window opened there draws them. Needs the platform of two screens, of ratios 1 and 2
// (tests/common/two_screens.json; a test of its own runs this so).
#include "ganntools/ui/circle_window.h"
#include "ganntools/ui/tool_window_fixture.h"
#include "platform/ui/picture_box.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

using namespace ganntools;

namespace {

using CircleScreens = ToolWindowFixture;

// The circle turned a quarter with the left button held, as a user drags it.
void turnAQuarter(CircleWindow& w) {
    platform::PictureBox* box = w.Picture1;
    const auto& p = box->picture();
    const QPointF at(p.toPixelX(p.ScaleWidth() / 2), p.toPixelY(p.ScaleHeight() / 2 - 600));
    QMouseEvent move(QEvent::MouseMove, at, box->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(box, &move);
}

} // namespace

TEST_F(CircleScreens, ACircleMovedToAScreenOfAnotherRatioIsDrawnAgainThere) {
    if (QGuiApplication::screens().size() != 2 || QGuiApplication::screens()[1]->devicePixelRatio() != 2)
        GTEST_SKIP() << "needs the platform of two screens";
    for (const CircleKind kind : {CircleKind::Time, CircleKind::Price}) {
        auto* moved = keep(new CircleWindow(kind, dir.path()));
        moved->move(100, 100);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(moved));
        turnAQuarter(*moved);
        ASSERT_EQ(moved->Picture1->picture().devicePixelRatio(), 1);
        moved->move(1700, 100);
        QCoreApplication::processEvents(); // the redraw follows the move's own events

        // Made before it is placed, as every window is: drawn first at the primary screen's ratio.
        auto* there = new CircleWindow(kind, dir.path());
        there->move(1700, 300);
        keep(there);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(there));
        QCoreApplication::processEvents();
        turnAQuarter(*there);
        const platform::RasterPicture& a = moved->Picture1->picture();
        const platform::RasterPicture& b = there->Picture1->picture();
        EXPECT_EQ(a.devicePixelRatio(), 2);
        EXPECT_EQ(b.devicePixelRatio(), 2);
        EXPECT_TRUE(a.composed() == b.composed()) << "the disc and the figure at the angle, at ratio 2";
        EXPECT_EQ(moved->Label10->text(), "90") << "the angle kept";
    }
}
