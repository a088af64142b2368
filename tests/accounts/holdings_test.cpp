// The holdings valuation: the grid rows and the three totals from the trade and money records and the
// quote files, the one-pass statement against the statements it replaces, and the small chart of
// GetLastClose on the recording picture.
#include "account_db_fixture.h"

#include "accounts/db_password.h"
#include "accounts/holdings.h"
#include "marketdata/quote_fixture.h"
#include "platform/recording_picture.h"

#include <QDate>
#include <QRandomGenerator>
#include <cstring>

using namespace accounts;
using namespace accounts_test;
using quotefixture::Rec40;

namespace {

// The user every valuation is for; records under another user id are added to show they are left
// out.
const QString Wang = QStringLiteral("WANG");

// A daily Qianlong file of `closes` (yuan), one weekday each from 2 January 2003.
QByteArray qianlongCloses(const std::vector<double>& closes) {
    std::vector<Rec40> recs;
    const std::vector<qint32> dates = quotefixture::weekdays(20030102, int(closes.size()));
    for (std::size_t i = 0; i < closes.size(); ++i) {
        // Closes in yuan become thousandths, rounded to nearest: 11.00 gives 11000, and every
        // price field of the bar is c or c plus or minus 100.
        const qint32 c = qint32(closes[i] * 1000 + 0.5);
        recs.push_back(Rec40{dates[i], c, c + 100, c - 100, c, 5000, 100});
    }
    return quotefixture::qianlongBytes(recs);
}

// Each test gets a fresh account database and its own quote folder; grid, bars and totals live in
// the fixture so a test can see what a valuation leaves behind, including after a failed one.
struct Holdings : FreshDatabase {
    quotefixture::DataFolder quotes;
    DataSource source;
    BarSeries bars;
    FlexGridModel grid;
    HoldingTotals totals;

