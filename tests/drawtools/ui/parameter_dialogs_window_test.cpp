// The parameter dialogs offscreen: what each sends, when it closes, and what keeps it open.
#include "chart/chart_state.h"
#include "drawtools/ui/gann_set_dialog.h"
#include "drawtools/ui/input_dialogs.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

namespace {

using drawtools::BoDongLv;
using drawtools::GannSet;
using drawtools::Inputcyc;
using drawtools::InputStr;

// Selects the whole text first so the keys replace it. An empty text types nothing and leaves the
// old text in place: an empty rate keeps the box's opening "0".
void typeInto(QLineEdit* box, const QString& text) {
    box->selectAll();
    QTest::keyClicks(box, text);
}

TEST(GannSetDialog, OpensWithFiftyTwoAndRateZeroEveryTime) {
    QWidget main;
    main.resize(700, 500);
    main.show();
    GannSet dialog(&main);
    // Two openings, so the second shows that the first one's choice of option 4 and rate 0.25 does
    // not carry over.
    for (int opening = 0; opening < 2; ++opening) {
        dialog.show();
        EXPECT_TRUE(dialog.Option1[0]->isChecked());
        EXPECT_EQ(dialog.Text2->text(), QStringLiteral("0"));
        EXPECT_EQ(dialog.Text1->text(), QStringLiteral("52"));
        EXPECT_FALSE(dialog.Text1->isEnabled());
        EXPECT_FALSE(dialog.Label1->isEnabled());
        EXPECT_EQ(dialog.values().CycleBars, 52);
        // Whatever was chosen and sent before.
        QTest::mouseClick(dialog.Option1[4], Qt::LeftButton);
        typeInto(dialog.Text2, QStringLiteral("0.25"));
        QTest::mouseClick(dialog.Command1, Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
    }
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("选择周期"));
    // Equal minimum and maximum sizes mean the dialog cannot be resized.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
}

TEST(GannSetDialog, SendsRateAndCycle) {
    struct Case {
        int option;
        const char* cycle; // typed into the custom box
        const char* rate;
        bool sent;
        float sentRate;
        qint16 sentCycle;
    };
    // Presets 0 to 4 send 52, 144, 90, 180 and 360. A rate is read from its leading number
    // ("12.5abc" gives 12.5, "abc" gives 0), and "1e39" overflows a float to infinity. A typed
    // cycle is rounded with halves to even (100.5 gives 100, 101.5 gives 102). A cycle past the
    // qint16 range (±40000) sends nothing.
    const Case cases[]{
        {4, "", "0.25", true, 0.25f, 360},
        {0, "", "", true, 0, 52},
        {1, "", "abc", true, 0, 144},
        {2, "", "12.5abc", true, 12.5f, 90},
        {3, "", "-.05", true, -0.05f, 180},
        {5, "100.5", "1", true, 1, 100},
        {5, "101.5", "1", true, 1, 102},
        {5, "40000", "1", false, 0, 0},
        {5, "-40000", "1", false, 0, 0},
        {5, "abc", "1", true, 1, 0},
        {4, "40000", "1e39", true, INFINITY, 360}, // the box counts only for the custom cycle
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.option << " " << c.cycle << " " << c.rate);
        GannSet dialog;
        QSignalSpy sent(&dialog, &GannSet::confirmed);
        dialog.show();
        QTest::mouseClick(dialog.Option1[size_t(c.option)], Qt::LeftButton);
        // Only the custom choice, option 5, enables the cycle box.
        EXPECT_EQ(dialog.Text1->isEnabled(), c.option == 5);
        // The box is typed into only when it is enabled; for the presets its text is set directly,
        // since it is disabled then.
        if (c.option == 5)
            typeInto(dialog.Text1, QString::fromLatin1(c.cycle));
        else
            dialog.Text1->setText(QString::fromLatin1(c.cycle));
        typeInto(dialog.Text2, QString::fromLatin1(c.rate));
        QTest::mouseClick(dialog.Command1, Qt::LeftButton);
        // ASSERT stops the case before sent[0] is read when nothing was sent.
        ASSERT_EQ(sent.count(), c.sent ? 1 : 0);
        EXPECT_EQ(dialog.isVisible(), !c.sent) << "a cycle beyond 16 bits keeps the dialog open";
        if (c.sent) {
            EXPECT_EQ(sent[0][0].toFloat(), c.sentRate);
            EXPECT_EQ(sent[0][1].value<qint16>(), c.sentCycle);
        }
    }
}

