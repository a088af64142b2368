// The record lists (frmZjin, frmCha) and the report windows (frmJyrec, frmYkui) offscreen.
#include "accounts/db_password.h"
#include "accounts/ui/fake_main_window.h"
#include "accounts/ui/flex_grid_view.h"
#include "accounts/ui/record_list_window.h"
#include "accounts/ui/report_windows.h"

#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QMenu>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <map>
#include <tuple>

using namespace accounts;
using accounts_test::WindowTest;

namespace {

// Each helper opens its own AccountDb from the temporary folder, so records are written and read
// back outside the window under test, and the window sees them only when it loads or fills again.
struct ListWindowTest : WindowTest {
    // Each fund is a deposit whose reason is "r" followed by the amount, so addFund(300) stores
    // reason "r300"; `day` gives each record its own date in January 2003.
    void addFund(double amount, const QString& owner = QStringLiteral("WANG"), int day = 1) {
        AccountDb db = folder.open();
        FundRec r{owner, QDate(2003, 1, day), amount, QStringLiteral("r%1").arg(amount), DepositWord};
        // A fatal assertion here ends only this helper, not the test that called it.
        ASSERT_TRUE(db.insertFund(r));
    }
    // By default a purchase of 股票 on 2003-01-02 at price 10 and rate 0.3; `sale` switches the word
    // to SellWord and leaves the other fields as they are.
    void addTrade(const QString& code, double shares, const QString& owner = QStringLiteral("WANG"),
                  bool sale = false, double price = 10, double rate = 0.3) {
        AccountDb db = folder.open();
        TradeRec r{owner,  code, QStringLiteral("股票"),    QDate(2003, 1, 2),  price,
                   shares, rate, sale ? SellWord : BuyWord, QStringLiteral("r")};
        ASSERT_TRUE(db.insertTrade(r));
    }
    // GetMame must come before Form_Load, which reads the user and, for the stock list, the code.
    // EXPECT rather than ASSERT still returns the window when the load fails.
    std::unique_ptr<RecordListWindow> openList(RecordListWindow::Kind kind, const QString& code = {}) {
        auto w = std::make_unique<RecordListWindow>(main, kind);
        w->GetMame(QStringLiteral("WANG"), QStringLiteral("System"), code);
        EXPECT_TRUE(w->Form_Load());
        showActive(*w);
        return w;
    }
    // Starts at row 1: row 0 is the fixed row of column names.
    QStringList column(FlexGridModel& g, int col) {
        QStringList out;
        for (int r = 1; r < g.Rows(); ++r)
            out << g.TextMatrix(r, col);
        return out;
    }
    // In the viewport's coordinates, as the mouse events sent to the viewport need.
    QPoint cell(RecordListWindow& w, int row, int col) {
        return w.MSFlexGrid1->visualRect(w.grid().index(row, col)).center();
    }
    // Reads WANG's funds from the database, not the grid, so each deletion is checked where it was
    // stored.
    QStringList amounts() {
        AccountDb db = folder.open();
        const RecordSet set = db.query(StatementId::Funds, {QStringLiteral("WANG")}).value();
        QStringList out;
        for (int r = 0; r < set.rowCount(); ++r)
            out << set.cellText(r, int(FundColumn::Amount));
        return out;
    }
};

} // namespace

// With no records the grid stays at two blank rows of two columns, and a deletion with nothing to
// delete changes nothing and shows no message.
TEST_F(ListWindowTest, NoRecordsLeaveTheBlankGrid) {
    auto w = openList(RecordListWindow::Kind::Money);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("WANG  资金记录"));
    EXPECT_EQ(w->grid().Rows(), 2);
    EXPECT_EQ(w->grid().Cols(), 2);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c)
            EXPECT_EQ(w->grid().TextMatrix(r, c), QString());
    w->mnudel_Click(); // does nothing
    EXPECT_EQ(w->grid().Rows(), 2);
    EXPECT_TRUE(messages.texts.isEmpty());
}