    void SetUp() override {
        // The base set-up opens the database first; data kind 0 then reads quote files under this
        // test's folder.
        FreshDatabase::SetUp();
        source.DataKind = 0;
        source.DataPath = quotes.path();
    }
    void trade(const QString& code, const QString& op, double price, double shares, double rate = 0,
               const QString& user = Wang) {
        // Every trade shares one date and name, and its reason repeats the operation word, so only
        // code, side, price, shares, rate and user vary between records.
        TradeRec r;
        r.userid = user;
        r.code = code;
        r.name = QStringLiteral("股票");
        r.date = QDate(2003, 6, 25);
        r.price = price;
        r.shares = shares;
        r.feeRate = rate;
        r.operation = op;
        r.reason = op;
        // An ASSERT in a void helper only returns from the helper, so the test goes on after a
        // failed insert, but the failure is still reported.
        ASSERT_TRUE(db->insertTrade(r).ok());
    }
    void buy(const QString& code, double price, double shares, double rate = 0) {
        trade(code, BuyWord, price, shares, rate);
    }
    void sell(const QString& code, double price, double shares, double rate = 0) {
        trade(code, SellWord, price, shares, rate);
    }
    void money(const QString& op, double amount, const QString& user = Wang) {
        FundRec r;
        r.userid = user;
        r.date = QDate(2003, 6, 25);
        r.amount = amount;
        r.operation = op;
        ASSERT_TRUE(db->insertFund(r).ok());
    }
    // Two bars, the last closing at last and the one before one yuan lower, so the last close read
    // is exactly last.
    void close(const QString& shanghaiCode, double last) {
        quotes.write(QStringLiteral("data/shase/day/%1.day").arg(shanghaiCode),
                     qianlongCloses({last - 1, last}));
    }
    // Ignores the result; tests that check the result call ShowHoldings themselves.
    void show() { ShowHoldings(*db, Wang, source, bars, grid, totals); }
    // Columns 1 to 7 only, since column 0 is the blank fixed column.
    QStringList row(int r) {
        QStringList texts;
        for (int c = 1; c < 8; ++c)
            texts.append(grid.TextMatrix(r, c));
        return texts;
    }
};

TEST_F(Holdings, WorkedRow) {
    // Bought 1000 at 10 and 500 at 12 with a 0.3 percent fee: 16000 plus 48 is 16048, or 10.69867
    // a share. Selling 300 leaves 1200 shares at that average, 12838.4; at a close of 11 they are
    // worth 13200, a gain of 361.6. With no deposits the result is 100 percent.
    buy(QStringLiteral("600000"), 10.00, 1000, 0.3);
    buy(QStringLiteral("600000"), 12.00, 500, 0.3);
    sell(QStringLiteral("600000"), 11.50, 300, 0.3);
    close(QStringLiteral("600000"), 11.00);
    show();
    ASSERT_EQ(grid.Rows(), 2);
    ASSERT_EQ(grid.Cols(), 8);
    EXPECT_EQ(row(0), HoldingHeaders());
    EXPECT_EQ(grid.TextMatrix(0, 0), QString());
    // The blank fixed column is set to 200 wide.
    EXPECT_EQ(grid.ColWidth(0), 200);
    EXPECT_EQ(row(1), (QStringList{"600000", " ", "10.69867", "1200", "12838.4", "13200", "361.6"}));
    EXPECT_EQ(grid.TextMatrix(1, 0), QString());
    EXPECT_EQ(totals.marketValue, QStringLiteral("13200"));
    EXPECT_EQ(totals.netDeposits, QStringLiteral("0"));
    EXPECT_EQ(totals.resultPercent, QStringLiteral(" 100%"));
}

TEST_F(Holdings, NoTradesShowsTheHeaderAloneAndKeepsTheTotals) {
    money(DepositWord, 10000);
    // Stale content and totals set beforehand show what a valuation without trades replaces and
    // what it keeps: the grid is cut to the header alone, and the totals are not touched.
    grid.setCells(5, 8, std::vector<QString>(40, QStringLiteral("old")));
    totals = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    show();
    EXPECT_EQ(grid.Rows(), 1);
    EXPECT_EQ(grid.Cols(), 8);
    EXPECT_EQ(row(0), HoldingHeaders());
    EXPECT_EQ(totals.netDeposits, QStringLiteral("a"));
    EXPECT_EQ(totals.marketValue, QStringLiteral("b"));
    EXPECT_EQ(totals.resultPercent, QStringLiteral("c"));
}

// A statement that fails (here a table gone; the file held by another program fails alike) leaves the grid
// and the totals as they were, whichever statement it is, and is told: an emptied grid would look like
// holdings lost.
TEST_F(Holdings, AFailedReadLeavesTheGridAndTheTotals) {
    buy(QStringLiteral("600000"), 10, 100);
    close(QStringLiteral("600000"), 11);
    money(DepositWord, 500);
    show();
    buy(QStringLiteral("600001"), 10, 100); // a valuation now would have two rows
    const auto shown = [this] {
        QStringList texts{totals.netDeposits, totals.marketValue, totals.resultPercent};
        for (int r = 0; r < grid.Rows(); ++r)
            texts += row(r);
        return texts;
    };
    const QStringList before = shown();
    ASSERT_EQ(grid.Rows(), 2);
    // Each table is renamed away so its statement fails with no such table, then renamed back
    // before the next; the grid and totals must match the snapshot taken before.
    for (const char* table : {"资金表", "havewhat"}) {
        RawDb raw(folder.dbPath(), DefaultDbPassword);
        raw.exec(QStringLiteral("ALTER TABLE %1 RENAME TO away").arg(QString::fromUtf8(table)));
        const Result<QStringList> valued = ShowHoldings(*db, Wang, source, bars, grid, totals);
        EXPECT_FALSE(valued.ok()) << table;
        EXPECT_TRUE(valued.message().contains(QStringLiteral("no such table")))
            << valued.message().toStdString();
        EXPECT_EQ(shown(), before) << table;
        raw.exec(QStringLiteral("ALTER TABLE away RENAME TO %1").arg(QString::fromUtf8(table)));
    }
    // With both tables back, the buy of 600001 made after the first valuation shows as a third
    // row.
    ASSERT_TRUE(ShowHoldings(*db, Wang, source, bars, grid, totals).ok());
    EXPECT_EQ(grid.Rows(), 3);
}

TEST_F(Holdings, StocksNoLongerHeldGiveNoRow) {
    // Only a code whose bought shares exceed its sold shares gets a row: 600000 sold all, 600001
    // sold more than bought, and 600003 belongs to the other user.
    buy(QStringLiteral("600000"), 10, 500);
    sell(QStringLiteral("600000"), 11, 500); // bought = sold
    buy(QStringLiteral("600001"), 10, 100);
    sell(QStringLiteral("600001"), 11, 300); // sold more than bought
    buy(QStringLiteral("600002"), 10, 100);
    trade(QStringLiteral("600003"), BuyWord, 10, 100, 0, QStringLiteral("LI")); // another user's
    totals.resultPercent = QStringLiteral("kept");
    show();
    ASSERT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.TextMatrix(1, 1), QStringLiteral("600002"));
    // No quotes: the market value is 0 and the result keeps its text.
    EXPECT_EQ(totals.marketValue, QStringLiteral("0"));
    EXPECT_EQ(totals.resultPercent, QStringLiteral("kept"));
}

