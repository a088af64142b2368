// The buy, sell, deposit and withdrawal windows offscreen: refusals, the Enter chain, the lookup, what a
// confirmed entry writes and leaves behind.
#include "accounts/ui/fake_main_window.h"
#include "accounts/ui/money_entry_window.h"
#include "accounts/ui/trade_entry_window.h"
#include "common/ui/box_answerer.h"
#include "platform/ui/message_box.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace accounts;
using accounts_test::WindowTest;

namespace {

struct TradeWindowTest : WindowTest {
    RecordSet trades() {
        AccountDb db = folder.open();
        return db.query(StatementId::Trades, {QStringLiteral("WANG")}).value();
    }
    void bought(const QString& code, double shares) {
        AccountDb db = folder.open();
        TradeRec r{QStringLiteral("WANG"),
                   code,
                   QStringLiteral("股票"),
                   QDate(2003, 6, 2),
                   10,
                   shares,
                   0,
                   BuyWord,
                   BuyWord};
        ASSERT_TRUE(db.insertTrade(r));
    }
    std::unique_ptr<TradeEntryWindow> open(TradeSide side) {
        auto w = std::make_unique<TradeEntryWindow>(main, side);
        w->GetMame(QStringLiteral("WANG"), QStringLiteral("System"));
        EXPECT_TRUE(w->Form_Load());
        showActive(*w);
        return w;
    }
};

struct MoneyWindowTest : WindowTest {
    RecordSet funds() {
        AccountDb db = folder.open();
        return db.query(StatementId::Funds, {QStringLiteral("WANG")}).value();
    }
    std::unique_ptr<MoneyEntryWindow> open(MoneySide side) {
        auto w = std::make_unique<MoneyEntryWindow>(main, side);
        w->GetMame(QStringLiteral("WANG"), QStringLiteral("System"));
        EXPECT_TRUE(w->Form_Load());
        showActive(*w);
        return w;
    }
};

// Typed key by key; characters beyond ASCII, which have no key, are inserted as an input method would.
void type(QLineEdit* w, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(w, c.toLatin1());
        else
            w->insert(QString(c));
    }
}

void enter(QWidget* w) {
    QTest::keyClick(w, Qt::Key_Return);
}

// Keys for a date box: ">" is Right, "<" is Left, anything else the character typed.
void typeDate(QWidget* box, const char* keys) {
    for (const char* k = keys; *k; ++k) {
        if (*k == '>')
            QTest::keyClick(box, Qt::Key_Right);
        else if (*k == '<')
            QTest::keyClick(box, Qt::Key_Left);
        else
            QTest::keyClick(box, *k);
    }
}