// Five of WANG's funds give six rows with the fixed row; LI's fund must neither show nor be
// touched by any deletion.
TEST_F(ListWindowTest, DeleteTheClickedRowNotTheRightClickedOne) {
    for (int i = 1; i <= 5; ++i)
        addFund(i * 100, QStringLiteral("WANG"), i);
    addFund(999, QStringLiteral("LI"), 3);
    auto w = openList(RecordListWindow::Kind::Money);
    FlexGridModel& g = w->grid();
    EXPECT_EQ(g.Rows(), 6);
    EXPECT_EQ(g.TextMatrix(0, 1), QStringLiteral("操作日期"));
    EXPECT_EQ(column(g, 2), (QStringList{"100", "200", "300", "400", "500"}));
    EXPECT_EQ(column(g, 1).value(0), QStringLiteral("2003-1-1"));

    // Row 3 holds 300; after the deletion the current row stays at index 3, which now shows 400.
    QTest::mouseClick(w->MSFlexGrid1->viewport(), Qt::LeftButton, {}, cell(*w, 3, 2));
    EXPECT_EQ(g.Row(), 3);
    w->mnudel_Click();
    EXPECT_EQ(column(g, 2), (QStringList{"100", "200", "400", "500"}));
    EXPECT_EQ(g.Row(), 3); // kept

    // Row 2 now holds 200: the later deletion must take that row, not the right-pressed row 4
    // (500).
    QTest::mouseClick(w->MSFlexGrid1->viewport(), Qt::LeftButton, {}, cell(*w, 2, 2));
    // A right press on row 4 opens the popup and leaves row 2 current.
    QTest::mousePress(w->MSFlexGrid1->viewport(), Qt::RightButton, {}, cell(*w, 4, 2));
    EXPECT_TRUE(w->mnufile->isVisible());
    EXPECT_EQ(g.Row(), 2);
    w->mnudel->trigger();
    w->mnufile->close();
    EXPECT_EQ(column(g, 2), (QStringList{"100", "400", "500"}));
    // The database agrees with the grid after both deletions.
    EXPECT_EQ(amounts(), (QStringList{"100", "400", "500"}));

    AccountDb db = folder.open();
    EXPECT_EQ(db.query(StatementId::Funds, {QStringLiteral("LI")})->rowCount(), 1);
}

// Without a click row 1 is current from the load, so the first deletion removes 100 and the second
// removes 200.
TEST_F(ListWindowTest, FirstRowWithoutAClickAndTheLastDeletion) {
    addFund(100);
    addFund(200);
    auto w = openList(RecordListWindow::Kind::Money);
    w->mnudel_Click();
    EXPECT_EQ(column(w->grid(), 2), QStringList{"200"});
    w->mnudel_Click();
    FlexGridModel& g = w->grid();
    EXPECT_EQ(g.Rows(), 2); // the rows and columns stay, every cell blank
    EXPECT_EQ(g.Cols(), 5);
    for (int c = 0; c < g.Cols(); ++c) {
        EXPECT_EQ(g.TextMatrix(0, c), QString());
        EXPECT_EQ(g.TextMatrix(1, c), QString());
    }
    // A deletion on the blank grid finds no record, and nothing is told.
    w->mnudel_Click();
    EXPECT_TRUE(amounts().isEmpty());
    EXPECT_TRUE(messages.texts.isEmpty());
}

// A code holding quote marks and a semicolon must select only the records with exactly that code
// and owner: WANG's buy of 100 and sale of 400, not the 600000 trade or LI's.
TEST_F(ListWindowTest, StockTradesOfOneCodeAsTyped) {
    const QString quoted = QStringLiteral("60'0\"0;");
    addTrade(quoted, 100);
    addTrade(QStringLiteral("600000"), 200);
    addTrade(quoted, 300, QStringLiteral("LI"));
    addTrade(quoted, 400, QStringLiteral("WANG"), true);
    auto w = openList(RecordListWindow::Kind::StockTrades, quoted);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("WANG  个股详细记录"));
    EXPECT_EQ(w->Code1(), quoted);
    FlexGridModel& g = w->grid();
    EXPECT_EQ(g.Cols(), 7);
    EXPECT_EQ(g.TextMatrix(0, 6), QStringLiteral("成交股数"));
    EXPECT_EQ(column(g, 1), (QStringList{quoted, quoted}));
    EXPECT_EQ(column(g, 6), (QStringList{"100", "400"}));
    EXPECT_EQ(column(g, 4), (QStringList{"买进", "卖出"}));
    // Row 2 is the sale of 400; deleting it leaves the buy, and both LI's record and WANG's other
    // two trades stay in the database.
    QTest::mouseClick(w->MSFlexGrid1->viewport(), Qt::LeftButton, {}, cell(*w, 2, 3));
    w->mnudel_Click();
    EXPECT_EQ(column(g, 6), QStringList{"100"});
    AccountDb db = folder.open();
    EXPECT_EQ(db.query(StatementId::CodeTrades, {QStringLiteral("LI"), quoted})->rowCount(), 1);
    EXPECT_EQ(db.query(StatementId::Trades, {QStringLiteral("WANG")})->rowCount(), 2);
}

