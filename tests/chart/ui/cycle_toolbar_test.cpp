// The cycle toolbar and the automatic fans on the chart window offscreen: the eleven buttons, the focus a
// press gives, the fan cycle that every redraw restarts and the other cycles that nothing restarts.
#include "chart/ui/chart_window.h"

#include "chart/quote_files_fixture.h"
#include "chart/view_keys.h"
#include "platform/ui/picture_box.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

using namespace chart;

namespace {

// Each test gets a fresh temporary folder, shared state and list model. SetUp passes them, the
// code 600000 and 300 rising bars to chart_test::useTextSource, so every window in this file opens
// on the same series.
struct CycleToolbarTest : ::testing::Test {
    QTemporaryDir dir;
    ChartShared shared;
    QStringListModel model;

    void SetUp() override {
        chart_test::useTextSource(shared, dir.path(), QStringLiteral("600000"), chart_test::risingBars(300),
                                  model);
    }

    // Finds a toolbar action by the key in its data, not by its text or tooltip. It gives nullptr
    // when no action carries the key, and the tests call trigger() on the result unchecked, so
    // every key they pass must match exactly.
    static QAction* button(frmDrawPic& w, const QString& key) {
        for (QAction* a : w.Toolbar1->actions())
            if (a->data().toString() == key)
                return a;
        return nullptr;
    }
};

TEST_F(CycleToolbarTest, ElevenButtonsWithTheirKeysAndTooltipsInOrder) {
    frmDrawPic w(shared, nullptr, &model);
    const QStringList keys{"底循环",           "顶循环",           "底通道循环",      "顶通道循环",
                           "顶底点百份比循环", "底点百份比循环",   "顶点百份比循环",  "底螺旋周期循环",
                           "顶螺旋周期循环",   "底江恩阻力网循环", "顶江恩阻力网循环"};
    // Tooltips equal the data keys except on buttons 5 and 6, whose tooltips use different wording
    // from their keys.
    QStringList tips = keys;
    tips[4] = QStringLiteral("高低点百份比循环");
    tips[5] = QStringLiteral("低点百份比循环");
    const QList<QAction*> actions = w.Toolbar1->actions();
    ASSERT_EQ(actions.size(), 11);
    w.show();
    w.Command1_Click();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // Starts at -1 so the first button only needs a y of 0 or more; each later button must start
    // below the bottom of the one before it.
    int previousBottom = -1;
    for (int i = 0; i < 11; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(actions[i]->data().toString(), keys[i]);
        EXPECT_EQ(actions[i]->toolTip(), tips[i]);
        EXPECT_FALSE(actions[i]->icon().isNull());
        // Every button shows in the panel, top to bottom, none in an overflow menu.
        QWidget* b = w.Toolbar1->widgetForAction(actions[i]);
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->isVisible());
        EXPECT_GT(b->y(), previousBottom);
        // The bottom edge must also fall inside Picture3's height, so the eleven buttons fit in
        // the panel beside the chart.
        EXPECT_LE(b->geometry().bottom(), w.Picture3->height() - 1);
        previousBottom = b->geometry().bottom();
    }
}

TEST_F(CycleToolbarTest, APressGivesThePricePaneTheFocus) {
    frmDrawPic w(shared, nullptr, &model);
    w.show();
    w.activateWindow();
    // Focus changes only count once the window is active. Focus is then moved to Text1 first, so
    // the assertion after the press shows the press itself moved it to pPic1.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.Command1_Click();
    w.Text1->setFocus();
    ASSERT_FALSE(w.pPic1->hasFocus());
    button(w, QStringLiteral("底通道循环"))->trigger();
    EXPECT_TRUE(w.pPic1->hasFocus());
}

TEST_F(CycleToolbarTest, EveryRedrawRestartsTheFanButNotTheCycles) {
    frmDrawPic w(shared, nullptr, &model);
    w.show();
    button(w, QStringLiteral("底循环"))->trigger();
    // The first press of the low cycle reads 0, the state of its first look.
    EXPECT_EQ(w.state().LowFanState, 0);
    w.commands().KeyBoardDown(KeyLeft);
    button(w, QStringLiteral("底循环"))->trigger();
    // The KeyLeft scroll redraws the chart between the two presses, so the second press reads 0
    // again; the press after it, with no redraw between, reads 2.
    EXPECT_EQ(w.state().LowFanState, 0) << "the scroll's redraw restarts the cycle: the first look again";
    button(w, QStringLiteral("底循环"))->trigger();
    EXPECT_EQ(w.state().LowFanState, 2);

    // The percentage cycle has a state of its own. Pressing it sets PctCycState to 2 and leaves
    // LowFanState at the 2 the low cycle reached.
    button(w, QStringLiteral("顶底点百份比循环"))->trigger();
    EXPECT_EQ(w.state().PctCycState, 2);
    EXPECT_EQ(w.state().LowFanState, 2);
    w.resize(640, 400);
    button(w, QStringLiteral("顶底点百份比循环"))->trigger();
    EXPECT_EQ(w.state().PctCycState, 3) << "a resize between presses does not restart the cycle";
}

// The toolbar draws through the drawing tools without storing.
TEST_F(CycleToolbarTest, NoPressStoresADrawing) {
    frmDrawPic w(shared, nullptr, &model);
    w.show();
    // Nine rounds over all eleven buttons make 99 presses. Afterwards DrawCount must still be 1
    // and every slot from 1 to DrawListSize must hold DrawKind 0.
    for (int round = 0; round < 9; ++round)
        for (QAction* a : w.Toolbar1->actions())
            a->trigger();
    EXPECT_EQ(w.state().DrawList.DrawCount, 1);
    for (int slot = 1; slot <= DrawListSize; ++slot)
        EXPECT_EQ(w.state().DrawList.at(slot).DrawKind, 0);
}

TEST_F(CycleToolbarTest, TheLowFanOnTheWindow) {
    frmDrawPic w(shared, nullptr, &model);
    w.show();
    w.Command1_Click();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // The plain pane is grabbed only after the window is exposed, so the comparisons below are
    // between real paintings.
    const QImage plain = w.pPic1->grab().toImage();
    button(w, QStringLiteral("底循环"))->trigger();
    const QImage fan = w.pPic1->grab().toImage();
    EXPECT_NE(plain, fan);
    // The screenshot is written only when QUILLON_SCREENSHOTS names a folder; the test's result
    // does not depend on it.
    if (const QString out = qEnvironmentVariable("QUILLON_SCREENSHOTS"); !out.isEmpty())
        w.grab().save(out + QStringLiteral("/cycle_toolbar_low_fan.png"));
    // Two more presses give the second and third looks, and the third must equal the plain grab
    // pixel for pixel.
    button(w, QStringLiteral("底循环"))->trigger();
    button(w, QStringLiteral("底循环"))->trigger();
    EXPECT_EQ(w.pPic1->grab().toImage(), plain) << "the third look is the plain chart";
}

} // namespace