// Dates typed key by key into the window's own picker as it stands after its load (2002-12-20, focus on
// the year), each into a freshly opened window. The box moves on by itself after four year digits, a month
// of 2 to 12 or a day of 4 to 31; the separator or Right typed then goes from the part typed in, not from
// where the box went, and digits typed after an arrow land in the part it reached.
template <typename Open> void typedDatesAreTheDatesTyped(Open open) {
    const struct {
        const char* keys;
        QDate date;
    } cases[] = {
        {"2003-06-15", QDate(2003, 6, 15)},
        {"2003-6-15", QDate(2003, 6, 15)},
        {"2003-6-5", QDate(2003, 6, 5)},
        {"2003-1-5", QDate(2003, 1, 5)},
        {"2003-01-05", QDate(2003, 1, 5)},
        {"2003-10-1", QDate(2003, 10, 1)},
        {"2003-12-25", QDate(2003, 12, 25)},
        {"1999-9-30", QDate(1999, 9, 30)},
        {"2003/6/15", QDate(2003, 6, 15)},
        {"20030615", QDate(2003, 6, 15)},
        // One Right after each part, whether the box moved on (2003, 06, 6) or not (1, 03).
        {"2003>06>15", QDate(2003, 6, 15)},
        {"2003>6>15", QDate(2003, 6, 15)},
        {"2003>1>5", QDate(2003, 1, 5)},
        {"2003>12>25", QDate(2003, 12, 25)},
        {"2003-06>15", QDate(2003, 6, 15)},
        {">>15<6", QDate(2002, 6, 15)},
        {"2003<1999", QDate(1999, 12, 20)},
        {">6>15<<2003", QDate(2003, 6, 15)},
        {"2003>06<2004", QDate(2004, 6, 20)},
        // A year of two digits, or one, is a full year.
        {"03>6>15", QDate(2003, 6, 15)},
        {"03-06-15", QDate(2003, 6, 15)},
        {"99>9>30", QDate(1999, 9, 30)},
        {"3>1>5", QDate(2003, 1, 5)},
        {"03>2>29", QDate(2003, 2, 28)},
    };
    for (const auto& c : cases) {
        auto w = open();
        ASSERT_EQ(QApplication::focusWidget(), w->DTPicker1);
        typeDate(w->DTPicker1, c.keys);
        EXPECT_EQ(w->DTPicker1->date(), c.date) << c.keys << " became " << w->DTPicker1->text().toStdString();
    }
    // A year typed short and left with Enter or Tab is the full year too.
    for (const Qt::Key leave : {Qt::Key_Return, Qt::Key_Tab}) {
        auto w = open();
        typeDate(w->DTPicker1, "03");
        QTest::keyClick(w->DTPicker1, leave);
        EXPECT_NE(QApplication::focusWidget(), w->DTPicker1);
        EXPECT_EQ(w->DTPicker1->date(), QDate(2003, 12, 20)) << w->DTPicker1->text().toStdString();
    }
    // From another date than the start date (the box moves on after a month of 6 there as well).
    auto w = open();
    w->DTPicker1->setDate(QDate(2005, 7, 4));
    typeDate(w->DTPicker1, "2003>06>15");
    EXPECT_EQ(w->DTPicker1->date(), QDate(2003, 6, 15)) << w->DTPicker1->text().toStdString();

    // The arrow keys alone: up a year, along to the month and down six, along to the day and down five.
    w = open();
    QDateEdit* box = w->DTPicker1;
    QTest::keyClick(box, Qt::Key_Up);
    QTest::keyClick(box, Qt::Key_Right);
    EXPECT_EQ(box->currentSection(), QDateTimeEdit::MonthSection);
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(box, Qt::Key_Down);
    QTest::keyClick(box, Qt::Key_Right);
    EXPECT_EQ(box->currentSection(), QDateTimeEdit::DaySection);
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(box->date(), QDate(2003, 6, 15)) << box->text().toStdString();
}

} // namespace

TEST_F(TradeWindowTest, TypedDatesAreTheDatesTyped) {
    typedDatesAreTheDatesTyped([this] { return open(TradeSide::Buy); });
    typedDatesAreTheDatesTyped([this] { return open(TradeSide::Sell); });
}

TEST_F(MoneyWindowTest, TypedDatesAreTheDatesTyped) {
    typedDatesAreTheDatesTyped([this] { return open(MoneySide::In); });
    // A deposit typed from the date on, as a quick user would, stores the date typed.
    auto w = open(MoneySide::In);
    QTest::keyClicks(w->DTPicker1, QStringLiteral("2003-06-15"));
    enter(w->DTPicker1);
    type(w->Text2, QStringLiteral("1000"));
    enter(w->Text2);
    enter(w->Text3);
    enter(w->Command2);
    const RecordSet set = funds();
    ASSERT_EQ(set.rowCount(), 1);
    EXPECT_EQ(set.text(0, int(FundColumn::Date)), QStringLiteral("2003-06-15"));
}

// The key as the window system delivers it: to the open popup (the calendar) while there is one, else to
// the focus of `window`, which a window system makes active again when a popup closes (offscreen does
// not).
void press(QWidget& window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    if (QWidget* popup = QApplication::activePopupWidget()) {
        QTest::keyClick(popup->windowHandle(), Qt::Key(key), modifiers);
        return;
    }
    if (QApplication::activeWindow() != &window)
        QApplication::setActiveWindow(&window);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
}