TEST_F(Holdings, NetDepositsAndResultPercent) {
    // Net deposits are 10000 + 5000 - 2000 = 13000, with the other user's deposit left out; the
    // result is (14000 - 13000) / 14000 = 7.14 percent.
    money(DepositWord, 10000);
    money(DepositWord, 5000);
    money(WithdrawWord, 2000);
    money(DepositWord, 99999, QStringLiteral("LI"));
    buy(QStringLiteral("600000"), 10, 1000);
    close(QStringLiteral("600000"), 14); // market value 14000
    show();
    EXPECT_EQ(totals.netDeposits, QStringLiteral("13000"));
    EXPECT_EQ(totals.marketValue, QStringLiteral("14000"));
    EXPECT_EQ(totals.resultPercent, QStringLiteral(" 7.14%")); // 1000 / 14000
}

TEST(ResultPercent, Forms) {
    struct Case {
        double value;
        const char* netDeposits;
        const char* percent;
    } cases[] = {
        {14000, "12000", " 14.29%"},
        {12000, "14000", "-16.67%"},
        {10000, "9950", " .5%"},
        {12000, "12000", " 0%"},
        {10000, "10001", "-.01%"},
        {10000, "", " 100%"},
        {1e8, "1.5E+07", " 85%"},
        {8, "9", "-12.5%"},
        {-100, "100", " 200%"},
        // q = 0.5 and 2.5 go to the even neighbour; 0.75 goes up; -0.5 gives 0, written without a sign.
        {10000, "9999.5", " 0%"},
        {10000, "9997.5", " .02%"},
        {10000, "9999.25", " .01%"},
        {10000, "10000.5", " 0%"},
        {0, "100", ""},
    };
    // The percent is (value - net deposits) / value, rounded to two places: 14000 against 12000
    // gives 2000 / 14000 = 14.29. A non-negative result starts with a space and drops a leading
    // zero, net deposits in exponent form are read as numbers, empty net deposits count as 0, and
    // a value of 0 gives an empty text.
    for (const Case& c : cases)
        EXPECT_EQ(resultPercentText(c.value, QString::fromUtf8(c.netDeposits)), QString::fromUtf8(c.percent))
            << c.value << " " << c.netDeposits;
}