// The cycle toolbar's net buttons step through the cycles of the net dialog's own presets, in the dialog's
// order.
TEST(GannSetDialog, ItsPresetsAreTheCyclesOfTheNetButtons) {
    // A fresh ChartState supplies NetCycles: options 0 to 4 must send its entries 1 to 5 in turn.
    const chart::ChartState fresh;
    for (int option = 0; option < 5; ++option) {
        GannSet dialog;
        QSignalSpy sent(&dialog, &GannSet::confirmed);
        dialog.show();
        QTest::mouseClick(dialog.Option1[size_t(option)], Qt::LeftButton);
        QTest::mouseClick(dialog.Command1, Qt::LeftButton);
        ASSERT_EQ(sent.count(), 1);
        EXPECT_EQ(sent[0][1].value<qint16>(), fresh.NetCycles[size_t(option + 1)])
            << dialog.Option1[size_t(option)]->text().toStdString();
    }
}

// The keys go to whatever has the focus, as a user's keys do.
void type(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // An ASSERT in a void helper returns only from the helper, so the calling test goes on after a
    // failure here.
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, Qt::Key(key), modifiers);
}

void typeText(const QString& text) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClicks(focus, text);
}

// Tabs until `target` has the focus (at most twice round the dialog).
void tabTo(QWidget* target) {
    // At most 20 Tabs. If the target never takes the focus, the assertion reports it by its object
    // name.
    for (int i = 0; i < 20 && !target->hasFocus(); ++i)
        type(Qt::Key_Tab);
    ASSERT_TRUE(target->hasFocus()) << target->objectName().toStdString();
}

