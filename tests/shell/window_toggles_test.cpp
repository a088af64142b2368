// Menu item, toolbar button and tool window kept in step, against test doubles of the window.
#include "shell/window_toggles.h"

#include <gtest/gtest.h>

namespace {

struct FakeSwitch : shell::Switch {
    bool on = false;
    bool isOn() const override { return on; }
    void setOn(bool v) override { on = v; }
    // What the menu or the toolbar does on a user's click before the command runs.
    bool flip() { return on = !on; }
};

struct FakeWindow : shell::ToolWindow {
    bool shown = false;
    bool refuse = false; // a window that fails to come up
    int opens = 0, closes = 0;
    void open() override {
        ++opens;
        shown = !refuse;
    }
    void close() override {
        ++closes;
        if (shown) {
            shown = false;
            notifyClosed();
        }
    }
    bool isOpen() const override { return shown; }
    void closeBox() { // the user closes the window itself
        shown = false;
        notifyClosed();
    }
};

struct Pair : ::testing::Test {
    FakeSwitch item, button;
    FakeWindow window;
    shell::WindowToggle toggle{item, &button};
    void SetUp() override { toggle.setWindow(&window); }
    void clickMenu() { toggle.switched(item.flip()); }
    void clickButton() { toggle.switched(button.flip()); }
    void expectInStep(bool open) {
        EXPECT_EQ(item.on, open);
        EXPECT_EQ(button.on, open);
        EXPECT_EQ(window.shown, open);
    }
};

TEST_F(Pair, MenuClickOpensAndCloses) {
    clickMenu();
    expectInStep(true);
    clickMenu();
    expectInStep(false);
    EXPECT_EQ(window.opens, 1);
    EXPECT_EQ(window.closes, 1);
}

TEST_F(Pair, ButtonClickOpensAndCloses) {
    clickButton();
    expectInStep(true);
    clickButton();
    expectInStep(false);
}

TEST_F(Pair, MenuWhileOpenFromButtonCloses) {
    clickButton();
    clickMenu(); // the item was checked, so this clears it
    expectInStep(false);
}

TEST_F(Pair, WindowClosingItselfPutsButtonUpAndClearsItem) {
    clickButton();
    window.closeBox();
    expectInStep(false);
    // The next click on either opens it again.
    clickMenu();
    expectInStep(true);
    window.closeBox();
    clickButton();
    expectInStep(true);
}

TEST_F(Pair, WindowThatDoesNotComeUpLeavesNoMark) {
    window.refuse = true;
    clickMenu();
    expectInStep(false);
}

TEST(WindowToggle, WithoutWindowNothingStaysOn) {
    FakeSwitch item, button;
    shell::WindowToggle toggle(item, &button);
    toggle.switched(item.flip());
    EXPECT_FALSE(item.on);
    EXPECT_FALSE(button.on);
}

TEST(WindowToggle, ItemWithoutButton) {
    FakeSwitch item;
    FakeWindow window;
    shell::WindowToggle toggle(item);
    toggle.setWindow(&window);
    toggle.switched(item.flip());
    EXPECT_TRUE(item.on);
    EXPECT_TRUE(window.shown);
    window.closeBox();
    EXPECT_FALSE(item.on);
}

TEST(WindowToggle, PluggingInAnOpenWindowSetsTheMarks) {
    FakeSwitch item, button;
    FakeWindow window;
    window.shown = true;
    shell::WindowToggle toggle(item, &button);
    toggle.setWindow(&window);
    EXPECT_TRUE(item.on);
    EXPECT_TRUE(button.on);
}

TEST(WindowToggle, UnpluggedWindowNoLongerReachesTheToggle) {
    FakeSwitch item, button;
    FakeWindow window;
    {
        shell::WindowToggle toggle(item, &button);
        toggle.setWindow(&window);
        toggle.switched(item.flip());
    }
    window.closeBox(); // the toggle is gone; the notice must not reach it
    EXPECT_FALSE(window.shown);
}

} // namespace

namespace {

TEST(WindowToggle, DeletedWindowUnplugsItself) {
    FakeSwitch item, button;
    shell::WindowToggle toggle(item, &button);
    {
        FakeWindow window;
        toggle.setWindow(&window);
        toggle.switched(item.flip());
        EXPECT_TRUE(item.on);
    }
    EXPECT_EQ(toggle.window(), nullptr);
    EXPECT_FALSE(item.on);
    EXPECT_FALSE(button.on);
    toggle.switched(item.flip()); // nothing left to open
    EXPECT_FALSE(item.on);
}

} // namespace
