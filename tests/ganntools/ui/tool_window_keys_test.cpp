// The tool windows with the keyboard alone: Enter on a focused button, the ratio calculator's typed keys,
// the time calculator's Tab order, and the Gann chart panned with the keys. The keys go to whatever has the
// focus, as a user's do.
#include "common/ui/inked_pixels.h"
#include "ganntools/ui/calculator.h"
#include "ganntools/ui/circle_window.h"
#include "ganntools/ui/day2day.h"
#include "ganntools/ui/frm_helix.h"
#include "ganntools/ui/ganpic.h"
#include "ganntools/ui/tool_window_fixture.h"
#include "platform/ui/picture_box.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

using namespace ganntools;
using test_fakes::inkedPixels;

namespace {

class ToolWindowKeys : public ToolWindowFixture {
protected:
    // Shown and active, as the user finds it.
    template <class W> W* open(W* w) {
        keep(w)->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        return w;
    }
};

QWidget* focus() {
    return QApplication::focusWidget();
}

void type(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    ASSERT_NE(focus(), nullptr);
    QTest::keyClick(focus(), Qt::Key(key), modifiers);
}

void typeText(const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    ASSERT_NE(focus(), nullptr);
    QTest::keyClicks(focus(), text, modifiers);
}

// Tabs until `target` has the focus, at most `most` times; the number of Tabs it took.
int tabTo(QWidget* target, int most = 40) {
    int tabs = 0;
    while (!target->hasFocus() && tabs < most) {
        type(Qt::Key_Tab);
        ++tabs;
    }
    EXPECT_TRUE(target->hasFocus()) << target->objectName().toStdString();
    return tabs;
}

// The title of the modal dialog that `act` opens, which is then cancelled; `window` is active again.
QString modalTitleOf(QWidget* window, const std::function<void()>& act) {
    QString title;
    QTimer::singleShot(0, [&title] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            title = modal->windowTitle();
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
        }
    });
    act();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    return title;
}

class FakeMode : public CycleMode {
public:
    qint16 CycleCalcKind() const override { return 1; }
    void setCycleCalcKind(qint16) override {}
};

} // namespace