TEST(GannSetDialog, EscapeAndTheCloseBoxSendNothing) {
    GannSet dialog;
    QSignalSpy sent(&dialog, &GannSet::confirmed);
    // The unary plus turns each captureless lambda into a plain function pointer, so the three
    // share one element type.
    for (QWidget* (*focused)(GannSet&) : {+[](GannSet& d) -> QWidget* { return d.Text2; },
                                          +[](GannSet& d) -> QWidget* { return d.Option1[0]; },
                                          +[](GannSet& d) -> QWidget* { return d.Command1; }}) {
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        tabTo(focused(dialog));
        // Text is typed only in the rate box, so Escape is also checked to drop a typed value.
        if (dialog.Text2->hasFocus())
            typeText(QStringLiteral("9"));
        type(Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
    }
    // close() stands for the close box and must send nothing either.
    dialog.show();
    dialog.close();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(sent.count(), 0);
}

// Enter in a box or on a choice presses OK, as it does on OK itself; the arrows move the choice.
TEST(GannSetDialog, EnterAnywherePressesOk) {
    GannSet dialog;
    QSignalSpy sent(&dialog, &GannSet::confirmed);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // Return in the rate box sends the typed 0.25 with the opening cycle of 52.
    tabTo(dialog.Text2);
    typeText(QStringLiteral("0.25"));
    type(Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_EQ(sent.count(), 1);
    EXPECT_EQ(sent[0][0].toFloat(), 0.25f);
    EXPECT_EQ(sent[0][1].value<qint16>(), 52);

    // The typed cycle: the custom choice reached with the arrows, its box with Tab.
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    tabTo(dialog.Option1[0]);
    // Down the left column to 360, then right to the typed cycle.
    for (int key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right})
        type(key);
    ASSERT_TRUE(dialog.Option1[5]->isChecked());
    EXPECT_TRUE(dialog.Text1->isEnabled());
    tabTo(dialog.Text1);
    typeText(QStringLiteral("100.5"));
    type(Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_EQ(sent.count(), 2);
    // 100.5 is sent as 100, halves going to the even integer.
    EXPECT_EQ(sent[1][1].value<qint16>(), 100);

    // On a choice; and on OK itself.
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    tabTo(dialog.Option1[0]);
    // Each opening resets the choice to 52, so Return on the first option sends 52.
    type(Qt::Key_Return);
    ASSERT_EQ(sent.count(), 3);
    EXPECT_EQ(sent[2][1].value<qint16>(), 52);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    tabTo(dialog.Command1);
    type(Qt::Key_Return);
    EXPECT_EQ(sent.count(), 4);
    EXPECT_FALSE(dialog.isVisible());
}

// Every opening puts the keyboard on the option that is on: 180 chosen with the arrows, Escape, opened
// again (on 52): Down chooses 90, the option under 52, and Enter sends it.
TEST(GannSetDialog, EveryOpeningFocusesTheCheckedOption) {
    QWidget main;
    main.resize(700, 500);
    main.show();
    GannSet dialog(&main);
    QSignalSpy sent(&dialog, &GannSet::confirmed);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // The first option has the focus as soon as the dialog is active, before any Tab; the tabTo
    // that follows returns at once.
    EXPECT_EQ(QApplication::focusWidget(), dialog.Option1[0]);
    tabTo(dialog.Option1[0]);
    // From 52, Right then Down reaches 180 (option 3); Escape must not keep that choice.
    for (int key : {Qt::Key_Right, Qt::Key_Down})
        type(key);
    ASSERT_TRUE(dialog.Option1[3]->isChecked()) << "180";
    type(Qt::Key_Escape);
    ASSERT_FALSE(dialog.isVisible());

    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    ASSERT_TRUE(dialog.Option1[0]->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), dialog.Option1[0]);
    type(Qt::Key_Down);
    // Down from the reset choice of 52 reaches option 2, which sends 90.
    EXPECT_TRUE(dialog.Option1[2]->isChecked()) << "90";
    type(Qt::Key_Return);
    ASSERT_EQ(sent.count(), 1);
    EXPECT_EQ(sent[0][1].value<qint16>(), 90);
}

// A cycle beyond 16 bits typed and Enter: nothing is sent, the box keeps the focus for a correction.
TEST(GannSetDialog, EnterOnACycleItCannotSendKeepsItOpen) {
    GannSet dialog;
    QSignalSpy sent(&dialog, &GannSet::confirmed);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QTest::mouseClick(dialog.Option1[5], Qt::LeftButton);
    tabTo(dialog.Text1);
    // selectAll makes the typed 40000 replace the box's 52. 40000 is past qint16's 32767.
    dialog.Text1->selectAll();
    typeText(QStringLiteral("40000"));
    type(Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.Text1->hasFocus());
    EXPECT_EQ(sent.count(), 0);
}

TEST(GannSetDialog, RateFollowsItsBox) {
    GannSet dialog;
    dialog.show();
    typeInto(dialog.Text2, QStringLiteral("0.75"));
    // values() reads the boxes as they stand, without OK being pressed.
    EXPECT_EQ(dialog.values().CycleRate, 0.75f);
    QTest::mouseClick(dialog.Option1[5], Qt::LeftButton);
    EXPECT_EQ(dialog.values().CycleChoice, 5);
    QTest::mouseClick(dialog.Option1[1], Qt::LeftButton);
    // Choosing a preset after the custom choice disables the cycle box again.
    EXPECT_FALSE(dialog.Text1->isEnabled());
}

// Enter (and keypad Enter) in the box sends and closes; no other key does.
TEST(InputDialogs, EnterSendsWhatWasTyped) {
    {
        BoDongLv dialog;
        QSignalSpy sent(&dialog, &BoDongLv::confirmed);
        // Each typing is confirmed in its own opening; Return closes the dialog every time,
        // including for a value that reads as 0 or infinity.
        for (const char* typed : {"12.5abc", "abc", "1e39"}) {
            dialog.show();
            typeInto(dialog.Text1, QString::fromLatin1(typed));
            QTest::keyClick(dialog.Text1, Qt::Key_Return);
            EXPECT_FALSE(dialog.isVisible());
        }
        ASSERT_EQ(sent.count(), 3);
        EXPECT_EQ(sent[0][0].toFloat(), 12.5f);
        EXPECT_EQ(sent[1][0].toFloat(), 0.f);
        EXPECT_EQ(sent[2][0].toFloat(), INFINITY);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("输入波动率"));
        EXPECT_EQ(dialog.Label1->text(), QStringLiteral("波动率"));
    }
    {
        Inputcyc dialog;
        QSignalSpy sent(&dialog, &Inputcyc::confirmed);
        dialog.show();
        typeInto(dialog.Text1, QStringLiteral("7"));
        // Keypad Enter confirms just as Return does.
        QTest::keyClick(dialog.Text1, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_FALSE(dialog.isVisible());
        dialog.show();
        typeInto(dialog.Text1, QStringLiteral("40000"));
        QTest::keyClick(dialog.Text1, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible()) << "an interval beyond 16 bits is refused";
        // After the refusal, the box is retyped in the same opening; 0 is accepted and sent.
        typeInto(dialog.Text1, QStringLiteral("0"));
        QTest::keyClick(dialog.Text1, Qt::Key_Return);
        ASSERT_EQ(sent.count(), 2);
        EXPECT_EQ(sent[0][0].value<qint16>(), 7);
        EXPECT_EQ(sent[1][0].value<qint16>(), 0);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("输入时间间隔"));
    }
    {
        InputStr dialog;
        QSignalSpy sent(&dialog, &InputStr::confirmed);
        dialog.show();
        // The blanks around the word are trimmed before it is sent.
        typeInto(dialog.Text1, QStringLiteral("  word  "));
        QTest::keyClick(dialog.Text1, Qt::Key_Return);
        dialog.show();
        const QString longMark(100000, QLatin1Char('m'));
        // setText rather than 100000 key clicks. The mark is sent whole, at full length.
        dialog.Text1->setText(longMark);
        QTest::keyClick(dialog.Text1, Qt::Key_Return);
        ASSERT_EQ(sent.count(), 2);
        EXPECT_EQ(sent[0][0].toString(), QStringLiteral("word"));
        EXPECT_EQ(sent[1][0].toString(), longMark);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("输入字符"));
    }
}