// A held stock whose quotes cannot be read (no file, or a file without a bar) has no price: its 现在总价 and
// 浮动赢亏 stay empty rather than showing it as worth nothing, and its code is given back to be told.
TEST_F(Holdings, HeldStocksWithoutQuotesHaveNoPrice) {
    // 600000 has no file and 600002 holds bytes that give no bar, so of the three only 600001 is
    // priced: market value 2100, and with 1000 deposited the result is (2100 - 1000) / 2100 =
    // 52.38 percent.
    buy(QStringLiteral("600000"), 10, 100);
    buy(QStringLiteral("600001"), 20, 100);
    close(QStringLiteral("600001"), 21);
    quotes.write(QStringLiteral("data/shase/day/600002.day"), QByteArray(100, '\xff')); // garbage
    buy(QStringLiteral("600002"), 5, 100);
    money(DepositWord, 1000);
    // The value is the list of held codes that had no price, in row order.
    const QStringList noQuotes = ShowHoldings(*db, Wang, source, bars, grid, totals).value();
    ASSERT_EQ(grid.Rows(), 4);
    EXPECT_EQ(row(1), (QStringList{"600000", " ", "10", "100", "1000", "", ""}));
    EXPECT_EQ(row(2), (QStringList{"600001", " ", "20", "100", "2000", "2100", "100"}));
    EXPECT_EQ(row(3), (QStringList{"600002", " ", "5", "100", "500", "", ""}));
    EXPECT_EQ(noQuotes, (QStringList{"600000", "600002"}));
    EXPECT_EQ(totals.marketValue, QStringLiteral("2100"));
    EXPECT_EQ(totals.resultPercent, QStringLiteral(" 52.38%"));

    // Every stock with quotes: nothing to tell.
    close(QStringLiteral("600000"), 11);
    quotes.write(QStringLiteral("data/shase/day/600002.day"), qianlongCloses({6}));
    EXPECT_EQ(ShowHoldings(*db, Wang, source, bars, grid, totals).value(), QStringList());
    // With quotes, 600000 at 11 is worth 1100, and 600002 at 6 floats 600 - 500 = 100.
    EXPECT_EQ(grid.TextMatrix(1, 6), QStringLiteral("1100"));
    EXPECT_EQ(grid.TextMatrix(3, 7), QStringLiteral("100"));
}

// The one message after such a valuation names the stocks and the data folder they were looked for in.
TEST(NoQuotesMessage, NamesTheStocksAndTheDataFolder) {
    // The message holds the codes and the folder; with no folder set it gives a different text
    // instead.
    const QString one = noQuotesMessage({QStringLiteral("600000")}, QStringLiteral("/data/ml30"));
    EXPECT_TRUE(one.contains(QStringLiteral("600000"))) << one.toStdString();
    EXPECT_TRUE(one.contains(QStringLiteral("/data/ml30"))) << one.toStdString();
    EXPECT_TRUE(one.contains(QStringLiteral("行情"))) << one.toStdString();
    EXPECT_TRUE(noQuotesMessage({QStringLiteral("600000")}, QString()).contains(QStringLiteral("没有设置")));
    // A long list is cut after ten codes, with the count.
    QStringList many;
    // 25 codes, 600000 to 600024: 600009 is the tenth and last named, 600010 is left out, and the
    // full count 25 appears.
    for (int i = 0; i < 25; ++i)
        many.append(QStringLiteral("6000%1").arg(i, 2, 10, QLatin1Char('0')));
    const QString cut = noQuotesMessage(many, QStringLiteral("/d"));
    EXPECT_TRUE(cut.contains(QStringLiteral("600009")));
    EXPECT_FALSE(cut.contains(QStringLiteral("600010")));
    EXPECT_TRUE(cut.contains(QStringLiteral("25"))) << cut.toStdString();
}

