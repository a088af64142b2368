// Pennick's windows offscreen: the start (one copy, the first database), the login window, user
// management and the main window with its grid, totals, chart, popup menu and toolbar.
#include "accounts/account_db_fixture.h"

#include "accounts/db_password.h"
#include "accounts/login_check.h"
#include "accounts/passwords.h"
#include "accounts/ui/flex_grid_view.h"
#include "accounts/ui/login_window.h"
#include "accounts/ui/main_window.h"
#include "accounts/ui/pennick_start.h"
#include "accounts/ui/trade_entry_window.h"
#include "accounts/ui/user_admin_window.h"
#include "marketdata/data_source.h"
#include "marketdata/quote_fixture.h"
#include "platform/messages.h"
#include "platform/ui/message_box.h"
#include "platform/ui/picture_box.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <functional>

using namespace accounts;
using namespace accounts_test;

namespace {

// The one user the fixture's tests act as: trades and deposits are written under this name, and
// the main window is asked to open for it.
const QString Wang = QStringLiteral("WANG");

// Messages are kept, not shown.
struct Messages {
    // Keeps each message's text and title in order; its answer field is what question boxes get
    // back, as the first-start tests set it to No or Yes.
    platform::RecordingMessageSink sink;
    // Installed when the fixture is built and removed when it is destroyed, so every message a
    // test raises is recorded; a test that installs another sink puts this one back itself.
    Messages() { platform::setMessageSink(&sink); }
    ~Messages() { platform::setMessageSink(nullptr); }
};

// Runs `action` on the modal dialog once it is open (the caller then opens it and waits in its loop).
void whenModal(std::function<void(QWidget*)> action) {
    // A zero-delay timer fires from whichever event loop is running, including the nested loop a
    // modal dialog's exec starts, which is how the action reaches a dialog that blocks its caller.
    QTimer::singleShot(0, [action] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            // Re-arms for the next pass of the event loop; if no modal ever opens, the timer keeps
            // firing for as long as some event loop runs.
            whenModal(action); // not open yet
            return;
        }
        action(modal);
    });
}

// A double click as the window system delivers it: press, release, double-click, release.
void doubleClick(QWidget* widget, const QPoint& pos) {
    // The first press and release reach the widget before the double-click event, as they would
    // from the window system, so whatever the view does on a press has already happened when the
    // double click arrives.
    QTest::mouseClick(widget, Qt::LeftButton, {}, pos);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, pos, widget->mapToGlobal(pos), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &dbl);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, pos);
}

// Matches on the action's current text, so a renamed action is found only by its new caption;
// returns null when no caption matches.
QAction* toolbarAction(frmBefor& w, const QString& caption) {
    for (QAction* a : w.Toolbar1->actions())
        if (a->text() == caption)
            return a;
    return nullptr;
}

QWidget* toolbarButton(frmBefor& w, const char* caption) {
    // The tool button the toolbar made for the action, the widget that takes the focus and the
    // keys.
    return w.Toolbar1->widgetForAction(toolbarAction(w, QString::fromUtf8(caption)));
}

// One key to the widget with the focus; the widget that has it then.
QWidget* press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // With no focused widget there is nothing to send the key to, and null is returned.
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return nullptr;
    QTest::keyClick(focus, Qt::Key(key), modifiers);
    // Read after the key, so a Tab or Shift+Tab returns the widget the focus moved to.
    return QApplication::focusWidget();
}

// Used only in assertion messages: a button's caption, the class name of any other widget, or
// "none" for null.
std::string nameOf(const QWidget* w) {
    if (!w)
        return "none";
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text().toStdString();
    return w->metaObject()->className();
}

// The main window with the factory's windows replaced by a record of what was asked.
class TestMain : public frmBefor {
public:
    using frmBefor::frmBefor;
    // One request to open a window, kept in the order asked.
    struct Opened {
        AccountWindow kind;
        QString code;
        bool chartDrawn; // pPic1 showed candles when the window was asked for
    };
    // Every request since the window was built; tests compare kinds, codes and counts against it.
    std::vector<Opened> opened;
    // Runs after each request is recorded, so a test can act as the window would have, as the
    // deposit test writes a deposit when MoneyIn is asked for.
    std::function<void(AccountWindow)> onOpen;

protected:
    // Replaces the window factory, so no real window opens and the call returns at once, whatever
    // the kind.
    void openWindow(AccountWindow kind, const QString& code) override {
        // The chart is sampled at the moment of the request, so a recorded true means drawing
        // happened before the window was asked for.
        const QImage img = pPic1->picture().composed();
        bool drawn = false;
        // Stops at the first pure red or pure blue pixel; a picture with neither counts as not
        // drawn, which is how a cleared chart shows up.
        for (int y = 0; y < img.height() && !drawn; ++y)
            for (int x = 0; x < img.width() && !drawn; ++x)
                drawn =
                    img.pixelColor(x, y) == QColor(255, 0, 0) || img.pixelColor(x, y) == QColor(0, 0, 255);
        opened.push_back({kind, code, drawn});
        if (onOpen)
            onOpen(kind);
    }
};

// Member order matters: messages is built first and destroyed last, so the sink is in place while
// the folder and the quotes folder are made and torn down.
struct Windows : ::testing::Test {
    Messages messages;
    ProgramFolder folder;
    quotefixture::DataFolder quotes;

    void SetUp() override {
        // Each test starts from a fresh database in the program folder.
        folder.makeDatabase();
        // Points the program folder's date set at the quotes folder, with kind 0, so quotes
        // written by quotesOf are where the main window looks for them.
        DataSource source;
        source.DataKind = 0;
        source.DataPath = quotes.path();
        ASSERT_TRUE(marketdata::SaveDateSet(folder.path(), source));
    }
    // Opens its own AccountDb for each call, so the record is written before any window reads it;
    // the last field, shown under TradeReason in the raw records, repeats op.
    void trade(const QString& code, const QString& op, double price, double shares) {
        AccountDb db = folder.open();
        // Every trade has the same name and date; only code, price, shares and the operation vary.
        TradeRec r{Wang, code, QStringLiteral("股票"), QDate(2003, 6, 25), price, shares, 0, op, op};
        ASSERT_TRUE(db.insertTrade(r).ok());
    }
    void deposit(double amount) {
        AccountDb db = folder.open();
        // A fund record for WANG with DepositWord as its kind and an empty fourth field.
        ASSERT_TRUE(db.insertFund(FundRec{Wang, QDate(2003, 6, 25), amount, QString(), DepositWord}).ok());
    }
    // Writes count weekday records starting at 20030102, each with high 11000 and low 9000.
    void quotesOf(const QString& code, int count) {
        std::vector<quotefixture::Rec40> recs;
        const std::vector<qint32> dates = quotefixture::weekdays(20030102, count);
        for (int i = 0; i < count; ++i)
            recs.push_back(quotefixture::Rec40{dates[std::size_t(i)], 10000 + (i % 2) * 500, 11000, 9000,
                                               10000 + ((i + 1) % 2) * 500, 1, 1});
        // The file name depends on the code, so only codes passed here have quotes; any other held
        // code has none.
        quotes.write(QStringLiteral("data/shase/day/%1.day").arg(code), quotefixture::qianlongBytes(recs));
    }
    // GetMame sets the user and rights before Form_Load, which reads that user's records.
    std::unique_ptr<TestMain> openMain() {
        auto w = std::make_unique<TestMain>(folder.path());
        w->GetMame(Wang, PowerSystem);
        // EXPECT rather than ASSERT, since this helper returns a value; a failed load is reported
        // and the test goes on with the window.
        EXPECT_TRUE(w->Form_Load());
        w->show();
        // Waiting until the window is exposed gives the grid its real geometry, which cell() and
        // the mouse events rely on.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        return w;
    }
    // The main window active with the focus on `focus`, for the keys.
    static void focusIn(frmBefor& w, QWidget* focus) {
        // Both calls are made because activateWindow alone may not make the window active
        // offscreen, and key events go to the active window's focus.
        w.activateWindow();
        QApplication::setActiveWindow(&w);
        focus->setFocus(Qt::OtherFocusReason);
        // Delivers the pending activation and focus events before the test sends its first key.
        QApplication::processEvents();
    }
    // The centre of a cell of the main grid, in its viewport.
    static QPoint cell(frmBefor& w, int row, int col) {
        // Viewport coordinates, where the grid's mouse events are sent.
        return w.MSFlexGrid1->visualRect(w.grid().index(row, col)).center();
    }
};