// Renaming the havewhat table makes the next fill fail.
TEST_F(ListWindowTest, StockListFillStopsAtAFailureWithTheMessage) {
    addTrade(QStringLiteral("600000"), 100);
    auto w = openList(RecordListWindow::Kind::StockTrades, QStringLiteral("600000"));
    EXPECT_EQ(w->grid().Rows(), 2);
    accounts_test::RawDb(folder.dbPath(), DefaultDbPassword)
        .exec(QStringLiteral("ALTER TABLE havewhat RENAME TO gone"));
    // The failed fill tells one message naming the table and leaves the grid as it was filled
    // before.
    w->SeachA();
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].contains(QStringLiteral("havewhat"))) << qPrintable(messages.texts[0]);
    EXPECT_EQ(w->grid().TextMatrix(1, 6), QStringLiteral("100")); // the grid as it was
}

// None of these keys deletes the record or closes the window.
TEST_F(ListWindowTest, NoKeyDeletes) {
    addFund(100);
    auto w = openList(RecordListWindow::Kind::Money);
    w->MSFlexGrid1->setFocus();
    for (Qt::Key k : {Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Escape, Qt::Key_Return})
        QTest::keyClick(w->MSFlexGrid1, k);
    EXPECT_EQ(amounts(), QStringList{"100"});
    EXPECT_TRUE(w->isVisible());
}