// F4 and Alt+Down open the date box's calendar without changing the date, in each entry window; Alt+Up
// changes nothing either. The calendar then takes the keys: Right and Enter take the next day, Escape
// keeps the date.
TEST_F(TradeWindowTest, F4AndAltDownOpenTheCalendarInEachDateBox) {
    std::vector<std::unique_ptr<EntryWindow>> windows;
    windows.push_back(open(TradeSide::Buy));
    windows.push_back(open(TradeSide::Sell));
    for (MoneySide side : {MoneySide::In, MoneySide::Out}) {
        auto w = std::make_unique<MoneyEntryWindow>(main, side);
        w->GetMame(QStringLiteral("WANG"), QStringLiteral("System"));
        ASSERT_TRUE(w->Form_Load());
        windows.push_back(std::move(w));
    }
    for (const auto& w : windows) {
        showActive(*w);
        QDateEdit* box = w->DTPicker1;
        box->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), box) << w->objectName().toStdString();
        QCalendarWidget* calendar = box->calendarWidget();
        ASSERT_NE(calendar, nullptr);
        const QDate start = box->date();
        for (const auto& opens :
             {std::pair{Qt::Key_F4, Qt::NoModifier}, std::pair{Qt::Key_Down, Qt::AltModifier}}) {
            press(*w, opens.first, opens.second);
            EXPECT_TRUE(calendar->isVisible()) << w->objectName().toStdString() << " " << opens.first;
            EXPECT_EQ(box->date(), start) << w->objectName().toStdString();
            press(*w, Qt::Key_Escape);
            EXPECT_FALSE(calendar->isVisible()) << w->objectName().toStdString();
            EXPECT_EQ(box->date(), start) << w->objectName().toStdString();
            EXPECT_TRUE(w->isVisible()) << "Esc closed the calendar, not the window";
        }
        press(*w, Qt::Key_Up, Qt::AltModifier);
        EXPECT_FALSE(calendar->isVisible());
        EXPECT_EQ(box->date(), start) << w->objectName().toStdString();
        press(*w, Qt::Key_F4);
        press(*w, Qt::Key_Right);
        press(*w, Qt::Key_Return);
        EXPECT_FALSE(calendar->isVisible());
        EXPECT_EQ(box->date(), start.addDays(1)) << w->objectName().toStdString();
        EXPECT_EQ(w->focusWidget(), box);
        w->close();
    }
}

TEST_F(TradeWindowTest, CaptionsLabelsAndStart) {
    auto buy = open(TradeSide::Buy);
    EXPECT_EQ(buy->windowTitle(), QStringLiteral("WANG  买入"));
    EXPECT_EQ(buy->Label[0]->text(), QStringLiteral("买入日期"));
    EXPECT_EQ(buy->Label[4]->text(), QStringLiteral("买入数量"));
    EXPECT_EQ(buy->DTPicker1->date(), QDate(2002, 12, 20));
    EXPECT_EQ(buy->DTPicker1->text(), QStringLiteral("2002-12-20"));
    EXPECT_TRUE(buy->DTPicker1->calendarPopup());
    EXPECT_EQ(QApplication::focusWidget(), buy->DTPicker1);
    for (QPushButton* b :
         {static_cast<QPushButton*>(buy->Command2), static_cast<QPushButton*>(buy->Command3)}) {
        EXPECT_FALSE(b->autoDefault());
        EXPECT_FALSE(b->isDefault());
    }
    auto sell = open(TradeSide::Sell);
    EXPECT_EQ(sell->windowTitle(), QStringLiteral("WANG  卖出"));
    EXPECT_EQ(sell->Label[5]->text(), QStringLiteral("卖出原因"));
}

TEST_F(TradeWindowTest, RefusalsInOrderWriteNothing) {
    auto w = open(TradeSide::Buy);
    w->Command2->click();
    EXPECT_EQ(messages.texts, QStringList{NoCodeMessage});
    EXPECT_EQ(messages.titles, QStringList{QStringLiteral("Pennick")});
    w->Text2->setText(QStringLiteral("600000"));
    w->Text4->setText(QStringLiteral("10"));
    w->Command2->click();
    EXPECT_EQ(messages.texts.value(1), QStringLiteral("没有输入买入数量！"));
    EXPECT_EQ(w->Text2->text(), QStringLiteral("600000")); // boxes keep what was typed
    EXPECT_EQ(w->Text4->text(), QStringLiteral("10"));
    EXPECT_TRUE(trades().empty());
    EXPECT_EQ(main.refreshes, 0);

    auto s = open(TradeSide::Sell);
    s->Text2->setText(QStringLiteral("600000"));
    s->Command2->click();
    EXPECT_EQ(messages.texts.value(2), QStringLiteral("没有输入卖出数量！"));
}