// ---- The main window.

TEST_F(Windows, MainWindowLoad) {
    // Cost 10 × 100 = 1000.
    trade(QStringLiteral("600000"), BuyWord, 10, 100);
    deposit(1000);
    quotesOf(QStringLiteral("600000"), 5); // last close 10.5
    folder.writeIni("Address=https://pennick.example.org\n");
    auto w = openMain();
    // The name in the title is the one given to GetMame.
    EXPECT_EQ(w->windowTitle(), QStringLiteral("WANG 的帐户管理"));
    EXPECT_EQ(w->context().GuName, Wang);
    EXPECT_EQ(w->context().GuPower, PowerSystem);
    EXPECT_EQ(w->context().source.DataPath, quotes.path());
    EXPECT_TRUE(w->context().fees.recordFound);
    EXPECT_FALSE(w->RawShown());
    // Every holdings header, each in a column laid out for the holdings.
    ASSERT_EQ(w->grid().Cols(), holdingColumnCount());
    for (int c = 1; c < holdingColumnCount(); ++c) {
        EXPECT_EQ(w->grid().TextMatrix(0, c), HoldingHeaders()[c - 1]);
        EXPECT_EQ(w->grid().ColWidth(c), w->grid().ColWidth(1)) << c;
    }
    EXPECT_EQ(w->grid().TextMatrix(0, 1), QStringLiteral("股票代码"));
    // 100 shares at the last close of 10.5 give 1050.
    EXPECT_EQ(w->grid().TextMatrix(1, 6), QStringLiteral("1050"));
    EXPECT_EQ(w->Text1->text(), QStringLiteral("1000"));
    EXPECT_EQ(w->Text2->text(), QStringLiteral("1050"));
    // 1050 against 1000 matches (1050 − 1000) / 1050 = 4.76%, shown with a leading space.
    EXPECT_EQ(w->Text3->text(), QStringLiteral(" 4.76%"));
    // Fourteen lines, the first and last of which are checked below.
    ASSERT_EQ(w->List1->count(), 14);
    EXPECT_EQ(w->List1->item(0)->text(), QStringLiteral("    投资是一门艺术，需"));
    EXPECT_EQ(w->List1->item(13)->text(), QStringLiteral("   合理的？"));
    EXPECT_EQ(w->Label5->text(), QStringLiteral("Pennick   v0.99"));
    EXPECT_EQ(w->Label2->text(), QStringLiteral("操作平台"));
    // Taken from the Address line the test wrote to the ini file.
    EXPECT_EQ(w->Label6->text(), QStringLiteral("https://pennick.example.org"));
    // grid().ColWidth uses the unit HoldingsColumnsFitTheirFigures divides by TwipsPerPixel, not
    // the view's pixels.
    EXPECT_EQ(w->pPic1->size(), QSize(481, 161));
    EXPECT_EQ(w->grid().ColWidth(0), 200);
    EXPECT_EQ(w->grid().ColWidth(3), 1200);
    QStringList captions;
    for (QAction* a : w->Toolbar1->actions())
        captions.append(a->text());
    EXPECT_EQ(captions, (QStringList{"设置", "交易明细", "赢亏记录", "资金记录", "原始记录", "退出"}));
    EXPECT_EQ(w->Command1->text(), QStringLiteral("买人股票"));
    // No message at all: the one held stock has quotes and the fee table has its record.
    EXPECT_TRUE(messages.sink.texts.isEmpty()) << messages.sink.texts.join(u'|').toStdString();
}

// Without a fee record the load shows one message and still finishes.
TEST_F(Windows, EmptyFeeTableShowsItsMessageThenTheWindow) {
    {
        // The raw handle is scoped so it is closed before the window opens the database.
        RawDb raw(folder.dbPath(), DefaultDbPassword);
        raw.exec(QStringLiteral("DELETE FROM 税率表"));
    }
    auto w = openMain();
    // Exactly one message, so the missing fee record is told once for the whole load.
    ASSERT_EQ(messages.sink.texts, QStringList{NoFeeRecordMessage});
    EXPECT_EQ(messages.sink.titles.value(0), QStringLiteral("Pennick"));
    EXPECT_FALSE(w->context().fees.recordFound);
    EXPECT_FALSE(w->context().fees.FeeRateA.has_value());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("WANG 的帐户管理"));
    EXPECT_EQ(w->List1->count(), 14);
}

// The edit popup shows only while the grid holds the raw records.
TEST_F(Windows, PopupOnlyWhileRawRecordsShow) {
    trade(QStringLiteral("600000"), BuyWord, 10, 100);
    auto w = openMain();
    QWidget* viewport = w->MSFlexGrid1->viewport();
    // A right press on a holdings row shows no popup.
    QTest::mousePress(viewport, Qt::RightButton, {}, cell(*w, 1, 1));
    EXPECT_FALSE(w->mnuEdit->isVisible());

    toolbarAction(*w, QStringLiteral("原始记录"))->trigger();
    EXPECT_TRUE(w->RawShown());
    // The raw records replace the holdings headers; column 8 is the trade's reason.
    EXPECT_EQ(w->grid().TextMatrix(0, 1), QStringLiteral("股票代码"));
    EXPECT_EQ(w->grid().TextMatrix(0, 8), QStringLiteral("TradeReason"));
    QTest::mousePress(viewport, Qt::RightButton, {}, cell(*w, 1, 1));
    EXPECT_TRUE(w->mnuEdit->isVisible());
    EXPECT_EQ(w->mnuEdit->title(), QStringLiteral("编辑"));
    ASSERT_EQ(w->mnuEdit->actions().size(), 2);
    EXPECT_EQ(w->mnuEdit->actions()[0]->text(), QStringLiteral("删除"));
    EXPECT_EQ(w->mnuEdit->actions()[1]->text(), QStringLiteral("修改"));
    // Hidden before the next step, so the right-press check after 持股列表 starts from a closed menu.
    w->mnuEdit->hide();

    // 修改 does nothing.
    w->mnuModi->trigger();
    // Still the header and the one record: 修改 leaves the rows as they were.
    EXPECT_EQ(w->grid().Rows(), 2);

    // 持股列表 goes back to the holdings: no popup.
    w->Command5->click();
    EXPECT_FALSE(w->RawShown());
    QTest::mousePress(viewport, Qt::RightButton, {}, cell(*w, 1, 1));
    EXPECT_FALSE(w->mnuEdit->isVisible());
}

