// Trade details and realised profit and loss from the statements' results.
#include "account_db_fixture.h"
#include "accounts/holdings.h"
#include "accounts/reports.h"

#include <gtest/gtest.h>

using namespace accounts;
using accounts_test::FreshDatabase;

namespace {

// Builds a fee record that counts as found, with fixed percentage rates, so each test chooses only
// the Shenzhen (sz) and Shanghai (sh) minimum fees in yuan; minimums(0, 0) leaves every trade at
// its bare rate.
FeeRates minimums(float sz, float sh) {
    FeeRates f;
    f.recordFound = true;
    f.FeeRateA = 0.35f;
    f.FeeRateFund = 0.2f;
    f.MinFeeSz = sz;
    f.MinFeeSh = sh;
    f.FeeRateShB = 0.4f;
    f.FeeRateSzB = 0.4f;
    return f;
}

// Each test starts from a fresh database; user is the account both reports are asked for, so
// trades added with another owner such as "LI" must never appear in the rows.
struct ReportsTest : FreshDatabase {
    QString user = QStringLiteral("WANG");
    // Stores one trade; sale picks SellWord, otherwise BuyWord, and the reason repeats the
    // operation word; date, name and owner default so most tests give only code, side, price,
    // shares and rate.
    void add(const QString& code, bool sale, double price, double shares, double rate,
             const QDate& date = QDate(2003, 1, 2), const QString& name = QStringLiteral("股票"),
             const QString& owner = QStringLiteral("WANG")) {
        TradeRec r;
        r.userid = owner;
        r.code = code;
        r.name = name;
        r.date = date;
        r.price = price;
        r.shares = shares;
        r.feeRate = rate;
        r.operation = sale ? SellWord : BuyWord;
        r.reason = r.operation;
        ASSERT_TRUE(db->insertTrade(r));
    }
    // Defaults to a 5 yuan Shenzhen and 10 yuan Shanghai minimum; on failure the message is
    // printed and an empty Report is returned, so the test's row-count assertion fails instead of
    // indexing a missing row.
    Report details(const FeeRates& fees = minimums(5, 10)) {
        Result<Report> r = ShowTradeDetails(*db, user, fees);
        EXPECT_TRUE(r) << qPrintable(r.message());
        return r ? r.value() : Report{};
    }
    // Takes no fee rates: the realised result uses the stored rates alone, as
    // MinimumFeesApplyToTheTradeDetailsAlone checks.
    Report profitLoss() {
        Result<Report> r = ShowProfitLoss(*db, user);
        EXPECT_TRUE(r) << qPrintable(r.message());
        return r ? r.value() : Report{};
    }
};

// Columns 7 and 8 of a details row: fee and amount.
std::pair<QString, QString> feeAndAmount(const ReportRow& row) {
    // QStringList::value gives an empty string for a short row, so a missing cell compares as
    // empty instead of failing out of range.
    return {row.cells.value(6), row.cells.value(7)};
}

} // namespace