TEST_F(TradeWindowTest, EnterChainEndsOnConfirmWhichEnterPresses) {
    main.ctx.stockList.append(QStringLiteral("600000 浦发银行"));
    auto w = open(TradeSide::Buy);
    w->DTPicker1->setDate(QDate(2003, 6, 25));
    enter(w->DTPicker1);
    ASSERT_EQ(QApplication::focusWidget(), w->Text2);
    type(w->Text2, QStringLiteral("600000"));
    enter(w->Text2);
    EXPECT_EQ(QApplication::focusWidget(), w->Text3);
    EXPECT_EQ(w->Text3->text(), QStringLiteral("浦发银行"));
    EXPECT_EQ(w->Text3->selectedText(), QStringLiteral("浦发银行"));
    enter(w->Text3);
    EXPECT_EQ(QApplication::focusWidget(), w->Text4);
    type(w->Text4, QStringLiteral("10.5"));
    enter(w->Text4);
    EXPECT_EQ(QApplication::focusWidget(), w->Text5);
    type(w->Text5, QStringLiteral("1 000股"));
    enter(w->Text5);
    EXPECT_EQ(QApplication::focusWidget(), w->Text6);
    type(w->Text6, QStringLiteral("突破"));
    enter(w->Text6);
    EXPECT_EQ(QApplication::focusWidget(), w->Command2);
    EXPECT_TRUE(trades().empty()); // reaching the button does not press it
    enter(w->Command2);

    const RecordSet set = trades();
    ASSERT_EQ(set.rowCount(), 1);
    EXPECT_EQ(set.text(0, int(TradeColumn::Name)), QStringLiteral("浦发银行"));
    EXPECT_EQ(set.text(0, int(TradeColumn::Date)), QStringLiteral("2003-06-25"));
    EXPECT_EQ(set.number(0, int(TradeColumn::Shares)), 1000);
    EXPECT_EQ(set.number(0, int(TradeColumn::FeeRate)), 0.3); // the new file's A-share rate
    EXPECT_EQ(set.text(0, int(TradeColumn::Reason)), QStringLiteral("突破"));
    EXPECT_EQ(main.refreshes, 1);
    for (QLineEdit* b : {w->Text2, w->Text3, w->Text4, w->Text5, w->Text6})
        EXPECT_TRUE(b->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), w->DTPicker1);
    EXPECT_EQ(w->DTPicker1->date(), QDate(2003, 6, 25));
    EXPECT_TRUE(messages.texts.isEmpty());

    // A second press with the boxes emptied: the code message, nothing more written.
    w->Command2->setFocus();
    QTest::keyClick(w->Command2, Qt::Key_Space);
    EXPECT_EQ(messages.texts, QStringList{NoCodeMessage});
    EXPECT_EQ(trades().rowCount(), 1);
    EXPECT_EQ(main.refreshes, 1);
}

TEST_F(TradeWindowTest, SpaceOnConfirmPressesItAndEveryRowRefreshes) {
    auto w = open(TradeSide::Sell);
    for (int i = 0; i < 2; ++i) {
        w->Text2->setText(QStringLiteral("300001"));
        w->Text5->setText(QStringLiteral("0"));
        w->Command2->setFocus();
        QTest::keyClick(w->Command2, Qt::Key_Space);
    }
    const RecordSet set = trades();
    ASSERT_EQ(set.rowCount(), 2);
    EXPECT_EQ(main.refreshes, 2);
    EXPECT_EQ(set.text(1, int(TradeColumn::Operation)), QStringLiteral("卖出"));
    EXPECT_EQ(set.text(1, int(TradeColumn::Reason)), QStringLiteral("卖出"));
    EXPECT_EQ(set.text(1, int(TradeColumn::Name)), QStringLiteral("股票"));
    EXPECT_EQ(set.number(1, int(TradeColumn::Price)), 0);
    EXPECT_EQ(set.number(1, int(TradeColumn::FeeRate)), 0);
}

TEST_F(TradeWindowTest, LookupOnlyInTheBuyWindow) {
    main.ctx.stockList.append(QStringLiteral("600000 浦发银行"));
    main.ctx.stockList.append(QStringLiteral("000001 平安银行"));
    auto w = open(TradeSide::Buy);
    w->Text2->setFocus();
    type(w->Text2, QStringLiteral("00001"));
    enter(w->Text2);
    EXPECT_EQ(w->Text3->text(), QString());
    EXPECT_EQ(QApplication::focusWidget(), w->Text3);
    w->Text2->setFocus();
    w->Text2->setText(QStringLiteral("000001"));
    enter(w->Text2);
    EXPECT_EQ(w->Text3->text(), QStringLiteral("平安银行"));
    EXPECT_EQ(w->Text2->text(), QStringLiteral("000001")); // the code box is not changed
    w->Text2->setFocus();
    type(w->Text2, QStringLiteral("9"));
    EXPECT_EQ(w->Text3->text(), QString());
    w->Text3->setText(QStringLiteral("typed"));
    QTest::keyClick(w->Text2, Qt::Key_Backspace);
    EXPECT_EQ(w->Text3->text(), QString());
    EXPECT_EQ(w->Text2->text(), QStringLiteral("000001"));

    auto s = open(TradeSide::Sell);
    s->Text3->setText(QStringLiteral("kept"));
    s->Text2->setFocus();
    type(s->Text2, QStringLiteral("600000"));
    EXPECT_EQ(s->Text3->text(), QStringLiteral("kept"));
    enter(s->Text2);
    EXPECT_EQ(s->Text3->text(), QStringLiteral("kept"));
    EXPECT_EQ(QApplication::focusWidget(), s->Text3);
    EXPECT_EQ(s->Text3->selectedText(), QStringLiteral("kept"));
}