// The raw records show every field name and value whole ("TradeReason", not "TradeR…"), as the report
// grids do; the holdings then get their own columns back.
TEST_F(Windows, RawRecordsColumnsFitTheirTexts) {
    trade(QStringLiteral("600000"), BuyWord, 10.5, 100);
    {
        AccountDb db = folder.open();
        ASSERT_TRUE(db.insertTrade(TradeRec{Wang, QStringLiteral("000001"), QStringLiteral("深发展Ａ"),
                                            QDate(2005, 12, 25), 1234.567, 123456, 0.35, SellWord,
                                            QStringLiteral("止损：跌破二十日均线，量能萎缩")})
                        .ok());
    }
    auto w = openMain();
    // The holdings width, captured before the raw records change it, is what 持股列表 must bring back.
    const int holdingWidth = w->MSFlexGrid1->columnWidth(1);
    toolbarAction(*w, QStringLiteral("原始记录"))->trigger();
    FlexGridModel& g = w->grid();
    // The header row and the two trades.
    ASSERT_EQ(g.Rows(), 3);
    ASSERT_EQ(g.TextMatrix(0, 8), QStringLiteral("TradeReason"));
    FlexGridView* view = w->MSFlexGrid1;
    const QFontMetrics metrics(view->font());
    // The item view leaves PM_FocusFrameHMargin + 1 pixels on each side of a cell's text, so a
    // column fits a text only if it is at least this much wider than the text.
    const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    // Every row is checked, the header row 0 included, so the column must fit both the field name
    // and the widest value.
    for (int c = 1; c < g.Cols(); ++c)
        for (int r = 0; r < g.Rows(); ++r)
            EXPECT_LE(metrics.horizontalAdvance(g.TextMatrix(r, c)) + margins, view->columnWidth(c))
                << r << "," << c << " " << g.TextMatrix(r, c).toStdString();

    w->Command5->click();
    // Every holdings column gets back the width it had at the load.
    for (int c = 1; c < holdingColumnCount(); ++c)
        EXPECT_EQ(view->columnWidth(c), holdingWidth) << c;
}

// The holdings' columns are as wide as their largest figures ("2.687088E+09", not "2.6870…") and never
// narrower than the window lays them out.
TEST_F(Windows, HoldingsColumnsFitTheirFigures) {
    // 123.4567 × 21765432 = 2687088408.8, shown in column 5 of row 1 as 2.687088E+09.
    trade(QStringLiteral("600000"), BuyWord, 123.4567, 21765432);
    trade(QStringLiteral("600001"), BuyWord, 10, 100);
    quotesOf(QStringLiteral("600001"), 5);
    // 600000 has no quotes here, so its price cells stay empty and only the cost figures are long.
    auto w = openMain();
    FlexGridModel& g = w->grid();
    ASSERT_EQ(g.Rows(), 3);
    ASSERT_EQ(g.TextMatrix(1, 5), QStringLiteral("2.687088E+09"));
    FlexGridView* view = w->MSFlexGrid1;
    const QFontMetrics metrics(view->font());
    const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    // Each column is at least the holdings layout width in pixels, and also wide enough for its
    // widest text, its margins included.
    const auto fits = [&] {
        for (int c = 1; c < g.Cols(); ++c) {
            EXPECT_GE(view->columnWidth(c), 1200 / TwipsPerPixel) << c;
            for (int r = 0; r < g.Rows(); ++r)
                EXPECT_LE(metrics.horizontalAdvance(g.TextMatrix(r, c)) + margins, view->columnWidth(c))
                    << r << "," << c << " " << g.TextMatrix(r, c).toStdString();
        }
    };
    // At the load.
    fits();
    // 持股列表 again, after the raw records had their own widths.
    toolbarAction(*w, QStringLiteral("原始记录"))->trigger();
    w->Command5->click();
    // After the round trip through the raw records, whose widths must not linger.
    fits();
}

// A held stock whose quotes cannot be read has empty price cells, and one message says which and where
// they were looked for, at the load and at each 持股列表.
TEST_F(Windows, HoldingsWithoutQuotesAreToldOnce) {
    trade(QStringLiteral("600000"), BuyWord, 10, 100);
    trade(QStringLiteral("600001"), BuyWord, 10, 100);
    trade(QStringLiteral("600002"), BuyWord, 10, 100);
    quotesOf(QStringLiteral("600001"), 5);
    auto w = openMain();
    // One message names both unpriced codes together, with the quotes folder they were looked for
    // in.
    const QString told = noQuotesMessage({QStringLiteral("600000"), QStringLiteral("600002")}, quotes.path());
    EXPECT_EQ(messages.sink.texts, QStringList{told});
    // Row 1 is 600000, which has no quotes: both price cells are empty, not zero.
    EXPECT_EQ(w->grid().TextMatrix(1, 6), QString());
    EXPECT_EQ(w->grid().TextMatrix(1, 7), QString());
    EXPECT_EQ(w->grid().TextMatrix(2, 6), QStringLiteral("1050"));
    // The total values only the priced stock: 100 × 10.5.
    EXPECT_EQ(w->Text2->text(), QStringLiteral("1050"));
    w->Command5->click();
    // The message comes back once more, not twice, at each 持股列表.
    EXPECT_EQ(messages.sink.texts, (QStringList{told, told}));
}

// Tab goes through the whole window and out of the grid (the arrows move within it), on to the toolbar's
// commands, each pressed with Space or Enter.
TEST_F(Windows, TabLeavesTheGridAndReachesEveryToolbarCommand) {
    trade(QStringLiteral("600000"), BuyWord, 10, 100);
    trade(QStringLiteral("600001"), BuyWord, 10, 100);
    auto w = openMain();
    // The window opens with the focus on 买人股票, the toolbar's commands coming after the grid.
    w->activateWindow();
    QApplication::setActiveWindow(w.get());
    // The grid's Tab order has the toolbar after the grid and the buttons after that; the focus
    // starts on Command1.
    EXPECT_EQ(QApplication::focusWidget(), w->Command1) << nameOf(QApplication::focusWidget());
    focusIn(*w, w->Command1);
    ASSERT_EQ(QApplication::focusWidget(), w->Command1);
    // The full Tab cycle from Command1, ending back on it.
    const std::vector<QWidget*> order{
        w->Command2,
        w->Command3,
        w->Command4,
        w->Command5,
        w->Text1,
        w->Text2,
        w->Text3,
        w->MSFlexGrid1,
        toolbarButton(*w, "设置"),
        toolbarButton(*w, "交易明细"),
        toolbarButton(*w, "赢亏记录"),
        toolbarButton(*w, "资金记录"),
        toolbarButton(*w, "原始记录"),
        toolbarButton(*w, "退出"),
        w->Command1,
    };
    for (QWidget* next : order)
        ASSERT_EQ(press(Qt::Key_Tab), next) << nameOf(next) << " got " << nameOf(QApplication::focusWidget());
    // Shift+Tab walks the same cycle backwards: rbegin() + 1 skips Command1, where the focus
    // already is, and the step after the loop wraps from Command2 back to Command1.
    for (auto it = order.rbegin() + 1; it != order.rend(); ++it)
        ASSERT_EQ(press(Qt::Key_Backtab, Qt::ShiftModifier), *it) << nameOf(*it);
    ASSERT_EQ(press(Qt::Key_Backtab, Qt::ShiftModifier), w->Command1);

    // In the grid the arrows move the row; Shift+Tab and Ctrl+Tab leave it as well.
    focusIn(*w, w->MSFlexGrid1);
    // The grid starts on row 1, the first data row.
    EXPECT_EQ(w->grid().Row(), 1);
    EXPECT_EQ(press(Qt::Key_Down), w->MSFlexGrid1);
    EXPECT_EQ(press(Qt::Key_Right), w->MSFlexGrid1);
    // Down moved to row 2; Right stayed on it, so the arrows never leave the grid.
    EXPECT_EQ(w->grid().Row(), 2);
    EXPECT_EQ(press(Qt::Key_Backtab, Qt::ShiftModifier), w->Text3);
    focusIn(*w, w->MSFlexGrid1);
    EXPECT_EQ(press(Qt::Key_Tab, Qt::ControlModifier), toolbarButton(*w, "设置"));
    focusIn(*w, w->MSFlexGrid1);
    EXPECT_EQ(press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier), w->Text3);

    // Space or Enter on a toolbar command presses it; so does Enter on a button below.
    focusIn(*w, toolbarButton(*w, "设置"));
    // Each press lands on the button the previous Tab reached, starting from 设置.
    press(Qt::Key_Space);
    press(Qt::Key_Tab);
    press(Qt::Key_Return); // 交易明细
    press(Qt::Key_Tab);
    press(Qt::Key_Space); // 赢亏记录
    press(Qt::Key_Tab);
    press(Qt::Key_Enter, Qt::KeypadModifier); // 资金记录
    // Four windows asked for, in the order pressed.
    std::vector<AccountWindow> kinds;
    for (const TestMain::Opened& o : w->opened)
        kinds.push_back(o.kind);
    EXPECT_EQ(kinds, (std::vector<AccountWindow>{AccountWindow::Settings, AccountWindow::TradeDetails,
                                                 AccountWindow::ProfitLoss, AccountWindow::MoneyList}));
    press(Qt::Key_Tab);
    // 原始记录 opens no window; it switches the grid, so nothing is added to opened.
    press(Qt::Key_Return); // 原始记录
    EXPECT_TRUE(w->RawShown());
    focusIn(*w, w->Command3);
    press(Qt::Key_Return);
    // Enter on Command3 below the grid asks for the fifth window.
    ASSERT_EQ(w->opened.size(), 5u);
    EXPECT_EQ(w->opened[4].kind, AccountWindow::MoneyIn);

    // programEnds has to fire once from Enter on 退出, as it does from the toolbar action.
    QSignalSpy ends(w.get(), &frmBefor::programEnds);
    focusIn(*w, toolbarButton(*w, "退出"));
    press(Qt::Key_Return);
    EXPECT_EQ(ends.count(), 1);
}

