// Pennick's main window offscreen: its load, grid, totals, chart, popup menu, toolbar and keys.
#include "accounts/ui/pennick_fixture.h"

#include "accounts/db_password.h"
#include "common/ui/two_screens.h"

#include <QAbstractButton>
#include <QAction>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <functional>

using namespace accounts;
using namespace accounts_test;

namespace {

// A double click as the window system delivers it: press, release, double-click, release.
void doubleClick(QWidget* widget, const QPoint& pos) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, pos);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, pos, widget->mapToGlobal(pos), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &dbl);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, pos);
}

QAction* toolbarAction(frmBefor& w, const QString& caption) {
    for (QAction* a : w.Toolbar1->actions())
        if (a->text() == caption)
            return a;
    return nullptr;
}

QWidget* toolbarButton(frmBefor& w, const char* caption) {
    return w.Toolbar1->widgetForAction(toolbarAction(w, QString::fromUtf8(caption)));
}

// One key to the widget with the focus; the widget that has it then.
QWidget* press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return nullptr;
    QTest::keyClick(focus, Qt::Key(key), modifiers);
    return QApplication::focusWidget();
}

std::string nameOf(const QWidget* w) {
    if (!w)
        return "none";
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text().toStdString();
    return w->metaObject()->className();
}

TEST_F(Windows, MainWindowLoad) {
    trade(QStringLiteral("600000"), BuyWord, 10, 100);
    deposit(1000);
    quotesOf(QStringLiteral("600000"), 5); // last close 10.5
    folder.writeIni("Address=https://pennick.example.org\n");
    auto w = openMain();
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
    EXPECT_EQ(w->grid().TextMatrix(1, 6), QStringLiteral("1050"));
    EXPECT_EQ(w->Text1->text(), QStringLiteral("1000"));
    EXPECT_EQ(w->Text2->text(), QStringLiteral("1050"));
    EXPECT_EQ(w->Text3->text(), QStringLiteral(" 4.76%"));
    ASSERT_EQ(w->List1->count(), 14);
    EXPECT_EQ(w->List1->item(0)->text(), QStringLiteral("    投资是一门艺术，需"));
    EXPECT_EQ(w->List1->item(13)->text(), QStringLiteral("   合理的？"));
    EXPECT_EQ(w->Label5->text(), QStringLiteral("Pennick   v0.99"));
    EXPECT_EQ(w->Label2->text(), QStringLiteral("操作平台"));
    EXPECT_EQ(w->Label6->text(), QStringLiteral("https://pennick.example.org"));
    EXPECT_EQ(w->pPic1->size(), QSize(481, 161));
    EXPECT_EQ(w->grid().ColWidth(0), 200);
    EXPECT_EQ(w->grid().ColWidth(3), 1200);
    QStringList captions;
    for (QAction* a : w->Toolbar1->actions())
        captions.append(a->text());
    EXPECT_EQ(captions, (QStringList{"设置", "交易明细", "赢亏记录", "资金记录", "原始记录", "退出"}));
    EXPECT_EQ(w->Command1->text(), QStringLiteral("买人股票"));
    EXPECT_TRUE(messages.sink.texts.isEmpty()) << messages.sink.texts.join(u'|').toStdString();
}

TEST_F(Windows, EmptyFeeTableShowsItsMessageThenTheWindow) {
    {
        RawDb raw(folder.dbPath(), DefaultDbPassword);
        raw.exec(QStringLiteral("DELETE FROM 税率表"));
    }
    auto w = openMain();
    ASSERT_EQ(messages.sink.texts, QStringList{NoFeeRecordMessage});
    EXPECT_EQ(messages.sink.titles.value(0), QStringLiteral("Pennick"));
    EXPECT_FALSE(w->context().fees.recordFound);
    EXPECT_FALSE(w->context().fees.FeeRateA.has_value());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("WANG 的帐户管理"));
    EXPECT_EQ(w->List1->count(), 14);
}