TEST_F(TradeWindowTest, EscapeAndCloseWriteNothing) {
    auto w = open(TradeSide::Buy);
    w->Text2->setText(QStringLiteral("600000"));
    w->Text5->setText(QStringLiteral("100"));
    w->Text5->setFocus();
    QTest::keyClick(w->Text5, Qt::Key_Escape);
    QTest::keyClick(w.get(), Qt::Key_Escape);
    EXPECT_TRUE(w->isVisible());
    w->Command3->click();
    EXPECT_FALSE(w->isVisible());
    auto v = open(TradeSide::Sell);
    v->Text2->setText(QStringLiteral("600000"));
    v->Text5->setText(QStringLiteral("100"));
    v->close();
    EXPECT_TRUE(trades().empty());
    EXPECT_EQ(main.refreshes, 0);
}

TEST_F(TradeWindowTest, NoFeeRecordRefusesCodesThatNeedARate) {
    main.ctx.fees = FeeRates{};
    auto w = open(TradeSide::Buy);
    w->Text2->setText(QStringLiteral("600000"));
    w->Text5->setText(QStringLiteral("100"));
    w->Command2->click();
    EXPECT_EQ(messages.texts, QStringList{NoFeeRecordMessage});
    EXPECT_TRUE(trades().empty());
    EXPECT_EQ(w->Text2->text(), QStringLiteral("600000"));
    w->Text2->setText(QStringLiteral("300001"));
    w->Command2->click();
    ASSERT_EQ(trades().rowCount(), 1);
    EXPECT_EQ(trades().number(0, int(TradeColumn::FeeRate)), 0);
}

// A failed open at 确认 is no failed start: the file may be back in a moment, and the entry is kept.
TEST_F(TradeWindowTest, OverflowRefusedAndAFailedOpenKeepsTheWindowAndTheEntry) {
    auto w = open(TradeSide::Buy);
    w->Text2->setText(QStringLiteral("600000"));
    w->Text5->setText(QStringLiteral("1e400"));
    w->Command2->click();
    EXPECT_EQ(messages.texts, QStringList{InvalidNumberMessage});
    EXPECT_TRUE(trades().empty());

    ASSERT_TRUE(QFile::rename(folder.dbPath(), folder.dbPath() + QStringLiteral(".away")));
    w->Text5->setText(QStringLiteral("100"));
    w->Command2->click();
    ASSERT_EQ(messages.texts.size(), 2);
    EXPECT_TRUE(messages.texts[1].startsWith(QStringLiteral("找不到账户数据库 %1。\n").arg(folder.dbPath())))
        << messages.texts[1].toStdString();
    EXPECT_EQ(main.refreshes, 0);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->Text2->text(), QStringLiteral("600000"));
    EXPECT_EQ(w->Text5->text(), QStringLiteral("100"));

    ASSERT_TRUE(QFile::rename(folder.dbPath() + QStringLiteral(".away"), folder.dbPath()));
    w->Command2->click();
    EXPECT_EQ(trades().rowCount(), 1);
    EXPECT_EQ(main.refreshes, 1);
}