// Enter on a row does what a double click does: the row's chart, then its stock's records.
TEST_F(Windows, EnterOnARowOpensTheStockRecords) {
    trade(QStringLiteral("600000"), BuyWord, 10, 100);
    trade(QStringLiteral("600001"), BuyWord, 10, 100);
    // 120 records of 600001, so its chart has candles to draw.
    quotesOf(QStringLiteral("600001"), 120);
    auto w = openMain();
    focusIn(*w, w->MSFlexGrid1);
    // Down from row 1 to row 2, 600001's row.
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    ASSERT_EQ(w->opened.size(), 1u);
    EXPECT_EQ(w->opened[0].kind, AccountWindow::StockRecords);
    EXPECT_EQ(w->opened[0].code, QStringLiteral("600001"));
    // The chart was drawn before the records window was asked for.
    EXPECT_TRUE(w->opened[0].chartDrawn);
    // The same in the raw records, from the keypad's Enter.
    toolbarAction(*w, QStringLiteral("原始记录"))->trigger();
    focusIn(*w, w->MSFlexGrid1);
    // Up lands on the first record, which is 600000's.
    press(Qt::Key_Up);
    press(Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_EQ(w->opened.size(), 2u);
    // The keypad Enter opens the records the same way as Return.
    EXPECT_EQ(w->opened[1].code, QStringLiteral("600000"));
}

// The Menu key and Shift+F10 open the grid's right-button menu for the current row, under it, while the raw
// records show; its 删除 is chosen with the keys.
TEST_F(Windows, MenuKeyOpensTheEditMenuForTheCurrentRow) {
    for (int i = 1; i <= 5; ++i)
        trade(QStringLiteral("60000%1").arg(i), BuyWord, 10, 100 * i);
    auto w = openMain();
    focusIn(*w, w->MSFlexGrid1);
    press(Qt::Key_Menu);
    // Over the holdings the Menu key shows nothing.
    EXPECT_FALSE(w->mnuEdit->isVisible()) << "no menu over the holdings";

    toolbarAction(*w, QStringLiteral("原始记录"))->trigger();
    focusIn(*w, w->MSFlexGrid1);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    // Two Downs from row 1 reach row 3, 600003's record.
    ASSERT_EQ(w->grid().Row(), 3);
    press(Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_TRUE(w->mnuEdit->isVisible());
    const QRect row = w->MSFlexGrid1->visualRect(w->grid().index(3, 1));
    const QPoint under = w->MSFlexGrid1->viewport()->mapToGlobal(row.bottomLeft());
    // The menu's top left is within 4 pixels of the bottom left corner of the current row, in
    // screen coordinates.
    EXPECT_LE((w->mnuEdit->pos() - under).manhattanLength(), 4);
    QTest::keyClick(w->mnuEdit, Qt::Key_Escape);
    EXPECT_FALSE(w->mnuEdit->isVisible());
    // Escape closes the menu without choosing, so all five records remain below the header.
    EXPECT_EQ(w->grid().Rows(), 6) << "nothing deleted";

    focusIn(*w, w->MSFlexGrid1);
    press(Qt::Key_Menu);
    ASSERT_TRUE(w->mnuEdit->isVisible());
    // Down moves to the first entry, 删除; Return chooses it.
    QTest::keyClick(w->mnuEdit, Qt::Key_Down);
    QTest::keyClick(w->mnuEdit, Qt::Key_Return);
    ASSERT_EQ(w->grid().Rows(), 5);
    QStringList codes;
    for (int r = 1; r < 5; ++r)
        codes.append(w->grid().TextMatrix(r, 1));
    // Row 3, 600003, is gone; the others keep their order.
    EXPECT_EQ(codes, (QStringList{"600001", "600002", "600004", "600005"}));
}

TEST_F(Windows, DeletingRowThreeRemovesTheThirdRecord) {
    for (int i = 1; i <= 5; ++i)
        trade(QStringLiteral("60000%1").arg(i), BuyWord, 10, 100 * i);
    auto w = openMain();
    ASSERT_EQ(w->grid().Rows(), 6);
    toolbarAction(*w, QStringLiteral("原始记录"))->trigger();
    ASSERT_EQ(w->grid().Rows(), 6);
    // A left click makes row 3 the current row.
    QTest::mouseClick(w->MSFlexGrid1->viewport(), Qt::LeftButton, {}, cell(*w, 3, 2));
    ASSERT_EQ(w->grid().Row(), 3);
    // A right press elsewhere does not move the current row.
    QTest::mousePress(w->MSFlexGrid1->viewport(), Qt::RightButton, {}, cell(*w, 5, 2));
    EXPECT_EQ(w->grid().Row(), 3);
    // The menu is closed first and 删除 triggered directly; the right press is only there to show it
    // leaves the current row alone.
    w->mnuEdit->hide();
    w->mnuDel->trigger();
    // Deleting keeps the raw records on show.
    EXPECT_TRUE(w->RawShown());
    ASSERT_EQ(w->grid().Rows(), 5);
    QStringList codes;
    for (int r = 1; r < 5; ++r)
        codes.append(w->grid().TextMatrix(r, 1));
    EXPECT_EQ(codes, (QStringList{"600001", "600002", "600004", "600005"}));
    // The holdings then value the stocks without it (none has quotes: that is told, at the load and now).
    w->Command5->click();
    // Four stocks and the header row.
    EXPECT_EQ(w->grid().Rows(), 5);
    const QString path = quotes.path();
    // The load named all five codes; the second message names only the four left, the list just
    // read from the grid.
    EXPECT_EQ(messages.sink.texts,
              (QStringList{noQuotesMessage({"600001", "600002", "600003", "600004", "600005"}, path),
                           noQuotesMessage(codes, path)}));
}

TEST_F(Windows, DepositLeavesTheTotalsUntilHoldingsList) {
    deposit(1000);
    auto w = openMain();
    // With no trades the totals keep their empty text even though a deposit exists.
    EXPECT_EQ(w->Text1->text(), QString()); // no trades: the totals keep their (empty) text
    // Written after the load, so only a later 持股列表 can show it.
    trade(QStringLiteral("600000"), BuyWord, 10, 100);
    // Stands in for a money-in window that saves 500 while it is open.
    w->onOpen = [this](AccountWindow kind) {
        if (kind == AccountWindow::MoneyIn)
            deposit(500);
    };
    w->Command3->click();
    ASSERT_EQ(w->opened.size(), 1u);
    EXPECT_EQ(w->opened[0].kind, AccountWindow::MoneyIn);
    // Asking for the money-in window does not refresh the totals.
    EXPECT_EQ(w->Text1->text(), QString());
    w->Command5->click();
    // 1000 + 500 once 持股列表 reloads.
    EXPECT_EQ(w->Text1->text(), QStringLiteral("1500"));
    // 600000 has no quotes, so the holdings are valued at 0.
    EXPECT_EQ(w->Text2->text(), QStringLiteral("0"));
}

TEST_F(Windows, ButtonsAndToolbarOpenTheirWindows) {
    auto w = openMain();
    w->Command1->click();
    w->Command2->click();
    w->Command4->click();
    // Triggered in this order, which the kinds below follow.
    for (const char* caption : {"设置", "交易明细", "赢亏记录", "资金记录"})
        toolbarAction(*w, QString::fromUtf8(caption))->trigger();
    std::vector<AccountWindow> kinds;
    for (const TestMain::Opened& o : w->opened)
        kinds.push_back(o.kind);
    EXPECT_EQ(kinds,
              (std::vector<AccountWindow>{AccountWindow::Buy, AccountWindow::Sell, AccountWindow::MoneyOut,
                                          AccountWindow::Settings, AccountWindow::TradeDetails,
                                          AccountWindow::ProfitLoss, AccountWindow::MoneyList}));
}

TEST_F(Windows, ToolbarButtonsKeepTheirWindowsWhateverTheirCaptions) {
    auto w = openMain();
    QAction* settings = toolbarAction(*w, QStringLiteral("设置"));
    QAction* details = toolbarAction(*w, QStringLiteral("交易明细"));
    // Captions swapped: each action still opens its own window, not the one its text now names.
    settings->setText(QStringLiteral("交易明细"));
    details->setText(QStringLiteral("设置"));
    settings->trigger();
    details->trigger();
    // An action that is none of the buttons does nothing.
    w->Toolbar1->addAction(QStringLiteral("退出"))->trigger();
    ASSERT_EQ(w->opened.size(), 2u);
    EXPECT_EQ(w->opened[0].kind, AccountWindow::Settings);
    EXPECT_EQ(w->opened[1].kind, AccountWindow::TradeDetails);
    EXPECT_TRUE(w->isVisible());
}

TEST_F(Windows, DoubleClickDrawsThenOpensTheStockRecords) {
    trade(QStringLiteral("600000"), BuyWord, 10, 100);
    trade(QStringLiteral("600001"), BuyWord, 10, 100);
    quotesOf(QStringLiteral("600001"), 120);
    auto w = openMain();
    // Row 2 is 600001, which has 120 quotes.
    doubleClick(w->MSFlexGrid1->viewport(), cell(*w, 2, 2));
    ASSERT_EQ(w->opened.size(), 1u);
    EXPECT_EQ(w->opened[0].kind, AccountWindow::StockRecords);
    EXPECT_EQ(w->opened[0].code, QStringLiteral("600001"));
    EXPECT_TRUE(w->opened[0].chartDrawn);

    // A stock without quotes clears the chart.
    doubleClick(w->MSFlexGrid1->viewport(), cell(*w, 1, 2));
    ASSERT_EQ(w->opened.size(), 2u);
    EXPECT_EQ(w->opened[1].code, QStringLiteral("600000"));
    // 600000 has no quotes, so the chart holds no red or blue pixel when its records are asked
    // for.
    EXPECT_FALSE(w->opened[1].chartDrawn);
}

TEST_F(Windows, QuitClosesTheWindowAndEndsTheProgram) {
    auto w = openMain();
    QSignalSpy ends(w.get(), &frmBefor::programEnds);
    toolbarAction(*w, QStringLiteral("退出"))->trigger();
    // The signal fires once and the window is hidden.
    EXPECT_EQ(ends.count(), 1);
    EXPECT_FALSE(w->isVisible());
}

// ---- The start and the login window.

TEST_F(Windows, SecondCopySaysAlreadyRunning) {
    // While first lives, the second start finds the program running.
    PennickStart first(folder.path());
    ASSERT_TRUE(first.start());
    ASSERT_NE(first.loginWindow(), nullptr);
    EXPECT_EQ(first.loginWindow()->windowTitle(), QStringLiteral("登录--Pennick"));
    PennickStart second(folder.path());
    // The second start shows no login window, only one message with title Pennick.
    EXPECT_FALSE(second.start());
    EXPECT_EQ(second.loginWindow(), nullptr);
    EXPECT_EQ(messages.sink.texts, QStringList{QStringLiteral("已经运行！")});
    EXPECT_EQ(messages.sink.titles, QStringList{QStringLiteral("Pennick")});
}

TEST_F(Windows, ALockFileThatCannotBeMadeIsToldAndTheStartGoesOn) {
    // A folder in the lock file's place: no lock can be made there, and none is another copy's.
    const QString lockPath = platform::SingleInstance(QStringLiteral("Pennick"), folder.path()).lockPath();
    // A directory stands where the lock file would go.
    ASSERT_TRUE(QDir().mkdir(lockPath));
    PennickStart start(folder.path());
    const bool started = start.start();
    // The folder is removed before the checks, so a failed expectation cannot leave it behind.
    QDir().rmdir(lockPath);
    EXPECT_TRUE(started);
    EXPECT_NE(start.loginWindow(), nullptr);
    ASSERT_EQ(messages.sink.texts.size(), 1);
    // Not the already-running message: the start goes on with a login window.
    EXPECT_NE(messages.sink.texts[0], QStringLiteral("已经运行！"));
    EXPECT_TRUE(messages.sink.texts[0].contains(lockPath)) << "names the lock file";
    EXPECT_TRUE(messages.sink.texts[0].contains(QStringLiteral("不是普通文件"))) << "and the reason";
}

TEST_F(Windows, LoginOpensTheMainWindowForTheUpperCasedName) {
    PennickStart start(folder.path());
    ASSERT_TRUE(start.start());
    frmLogin* login = start.loginWindow();
    QPointer<frmLogin> guard(login);
    // Lets QSignalSpy keep the frmBefor* argument of loggedIn.
    qRegisterMetaType<frmBefor*>();
    QSignalSpy loggedIn(login, &frmLogin::loggedIn);

    // The name has spaces and lower case; the title later shows it trimmed and upper-cased.
    login->txtUserName->setText(QStringLiteral(" wang "));
    login->txtPassword->setText(QStringLiteral("PW"));
    login->cmdOK->click();
    // PW is refused with LoginRefusedMessage and no loggedIn.
    EXPECT_EQ(messages.sink.texts, QStringList{LoginRefusedMessage});
    EXPECT_EQ(loggedIn.count(), 0);
    EXPECT_EQ(login->txtUserName->text(), QStringLiteral(" wang ")); // the boxes keep their text

    // With " pw " the login goes through, so the surrounding spaces are not held against the
    // password while the upper-case PW was refused.
    login->txtPassword->setText(QStringLiteral(" pw "));
    login->cmdOK->click();
    ASSERT_EQ(loggedIn.count(), 1);
    // The main window comes from the signal's first argument; QPointer shows whether it still
    // exists.
    QPointer<frmBefor> main = loggedIn[0][0].value<frmBefor*>();
    ASSERT_TRUE(main);
    EXPECT_EQ(main->windowTitle(), QStringLiteral("WANG 的帐户管理"));
    EXPECT_TRUE(main->isVisible());
    // The login window has unloaded.
    EXPECT_TRUE(!guard || !guard->isVisible());
    main->close();
    // Runs pending deferred deletions now, while the fixture still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Pennick's boxes as its program shows them (no window to fall back on): owned by the window that raised
// them and centred on it, where they had no owner and stood in the middle of the screen, and wide enough
// for their title, which read "Pe…ck"; the focus comes back to that window after 确定.
TEST_F(Windows, ABoxIsOwnedByItsWindowAndShowsItsWholeTitle) {
    // Real message boxes in place of the recording sink.
    platform::MessageBoxSink boxes;
    platform::setMessageSink(&boxes);
    PennickStart start(folder.path());
    ASSERT_TRUE(start.start());
    frmLogin* login = start.loginWindow();
    login->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(login));
    QWidget* owner = nullptr;
    QString title;
    QRect frame;
    // Queued before the click, since the box is modal: its nested loop runs this action, which
    // reads the box and presses OK.
    whenModal([&](QWidget* box) {
        owner = box->parentWidget();
        title = box->windowTitle();
        frame = box->frameGeometry();
        static_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
    });
    login->txtUserName->setText(QStringLiteral("wang"));
    login->txtPassword->setText(QStringLiteral("wrong"));
    // Returns only after the box is closed.
    login->cmdOK->click();
    // The recording sink is put back for the rest of the test.
    platform::setMessageSink(&messages.sink);
    EXPECT_EQ(owner, login);
    // Centred on the login window within 4 pixels.
    EXPECT_LE((frame.center() - login->frameGeometry().center()).manhattanLength(), 4);
    EXPECT_EQ(title, QStringLiteral("Pennick"));
    QFont bold = QApplication::font("QMdiSubWindowTitleBar");
    bold.setBold(true);
    // Room for the title in the bold title-bar font, plus 100 pixels for the frame and buttons.
    EXPECT_GE(frame.width(), QFontMetrics(bold).horizontalAdvance(title) + 100);
    // The focus coming back to the login window is delivered only after events are processed.
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), login);
}