TEST_F(Windows, PopupOnlyWhileRawRecordsShow) {
    trade(QStringLiteral("600000"), BuyWord, 10, 100);
    auto w = openMain();
    QWidget* viewport = w->MSFlexGrid1->viewport();
    QTest::mousePress(viewport, Qt::RightButton, {}, cell(*w, 1, 1));
    EXPECT_FALSE(w->mnuEdit->isVisible());

    toolbarAction(*w, QStringLiteral("原始记录"))->trigger();
    EXPECT_TRUE(w->RawShown());
    EXPECT_EQ(w->grid().TextMatrix(0, 1), QStringLiteral("股票代码"));
    EXPECT_EQ(w->grid().TextMatrix(0, 8), QStringLiteral("TradeReason"));
    QTest::mousePress(viewport, Qt::RightButton, {}, cell(*w, 1, 1));
    EXPECT_TRUE(w->mnuEdit->isVisible());
    EXPECT_EQ(w->mnuEdit->title(), QStringLiteral("编辑"));
    ASSERT_EQ(w->mnuEdit->actions().size(), 2);
    EXPECT_EQ(w->mnuEdit->actions()[0]->text(), QStringLiteral("删除"));
    EXPECT_EQ(w->mnuEdit->actions()[1]->text(), QStringLiteral("修改"));
    w->mnuEdit->hide();

    // 修改 does nothing.
    w->mnuModi->trigger();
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
    const int holdingWidth = w->MSFlexGrid1->columnWidth(1);
    toolbarAction(*w, QStringLiteral("原始记录"))->trigger();
    FlexGridModel& g = w->grid();
    ASSERT_EQ(g.Rows(), 3);
    ASSERT_EQ(g.TextMatrix(0, 8), QStringLiteral("TradeReason"));
    FlexGridView* view = w->MSFlexGrid1;
    const QFontMetrics metrics(view->font());
    const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    for (int c = 1; c < g.Cols(); ++c)
        for (int r = 0; r < g.Rows(); ++r)
            EXPECT_LE(metrics.horizontalAdvance(g.TextMatrix(r, c)) + margins, view->columnWidth(c))
                << r << "," << c << " " << g.TextMatrix(r, c).toStdString();

    w->Command5->click();
    for (int c = 1; c < holdingColumnCount(); ++c)
        EXPECT_EQ(view->columnWidth(c), holdingWidth) << c;
}

// The holdings' columns are as wide as their largest figures ("2.687088E+09", not "2.6870…") and never
// narrower than the window lays them out.
TEST_F(Windows, HoldingsColumnsFitTheirFigures) {
    trade(QStringLiteral("600000"), BuyWord, 123.4567, 21765432);
    trade(QStringLiteral("600001"), BuyWord, 10, 100);
    quotesOf(QStringLiteral("600001"), 5);
    auto w = openMain();
    FlexGridModel& g = w->grid();
    ASSERT_EQ(g.Rows(), 3);
    ASSERT_EQ(g.TextMatrix(1, 5), QStringLiteral("2.687088E+09"));
    FlexGridView* view = w->MSFlexGrid1;
    const QFontMetrics metrics(view->font());
    const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    const auto fits = [&] {
        for (int c = 1; c < g.Cols(); ++c) {
            EXPECT_GE(view->columnWidth(c), 1200 / TwipsPerPixel) << c;
            for (int r = 0; r < g.Rows(); ++r)
                EXPECT_LE(metrics.horizontalAdvance(g.TextMatrix(r, c)) + margins, view->columnWidth(c))
                    << r << "," << c << " " << g.TextMatrix(r, c).toStdString();
        }
    };
    fits();
    // 持股列表 again, after the raw records had their own widths.
    toolbarAction(*w, QStringLiteral("原始记录"))->trigger();
    w->Command5->click();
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
    const QString told = noQuotesMessage({QStringLiteral("600000"), QStringLiteral("600002")}, quotes.path());
    EXPECT_EQ(messages.sink.texts, QStringList{told});
    EXPECT_EQ(w->grid().TextMatrix(1, 6), QString());
    EXPECT_EQ(w->grid().TextMatrix(1, 7), QString());
    EXPECT_EQ(w->grid().TextMatrix(2, 6), QStringLiteral("1050"));
    EXPECT_EQ(w->Text2->text(), QStringLiteral("1050"));
    w->Command5->click();
    EXPECT_EQ(messages.sink.texts, (QStringList{told, told}));
}