// A price or quantity of "abc" is refused with "输入的数值无效！" rather than stored as 0, and so is an empty
// code with its own message: the focus then goes to the box at fault with its text selected, so that what
// is typed next mends it, and the keys alone carry the entry on. A typed 0 is a price (bonus shares).
TEST_F(TradeWindowTest, ARefusalPutsTheFocusInTheBoxAtFault) {
    bought(QStringLiteral("600000"), 1000);
    auto w = open(TradeSide::Sell);
    enter(w->DTPicker1);
    type(w->Text2, QStringLiteral("600000"));
    enter(w->Text2);
    enter(w->Text3);
    type(w->Text4, QStringLiteral("abc"));
    enter(w->Text4);
    type(w->Text5, QStringLiteral("100"));
    enter(w->Text5);
    enter(w->Text6);
    ASSERT_EQ(QApplication::focusWidget(), w->Command2);
    enter(w->Command2);
    EXPECT_EQ(messages.texts, QStringList{InvalidNumberMessage});
    EXPECT_EQ(trades().rowCount(), 1);
    ASSERT_EQ(QApplication::focusWidget(), w->Text4);
    EXPECT_EQ(w->Text4->selectedText(), QStringLiteral("abc"));

    // Mended from the keyboard: the typed price takes the selection's place.
    type(w->Text4, QStringLiteral("0"));
    enter(w->Text4);
    type(w->Text5, QStringLiteral("abc"));
    enter(w->Text5);
    enter(w->Text6);
    enter(w->Command2);
    EXPECT_EQ(messages.texts, (QStringList{InvalidNumberMessage, InvalidNumberMessage}));
    ASSERT_EQ(QApplication::focusWidget(), w->Text5);
    EXPECT_EQ(w->Text5->selectedText(), QStringLiteral("abc"));
    type(w->Text5, QStringLiteral("100"));
    enter(w->Text5);
    enter(w->Text6);
    enter(w->Command2);
    ASSERT_EQ(trades().rowCount(), 2);
    EXPECT_EQ(trades().number(1, int(TradeColumn::Price)), 0);
    EXPECT_EQ(trades().number(1, int(TradeColumn::Shares)), 100);
    EXPECT_EQ(messages.texts.size(), 2);

    // The boxes are empty now: 确认 again points at the code box.
    w->Command2->setFocus();
    enter(w->Command2);
    EXPECT_EQ(messages.texts.last(), NoCodeMessage);
    EXPECT_EQ(QApplication::focusWidget(), w->Text2);
    type(w->Text2, QStringLiteral("600000"));
    EXPECT_EQ(w->Text2->text(), QStringLiteral("600000"));
}

// 卖出 of 5000 shares of a code of which 1200 are held asks first, naming the 1200; Enter on the question
// is 否, which writes nothing and leaves the quantity selected; 是 writes the sale.
TEST_F(TradeWindowTest, ASaleBeyondTheHoldingAsksAndNoIsTheDefault) {
    bought(QStringLiteral("600000"), 1200);
    auto w = open(TradeSide::Sell);
    const auto sell = [&w] {
        w->DTPicker1->setFocus();
        enter(w->DTPicker1);
        type(w->Text2, QStringLiteral("600000"));
        enter(w->Text2);
        enter(w->Text3);
        type(w->Text4, QStringLiteral("10"));
        enter(w->Text4);
        type(w->Text5, QStringLiteral("5000"));
        enter(w->Text5);
        enter(w->Text6);
        enter(w->Command2);
    };
    {
        platform::MessageBoxSink boxes;
        platform::setMessageSink(&boxes);
        test_fakes::BoxAnswerer enterOnEachBox;
        sell();
        platform::setMessageSink(&messages);
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get())); // the box gave the focus back to its window
        ASSERT_EQ(enterOnEachBox.seen.size(), 1);
        EXPECT_TRUE(enterOnEachBox.seen[0].text.contains(QStringLiteral("只持有 1200 股")))
            << enterOnEachBox.seen[0].text.toStdString();
        EXPECT_EQ(enterOnEachBox.seen[0].owner, w.get());
    }
    EXPECT_EQ(trades().rowCount(), 1);
    EXPECT_EQ(main.refreshes, 0);
    ASSERT_EQ(QApplication::focusWidget(), w->Text5);
    EXPECT_EQ(w->Text5->selectedText(), QStringLiteral("5000"));

    messages.answer = platform::MessageAnswer::Yes;
    enter(w->Text5);
    enter(w->Text6);
    enter(w->Command2);
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].contains(QStringLiteral("只持有 1200 股")));
    ASSERT_EQ(trades().rowCount(), 2);
    EXPECT_EQ(trades().number(1, int(TradeColumn::Shares)), 5000);
    EXPECT_EQ(main.refreshes, 1);
}

