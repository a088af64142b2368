// The Gann tool windows moved to a screen of another pixel ratio: what their pictures show drawn again
// there, as the window draws it there. Needs the platform of two screens, of ratios 1 and 2
// (tests/common/two_screens.json; a test of its own runs this so).
#include "common/ui/two_screens.h"
#include "ganntools/ui/circle_window.h"
#include "ganntools/ui/day2day.h"
#include "ganntools/ui/ganpic.h"
#include "ganntools/ui/tool_window_fixture.h"
#include "platform/ui/picture_box.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace ganntools;
using test_fakes::twoScreens;

namespace {

using CircleScreens = ToolWindowFixture;
using ToolWindowScreens = ToolWindowFixture;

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
    if (!twoScreens())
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

namespace {

// A window whose picture the user draws with its own command.
struct DrawnWindow {
    const char* name;
    std::function<QWidget*(const QString& folder)> make;
    std::function<platform::PictureBox*(QWidget*)> box;
    std::function<void(QWidget*)> draw;     // as the user draws the picture
    std::function<void(QWidget*)> later;    // what the user does next, drawing nothing
    std::function<QString(QWidget*)> shown; // what the window shows besides the picture
};

ganntools::ganpic& asGanpic(QWidget* w) {
    return *static_cast<ganntools::ganpic*>(w);
}

Day2Day& asDay2Day(QWidget* w) {
    return *static_cast<Day2Day*>(w);
}

const DrawnWindow drawnWindows[] = {
    {"大师图表: a square of nine larger than its frame, typed over and scrolled",
     [](const QString& folder) { return new ganntools::ganpic(folder); },
     [](QWidget* w) { return asGanpic(w).Picture1; },
     [](QWidget* w) {
         ganntools::ganpic& g = asGanpic(w);
         g.stx[size_t(SquareOfNine)]->trigger();
         g.Text2->setText(QStringLiteral("12.5"));
         QTest::mouseClick(g.Command1, Qt::LeftButton);
     },
     [](QWidget* w) {
         ganntools::ganpic& g = asGanpic(w);
         g.Text1->setText(QStringLiteral("7"));
         g.Text2->setText(QStringLiteral("99"));
         g.VScroll1->setValue(g.VScroll1->maximum() / 2);
         g.HScroll1->setValue(g.HScroll1->maximum());
     },
     [](QWidget* w) {
         ganntools::ganpic& g = asGanpic(w);
         return QStringLiteral("%1 %2 %3 %4 | %5 %6 | (%7,%8) %9")
             .arg(g.Text1->text(), g.Text2->text(), g.Text3->text(), g.Text5->text())
             .arg(g.HScroll1->value())
             .arg(g.VScroll1->value())
             .arg(g.Picture1->x())
             .arg(g.Picture1->y())
             .arg(g.Command1->text());
     }},
    {"时间计算器: a difference printed, then another date typed and the sum worked out",
     [](const QString& folder) { return new Day2Day(folder); },
     [](QWidget* w) { return asDay2Day(w).Picture1; },
     [](QWidget* w) {
         Day2Day& d = asDay2Day(w);
         d.dayText[2]->setText(QStringLiteral(" 3/ 15/ 2003"));
         d.text(5)->setText(QStringLiteral("7"));
         QTest::mouseClick(d.Command1, Qt::LeftButton);
     },
     [](QWidget* w) {
         // The lower "=" reads every box, the upper frame's too, and prints nothing.
         Day2Day& d = asDay2Day(w);
         d.dayText[1]->setText(QStringLiteral(" 6/ 1/ 2002"));
         QTest::mouseClick(d.Command2, Qt::LeftButton);
     },
     [](QWidget* w) {
         Day2Day& d = asDay2Day(w);
         QStringList texts;
         for (QLineEdit* box : d.dayText)
             texts << box->text();
         for (QLineEdit* box : d.Text)
             texts << box->text();
         return texts.join(QLatin1Char('|'));
     }},
};

} // namespace

// Drawn on the screen of ratio 1 and moved to the one of ratio 2: the picture shows what it showed, drawn
// at ratio 2 (images of the device's size), as the same command draws it in a window there; nothing else
// in the window changes.
TEST_F(ToolWindowScreens, APictureMovedToAScreenOfAnotherRatioIsDrawnAgainThere) {
    if (!twoScreens())
        GTEST_SKIP() << "needs the platform of two screens";
    for (const DrawnWindow& row : drawnWindows) {
        SCOPED_TRACE(row.name);
        QWidget* moved = keep(row.make(dir.path()));
        moved->move(100, 100);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(moved));
        row.draw(moved);
        row.later(moved);
        const platform::RasterPicture& a = row.box(moved)->picture();
        ASSERT_EQ(a.devicePixelRatio(), 1);
        const QString before = row.shown(moved);
        moved->move(1700, 100);
        QCoreApplication::processEvents(); // the redraw follows the move's own events

        QWidget* there = keep(row.make(dir.path()));
        there->move(1700, 300);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(there));
        QCoreApplication::processEvents();
        const platform::RasterPicture& b = row.box(there)->picture();
        ASSERT_EQ(b.devicePixelRatio(), 2);
        row.draw(there);
        EXPECT_EQ(a.devicePixelRatio(), 2);
        EXPECT_EQ(a.persistentImage().size(), QSize(a.pixelWidth(), a.pixelHeight()) * 2);
        EXPECT_TRUE(a.composed() == b.composed()) << "the picture as drawn at ratio 2";
        EXPECT_EQ(row.shown(moved).toStdString(), before.toStdString())
            << "the rest of the window as the user left it";
        moved->close();
        there->close();
    }
}