TEST_F(Windows, LoginWindowLayout) {
    frmLogin login(folder.path());
    ASSERT_TRUE(login.Form_Load());
    // Enter presses 确定.
    EXPECT_TRUE(login.cmdOK->isDefault());
    EXPECT_EQ(login.txtPassword->echoMode(), QLineEdit::Password);
    login.ensurePolished();
    login.txtPassword->ensurePolished();
    // Password characters are shown as '*'.
    EXPECT_EQ(login.txtPassword->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr,
                                                    login.txtPassword),
              int(u'*'));
    EXPECT_EQ(login.lblUserName->text(), QStringLiteral("用户名称(&U):"));
    EXPECT_EQ(login.lblPassword->text(), QStringLiteral("密码(&P):"));
    // The focus chain runs cmdOK, cmdCancel, txtUserName, txtPassword, Command1.
    EXPECT_EQ(login.cmdOK->nextInFocusChain(), login.cmdCancel);
    EXPECT_EQ(login.cmdCancel->nextInFocusChain(), login.txtUserName);
    EXPECT_EQ(login.txtUserName->nextInFocusChain(), login.txtPassword);
    EXPECT_EQ(login.txtPassword->nextInFocusChain(), login.Command1);
    // Esc is 取消.
    login.show();
    QSignalSpy rejected(&login, &QDialog::rejected);
    // Esc rejects the dialog once.
    QTest::keyClick(&login, Qt::Key_Escape);
    EXPECT_EQ(rejected.count(), 1);
}