// An amount of "abc" is refused as well, the amount box then selected.
TEST_F(MoneyWindowTest, NoNumberIsRefusedAndTheAmountSelected) {
    auto w = open(MoneySide::In);
    enter(w->DTPicker1);
    type(w->Text2, QStringLiteral("abc"));
    enter(w->Text2);
    enter(w->Text3);
    enter(w->Command2);
    EXPECT_EQ(messages.texts, QStringList{InvalidNumberMessage});
    EXPECT_TRUE(funds().empty());
    ASSERT_EQ(QApplication::focusWidget(), w->Text2);
    EXPECT_EQ(w->Text2->selectedText(), QStringLiteral("abc"));
    type(w->Text2, QStringLiteral("300"));
    enter(w->Text2);
    enter(w->Text3);
    enter(w->Command2);
    ASSERT_EQ(funds().rowCount(), 1);
    EXPECT_EQ(funds().number(0, int(FundColumn::Amount)), 300);
}

TEST_F(MoneyWindowTest, EmptyPressWritesTheDefaults) {
    auto w = open(MoneySide::In);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("WANG  存入资金"));
    EXPECT_EQ(w->Label[1]->text(), QStringLiteral("存入资金数量"));
    w->Command2->click();
    w->Command2->click();
    const RecordSet set = funds();
    ASSERT_EQ(set.rowCount(), 2);
    for (int r = 0; r < 2; ++r) {
        EXPECT_EQ(set.text(r, int(FundColumn::Date)), QStringLiteral("2002-12-20"));
        EXPECT_EQ(set.number(r, int(FundColumn::Amount)), 0);
        EXPECT_EQ(set.text(r, int(FundColumn::Reason)), QString());
        EXPECT_EQ(set.text(r, int(FundColumn::Operation)), QStringLiteral("存入"));
    }
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_EQ(main.refreshes, 0); // no FrmRef for money
}

TEST_F(MoneyWindowTest, EnterChainAndWhatIsStored) {
    auto w = open(MoneySide::Out);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("WANG  提取资金"));
    w->Text2->setText(QStringLiteral("old"));
    enter(w->DTPicker1);
    EXPECT_EQ(QApplication::focusWidget(), w->Text2);
    EXPECT_EQ(w->Text2->selectedText(), QStringLiteral("old"));
    type(w->Text2, QStringLiteral("-200元"));
    enter(w->Text2);
    EXPECT_EQ(QApplication::focusWidget(), w->Text3);
    type(w->Text3, QStringLiteral("  房租 "));
    enter(w->Text3);
    EXPECT_EQ(QApplication::focusWidget(), w->Command2);
    EXPECT_TRUE(funds().empty());
    enter(w->Command2);
    const RecordSet set = funds();
    ASSERT_EQ(set.rowCount(), 1);
    EXPECT_EQ(set.number(0, int(FundColumn::Amount)), -200);
    EXPECT_EQ(set.text(0, int(FundColumn::Reason)), QStringLiteral("房租"));
    EXPECT_EQ(set.text(0, int(FundColumn::Operation)), QStringLiteral("提取"));
    EXPECT_TRUE(w->Text2->text().isEmpty());
    EXPECT_TRUE(w->Text3->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), w->DTPicker1);
}

// Another program holding user2.mdb beyond the busy wait at 确认: the reason in Chinese before the
// engine's words, the window and the typed entry kept, and the entry written once the file is free.
TEST_F(MoneyWindowTest, ADatabaseHeldByAnotherProgramKeepsTheEntry) {
    auto w = open(MoneySide::In);
    accounts_test::BookHolder holder(folder.dbPath());
    ASSERT_TRUE(holder.holding());

    enter(w->DTPicker1);
    type(w->Text2, QStringLiteral("5000"));
    enter(w->Text2);
    type(w->Text3, QStringLiteral("工资"));
    enter(w->Text3);
    ASSERT_EQ(QApplication::focusWidget(), w->Command2);
    enter(w->Command2);
    EXPECT_EQ(messages.texts, QStringList{DatabaseInUseMessage + QStringLiteral("\ndatabase is locked")});
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->Text2->text(), QStringLiteral("5000"));
    EXPECT_EQ(w->Text3->text(), QStringLiteral("工资"));

    holder.release();
    enter(w->Command2);
    const RecordSet set = funds();
    ASSERT_EQ(set.rowCount(), 1);
    EXPECT_EQ(set.number(0, int(FundColumn::Amount)), 5000);
    EXPECT_EQ(set.text(0, int(FundColumn::Reason)), QStringLiteral("工资"));
    EXPECT_EQ(messages.texts.size(), 1);
}