// Typed keys act as the calculator's keys; Enter is "=" while the focus is where the window put it.
TEST_F(ToolWindowKeys, TheCalculatorTakesTypedKeys) {
    struct Case {
        const char* typed;
        Qt::KeyboardModifiers modifiers;
        int then; // a key after the text, 0 for none
        const char* shown;
    };
    const Case cases[]{
        {"12+3", Qt::NoModifier, Qt::Key_Return, "15"},
        {"12+3", Qt::KeypadModifier, Qt::Key_Enter, "15"},
        {"12+3=", Qt::NoModifier, 0, "15"},
        {"2+3==", Qt::NoModifier, 0, "10"},
        {"7/0", Qt::NoModifier, Qt::Key_Return, "0"},
        {"6*7", Qt::KeypadModifier, Qt::Key_Return, "42"},
        {"10-2.5", Qt::NoModifier, Qt::Key_Return, "7.5"},
        {"1.5.2", Qt::NoModifier, 0, "1.52"},
        {"12+3", Qt::NoModifier, Qt::Key_Escape, ""},    // Escape is "CA"
        {"12", Qt::NoModifier, Qt::Key_Backspace, "12"}, // no key removes a digit
        {"12abc", Qt::NoModifier, 0, "12"},              // letters are no keys
        {"12+3 ", Qt::NoModifier, 0, "15"},              // Space presses the focused key, "="
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        auto* w = open(new Calculator);
        EXPECT_EQ(focus(), w->key(QStringLiteral("=")));
        typeText(QString::fromLatin1(c.typed), c.modifiers);
        if (c.then)
            type(c.then, c.then == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_EQ(w->lblDisplay->text(), QString::fromLatin1(c.shown));
        w->close();
    }
    // The keypad's decimal key where the layout writes a comma.
    auto* w = open(new Calculator);
    typeText(QStringLiteral("1"));
    type(Qt::Key_Comma, Qt::KeypadModifier);
    typeText(QStringLiteral("5"));
    EXPECT_EQ(w->lblDisplay->text(), QStringLiteral("1.5"));
}

// Enter presses the key Tab moved the focus to; a click leaves the focus where it was, so that a mouse user's
// Enter stays "=".
TEST_F(ToolWindowKeys, EnterPressesTheCalculatorsFocusedKey) {
    auto* w = open(new Calculator);
    typeText(QStringLiteral("100"));
    tabTo(w->key(QStringLiteral("x0.618")));
    type(Qt::Key_Return);
    EXPECT_EQ(w->lblDisplay->text(), QStringLiteral("61.8"));
    type(Qt::Key_Space); // Space as before
    EXPECT_EQ(w->lblDisplay->text(), QStringLiteral("38.1924"));
    tabTo(w->key(QStringLiteral("=")));
    QTest::mouseClick(w->key(QStringLiteral("CA")), Qt::LeftButton);
    for (const char* k : {"2", "+", "3"})
        QTest::mouseClick(w->key(QString::fromLatin1(k)), Qt::LeftButton);
    EXPECT_EQ(focus(), w->key(QStringLiteral("=")));
    type(Qt::Key_Return);
    EXPECT_EQ(w->lblDisplay->text(), QStringLiteral("5"));
}

// Escape is the calculator's "CA" even where the program gives Escape to something else.
TEST_F(ToolWindowKeys, TheCalculatorsKeysComeBeforeShortcuts) {
    QWidget other;
    QAction elsewhere(&other);
    elsewhere.setShortcut(Qt::Key_Escape);
    elsewhere.setShortcutContext(Qt::ApplicationShortcut);
    other.addAction(&elsewhere);
    other.show();
    QSignalSpy triggered(&elsewhere, &QAction::triggered);
    auto* w = open(new Calculator);
    typeText(QStringLiteral("12"));
    type(Qt::Key_Escape);
    EXPECT_EQ(w->lblDisplay->text(), QString());
    EXPECT_EQ(triggered.count(), 0);
    EXPECT_TRUE(w->isVisible());
}

// The time calculator opens in the first date box and Tabs in reading order.
TEST_F(ToolWindowKeys, TheTimeCalculatorTabsInReadingOrder) {
    auto* w = open(new Day2Day(dir.path()));
    EXPECT_EQ(focus(), w->dayText[1]);
    const QList<QWidget*> order{w->dayText[1], w->text(2),  w->text(3),    w->dayText[2], w->text(5),
                                w->text(6),    w->Command1, w->dayText[0], w->text(4),    w->text(1),
                                w->text(7),    w->text(8),  w->text(9),    w->Command2,   w->text(10),
                                w->Command3,   w->Command4};
    for (qsizetype i = 1; i < order.size(); ++i) {
        type(Qt::Key_Tab);
        EXPECT_EQ(focus(), order[i]) << "Tab " << i << ": " << focus()->objectName().toStdString();
    }
    for (qsizetype i = order.size() - 2; i >= 0; --i) {
        type(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(focus(), order[i]) << "Shift+Tab to " << i;
    }
}

// Enter on each window's focused button presses it, as Space does.
TEST_F(ToolWindowKeys, EnterPressesTheFocusedButtonOfEachToolWindow) {
    {
        auto* w = open(new Day2Day(dir.path()));
        tabTo(w->dayText[2]); // Tab selects the box's text
        typeText(QStringLiteral("1/8/2002"));
        tabTo(w->Command1);
        type(Qt::Key_Return);
        EXPECT_GT(inkedPixels(w->Picture1), 50) << "the difference printed";
        tabTo(w->text(8));
        typeText(QStringLiteral("2"));
        tabTo(w->Command2);
        type(Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(w->text(10)->text(), QStringLiteral("2002-1-1 2:00"));
        tabTo(w->Command3);
        EXPECT_EQ(modalTitleOf(w, [] { type(Qt::Key_Return); }), QStringLiteral("打开"));
        tabTo(w->Command4);
        EXPECT_EQ(modalTitleOf(w, [] { type(Qt::Key_Return); }), QStringLiteral("另存为"));
        w->close();
    }
    for (CircleKind kind : {CircleKind::Time, CircleKind::Price}) {
        auto* w = open(new CircleWindow(kind, dir.path()));
        tabTo(w->Command1);
        EXPECT_EQ(modalTitleOf(w, [] { type(Qt::Key_Return); }), QStringLiteral("打开"));
        tabTo(w->Command2);
        EXPECT_EQ(modalTitleOf(w, [] { type(Qt::Key_Return); }), QStringLiteral("另存为"));
        w->close();
    }
    {
        FakeMode mode;
        auto* w = open(new FrmHelix(mode, dir.path()));
        tabTo(w->Text1[0]);
        typeText(QStringLiteral("20030101"));
        tabTo(w->Command1);
        type(Qt::Key_Return);
        EXPECT_EQ(w->List1->count(), 6);
        tabTo(w->Command2);
        type(Qt::Key_Return);
        EXPECT_EQ(w->Text1[0]->text(), QString());
        w->close();
    }
    {
        auto* w = open(new ganpic(dir.path()));
        w->stx[1]->trigger();
        tabTo(w->Command1);
        type(Qt::Key_Return);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("四方图"));
        EXPECT_GT(w->Picture1->width(), w->Frame1->width()) << "the square of 13 rounds drawn";
        w->close();
    }
}

// A time chart larger than the viewport: the viewport is a Tab stop where the arrows and Page keys pan the
// chart by the scroll bars' steps, and stop at their ends.
TEST_F(ToolWindowKeys, TheKeysPanTheGannChart) {
    auto* w = open(new ganpic(dir.path()));
    EXPECT_EQ(focus(), w->Text1) << "it still opens in its first box";
    w->stx[1]->trigger();
    QTest::mouseClick(w->Option2, Qt::LeftButton);
    tabTo(w->Text5);
    typeText(QStringLiteral("20030621"));
    tabTo(w->Command1);
    type(Qt::Key_Return);
    ASSERT_TRUE(messages.texts.isEmpty()) << messages.texts.join(' ').toStdString();
    const QSize chart = w->Picture1->size();
    ASSERT_GT(chart.width(), w->Frame1->width());
    ASSERT_GT(chart.height(), w->Frame1->height());

    // Shift+Tab from the first box reaches the viewport.
    tabTo(w->Text1);
    type(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(focus(), w->Frame1);
    const int small = w->VScroll1->singleStep(), page = w->VScroll1->pageStep();
    ASSERT_GT(small, 0);
    type(Qt::Key_Down);
    EXPECT_EQ(w->VScroll1->value(), small);
    type(Qt::Key_PageDown);
    EXPECT_EQ(w->VScroll1->value(), small + page);
    type(Qt::Key_Up);
    EXPECT_EQ(w->VScroll1->value(), page);
    const int across = w->HScroll1->singleStep(), widest = w->HScroll1->maximum();
    type(Qt::Key_Right);
    EXPECT_EQ(w->HScroll1->value(), std::min(across, widest));
    type(Qt::Key_Right);
    EXPECT_EQ(w->HScroll1->value(), std::min(2 * across, widest)) << "the bar's end holds";
    type(Qt::Key_Left);
    EXPECT_EQ(w->HScroll1->value(), std::min(2 * across, widest) - across);
    // The picture moved with the bars, as a drag or the bars move it.
    EXPECT_LT(w->Picture1->x(), 0);
    EXPECT_LT(w->Picture1->y(), 0);
    const QPoint moved = w->Picture1->pos();
    for (int i = 0; i < 100; ++i)
        type(Qt::Key_PageDown, Qt::KeypadModifier);
    EXPECT_EQ(w->VScroll1->value(), w->VScroll1->maximum());
    EXPECT_EQ(w->Picture1->y() + w->Picture1->height(), w->Frame1->height())
        << "the chart's foot shown at the foot of the viewport";
    for (int i = 0; i < 100; ++i)
        type(Qt::Key_PageUp);
    EXPECT_EQ(w->VScroll1->value(), 0);
    EXPECT_EQ(w->Picture1->x(), moved.x());
    // Other keys are not the viewport's; Tab leaves it.
    type(Qt::Key_Tab);
    EXPECT_NE(focus(), w->Frame1);
}

// Each of the six keys on the viewport moves its own scroll bar by its own step, from the middle of both
// bars, and the other bar not at all.
TEST_F(ToolWindowKeys, EachKeyOnTheGannChartMovesItsBarByItsStep) {
    auto* w = open(new ganpic(dir.path()));
    w->stx[1]->trigger();
    QTest::mouseClick(w->Option2, Qt::LeftButton);
    w->Text1->setText(QStringLiteral("25"));
    tabTo(w->Text5);
    typeText(QStringLiteral("20030621"));
    tabTo(w->Command1);
    type(Qt::Key_Return);
    ASSERT_TRUE(messages.texts.isEmpty()) << messages.texts.join(' ').toStdString();
    tabTo(w->Text1);
    type(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(focus(), w->Frame1);

    enum Step { Small, Page };
    const struct {
        Qt::Key key;
        QScrollBar* bar;
        Step step;
        int sign;
    } keys[] = {
        {Qt::Key_Left, w->HScroll1, Small, -1},  {Qt::Key_Right, w->HScroll1, Small, +1},
        {Qt::Key_Up, w->VScroll1, Small, -1},    {Qt::Key_Down, w->VScroll1, Small, +1},
        {Qt::Key_PageUp, w->VScroll1, Page, -1}, {Qt::Key_PageDown, w->VScroll1, Page, +1},
    };
    for (QScrollBar* bar : {w->HScroll1, w->VScroll1}) {
        ASSERT_GT(bar->singleStep(), 0);
        ASSERT_GT(bar->pageStep(), bar->singleStep()) << "steps that differ";
    }
    for (const auto& k : keys) {
        for (QScrollBar* bar : {w->HScroll1, w->VScroll1})
            bar->setValue((bar->minimum() + bar->maximum()) / 2);
        QScrollBar* other = k.bar == w->HScroll1 ? w->VScroll1 : w->HScroll1;
        const int before = k.bar->value(), otherBefore = other->value();
        const QPoint picture = w->Picture1->pos();
        const int step = k.step == Page ? k.bar->pageStep() : k.bar->singleStep();
        const std::string name = QKeySequence(k.key).toString().toStdString();
        ASSERT_GT(k.bar->maximum() - k.bar->minimum(), 2 * step)
            << name << ": room either way from the middle";
        type(k.key);
        EXPECT_EQ(k.bar->value(), before + k.sign * step) << name;
        EXPECT_EQ(other->value(), otherBefore) << name;
        EXPECT_NE(w->Picture1->pos(), picture) << "the chart moves with its bar";
        EXPECT_EQ(focus(), w->Frame1);
    }
}