TEST_F(Windows, ManagementKeepsTheLoginBoxes) {
    frmLogin login(folder.path());
    ASSERT_TRUE(login.Form_Load());
    login.show();
    login.txtUserName->setText(QStringLiteral("wang"));
    login.txtPassword->setText(QStringLiteral("pw"));
    QStringList listed;
    // Queued before Command1, whose management window is modal; the action lists its names and
    // closes it with Command3.
    whenModal([&](QWidget* modal) {
        auto* admin = qobject_cast<frmGuanli*>(modal);
        ASSERT_NE(admin, nullptr);
        EXPECT_EQ(admin->windowTitle(), QStringLiteral("用户管理--Pennick"));
        for (int i = 0; i < admin->List1->count(); ++i)
            listed.append(admin->List1->item(i)->text());
        admin->Command3->click();
    });
    login.Command1->click(); // returns when user management closes
    // Only WANG exists in a fresh database.
    EXPECT_EQ(listed, QStringList{Wang});
    EXPECT_EQ(login.txtUserName->text(), QStringLiteral("wang"));
    EXPECT_EQ(login.txtPassword->text(), QStringLiteral("pw"));
    EXPECT_TRUE(messages.sink.texts.isEmpty());

    // A wrong password opens nothing.
    login.txtPassword->setText(QStringLiteral("nope"));
    login.Command1->click();
    EXPECT_EQ(messages.sink.texts, QStringList{LoginRefusedMessage});
}

TEST_F(Windows, FirstStartMakesTheDatabase) {
    // Removing the database sends the start to its first-start question.
    QFile::remove(folder.dbPath());
    {
        // Answered No: the start ends and makes no file.
        messages.sink.answer = platform::MessageAnswer::No;
        // Scoped so this start is destroyed before the second one is made.
        PennickStart start(folder.path());
        EXPECT_FALSE(start.start());
        EXPECT_EQ(messages.sink.texts, QStringList{NoDatabaseQuestion});
        EXPECT_FALSE(QFileInfo::exists(folder.dbPath()));
    }
    messages.sink.texts.clear();
    messages.sink.answer = platform::MessageAnswer::Yes;
    PennickStart start(folder.path());
    int attempts = 0;
    // The first attempt repeats the password differently and is refused; the dialog stays open
    // with its password cleared, so the action queues itself again to retry with matching boxes.
    std::function<void(QWidget*)> fill = [&](QWidget* modal) {
        auto* first = qobject_cast<FirstAccountDialog*>(modal);
        ASSERT_NE(first, nullptr);
        first->txtUserName->setText(QStringLiteral("li"));
        first->txtPassword->setText(QStringLiteral("one"));
        // Attempt 1 types "two", any later attempt "one".
        first->txtAgain->setText(++attempts == 1 ? QStringLiteral("two") : QStringLiteral("one"));
        first->cmdOK->click();
        if (attempts == 1) {
            EXPECT_TRUE(first->txtPassword->text().isEmpty());
            whenModal(fill);
        }
    };
    whenModal(fill);
    ASSERT_TRUE(start.start());
    // The question, then the mismatch message from the first attempt.
    EXPECT_EQ(messages.sink.texts, (QStringList{NoDatabaseQuestion, PasswordsDifferMessage}));
    ASSERT_TRUE(QFileInfo::exists(folder.dbPath()));
    AccountDb db = folder.open();
    // Stored under the upper-cased name, with system rights.
    auto li = db.findUser(QStringLiteral("LI")).value();
    ASSERT_TRUE(li);
    EXPECT_EQ(li->UserPower, PowerSystem);
    // The stored password is checked with matchPassword, not compared as text.
    EXPECT_EQ(matchPassword(QStringLiteral("one"), li->UserPassword), PasswordMatch::Yes);
    EXPECT_NE(start.loginWindow(), nullptr);
}