// "10,000" typed is ten thousand; a comma that groups no three digits refuses the entry, as it stands.
TEST_F(MoneyWindowTest, CommaGroupedAmountsAreReadWhole) {
    auto w = open(MoneySide::In);
    enter(w->DTPicker1);
    type(w->Text2, QStringLiteral("1,00"));
    enter(w->Text2);
    enter(w->Text3);
    enter(w->Command2);
    EXPECT_EQ(messages.texts, QStringList{InvalidNumberMessage});
    EXPECT_TRUE(funds().empty());
    EXPECT_EQ(w->Text2->text(), QStringLiteral("1,00"));

    w->Text2->setFocus();
    w->Text2->selectAll();
    type(w->Text2, QStringLiteral("10,000"));
    enter(w->Text2);
    enter(w->Text3);
    enter(w->Command2);
    const RecordSet set = funds();
    ASSERT_EQ(set.rowCount(), 1);
    EXPECT_EQ(set.number(0, int(FundColumn::Amount)), 10000);
}

TEST_F(TradeWindowTest, CommaGroupedPriceAndQuantityAreReadWhole) {
    auto w = open(TradeSide::Buy);
    w->Text2->setText(QStringLiteral("600000"));
    w->Text4->setText(QStringLiteral("1,234.5"));
    w->Text5->setText(QStringLiteral("12,000"));
    w->Command2->click();
    ASSERT_EQ(trades().rowCount(), 1);
    EXPECT_EQ(trades().number(0, int(TradeColumn::Price)), 1234.5);
    EXPECT_EQ(trades().number(0, int(TradeColumn::Shares)), 12000);
    w->Text2->setText(QStringLiteral("600000"));
    w->Text5->setText(QStringLiteral("1,2000"));
    w->Command2->click();
    EXPECT_EQ(messages.texts, QStringList{InvalidNumberMessage});
    EXPECT_EQ(trades().rowCount(), 1);
}

TEST_F(MoneyWindowTest, OverflowEscapeAndClose) {
    auto w = open(MoneySide::In);
    w->Text2->setText(QStringLiteral("1e400"));
    w->Command2->click();
    EXPECT_EQ(messages.texts, QStringList{InvalidNumberMessage});
    QTest::keyClick(w->Text2, Qt::Key_Escape);
    EXPECT_TRUE(w->isVisible());
    w->Text2->setText(QStringLiteral("100"));
    w->close();
    EXPECT_TRUE(funds().empty());
}

TEST_F(TradeWindowTest, TabOrderAndTheSellPickersEnter) {
    auto w = open(TradeSide::Sell);
    QWidget* order[] = {w->DTPicker1, w->Text2, w->Text3,    w->Text4,
                        w->Text5,     w->Text6, w->Command2, w->Command3};
    EXPECT_EQ(QApplication::focusWidget(), order[0]);
    for (int i = 0; i + 1 < 8; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), order[i + 1]) << i;
    }
    w->Text3->setFocus();
    QTest::keyClick(w->Text3, Qt::Key_Backtab);
    QTest::keyClick(w->Text2, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), w->DTPicker1);
    QTest::keyClick(w->DTPicker1, Qt::Key_Tab, Qt::ShiftModifier); // back from the picker: out of it
    EXPECT_NE(QApplication::focusWidget(), w->DTPicker1);
    w->Text2->setText(QStringLiteral("600000"));
    enter(w->DTPicker1);
    EXPECT_EQ(QApplication::focusWidget(), w->Text2);
    EXPECT_EQ(w->Text2->selectedText(), QStringLiteral("600000"));
}

TEST_F(TradeWindowTest, LongAndOddTextsStoredAsTyped) {
    main.ctx.stockList = marketdata::StockList(); // an empty stock list
    auto w = open(TradeSide::Buy);
    const QString longName(100000, QChar(0x80A1)); // 股
    const QString odd = QStringLiteral("a'b;\"c");
    w->Text2->setText(odd);
    w->Text2->setFocus();
    enter(w->Text2); // no entry to find
    w->Text3->setText(longName);
    w->Text5->setText(QStringLiteral("-0"));
    w->Text6->setText(odd + QStringLiteral("\n--"));
    w->Command2->click();
    const RecordSet set = trades();
    ASSERT_EQ(set.rowCount(), 1);
    EXPECT_EQ(set.text(0, int(TradeColumn::Code)), odd);
    EXPECT_EQ(set.text(0, int(TradeColumn::Name)), longName);
    EXPECT_EQ(set.number(0, int(TradeColumn::Shares)), 0);
}