TEST_F(Holdings, ShareSumsBeyondSixteenBits) {
    // 70000 bought less 20000 sold is 50000 held, more than a signed 16-bit integer holds; at a
    // cost of 1 and a close of 2 the value is 100000 and the gain 50000.
    buy(QStringLiteral("600000"), 1, 40000);
    buy(QStringLiteral("600000"), 1, 30000);
    sell(QStringLiteral("600000"), 1, 20000.5); // a sum rounded half to even: 20000
    close(QStringLiteral("600000"), 2);
    show();
    EXPECT_EQ(row(1), (QStringList{"600000", " ", "1", "50000", "50000", "100000", "50000"}));
}

TEST_F(Holdings, LargeValuesInExponentForm) {
    // 1000000 shares at 15 cost 15000000, shown as 1.5E+07; at a close of 1 the float is 1000000 -
    // 15000000, shown as -1.4E+07.
    buy(QStringLiteral("600000"), 15, 1000000);
    close(QStringLiteral("600000"), 1);
    show();
    EXPECT_EQ(grid.TextMatrix(1, 5), QStringLiteral("1.5E+07"));
    EXPECT_EQ(grid.TextMatrix(1, 7), QStringLiteral("-1.4E+07"));
    EXPECT_EQ(holdingText(15000000.0), QStringLiteral("1.5E+07"));
    EXPECT_EQ(holdingText(0.25), QStringLiteral("0.25"));
    EXPECT_EQ(holdingText(1e300), QString()); // beyond a single
}

TEST_F(Holdings, NothingCarriesOverToTheNextCode) {
    // The 600001 row must not inherit 600000's cost or price: with nothing bought its average and
    // cost show --, and with no quotes its value and float stay empty.
    buy(QStringLiteral("600000"), 10, 1000);
    close(QStringLiteral("600000"), 12);
    sell(QStringLiteral("600001"), 8, -100); // a negative sale: 100 held, nothing bought
    show();
    ASSERT_EQ(grid.Rows(), 3);
    EXPECT_EQ(row(1), (QStringList{"600000", " ", "10", "1000", "10000", "12000", "2000"}));
    EXPECT_EQ(row(2), (QStringList{"600001", " ", "--", "100", "--", "", ""}));
}

TEST_F(Holdings, CodesInTheOrderFirstTraded) {
    // Rows follow the first trade of each code, not code order, and a code traded twice gives one
    // row with both shares summed.
    buy(QStringLiteral("600002"), 1, 1);
    buy(QStringLiteral("600000"), 1, 1);
    buy(QStringLiteral("600002"), 1, 1);
    buy(QStringLiteral("600001"), 1, 1);
    show();
    ASSERT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.TextMatrix(1, 1), QStringLiteral("600002"));
    EXPECT_EQ(grid.TextMatrix(2, 1), QStringLiteral("600000"));
    EXPECT_EQ(grid.TextMatrix(3, 1), QStringLiteral("600001"));
    EXPECT_EQ(grid.TextMatrix(1, 4), QStringLiteral("2"));
}