TEST(InputDialogs, OtherKeysLeaveItOpenAndEscapeAndTheCloseBoxSendNothing) {
    BoDongLv dialog;
    QSignalSpy sent(&dialog, &BoDongLv::confirmed);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    typeText(QStringLiteral("0.5"));
    // None of these keys closes the dialog or sends the typed 0.5.
    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Space, Qt::Key_F4, Qt::Key_Backspace}) {
        type(key);
        EXPECT_TRUE(dialog.isVisible()) << key;
    }
    type(Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(sent.count(), 0);
    dialog.show();
    dialog.close();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(sent.count(), 0);
}

// Escape, or Enter with nothing typed (blanks alone are nothing), closes each of the three and sends
// nothing: the tool keeps its value.
TEST(InputDialogs, EscapeAndEnterOnNothingSendNothing) {
    BoDongLv rate;
    Inputcyc interval;
    InputStr mark;
    struct Case {
        drawtools::LineInputDialog* dialog;
        QSignalSpy sent;
    };
    // Each spy is bound to its own dialog's signal; the common LineInputDialog pointer lets one
    // loop drive all three.
    Case cases[]{{&rate, QSignalSpy(&rate, &BoDongLv::confirmed)},
                 {&interval, QSignalSpy(&interval, &Inputcyc::confirmed)},
                 {&mark, QSignalSpy(&mark, &InputStr::confirmed)}};
    for (Case& c : cases) {
        SCOPED_TRACE(c.dialog->windowTitle().toStdString());
        for (const char* typed : {"", "   ", "12"}) {
            for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
                // "12" with Return or Enter would be sent, so with it only Escape is tried.
                if (*typed == '1' && key != Qt::Key_Escape)
                    continue; // sent, as EnterSendsWhatWasTyped shows
                c.dialog->show();
                ASSERT_TRUE(QTest::qWaitForWindowActive(c.dialog));
                ASSERT_TRUE(c.dialog->Text1->hasFocus());
                // Clears the previous opening's text so that only what is typed now counts.
                c.dialog->Text1->clear();
                typeText(QString::fromLatin1(typed));
                // Key_Enter takes the keypad modifier so that it is the keypad's Enter key.
                type(key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
                EXPECT_FALSE(c.dialog->isVisible()) << '"' << typed << "\" " << key;
            }
        }
        EXPECT_EQ(c.sent.count(), 0);
    }
}

// An owner at the screen's edge would put the dialog centred on it past the edge: each of the four opens
// on the screen, as near the centre of its owner as the screen lets it.
TEST(ParameterDialogs, OpenOnTheScreenBesideAnOwnerAtItsEdge) {
    QWidget main;
    main.show();
    const QRect screen = main.screen()->availableGeometry();
    BoDongLv rate(&main);
    Inputcyc interval(&main);
    InputStr mark(&main);
    GannSet net(&main);
    for (QDialog* dialog : std::initializer_list<QDialog*>{&rate, &interval, &mark, &net}) {
        SCOPED_TRACE(dialog->windowTitle().toStdString());
        for (const QPoint corner :
             {screen.bottomRight() - QPoint(60, 40), screen.topLeft() - QPoint(600, 400)}) {
            main.setGeometry(QRect(corner, QSize(300, 200)));
            dialog->show();
            EXPECT_TRUE(screen.contains(dialog->frameGeometry())) << corner.x() << "," << corner.y();
            const QPoint centre = main.frameGeometry().center();
            // Only as far from the owner's centre as the screen's edge makes it.
            const QRect frame = dialog->frameGeometry();
            // The frame is centred on the owner, then clamped into the screen. For example, with a
            // screen 1920 wide from 0 and a frame 300 wide, an owner centre at x 2010 gives 1860,
            // which is clamped to 1620.
            EXPECT_EQ(frame.left(), std::clamp(centre.x() - frame.width() / 2, screen.left(),
                                               screen.left() + screen.width() - frame.width()));
            EXPECT_EQ(frame.top(), std::clamp(centre.y() - frame.height() / 2, screen.top(),
                                              screen.top() + screen.height() - frame.height()));
            dialog->close();
        }
    }
}

TEST(InputDialogs, CentredOnTheirOwner) {
    QWidget main;
    main.setGeometry(100, 80, 700, 500);
    main.show();
    InputStr dialog(&main);
    dialog.show();
    // A Manhattan distance of up to 2 allows for halving odd sizes.
    EXPECT_LE((dialog.frameGeometry().center() - main.frameGeometry().center()).manhattanLength(), 2);
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    // Either the box has the focus, or no widget has it at all, as when the dialog is not made
    // active.
    EXPECT_TRUE(dialog.Text1->hasFocus() || !QApplication::focusWidget());
}

} // namespace