// Enter held down on 持股列表 repeats the key: the holdings are valued once (their quotes missing is told
// once), not once for each repeat.
TEST_F(Windows, EnterHeldDownPressesAButtonOnce) {
    trade(QStringLiteral("600000"), BuyWord, 10, 100);
    auto w = openMain();
    ASSERT_EQ(messages.sink.texts.size(), 1); // no quotes, told at the load
    focusIn(*w, w->Command5);
    for (bool repeat : {false, true, true, true}) {
        QKeyEvent hold(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), repeat);
        QApplication::sendEvent(w->Command5, &hold);
    }
    QTest::keyRelease(w->Command5, Qt::Key_Return);
    EXPECT_EQ(messages.sink.texts.size(), 2);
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
    EXPECT_EQ(QApplication::focusWidget(), w->Command1) << nameOf(QApplication::focusWidget());
    focusIn(*w, w->Command1);
    ASSERT_EQ(QApplication::focusWidget(), w->Command1);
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
    for (auto it = order.rbegin() + 1; it != order.rend(); ++it)
        ASSERT_EQ(press(Qt::Key_Backtab, Qt::ShiftModifier), *it) << nameOf(*it);
    ASSERT_EQ(press(Qt::Key_Backtab, Qt::ShiftModifier), w->Command1);

    // In the grid the arrows move the row; Shift+Tab and Ctrl+Tab leave it as well.
    focusIn(*w, w->MSFlexGrid1);
    EXPECT_EQ(w->grid().Row(), 1);
    EXPECT_EQ(press(Qt::Key_Down), w->MSFlexGrid1);
    EXPECT_EQ(press(Qt::Key_Right), w->MSFlexGrid1);
    EXPECT_EQ(w->grid().Row(), 2);
    EXPECT_EQ(press(Qt::Key_Backtab, Qt::ShiftModifier), w->Text3);
    focusIn(*w, w->MSFlexGrid1);
    EXPECT_EQ(press(Qt::Key_Tab, Qt::ControlModifier), toolbarButton(*w, "设置"));
    focusIn(*w, w->MSFlexGrid1);
    EXPECT_EQ(press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier), w->Text3);

    // Space or Enter on a toolbar command presses it; so does Enter on a button below.
    focusIn(*w, toolbarButton(*w, "设置"));
    press(Qt::Key_Space);
    press(Qt::Key_Tab);
    press(Qt::Key_Return); // 交易明细
    press(Qt::Key_Tab);
    press(Qt::Key_Space); // 赢亏记录
    press(Qt::Key_Tab);
    press(Qt::Key_Enter, Qt::KeypadModifier); // 资金记录
    std::vector<AccountWindow> kinds;
    for (const TestMain::Opened& o : w->opened)
        kinds.push_back(o.kind);
    EXPECT_EQ(kinds, (std::vector<AccountWindow>{AccountWindow::Settings, AccountWindow::TradeDetails,
                                                 AccountWindow::ProfitLoss, AccountWindow::MoneyList}));
    press(Qt::Key_Tab);
    press(Qt::Key_Return); // 原始记录
    EXPECT_TRUE(w->RawShown());
    focusIn(*w, w->Command3);
    press(Qt::Key_Return);
    ASSERT_EQ(w->opened.size(), 5u);
    EXPECT_EQ(w->opened[4].kind, AccountWindow::MoneyIn);

    QSignalSpy ends(w.get(), &frmBefor::programEnds);
    focusIn(*w, toolbarButton(*w, "退出"));
    press(Qt::Key_Return);
    EXPECT_EQ(ends.count(), 1);
}