// The one-pass statement must give, per code, exactly the values of statements 2, 4 and 5: the same codes
// in the same order and the same sums to the last bit, on values whose sums depend on their order.
TEST_F(Holdings, OnePassEqualsTheSingleStatements) {
    // A fixed seed keeps the 600 trades the same on every run. Codes differing only in case or
    // empty, prices and shares from 1e-300 to 1e16, and negative values make sums depend on their
    // order.
    QRandomGenerator rng(24);
    const QStringList codes{"600000", "000001", "abc", "ABC", "600036", "184688", "x1", "X1", ""};
    const double prices[] = {0.1, 0.7, 1e-7, 3.3333333, 1e16, 12.01, 1e-300, 99999.99, 0.3};
    const double shares[] = {100, 0.1, 1e16, 3, -7, 1e-3, 33333.3, 1, 2.5};
    const double rates[] = {0.3, 0.1, 0, 7.77, 0.35, -1};
    for (int i = 0; i < 600; ++i) {
        trade(codes[rng.bounded(int(codes.size()))], rng.bounded(2) ? BuyWord : SellWord,
              prices[rng.bounded(9)], shares[rng.bounded(9)], rates[rng.bounded(6)]);
        // Every 50 trades another user's buy is added, which neither statement may count.
        if (i % 50 == 0)
            trade(QStringLiteral("600000"), BuyWord, 1, 1, 0, QStringLiteral("LI"));
    }
    const RecordSet single = db->query(StatementId::TradeCodes, {Wang}).value();
    const RecordSet onePass = db->query(StatementId::HoldingTotals, {Wang}).value();
    ASSERT_EQ(onePass.rowCount(), single.rowCount());
    ASSERT_GE(single.rowCount(), 7);
    // Values compare byte for byte, so -0.0 against 0.0 or a last-bit difference fails; two
    // missing sums count as equal, one missing does not.
    auto same = [](std::optional<double> a, std::optional<double> b) {
        if (!a || !b)
            return !a && !b;
        return std::memcmp(&*a, &*b, sizeof(double)) == 0;
    };
    for (int r = 0; r < single.rowCount(); ++r) {
        const QString code = single.text(r, 0);
        EXPECT_EQ(onePass.text(r, 0), code);
        const auto bought = db->sum(StatementId::SharesSum, {Wang, code, BuyWord}).value();
        const auto sold = db->sum(StatementId::SharesSum, {Wang, code, SellWord}).value();
        const auto cost = db->sum(StatementId::BuyCost, {Wang, code}).value();
        EXPECT_TRUE(same(onePass.number(r, 1), bought)) << code.toStdString();
        EXPECT_TRUE(same(onePass.number(r, 2), sold)) << code.toStdString();
        EXPECT_TRUE(same(onePass.number(r, 3), cost)) << code.toStdString();
    }
}

// ---- GetLastClose and its chart.

TEST_F(Holdings, ChartOfFiveHundredBars) {
    std::vector<Rec40> recs;
    const std::vector<qint32> dates = quotefixture::weekdays(20010102, 500);
    for (int i = 0; i < 500; ++i) {
        // Alternating rising and falling bars; bar 419 holds the highest high and the lowest low of all
        // (outside the scaled range 420..500), bar 420 the scale's top and bar 500 its bottom.
        const qint32 base = 10000 + i * 10;
        Rec40 r{dates[std::size_t(i)],
                i % 2 ? base + 50 : base,
                base + 100,
                base - 100,
                i % 2 ? base : base + 50,
                1,
                1};
        if (i + 1 == 419) {
            r.high = 90000;
            r.low = 1000;
        }
        if (i + 1 == 420)
            r.high = 80000;
        if (i + 1 == 500)
            r.low = 2000;
        recs.push_back(r);
    }
    quotes.write(QStringLiteral("data/shase/day/600000.day"), quotefixture::qianlongBytes(recs));

    platform::RecordingPicture pic(830, 160);
    // The code carries surrounding spaces and still finds the file.
    const float last = GetLastClose(source, QStringLiteral(" 600000 "), bars, &pic);
    EXPECT_FLOAT_EQ(last, (10000 + 499 * 10) / 1000.0f); // bar 500 rises: close = base
    EXPECT_EQ(bars.BarCount(), 500);
    // The scale runs from the highest high of the drawn bars, 80000 thousandths or 80, down to the
    // lowest low, 2000 or 2, so its height is -78.
    EXPECT_DOUBLE_EQ(pic.ScaleTop(), 80.0);
    EXPECT_DOUBLE_EQ(pic.ScaleTop() + pic.ScaleHeight(), 2.0);

    std::vector<platform::RecordedOp> boxes;
    for (const platform::RecordedOp& op : pic.persistentOps())
        if (op.kind == platform::RecordedOp::Box || op.kind == platform::RecordedOp::FilledBox)
            boxes.push_back(op);
    // 81 boxes, one for each of bars 420 to 500 counted from 1.
    ASSERT_EQ(boxes.size(), 81u);
    // The width splits into 83 slots; box k is centred on slot k + 1 and is 0.6 of a slot wide.
    const double slot = pic.ScaleWidth() / 83;
    for (int k = 0; k < 81; ++k) {
        const int bar = 419 + k; // bars 419..499, slot 1 from the left
        const platform::RecordedOp& b = boxes[std::size_t(k)];
        EXPECT_NEAR((b.x1 + b.x2) / 2, slot * (k + 1), 1e-9) << bar;
        EXPECT_NEAR(std::fabs(b.x2 - b.x1), slot * 0.6, 1e-9) << bar;
        const bool falling = (bar - 1) % 2 == 1;
        EXPECT_EQ(b.color, falling ? platform::rgbColor(0, 0, 255) : platform::rgbColor(255, 0, 0)) << bar;
        EXPECT_EQ(b.kind, falling ? platform::RecordedOp::FilledBox : platform::RecordedOp::Box) << bar;
    }
}