// Fee and amount are whole cents and the rate is a percentage: 10.5 × 1000 = 10500 yuan, 0.35 % of
// it is 36.75 yuan, so 3675 cents, and a purchase pays it on top, -1050000 - 3675 = -1053675,
// while a sale deducts it. 600000 at 500 yuan gives 1.75 yuan, raised to the 10 yuan Shanghai
// minimum; 400001, 000001 and 002001 take the 5 yuan Shenzhen one. feeShown is false for 300001,
// 184688 and "6", which keep the fee at the rate yet still count it.
TEST(TradeFee, Cases) {
    const FeeRates fees = minimums(5, 10);
    const FeeRates noMinimum = minimums(0, 0);
    const struct {
        const char* code;
        bool sale;
        double price, shares, rate;
        const FeeRates* fees;
        qint64 fee, amount;
        bool shown;
    } cases[] = {
        {"000001", false, 10.5, 1000, 0.35, &fees, 3675, -1053675, true},
        {"600000", false, 5, 100, 0.35, &fees, 1000, -51000, true}, // raised to the minimum
        {"600000", false, 5, 100, 2, &fees, 1000, -51000, true},    // equal to it: stays
        {"000001", true, 12, 1000, 0.35, &fees, 4200, 1195800, true},
        {"400001", true, 1, 100, 0, &fees, 500, 9500, true},              // Shenzhen minimum for 40
        {"000001", false, 10, 100, 0, &fees, 500, -100500, true},         // rate 0: the minimum
        {"000002", false, 1.25, 10, 1, &noMinimum, 12, -1262, true},      // 12.5 -> 12
        {"000002", false, 2.25, 6, 1, &noMinimum, 14, -1364, true},       // 13.5 -> 14
        {"000003", false, 4.5, 100, 0.35, &noMinimum, 158, -45158, true}, // 157.5 -> 158
        {"000001", false, 10, 3000000, 0.35, &fees, 10500000, -3010500000, true},
        {"300001", false, 10, 100, 0.35, &fees, 350, -100350, false}, // no minimum, fee counted
        {"002001", false, 10, 100, 0.35, &fees, 500, -100500, true},  // 00 takes the minimum
        {"184688", true, 1, 1000, 0.2, &fees, 200, 99800, false},
        {"300001", false, 0.07, 150, 1, &fees, 10, -1060, false}, // decimal 10.5 -> 10, not 11
        {"6", false, 1, 1, 1, &fees, 1, -101, false},             // one character: no minimum
    };
    for (const auto& c : cases) {
        const TradeFee f = tradeFee(c.price, c.shares, c.rate, QString::fromUtf8(c.code), c.sale, *c.fees);
        EXPECT_EQ(f.status, TradeFee::Status::Ok) << c.code << " " << c.price;
        EXPECT_EQ(f.feeCents, c.fee) << c.code << " " << c.price;
        EXPECT_EQ(f.amountCents, c.amount) << c.code << " " << c.price;
        EXPECT_EQ(f.feeShown, c.shown) << c.code << " " << c.price;
    }
    // With the Shanghai minimum unset only a Shanghai code is refused as NoMinimum; a Shenzhen
    // code still prices, and a value too large for whole cents reports Overflow instead of a
    // figure.
    FeeRates unset = minimums(5, 10);
    unset.MinFeeSh.reset();
    EXPECT_EQ(tradeFee(5, 100, 0.35, QStringLiteral("600000"), false, unset).status,
              TradeFee::Status::NoMinimum);
    EXPECT_EQ(tradeFee(5, 100, 0.35, QStringLiteral("000001"), false, unset).status, TradeFee::Status::Ok);
    EXPECT_EQ(tradeFee(1e300, 1e10, 0.35, QStringLiteral("300001"), false, fees).status,
              TradeFee::Status::Overflow);
}

// Each part fits in 64-bit whole cents, the amount would not: it is refused, never wrapped.
TEST(TradeFee, AmountsAtTheEdgeOfWholeCents) {
    const FeeRates fees = minimums(10000, 10000);
    // Shares are 1e6 and both minimums 10,000 yuan (1,000,000 cents). At 9e10 × 1e6 the value is
    // 9e18 cents and a 100 % fee doubles it past 2^63 - 1; a sale of the same nets to 0. With a
    // negative price and rate 0 only the minimum remains: a sale subtracts it from about -2^63 and
    // falls out of range, a purchase negates the value and subtracts it, which fits.
    const struct {
        const char* code;
        bool sale;
        double price, rate;
        bool fits;
        qint64 amount;
    } cases[] = {
        {"300001", false, 9e10, 100, false, 0},                   // 9e18 + 9e18 cents
        {"300001", false, 4e10, 100, true, -8000000000000000000}, // 4e18 + 4e18
        {"300001", true, 9e10, 100, true, 0},                     // 9e18 - 9e18
        // Just above -2^63 cents, less the minimum of 10,000 yuan: below it; a purchase adds it back.
        {"000001", true, -9.22337203685477e10, 0, false, 0},
        {"000001", false, -9.22337203685477e10, 0, true, qint64(9.22337203685477e18) - 1000000},
        {"000001", true, -9.223372036853e10, 0, true, qint64(-9.223372036853e18) - 1000000},
    };
    for (const auto& c : cases) {
        const TradeFee f = tradeFee(c.price, 1e6, c.rate, QString::fromLatin1(c.code), c.sale, fees);
        EXPECT_EQ(f.status, c.fits ? TradeFee::Status::Ok : TradeFee::Status::Overflow) << c.price;
        if (c.fits) {
            EXPECT_EQ(f.amountCents, c.amount) << c.price;
        }
    }
}