// The Menu key and Shift+F10 open the list's menu for the current row, moved there with the arrows; its
// 删除 is chosen with the keys. In both lists.
TEST_F(ListWindowTest, MenuKeyOpensTheMenuForTheCurrentRow) {
    // Three funds; Down moves from row 1 to row 2 (200) before the menu opens.
    for (int i = 1; i <= 3; ++i)
        addFund(i * 100, QStringLiteral("WANG"), i);
    auto w = openList(RecordListWindow::Kind::Money);
    w->MSFlexGrid1->setFocus();
    QTest::keyClick(w->MSFlexGrid1, Qt::Key_Down);
    ASSERT_EQ(w->grid().Row(), 2);
    QTest::keyClick(w->MSFlexGrid1, Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_TRUE(w->mnufile->isVisible());
    // The menu opens under the current row: its top-left lies within 4 pixels, counted across and
    // down, of the row's bottom-left on the screen.
    const QRect row = w->MSFlexGrid1->visualRect(w->grid().index(2, 1));
    EXPECT_LE(
        (w->mnufile->pos() - w->MSFlexGrid1->viewport()->mapToGlobal(row.bottomLeft())).manhattanLength(), 4);
    QTest::keyClick(w->mnufile, Qt::Key_Escape);
    EXPECT_FALSE(w->mnufile->isVisible());
    EXPECT_EQ(amounts(), (QStringList{"100", "200", "300"}));

    // In the open menu Down selects its first item, 删除, and Return runs it on row 2, taking 200.
    QTest::keyClick(w->MSFlexGrid1, Qt::Key_Menu);
    ASSERT_TRUE(w->mnufile->isVisible());
    QTest::keyClick(w->mnufile, Qt::Key_Down);
    QTest::keyClick(w->mnufile, Qt::Key_Return);
    EXPECT_EQ(amounts(), (QStringList{"100", "300"}));
    EXPECT_EQ(column(w->grid(), 2), (QStringList{"100", "300"}));

    // In the stock list row 1 is current from the load, so the same keys delete the 100 purchase
    // and leave 200.
    addTrade(QStringLiteral("600000"), 100);
    addTrade(QStringLiteral("600000"), 200);
    auto cha = openList(RecordListWindow::Kind::StockTrades, QStringLiteral("600000"));
    cha->MSFlexGrid1->setFocus();
    QTest::keyClick(cha->MSFlexGrid1, Qt::Key_Menu);
    ASSERT_TRUE(cha->mnufile->isVisible());
    QTest::keyClick(cha->mnufile, Qt::Key_Down);
    QTest::keyClick(cha->mnufile, Qt::Key_Return);
    EXPECT_EQ(column(cha->grid(), 6), QStringList{"200"});
}

// Every amount, reason and name is shown whole ("止损：跌破…" was cut at 1200 twips); a column is never
// narrower than that.
TEST_F(ListWindowTest, ColumnsFitTheirTexts) {
    {
        // The inner scope lets this AccountDb go before the windows load.
        AccountDb db = folder.open();
        ASSERT_TRUE(
            db.insertFund(FundRec{QStringLiteral("WANG"), QDate(2005, 12, 25), 123456789.25,
                                  QStringLiteral("止损：跌破二十日均线，量能萎缩，减仓一半"), DepositWord}));
        ASSERT_TRUE(db.insertTrade(TradeRec{QStringLiteral("WANG"), QStringLiteral("600000"),
                                            QStringLiteral("浦发银行股份有限公司"), QDate(2005, 12, 25),
                                            1234.5678, 123456789, 0.3, BuyWord, QStringLiteral("r")}));
    }
    // The margins count the focus frame's margin and one pixel on each side of a cell; column 0,
    // the narrow fixed column, is left out. One record each keeps the grid at two rows.
    const auto fits = [](RecordListWindow& w) {
        FlexGridModel& g = w.grid();
        FlexGridView* view = w.MSFlexGrid1;
        const QFontMetrics metrics(view->font());
        const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
        ASSERT_EQ(g.Rows(), 2);
        for (int c = 1; c < g.Cols(); ++c) {
            EXPECT_GE(view->columnWidth(c), 1200 / TwipsPerPixel) << c;
            for (int r = 0; r < g.Rows(); ++r)
                EXPECT_LE(metrics.horizontalAdvance(g.TextMatrix(r, c)) + margins, view->columnWidth(c))
                    << r << "," << c << " " << g.TextMatrix(r, c).toStdString();
        }
    };
    // The same check in the fund list and in the list of the stock's trades.
    auto money = openList(RecordListWindow::Kind::Money);
    fits(*money);
    auto cha = openList(RecordListWindow::Kind::StockTrades, QStringLiteral("600000"));
    fits(*cha);
}

// With the database file gone the load fails with one message, and the window is never shown.
TEST_F(ListWindowTest, AFailedOpenIsToldAndTheWindowNotLoaded) {
    QFile::remove(folder.dbPath());
    RecordListWindow w(main, RecordListWindow::Kind::Money);
    w.GetMame(QStringLiteral("WANG"), QStringLiteral("System"));
    EXPECT_FALSE(w.Form_Load());
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].startsWith(QStringLiteral("找不到账户数据库")))
        << messages.texts[0].toStdString();
    EXPECT_FALSE(w.isVisible());
}

namespace {

// The report windows take only the main window, and GetMame gets no code.
struct ReportWindowTest : ListWindowTest {
    template <typename W> std::unique_ptr<W> openReport() {
        auto w = std::make_unique<W>(main);
        w->GetMame(QStringLiteral("WANG"), QStringLiteral("System"));
        EXPECT_TRUE(w->Form_Load());
        showActive(*w);
        return w;
    }
};

} // namespace

TEST_F(ReportWindowTest, DetailsCaptionLayoutAndRows) {
    addTrade(QStringLiteral("000001"), 1000, QStringLiteral("WANG"), false, 10.5, 0.35);
    addTrade(QStringLiteral("000001"), 1000, QStringLiteral("WANG"), true, 12, 0.35);
    auto w = openReport<frmJyrec>();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("WANG  交易明细"));
    EXPECT_EQ(w->size(), QSize(571, 328));
    EXPECT_EQ(w->MSFlexGrid1->geometry(), QRect(8, 48, 553, 273));
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(w->MSFlexGrid1->font().family(), QStringLiteral("宋体"));
    EXPECT_EQ(w->MSFlexGrid1->font().pointSize(), 9);
    FlexGridModel& g = w->grid();
    EXPECT_EQ(g.Cols(), 9);
    EXPECT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.ColWidth(0), 200);
    EXPECT_EQ(g.TextMatrix(1, 7), QStringLiteral("36.75"));
    EXPECT_EQ(g.TextMatrix(1, 8), QStringLiteral("-10536.75"));
    EXPECT_EQ(g.TextMatrix(2, 8), QStringLiteral("11958"));
    // The purchase row's text is red and the sale's amount blue.
    EXPECT_EQ(g.CellForeColor(1, 1), QColor(255, 0, 0));
    EXPECT_EQ(g.CellForeColor(2, 8), QColor(0, 0, 255));
    // The grid keeps its place and size when the window grows.
    w->resize(800, 500);
    QApplication::processEvents();
    EXPECT_EQ(w->MSFlexGrid1->geometry(), QRect(8, 48, 553, 273));
}