// A user2.mdb of 0 bytes is no book: the start offers to make one, and the new book takes its place.
// The first-start window is wide enough for its whole title ("新建账户数据库--Pennick"), as the message boxes
// are.
TEST_F(Windows, FirstStartWindowShowsItsWholeTitle) {
    FirstAccountDialog first(folder.path());
    first.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&first));
    EXPECT_EQ(first.windowTitle(), QStringLiteral("新建账户数据库--Pennick"));
    QFont bold = QApplication::font("QMdiSubWindowTitleBar");
    bold.setBold(true);
    // Wide enough for the bold title plus 100 pixels.
    EXPECT_GE(first.width(), QFontMetrics(bold).horizontalAdvance(first.windowTitle()) + 100);
}

TEST_F(Windows, AnEmptyFileGetsTheFirstStartOffer) {
    QFile f(folder.dbPath());
    // An existing file of 0 bytes.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.close();
    {
        messages.sink.answer = platform::MessageAnswer::No;
        PennickStart start(folder.path());
        EXPECT_FALSE(start.start());
        EXPECT_EQ(messages.sink.texts, QStringList{NoDatabaseQuestion});
        // Refusing leaves the empty file as it was.
        EXPECT_EQ(QFileInfo(folder.dbPath()).size(), 0);
    }
    messages.sink.texts.clear();
    messages.sink.answer = platform::MessageAnswer::Yes;
    PennickStart start(folder.path());
    whenModal([](QWidget* modal) {
        auto* first = qobject_cast<FirstAccountDialog*>(modal);
        ASSERT_NE(first, nullptr);
        first->txtUserName->setText(QStringLiteral("li"));
        first->txtPassword->setText(QStringLiteral("one"));
        first->txtAgain->setText(QStringLiteral("one"));
        first->cmdOK->click();
    });
    ASSERT_TRUE(start.start());
    // Only the question: matching passwords raise no other message.
    EXPECT_EQ(messages.sink.texts, QStringList{NoDatabaseQuestion});
    EXPECT_TRUE(folder.open().findUser(QStringLiteral("LI")).value().has_value());
}

// A wrong DbPassword: the start says where the key is set before the engine's own words, and ends.
TEST_F(Windows, WrongKeyNamesTheSettingBeforeTheEngineMessage) {
    // A DbPassword that does not open the database.
    folder.writeIni("DbPassword=not the key\n");
    PennickStart start(folder.path());
    EXPECT_FALSE(start.start());
    // The program's own text, a newline, then the engine's text.
    EXPECT_EQ(messages.sink.texts, QStringList{UnreadableDatabaseMessage +
                                               QStringLiteral("\nfile is encrypted or is not a database")});
    // The program's text names the ini file and the setting.
    EXPECT_TRUE(UnreadableDatabaseMessage.contains(QStringLiteral("pennick.ini")));
    EXPECT_TRUE(UnreadableDatabaseMessage.contains(QStringLiteral("DbPassword")));
}