// Enter on a row does what a double click does: the row's chart, then its stock's records.
TEST_F(Windows, EnterOnARowOpensTheStockRecords) {
    trade(QStringLiteral("600000"), BuyWord, 10, 100);
    trade(QStringLiteral("600001"), BuyWord, 10, 100);
    quotesOf(QStringLiteral("600001"), 120);
    auto w = openMain();
    focusIn(*w, w->MSFlexGrid1);
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    ASSERT_EQ(w->opened.size(), 1u);
    EXPECT_EQ(w->opened[0].kind, AccountWindow::StockRecords);
    EXPECT_EQ(w->opened[0].code, QStringLiteral("600001"));
    EXPECT_TRUE(w->opened[0].chartDrawn);
    // The same in the raw records, from the keypad's Enter.
    toolbarAction(*w, QStringLiteral("原始记录"))->trigger();
    focusIn(*w, w->MSFlexGrid1);
    press(Qt::Key_Up);
    press(Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_EQ(w->opened.size(), 2u);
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
    EXPECT_FALSE(w->mnuEdit->isVisible()) << "no menu over the holdings";

    toolbarAction(*w, QStringLiteral("原始记录"))->trigger();
    focusIn(*w, w->MSFlexGrid1);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    ASSERT_EQ(w->grid().Row(), 3);
    press(Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_TRUE(w->mnuEdit->isVisible());
    const QRect row = w->MSFlexGrid1->visualRect(w->grid().index(3, 1));
    const QPoint under = w->MSFlexGrid1->viewport()->mapToGlobal(row.bottomLeft());
    EXPECT_LE((w->mnuEdit->pos() - under).manhattanLength(), 4);
    QTest::keyClick(w->mnuEdit, Qt::Key_Escape);
    EXPECT_FALSE(w->mnuEdit->isVisible());
    EXPECT_EQ(w->grid().Rows(), 6) << "nothing deleted";

    focusIn(*w, w->MSFlexGrid1);
    press(Qt::Key_Menu);
    ASSERT_TRUE(w->mnuEdit->isVisible());
    QTest::keyClick(w->mnuEdit, Qt::Key_Down);
    QTest::keyClick(w->mnuEdit, Qt::Key_Return);
    ASSERT_EQ(w->grid().Rows(), 5);
    QStringList codes;
    for (int r = 1; r < 5; ++r)
        codes.append(w->grid().TextMatrix(r, 1));
    EXPECT_EQ(codes, (QStringList{"600001", "600002", "600004", "600005"}));
}

TEST_F(Windows, DeletingRowThreeRemovesTheThirdRecord) {
    for (int i = 1; i <= 5; ++i)
        trade(QStringLiteral("60000%1").arg(i), BuyWord, 10, 100 * i);
    auto w = openMain();
    ASSERT_EQ(w->grid().Rows(), 6);
    toolbarAction(*w, QStringLiteral("原始记录"))->trigger();
    ASSERT_EQ(w->grid().Rows(), 6);
    QTest::mouseClick(w->MSFlexGrid1->viewport(), Qt::LeftButton, {}, cell(*w, 3, 2));
    ASSERT_EQ(w->grid().Row(), 3);
    // A right press elsewhere does not move the current row.
    QTest::mousePress(w->MSFlexGrid1->viewport(), Qt::RightButton, {}, cell(*w, 5, 2));
    EXPECT_EQ(w->grid().Row(), 3);
    w->mnuEdit->hide();
    w->mnuDel->trigger();
    EXPECT_TRUE(w->RawShown());
    ASSERT_EQ(w->grid().Rows(), 5);
    QStringList codes;
    for (int r = 1; r < 5; ++r)
        codes.append(w->grid().TextMatrix(r, 1));
    EXPECT_EQ(codes, (QStringList{"600001", "600002", "600004", "600005"}));
    // The holdings then value the stocks without it (none has quotes: that is told, at the load and now).
    w->Command5->click();
    EXPECT_EQ(w->grid().Rows(), 5);
    const QString path = quotes.path();
    EXPECT_EQ(messages.sink.texts,
              (QStringList{noQuotesMessage({"600001", "600002", "600003", "600004", "600005"}, path),
                           noQuotesMessage(codes, path)}));
}

TEST_F(Windows, DepositLeavesTheTotalsUntilHoldingsList) {
    deposit(1000);
    auto w = openMain();
    EXPECT_EQ(w->Text1->text(), QString()); // no trades: the totals keep their (empty) text
    trade(QStringLiteral("600000"), BuyWord, 10, 100);
    w->onOpen = [this](AccountWindow kind) {
        if (kind == AccountWindow::MoneyIn)
            deposit(500);
    };
    w->Command3->click();
    ASSERT_EQ(w->opened.size(), 1u);
    EXPECT_EQ(w->opened[0].kind, AccountWindow::MoneyIn);
    EXPECT_EQ(w->Text1->text(), QString());
    w->Command5->click();
    EXPECT_EQ(w->Text1->text(), QStringLiteral("1500"));
    EXPECT_EQ(w->Text2->text(), QStringLiteral("0"));
}

TEST_F(Windows, ButtonsAndToolbarOpenTheirWindows) {
    auto w = openMain();
    w->Command1->click();
    w->Command2->click();
    w->Command4->click();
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
    doubleClick(w->MSFlexGrid1->viewport(), cell(*w, 2, 2));
    ASSERT_EQ(w->opened.size(), 1u);
    EXPECT_EQ(w->opened[0].kind, AccountWindow::StockRecords);
    EXPECT_EQ(w->opened[0].code, QStringLiteral("600001"));
    EXPECT_TRUE(w->opened[0].chartDrawn);

    // A stock without quotes clears the chart.
    doubleClick(w->MSFlexGrid1->viewport(), cell(*w, 1, 2));
    ASSERT_EQ(w->opened.size(), 2u);
    EXPECT_EQ(w->opened[1].code, QStringLiteral("600000"));
    EXPECT_FALSE(w->opened[1].chartDrawn);
}

// Another program holds user2.mdb beyond the busy wait. Each list, report and 设置, asked for with the keys,
// says why and opens no window, and the program goes on; 持股列表 and 原始记录 say why and keep what the
// grid and the totals showed. Once the file is free, each does its work.
TEST_F(Windows, ABookHeldByAnotherProgramEndsNothingAndEmptiesNothing) {
    trade(QStringLiteral("600000"), BuyWord, 10, 100);
    trade(QStringLiteral("600001"), BuyWord, 20, 300);
    deposit(5000);
    quotesOf(QStringLiteral("600000"), 5);
    quotesOf(QStringLiteral("600001"), 5);
    frmBefor w(folder.path()); // the windows it opens are the real ones
    w.GetMame(Wang, PowerSystem);
    ASSERT_TRUE(w.Form_Load());
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    ASSERT_TRUE(messages.sink.texts.isEmpty()) << messages.sink.texts.join(u'|').toStdString();
    QSignalSpy ends(&w, &frmBefor::programEnds);
    const auto shown = [&w] {
        QStringList texts{w.Text1->text(), w.Text2->text(), w.Text3->text()};
        for (int r = 0; r < w.grid().Rows(); ++r)
            for (int c = 0; c < w.grid().Cols(); ++c)
                texts.append(w.grid().TextMatrix(r, c));
        return texts;
    };
    const QStringList holdings = shown();
    ASSERT_EQ(w.grid().Rows(), 3);
    ASSERT_EQ(w.Text1->text(), QStringLiteral("5000"));

    // Every window that opens is noted and closed.
    QStringList opened;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            opened.append(modal->objectName());
            modal->close();
        }
    });
    closer.start(20);
    const struct {
        const char* what;
        std::function<void()> keys;
    } asks[] = {
        {"设置", [&] { focusIn(w, toolbarButton(w, "设置")), press(Qt::Key_Return); }},
        {"交易明细", [&] { focusIn(w, toolbarButton(w, "交易明细")), press(Qt::Key_Return); }},
        {"赢亏记录", [&] { focusIn(w, toolbarButton(w, "赢亏记录")), press(Qt::Key_Space); }},
        {"资金记录", [&] { focusIn(w, toolbarButton(w, "资金记录")), press(Qt::Key_Return); }},
        {"个股详细记录", [&] { focusIn(w, w.MSFlexGrid1), press(Qt::Key_Down), press(Qt::Key_Return); }},
        {"持股列表", [&] { focusIn(w, w.Command5), press(Qt::Key_Return); }},
        {"原始记录", [&] { focusIn(w, toolbarButton(w, "原始记录")), press(Qt::Key_Return); }},
    };
    const QString inUse = DatabaseInUseMessage + QStringLiteral("\ndatabase is locked");
    {
        BookHolder holder(folder.dbPath());
        ASSERT_TRUE(holder.holding());
        for (const auto& ask : asks) {
            messages.sink.texts.clear();
            ask.keys();
            EXPECT_EQ(messages.sink.texts, QStringList{inUse}) << ask.what;
            EXPECT_TRUE(opened.isEmpty()) << ask.what << " opened " << opened.join(u' ').toStdString();
            EXPECT_TRUE(w.isVisible()) << ask.what;
            EXPECT_EQ(ends.count(), 0) << ask.what;
            EXPECT_EQ(shown(), holdings) << ask.what;
            EXPECT_FALSE(w.RawShown()) << ask.what;
        }
    }
    messages.sink.texts.clear();
    for (const auto& ask : asks)
        ask.keys();
    EXPECT_TRUE(messages.sink.texts.isEmpty()) << messages.sink.texts.join(u'|').toStdString();
    EXPECT_EQ(opened, (QStringList{"frmDataEnv", "frmJyrec", "frmYkui", "frmZjin", "frmCha"}));
    EXPECT_TRUE(w.RawShown());
    EXPECT_EQ(w.grid().TextMatrix(0, 8), QStringLiteral("TradeReason"));
    EXPECT_EQ(ends.count(), 0);
}