// Rounds whole money half to even on the decimal value to 15 digits rather than the binary one, so
// 0.07 × 150, stored as 10.500000000000002, still gives 10; infinity, NaN and 1e19, beyond 64-bit,
// give no value.
TEST(WholeMoney, HalvesToEvenOnTheDecimal) {
    EXPECT_EQ(wholeMoney(250.5), 250);
    EXPECT_EQ(wholeMoney(251.5), 252);
    EXPECT_EQ(wholeMoney(-2.5), -2);
    EXPECT_EQ(wholeMoney(0.07 * 150 * 1), 10);     // 10.500000000000002 in binary
    EXPECT_EQ(wholeMoney(904.4999999999999), 904); // 904.5 to 15 digits: the even neighbour
    EXPECT_FALSE(wholeMoney(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(wholeMoney(std::nan("")));
    EXPECT_FALSE(wholeMoney(1e19));
    EXPECT_EQ(wholeMoney(-9.2e18), qint64(-9200000000000000000LL));
}

// The "LI" trade is left out, so six rows. The expected rows group 000001 before 600000 and,
// within a code, list purchases before the sale: the 2003-6-25 purchase comes before the 2003-1-2
// one. Dates carry no leading zeros and cents print as yuan without trailing zeros, 36.75 and 42.
TEST_F(ReportsTest, DetailsRowsColoursAndOrder) {
    add(QStringLiteral("000001"), false, 10.5, 1000, 0.35, QDate(2003, 6, 25), QStringLiteral("平安银行"));
    add(QStringLiteral("600000"), false, 5, 100, 0.35);
    add(QStringLiteral("000001"), true, 12, 1000, 0.35, QDate(2003, 7, 1), QStringLiteral("平安银行"));
    add(QStringLiteral("000001"), false, 10, 100, 0.35);
    add(QStringLiteral("600000"), true, 6, 100, 0.35);
    add(QStringLiteral("600000"), false, 5, 200, 0.35);
    add(QStringLiteral("000001"), false, 1, 1, 0, QDate(2003, 1, 2), QStringLiteral("X"),
        QStringLiteral("LI"));
    const Report r = details();
    EXPECT_EQ(r.headers, tradeDetailHeaders());
    ASSERT_EQ(r.rows.size(), 6u);
    const QColor colours[] = {PurchaseColor, PurchaseColor, SaleColor,
                              PurchaseColor, PurchaseColor, SaleColor};
    const char* codes[] = {"000001", "000001", "000001", "600000", "600000", "600000"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(r.rows[i].color, colours[i]) << i;
        EXPECT_EQ(r.rows[i].cells.value(1), QString::fromLatin1(codes[i])) << i;
    }
    EXPECT_EQ(r.rows[0].cells,
              (QStringList{"2003-6-25", "000001", "平安银行", "买进", "10.5", "1000", "36.75", "-10536.75"}));
    EXPECT_EQ(feeAndAmount(r.rows[2]), std::make_pair(QStringLiteral("42"), QStringLiteral("11958")));
    EXPECT_EQ(r.rows[2].cells.value(3), QStringLiteral("卖出"));
    EXPECT_EQ(feeAndAmount(r.rows[3]), std::make_pair(QStringLiteral("10"), QStringLiteral("-510")));
}

// With no minimums the large purchase keeps its shares as "3000000" and its fee as 105000. The
// 300001 row leaves the fee cell blank, yet its amount -1003.5 still includes the 3.5 yuan fee;
// 000003 rounds 157.5 cents up to 1.58.
TEST_F(ReportsTest, DetailsLargeAndWithoutMinimum) {
    add(QStringLiteral("000001"), false, 10, 3000000, 0.35);
    add(QStringLiteral("300001"), false, 10, 100, 0.35);
    add(QStringLiteral("000003"), false, 4.5, 100, 0.35);
    const Report r = details(minimums(0, 0));
    ASSERT_EQ(r.rows.size(), 3u);
    EXPECT_EQ(feeAndAmount(r.rows[0]), std::make_pair(QStringLiteral("105000"), QStringLiteral("-30105000")));
    EXPECT_EQ(r.rows[0].cells.value(5), QStringLiteral("3000000"));
    EXPECT_EQ(feeAndAmount(r.rows[1]), std::make_pair(QString(), QStringLiteral("-1003.5")));
    EXPECT_EQ(feeAndAmount(r.rows[2]), std::make_pair(QStringLiteral("1.58"), QStringLiteral("-451.58")));
}

// A fee record that was never found is refused before any trade is read. An unset Shanghai minimum
// is refused only once a stored trade has a Shanghai code.
TEST_F(ReportsTest, DetailsNeedTheFeeRecord) {
    EXPECT_EQ(ShowTradeDetails(*db, user, FeeRates{}).message(), NoFeeRecordMessage);
    add(QStringLiteral("300001"), false, 10, 100, 0.35);
    FeeRates noSh = minimums(5, 10);
    noSh.MinFeeSh.reset();
    EXPECT_TRUE(ShowTradeDetails(*db, user, noSh)); // no code needs the Shanghai minimum yet
    add(QStringLiteral("600000"), false, 10, 100, 0.35);
    EXPECT_EQ(ShowTradeDetails(*db, user, noSh).message(), NoFeeRecordMessage);
}

// No trades give no rows, not a failure. Quotes, a semicolon and a line break in the code come
// back as stored, and an empty name is shown as "--".
TEST_F(ReportsTest, DetailsEmptyAndOddTexts) {
    EXPECT_TRUE(details().rows.empty());
    const QString odd = QStringLiteral("a'b;\"c\nd");
    add(odd, true, 1, 1, 0, QDate(2003, 1, 2), QString());
    const Report r = details();
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_EQ(r.rows[0].cells.value(1), odd);
    EXPECT_EQ(r.rows[0].cells.value(2), QStringLiteral("--")); // an empty name
}

// Purchase 900 + 0.5 % = 904.5 yuan for 100 shares, 9.045 each; sale 480 - 2.4 = 477.6 for 40,
// shown as average 11.94 and proceeds 478. Result 477.6 - 40 × 9.045 = 115.8, shown as 116; profit
// and loss rows carry no colour.
TEST_F(ReportsTest, ProfitLossWorkedRow) {
    add(QStringLiteral("600000"), false, 9, 100, 0.5, QDate(2003, 1, 2));
    add(QStringLiteral("600000"), true, 12, 40, 0.5, QDate(2003, 2, 3));
    const Report r = profitLoss();
    EXPECT_EQ(r.headers, profitLossHeaders());
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_EQ(r.rows[0].cells, (QStringList{"2003-2-3", "600000", "股票", "11.94", "40", "478", "116"}));
    EXPECT_FALSE(r.rows[0].color.isValid());
}

// Proceeds and result are whole yuan rounded half to even, 250.5 to 250 and 251.5 to 252, while
// the average price keeps two decimals, 10.125 to 10.12.
TEST_F(ReportsTest, ProfitLossRoundingAndSizes) {
    add(QStringLiteral("000001"), true, 250.5, 1, 0);
    add(QStringLiteral("000002"), true, 251.5, 1, 0);
    add(QStringLiteral("000003"), true, 10.125, 8, 0);
    add(QStringLiteral("000004"), true, 1, 50000, 0);
    const Report r = profitLoss();
    ASSERT_EQ(r.rows.size(), 4u);
    // Sold, never bought: the result equals the proceeds.
    EXPECT_EQ(r.rows[0].cells.mid(3), (QStringList{"250.5", "1", "250", "250"}));
    EXPECT_EQ(r.rows[1].cells.mid(3), (QStringList{"251.5", "1", "252", "252"}));
    EXPECT_EQ(r.rows[2].cells.value(3), QStringLiteral("10.12"));
    EXPECT_EQ(r.rows[3].cells.mid(3), (QStringList{"1", "50000", "50000", "50000"}));
}

// 600000 sold 10 at 12 and 30 at 11: 450 for 40 shares, average 11.25, cost 40 × 10 = 400, result
// 50. A sale of zero shares has no average ("--"); a code whose purchases total zero shares has no
// cost per share, so its result is "--".
TEST_F(ReportsTest, ProfitLossTwoSalesTwoNamesAndZeroes) {
    add(QStringLiteral("600000"), false, 10, 100, 0);
    add(QStringLiteral("600000"), true, 12, 10, 0, QDate(2003, 5, 6), QStringLiteral("浦发"));
    add(QStringLiteral("600000"), true, 11, 30, 0, QDate(2003, 3, 4));
    add(QStringLiteral("000001"), true, 12, 0, 0, QDate(2003, 1, 1)); // Q = 0
    add(QStringLiteral("000002"), false, 10, 0, 0);                   // N = 0 with a purchase
    add(QStringLiteral("000002"), true, 12, 10, 0, QDate(2003, 1, 1));
    add(QStringLiteral("600000"), false, 1, 1, 0, QDate(2003, 9, 9), QStringLiteral("X"),
        QStringLiteral("LI"));
    const Report r = profitLoss();
    ASSERT_EQ(r.rows.size(), 4u);
    // Two names of one code: two rows with the same figures, the later date, weighted price.
    const QStringList figures{"2003-5-6", "600000", "11.25", "40", "450", "50"};
    EXPECT_EQ(r.rows[0].cells.value(2), QStringLiteral("浦发"));
    EXPECT_EQ(r.rows[1].cells.value(2), QStringLiteral("股票"));
    for (int i = 0; i < 2; ++i) {
        QStringList c = r.rows[i].cells;
        c.removeAt(2);
        EXPECT_EQ(c, figures) << i;
    }
    EXPECT_EQ(r.rows[2].cells.mid(3), (QStringList{"--", "0", "0", "0"}));
    EXPECT_EQ(r.rows[3].cells.mid(3), (QStringList{"12", "10", "120", "--"}));
}

// Proceeds less cost beyond 64 bits shows "--", never a wrapped figure.
TEST_F(ReportsTest, ProfitLossResultBeyondWholeYuan) {
    add(QStringLiteral("600000"), true, 9e18, 1, 0);
    add(QStringLiteral("600000"), false, -9e18, 1, 0);
    add(QStringLiteral("600001"), true, 9e18, 1, 0);
    add(QStringLiteral("600001"), false, 1e18, 1, 0);
    const Report r = profitLoss();
    ASSERT_EQ(r.rows.size(), 2u);
    EXPECT_EQ(r.rows[0].cells.value(6), QStringLiteral("--"));
    EXPECT_EQ(r.rows[1].cells.value(6), QStringLiteral("8000000000000000000"));
}

// Rows come only from sales, so a code that was bought and never sold lists nothing.
TEST_F(ReportsTest, ProfitLossPurchasesOnlyListNothing) {
    add(QStringLiteral("600000"), false, 10, 100, 0);
    EXPECT_TRUE(profitLoss().rows.empty());
}

// The minimum fees are the trade details' alone. Two trades whose fees at the rate lie below the Shanghai
// minimum: the details charge the minimum, the realised result and the holdings' cost the rate alone.
TEST_F(ReportsTest, MinimumFeesApplyToTheTradeDetailsAlone) {
    add(QStringLiteral("600000"), false, 9, 100, 0.5); // 4.50 at the rate
    add(QStringLiteral("600000"), true, 12, 40, 0.5);  // 2.40 at the rate
    const Report d = details(minimums(5, 10));
    ASSERT_EQ(d.rows.size(), 2u);
    EXPECT_EQ(feeAndAmount(d.rows[0]), std::make_pair(QStringLiteral("10"), QStringLiteral("-910")));
    EXPECT_EQ(feeAndAmount(d.rows[1]), std::make_pair(QStringLiteral("10"), QStringLiteral("470")));

    const Report p = profitLoss(); // 480 less 2.40; 904.50 for 100 shares, 40 of them sold
    ASSERT_EQ(p.rows.size(), 1u);
    EXPECT_EQ(p.rows[0].cells.mid(5), (QStringList{"478", "116"}));

    FlexGridModel grid;
    BarSeries bars;
    HoldingTotals totals;
    ShowHoldings(*db, user, DataSource{}, bars, grid, totals);
    ASSERT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.TextMatrix(1, 3), QStringLiteral("9.045")); // 900 + 4.50 over the 100 shares bought
}

// showHeaders clears the 12 × 5 grid to a single header row with one column more than the headers;
// column 0 stays blank at width 200 and the headers start at column 1.
TEST(ShowReport, GridResetToTheReport) {
    FlexGridModel grid;
    grid.setCells(12, 5, std::vector<QString>(60, QStringLiteral("old")));
    showHeaders(grid, tradeDetailHeaders());
    EXPECT_EQ(grid.Rows(), 1);
    EXPECT_EQ(grid.Cols(), 9);
    EXPECT_EQ(grid.ColWidth(0), 200);
    EXPECT_EQ(grid.TextMatrix(0, 0), QString());
    EXPECT_EQ(grid.TextMatrix(0, 8), QStringLiteral("成交金额"));

    // Cells fill from column 1, so a short row leaves the rest empty; a row's colour covers its
    // columns from 1 to the last but never column 0, and a row with an invalid colour or the
    // header row gets none.
    Report r{profitLossHeaders(), {{{"a", "b"}, PurchaseColor}, {{"c"}, QColor()}}};
    showReport(grid, r);
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.Cols(), 8);
    EXPECT_EQ(grid.TextMatrix(1, 1), QStringLiteral("a"));
    EXPECT_EQ(grid.TextMatrix(1, 2), QStringLiteral("b"));
    EXPECT_EQ(grid.TextMatrix(1, 3), QString());
    EXPECT_EQ(grid.TextMatrix(2, 1), QStringLiteral("c"));
    EXPECT_EQ(grid.CellForeColor(1, 7), PurchaseColor);
    EXPECT_FALSE(grid.CellForeColor(1, 0).isValid());
    EXPECT_FALSE(grid.CellForeColor(2, 1).isValid());
    EXPECT_FALSE(grid.CellForeColor(0, 1).isValid());
}

// An empty code shows as "--" in the details with a blank fee cell, and still forms one profit and
// loss row: 1200 proceeds less 100 × 10 cost gives 200.
TEST_F(ReportsTest, BlankCodeListedInBothReports) {
    // A code box of blanks alone passes the entry's check and stores the empty code.
    add(QString(), false, 10, 100, 0);
    add(QString(), true, 12, 100, 0);
    const Report d = details();
    ASSERT_EQ(d.rows.size(), 2u);
    EXPECT_EQ(d.rows[0].cells.value(1), QStringLiteral("--"));
    EXPECT_EQ(d.rows[0].cells.value(6), QString());
    const Report p = profitLoss();
    ASSERT_EQ(p.rows.size(), 1u);
    EXPECT_EQ(p.rows[0].cells.mid(3), (QStringList{"12", "100", "1200", "200"}));
}