// Ctrl+End in a 交易明细 longer than its window shows the last rows under the column names, which stay at the
// top of the grid: the band there is the same before and after.
TEST_F(ReportWindowTest, CtrlEndInLongDetailsKeepsTheColumnNames) {
    // Forty codes, 600000 to 600039, make the grid taller than its viewport.
    for (int i = 0; i < 40; ++i)
        addTrade(QStringLiteral("6000%1").arg(i, 2, 10, QLatin1Char('0')), 100);
    auto w = openReport<frmJyrec>();
    FlexGridView* view = w->MSFlexGrid1;
    const int last = w->grid().Rows() - 1;
    ASSERT_GT(view->rowViewportPosition(last), view->viewport()->height()) << "longer than its window";
    const int frame = view->frameWidth();
    // The band one row high at the top of the grid's inside, where the column names show.
    const QRect names(frame, frame, view->viewport()->width(), view->rowHeight(1));
    const QImage before = view->grab(names).toImage();
    view->setFocus(Qt::TabFocusReason);
    QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(w->grid().Row(), last);
    EXPECT_EQ(view->verticalScrollBar()->value(), view->verticalScrollBar()->maximum());
    // Ctrl+End goes to the last column too: the names are compared where they stood sideways.
    view->horizontalScrollBar()->setValue(0);
    EXPECT_TRUE(view->viewport()->rect().contains(view->visualRect(w->grid().index(last, 1))));
    EXPECT_EQ(view->grab(names).toImage(), before);
}

// Every text of both reports shows whole (a date is never cut to "2005-12-…") and the columns fit in the
// grid; the current row shows, and in the trade details keeps its red text.
TEST_F(ReportWindowTest, ColumnsFitTheirTextsAndTheCurrentRowKeepsItsColour) {
    {
        // A purchase on the 25th and a sale on the 27th, each with its operation word as its
        // reason.
        AccountDb db = folder.open();
        for (const auto& [day, op, price, shares] :
             {std::tuple{25, BuyWord, 1234.56, 123456.0}, std::tuple{27, SellWord, 1300.5, 123456.0}})
            ASSERT_TRUE(db.insertTrade(TradeRec{QStringLiteral("WANG"), QStringLiteral("600036"),
                                                QStringLiteral("招商金融"), QDate(2005, 12, day), price,
                                                shares, 0.3, op, op}));
    }
    // Every cell, column 0 included, must fit its text, and the columns together must fit the
    // viewport's width.
    const auto check = [](FlexGridView* view, QColor row1Text) {
        FlexGridModel& g = *view->grid();
        const QFontMetrics metrics(view->font());
        const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
        int total = 0;
        for (int c = 0; c < g.Cols(); ++c) {
            total += view->columnWidth(c);
            for (int r = 0; r < g.Rows(); ++r)
                EXPECT_LE(metrics.horizontalAdvance(g.TextMatrix(r, c)) + margins, view->columnWidth(c))
                    << g.TextMatrix(r, c).toStdString();
        }
        EXPECT_LE(total, view->viewport()->width());

        // Row 1 is current: its text is still red on a background that tells it from row 2's.
        ASSERT_EQ(g.Row(), 1);
        ASSERT_EQ(g.CellForeColor(1, 1), row1Text);
        const QImage image = view->viewport()->grab().toImage();
        const auto rowRect = [&](int r) {
            return view->visualRect(g.index(r, 1)).united(view->visualRect(g.index(r, g.Cols() - 1)));
        };
        int red = 0;
        std::map<QRgb, int> row1, row2;
        for (int y = rowRect(1).top(); y <= rowRect(1).bottom(); ++y)
            for (int x = rowRect(1).left(); x <= rowRect(1).right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Counts strongly red pixels: red above 180, green and blue both below 90.
                red += c.red() > 180 && c.green() < 90 && c.blue() < 90;
                ++row1[c.rgb()];
            }
        for (int y = rowRect(2).top(); y <= rowRect(2).bottom(); ++y)
            for (int x = rowRect(2).left(); x <= rowRect(2).right(); ++x)
                ++row2[image.pixelColor(x, y).rgb()];
        // The colour of the most pixels in a row, taken as its background.
        const auto mostOf = [](const std::map<QRgb, int>& counts) {
            return std::max_element(counts.begin(), counts.end(),
                                    [](const auto& a, const auto& b) { return a.second < b.second; })
                ->first;
        };
        // An invalid colour means the row has no text colour of its own, and the red count is not
        // checked.
        if (row1Text.isValid()) {
            EXPECT_GT(red, 20);
        }
        // The current row's background must differ from row 2's.
        EXPECT_NE(mostOf(row1), mostOf(row2));
    };
    // Row 1 of the details is the purchase of 2005-12-25, in red.
    auto details = openReport<frmJyrec>();
    ASSERT_EQ(details->grid().TextMatrix(1, 1), QStringLiteral("2005-12-25"));
    check(details->MSFlexGrid1, QColor(255, 0, 0));
    // The profit and loss of the sale in row 1, with a purchase row after it for the contrast.
    addTrade(QStringLiteral("600000"), 100);
    addTrade(QStringLiteral("600000"), 100, QStringLiteral("WANG"), true, 9);
    // Row 1 of the profit report is the sale of 2005-12-27, with no text colour set.
    auto profit = openReport<frmYkui>();
    ASSERT_EQ(profit->grid().TextMatrix(1, 1), QStringLiteral("2005-12-27"));
    check(profit->MSFlexGrid1, QColor());
}