TEST_F(Windows, QuitClosesTheWindowAndEndsTheProgram) {
    auto w = openMain();
    QSignalSpy ends(w.get(), &frmBefor::programEnds);
    toolbarAction(*w, QStringLiteral("退出"))->trigger();
    EXPECT_EQ(ends.count(), 1);
    EXPECT_FALSE(w->isVisible());
}

} // namespace

// On the platform of two screens, of ratios 1 and 2 (tests/common/two_screens.json; a test of its own runs
// this so): the main window moved to the screen of ratio 2 draws the chart it shows again there, as a
// click on the row draws it there; with no row clicked yet it draws nothing, though the holdings' quotes
// were read.
TEST_F(Windows, TheChartMovedToAScreenOfAnotherRatioIsDrawnAgainThere) {
    if (!test_fakes::twoScreens())
        GTEST_SKIP() << "needs the platform of two screens";
    trade(QStringLiteral("600000"), BuyWord, 10, 100);
    trade(QStringLiteral("600001"), BuyWord, 10, 100);
    quotesOf(QStringLiteral("600001"), 120);
    const struct {
        const char* name;
        int row; // the grid row clicked, 0 for none
    } cases[] = {{"a stock with quotes", 2}, {"a stock without quotes", 1}, {"no row clicked", 0}};
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        auto w = openMain();
        w->move(100, 100);
        QApplication::processEvents();
        const platform::RasterPicture& chart = w->pPic1->picture();
        ASSERT_EQ(chart.devicePixelRatio(), 1);
        const QImage blank = chart.composed();
        auto click = [&] {
            if (t.row > 0)
                QTest::mouseClick(w->MSFlexGrid1->viewport(), Qt::LeftButton, {}, cell(*w, t.row, 2));
        };
        click();
        ASSERT_EQ(!(chart.composed() == blank), t.row == 2) << "candles drawn";

        w->move(1700, 100);
        QApplication::processEvents(); // the redraw follows the move's own events
        ASSERT_EQ(chart.devicePixelRatio(), 2);
        EXPECT_EQ(chart.persistentImage().size(), w->pPic1->size() * 2);
        const QImage moved = chart.composed();
        click();
        EXPECT_TRUE(chart.composed() == moved) << "the chart as a click draws it at ratio 2";
        if (t.row == 0) {
            QImage clear(moved.size(), moved.format());
            clear.fill(blank.pixel(0, 0));
            EXPECT_TRUE(moved == clear) << "nothing drawn";
        }
    }
}