TEST_F(Holdings, ShenglongSourceReadsItsOwnFiles) {
    // This file sits under data/sh rather than data/shase, so data kind 0 finds nothing and
    // returns 0, while kind 1 reads it: a last close of 7250 thousandths is 7.25.
    quotes.write(QStringLiteral("data/sh/day/600000.day"),
                 quotefixture::shenglongBytes(
                     {{20030616, 1000, 1200, 900, 1100, 1, 1}, {20030617, 1000, 7300, 900, 7250, 1, 1}}));
    EXPECT_FLOAT_EQ(GetLastClose(source, QStringLiteral("600000"), bars), 0.0f); // 钱龙 finds no file
    source.DataKind = 1;
    EXPECT_FLOAT_EQ(GetLastClose(source, QStringLiteral("600000"), bars), 7.25f);
}

TEST_F(Holdings, NoQuotesAfterAStockWithQuotesClearsTheChart) {
    close(QStringLiteral("600000"), 11);
    platform::RecordingPicture pic(830, 160);
    // A first read draws a chart; the second, for a code without a file, returns 0, empties the
    // bars and leaves the picture with no drawing ops, having cleared it twice in all.
    EXPECT_FLOAT_EQ(GetLastClose(source, QStringLiteral("600000"), bars, &pic), 11.0f);
    EXPECT_FALSE(pic.persistentOps().empty());
    EXPECT_FLOAT_EQ(GetLastClose(source, QStringLiteral("600001"), bars, &pic), 0.0f);
    EXPECT_EQ(bars.BarCount(), 0);
    EXPECT_TRUE(pic.ops().empty());
    EXPECT_EQ(pic.clsCount(), 2);
}

TEST_F(Holdings, CodesThatAreNoFileNameReadNothing) {
    close(QStringLiteral("600000"), 11);
    // A file one folder up, at data/shase/600000.day, is what a code climbing out with .. would
    // reach, so a read of any path-like code below would show its close of 5.
    quotes.write(QStringLiteral("data/shase/600000.day"), qianlongCloses({5}));
    for (const char* code : {"../600000", "day/600000", "60/../600000", "..", "600000/", "600000\\x", ""})
        EXPECT_FLOAT_EQ(GetLastClose(source, QString::fromUtf8(code), bars), 0.0f) << code;
    EXPECT_FLOAT_EQ(GetLastClose(source, QStringLiteral("600000"), bars), 11.0f);
    // A source without a reader, and an empty data folder, read nothing.
    source.DataKind = 15;
    EXPECT_FLOAT_EQ(GetLastClose(source, QStringLiteral("600000"), bars), 0.0f);
    source.DataKind = 0;
    source.DataPath.clear();
    EXPECT_FLOAT_EQ(GetLastClose(source, QStringLiteral("600000"), bars), 0.0f);
}

} // namespace