TEST_F(Windows, UnopenableDatabaseEndsTheStart) {
    QFile f(folder.dbPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // 4096 bytes of 'x' are no database.
    f.write(QByteArray(4096, 'x'));
    f.close();
    PennickStart start(folder.path());
    EXPECT_FALSE(start.start());
    ASSERT_EQ(messages.sink.texts.size(), 1);
    // Exactly one message, whatever the engine says.
    EXPECT_FALSE(messages.sink.texts[0].isEmpty());
}

// ---- The demo set-up of scripts/run.

// The name tables ship with the programs; the demo set-up makes them from the demo's own. A purchase of
// 600036 then fills in its name on Enter, as it does with the tables of a real installation.
TEST(DemoSetUp, APurchaseFillsInTheName) {
    Messages messages;
    ProgramFolder folder;
    folder.makeDatabase();
    QTemporaryDir demo;
    // DEMODATA names the program run here; --setup takes the program folder then the demo folder,
    // and must exit with 0.
    ASSERT_EQ(
        QProcess::execute(QStringLiteral(DEMODATA), {QStringLiteral("--setup"), folder.path(), demo.path()}),
        0);
    // The date set now points at the demo's folder.
    EXPECT_EQ(marketdata::GetDateSet(folder.path()).DataPath, demo.path());

    frmBefor main(folder.path());
    main.GetMame(Wang, PowerSystem);
    ASSERT_TRUE(main.Form_Load());
    main.show();
    QString name;
    bool opened = false;
    // The purchase window is modal; the action types the code and Enter, reads the name box, then
    // closes it.
    whenModal([&](QWidget* modal) {
        auto* buy = qobject_cast<TradeEntryWindow*>(modal);
        if (buy) {
            opened = true;
            buy->Text2->setFocus();
            QTest::keyClicks(buy->Text2, QStringLiteral("600036"));
            QTest::keyClick(buy->Text2, Qt::Key_Return);
            name = buy->Text3->text();
        }
        // Any modal is closed, so the click below returns even if it is not the purchase window.
        modal->close();
    });
    main.Command1->click(); // returns when the purchase window closes
    EXPECT_TRUE(opened);
    EXPECT_EQ(name, QStringLiteral("招商金融"));
    // The whole purchase raises no message.
    EXPECT_TRUE(messages.sink.texts.isEmpty()) << messages.sink.texts.join('|').toStdString();
}

// What the program folder has, in any letter case, stays as it is; only what is missing is made.
TEST(DemoSetUp, KeepsTheProgramFoldersOwnFiles) {
    QTemporaryDir program, demo;
    // ASSERT inside a void lambda only leaves the lambda, not the test.
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile f(program.path() + '/' + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    const auto read = [&](const QString& name) {
        QFile f(program.path() + '/' + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    };
    // Files the program folder already has, with lower-case names and CRLF line ends.
    write(QStringLiteral("dateset.dat"), " 1 \r\n/mine\r\n");
    write(QStringLiteral("gpsh"), "600000mine\x01");
    ASSERT_EQ(
        QProcess::execute(QStringLiteral(DEMODATA), {QStringLiteral("--setup"), program.path(), demo.path()}),
        0);
    // Both kept byte for byte.
    EXPECT_EQ(read(QStringLiteral("dateset.dat")), " 1 \r\n/mine\r\n");
    EXPECT_EQ(read(QStringLiteral("gpsh")), "600000mine\x01");
    // No upper-case twin is made beside gpsh.
    EXPECT_EQ(read(QStringLiteral("GpSh")), "<none>");
    // A missing table is made from the demo's own.
    EXPECT_TRUE(read(QStringLiteral("GpSz")).startsWith("000001"));
}

// ---- User management.

struct Management : Windows {
    // The management window, logged in as ABC with user rights.
    std::unique_ptr<frmGuanli> admin;
    void SetUp() override {
        Windows::SetUp();
        AccountDb db = folder.open();
        // ABC is added with password "a" before the window loads its list.
        ASSERT_EQ(db.addUser(QStringLiteral("ABC"), QStringLiteral("a")).value(), AddUserOutcome::Added);
        admin = std::make_unique<frmGuanli>(folder.path());
        admin->GetName(QStringLiteral("ABC"), PowerUser);
        admin->Form_Load();
        admin->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(admin.get()));
    }
    // The names in the list, top to bottom.
    QStringList listed() {
        QStringList names;
        for (int i = 0; i < admin->List1->count(); ++i)
            names.append(admin->List1->item(i)->text());
        return names;
    }
};

TEST_F(Management, EnterCyclesTheBoxesWithTheTextSelected) {
    admin->Text1->setText(QStringLiteral("name"));
    admin->Text2->setText(QStringLiteral("p1"));
    admin->Text3->setText(QStringLiteral("p2"));
    admin->activateWindow();
    admin->Text1->setFocus();
    // Return moves to the next box and selects its text; from Text3 it goes back to Text1.
    QTest::keyClick(admin->Text1, Qt::Key_Return);
    EXPECT_TRUE(admin->Text2->hasFocus());
    EXPECT_EQ(admin->Text2->selectedText(), QStringLiteral("p1"));
    QTest::keyClick(admin->Text2, Qt::Key_Return);
    EXPECT_TRUE(admin->Text3->hasFocus());
    QTest::keyClick(admin->Text3, Qt::Key_Return);
    EXPECT_TRUE(admin->Text1->hasFocus());
    EXPECT_EQ(admin->Text1->selectedText(), QStringLiteral("name"));
    // Nothing was added: Enter is no button.
    EXPECT_EQ(listed(), (QStringList{"WANG", "ABC"}));
    // Esc does nothing either.
    QTest::keyClick(admin->Text1, Qt::Key_Escape);
    EXPECT_TRUE(admin->isVisible());
    // Escape leaves the window open and its result 0.
    EXPECT_EQ(admin->result(), 0);
}

TEST_F(Management, ListClickTakesTheName) {
    admin->Text2->setText(QStringLiteral("x"));
    admin->Text3->setText(QStringLiteral("y"));
    QListWidgetItem* item = admin->List1->item(0);
    QTest::mouseClick(admin->List1->viewport(), Qt::LeftButton, {},
                      admin->List1->visualItemRect(item).center());
    EXPECT_EQ(admin->Text1->text(), QStringLiteral("WANG"));
    // Picking a name clears both password boxes.
    EXPECT_TRUE(admin->Text2->text().isEmpty());
    EXPECT_TRUE(admin->Text3->text().isEmpty());
}

// 增加 from the keyboard (the name, Tab, the password twice, Tab to 增加, Space): the reserved name and the
// name of a deleted account whose records are kept are refused with a message, nothing added.
TEST_F(Management, AddRefusesTheReservedNameAndADeletedAccountsName) {
    // Sends tabs Tabs from the focused widget, asserts the focus is on button, then presses it
    // with Space.
    const auto press = [](int tabs, QPushButton* button) {
        for (int i = 0; i < tabs; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), button);
        QTest::keyClick(button, Qt::Key_Space);
    };
    // Types the name, Tab, the password, Tab, the password again, leaving the focus in Text3.
    const auto typeAccount = [this](const QString& name, const QString& password) {
        admin->Text1->setFocus();
        QTest::keyClicks(admin->Text1, name);
        QTest::keyClick(admin->Text1, Qt::Key_Tab);
        QTest::keyClicks(admin->Text2, password);
        QTest::keyClick(admin->Text2, Qt::Key_Tab);
        QTest::keyClicks(admin->Text3, password);
    };
    admin->activateWindow();
    QApplication::setActiveWindow(admin.get());

    // One Tab from Text3 reaches Command1.
    typeAccount(QStringLiteral("Administor"), QStringLiteral("p"));
    press(1, admin->Command1);
    EXPECT_EQ(messages.sink.texts, QStringList{ReservedNameMessage});
    EXPECT_EQ(listed(), (QStringList{"WANG", "ABC"}));
    // The refused name is cleared from its box.
    EXPECT_TRUE(admin->Text1->text().isEmpty());

    // ABC, with a record of its own, deletes its account, and then it is added again.
    {
        AccountDb db = folder.open();
        // A fund record under ABC, which outlives its account.
        ASSERT_TRUE(db.insertFund(FundRec{QStringLiteral("ABC"), QDate(2003, 6, 25), 1000}).ok());
    }
    admin->Text1->setFocus();
    QTest::keyClicks(admin->Text1, QStringLiteral("abc"));
    // Five Tabs from the name box must land on Command2, which deletes abc's account.
    press(5, admin->Command2);
    EXPECT_EQ(listed(), (QStringList{"WANG"}));
    typeAccount(QStringLiteral("abc"), QStringLiteral("new"));
    press(1, admin->Command1);
    // The second message refuses the name because records under it remain.
    EXPECT_EQ(messages.sink.texts.value(1), ownsRecordsMessage(QStringLiteral("abc")));
    EXPECT_EQ(listed(), (QStringList{"WANG"}));
    AccountDb db = folder.open();
    EXPECT_FALSE(db.findUser(QStringLiteral("ABC")).value());
    // The fund row is still there under ABC.
    EXPECT_EQ(db.query(StatementId::Funds, {QStringLiteral("ABC")})->rowCount(), 1);
}

TEST_F(Management, ButtonsWriteAndRefillTheList) {
    EXPECT_EQ(listed(), (QStringList{"WANG", "ABC"}));
    // None is default or autoDefault, so Enter presses no button.
    for (QPushButton* b : {admin->Command1, admin->Command4, admin->Command2, admin->Command3}) {
        EXPECT_FALSE(b->isDefault());
        EXPECT_FALSE(b->autoDefault());
    }
    admin->Text1->setText(QStringLiteral("new"));
    admin->Text2->setText(QStringLiteral("a"));
    admin->Text3->setText(QStringLiteral("b"));
    admin->Command1->click();
    EXPECT_EQ(messages.sink.texts, QStringList{PasswordsDifferMessage});
    // A mismatch clears all three boxes.
    EXPECT_TRUE(admin->Text1->text().isEmpty() && admin->Text2->text().isEmpty() &&
                admin->Text3->text().isEmpty());
    EXPECT_EQ(listed(), (QStringList{"WANG", "ABC"}));

    admin->Text1->setText(QStringLiteral("new"));
    admin->Text2->setText(QStringLiteral("c"));
    admin->Text3->setText(QStringLiteral("c"));
    admin->Command1->click();
    // Added and listed as typed, in lower case.
    EXPECT_EQ(listed(), (QStringList{"WANG", "ABC", "new"}));

    // ABC has rights "user": WANG can be neither re-passworded nor deleted, ABC itself can.
    admin->Text1->setText(QStringLiteral("WANG"));
    admin->Command2->click();
    // WANG's rights are beyond ABC's: deleting WANG changes nothing and raises no message.
    EXPECT_EQ(listed(), (QStringList{"WANG", "ABC", "new"}));
    admin->Text1->setText(QStringLiteral("abc"));
    admin->Command4->click();
    // ABC's entry now shows as typed, in ABC's place.
    EXPECT_EQ(listed(), (QStringList{"WANG", "abc", "new"}));
    admin->Text1->setText(QStringLiteral("abc"));
    admin->Command2->click();
    EXPECT_EQ(listed(), (QStringList{"WANG", "new"}));
    // The only message was the earlier mismatch.
    EXPECT_EQ(messages.sink.texts.size(), 1);

    admin->Command3->click();
    // Command3 hides the window.
    EXPECT_FALSE(admin->isVisible());
}

} // namespace