// With an empty fee record the details tell NoFeeRecordMessage and show only the row of nine
// column names.
TEST_F(ReportWindowTest, DetailsWithoutAFeeRecordListNothing) {
    addTrade(QStringLiteral("000001"), 1000);
    main.ctx.fees = FeeRates{};
    auto w = openReport<frmJyrec>();
    EXPECT_EQ(messages.texts, QStringList{NoFeeRecordMessage});
    EXPECT_EQ(w->grid().Rows(), 1);
    EXPECT_EQ(w->grid().Cols(), 9);
    EXPECT_EQ(w->grid().TextMatrix(0, 1), QStringLiteral("成交日期"));
}

// The expected row fits a fee of 0.5% on each side: 12 less 0.5% is 11.94; 40 shares bring 480
// less 2.4, that is 477.6, shown as 478; they cost 360 plus 1.8, so the profit 115.8 is shown as
// 116.
TEST_F(ReportWindowTest, ProfitLossRows) {
    addTrade(QStringLiteral("600000"), 100, QStringLiteral("WANG"), false, 9, 0.5);
    addTrade(QStringLiteral("600000"), 40, QStringLiteral("WANG"), true, 12, 0.5);
    auto w = openReport<frmYkui>();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("WANG  盈亏记录"));
    EXPECT_EQ(w->size(), QSize(540, 335));
    EXPECT_EQ(w->MSFlexGrid1->geometry(), QRect(8, 32, 521, 289));
    FlexGridModel& g = w->grid();
    EXPECT_EQ(g.Cols(), 8);
    ASSERT_EQ(g.Rows(), 2);
    QStringList row;
    for (int c = 1; c < 8; ++c)
        row << g.TextMatrix(1, c);
    EXPECT_EQ(row, (QStringList{"2003-1-2", "600000", "股票", "11.94", "40", "478", "116"}));
}

// Purchases alone give no profit or loss row: only the column names show, and nothing is told.
TEST_F(ReportWindowTest, ProfitLossPurchasesOnlyHeaderAlone) {
    addTrade(QStringLiteral("600000"), 100);
    auto w = openReport<frmYkui>();
    EXPECT_EQ(w->grid().Rows(), 1);
    EXPECT_EQ(w->grid().TextMatrix(0, 7), QStringLiteral("盈亏统计"));
    EXPECT_TRUE(messages.texts.isEmpty());
}
