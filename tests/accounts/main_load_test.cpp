// The main window's load without the window: its order (the database's failure stops it; the fee values'
// message does not), and the fee values as the windows keep them.
#include "account_db_fixture.h"

#include "accounts/db_password.h"
#include "accounts/main_load.h"
#include "marketdata/data_source.h"
#include "marketdata/quote_fixture.h"

#include <QFile>

using namespace accounts;
using namespace accounts_test;

namespace {

const QString Wang = QStringLiteral("WANG");

struct MainLoadTest : ::testing::Test {
    ProgramFolder folder;
    quotefixture::DataFolder quotes;
    AccountContext context;
    BarSeries bars;
    FlexGridModel grid;
    HoldingTotals totals;

    void SetUp() override {
        context.programFolder = folder.path();
        context.GuName = Wang;
        DataSource source;
        source.DataKind = 0;
        source.DataPath = quotes.path();
        ASSERT_TRUE(marketdata::SaveDateSet(folder.path(), source));
    }
    void withTradeAndQuotes() {
        folder.makeDatabase();
        AccountDb db = folder.open();
        TradeRec r{
            Wang,   QStringLiteral("600000"), QStringLiteral("股票"), QDate(2003, 6, 25), 10, 100, 0, BuyWord,
            BuyWord};
        ASSERT_TRUE(db.insertTrade(r).ok());
        ASSERT_TRUE(db.insertFund(FundRec{Wang, QDate(2003, 6, 25), 500, QString(), DepositWord}).ok());
        quotes.write(QStringLiteral("data/shase/day/600000.day"),
                     quotefixture::qianlongBytes({{20030102, 11000, 11000, 11000, 11000, 1, 1}}));
    }
    MainLoad load() { return LoadMainWindow(context, bars, grid, totals); }
};

TEST_F(MainLoadTest, ReadsTheSourceThenTheHoldingsTheFeesAndTheStockList) {
    withTradeAndQuotes();
    const MainLoad loaded = load();
    ASSERT_TRUE(loaded.db.has_value());
    EXPECT_TRUE(loaded.messages.isEmpty()) << loaded.messages.join(u'|').toStdString();
    EXPECT_EQ(context.source.DataPath, quotes.path());
    // The holdings are valued at the close of the source's quote files.
    ASSERT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.TextMatrix(1, 1), QStringLiteral("600000"));
    EXPECT_EQ(totals.marketValue, QStringLiteral("1100"));
    EXPECT_EQ(totals.netDeposits, QStringLiteral("500"));
    EXPECT_TRUE(context.fees.recordFound);
    EXPECT_TRUE(context.fees.FeeRateA.has_value());
    // Without name tables Pennick's list holds the two index entries.
    EXPECT_EQ(context.stockList.count(), 2);
}

TEST_F(MainLoadTest, ADatabaseThatDoesNotOpenEndsTheLoadWithItsMessageAlone) {
    // No user2.mdb in the program folder.
    grid.setCells(1, 8, std::vector<QString>(8, QStringLiteral("old")));
    const MainLoad loaded = load();
    EXPECT_FALSE(loaded.db.has_value());
    ASSERT_EQ(loaded.messages.size(), 1);
    EXPECT_FALSE(loaded.messages[0].isEmpty());
    EXPECT_EQ(grid.TextMatrix(0, 1), QStringLiteral("old")) << "no holdings";
    EXPECT_FALSE(context.fees.recordFound);
    EXPECT_EQ(context.stockList.count(), 0) << "the load stops before the stock list";
}

TEST_F(MainLoadTest, AnEmptyFeeTableIsToldAfterTheHoldingsAndTheLoadGoesOn) {
    withTradeAndQuotes();
    {
        RawDb raw(folder.dbPath(), DefaultDbPassword);
        raw.exec(QStringLiteral("DELETE FROM 税率表"));
    }
    const MainLoad loaded = load();
    ASSERT_TRUE(loaded.db.has_value());
    EXPECT_EQ(loaded.messages, QStringList{NoFeeRecordMessage});
    EXPECT_EQ(totals.marketValue, QStringLiteral("1100"));
    EXPECT_FALSE(context.fees.recordFound);
    EXPECT_EQ(context.stockList.count(), 2);
}

// Held stocks whose quotes cannot be read are told once, in one message naming them and the data folder,
// and the load goes on.
TEST_F(MainLoadTest, HeldStocksWithoutQuotesAreToldOnce) {
    withTradeAndQuotes();
    {
        AccountDb db = folder.open();
        for (const char* code : {"600001", "600002"})
            ASSERT_TRUE(db.insertTrade(TradeRec{Wang, QString::fromLatin1(code), QStringLiteral("股票"),
                                                QDate(2003, 6, 25), 10, 100, 0, BuyWord, BuyWord})
                            .ok());
    }
    const MainLoad loaded = load();
    ASSERT_TRUE(loaded.db.has_value());
    EXPECT_EQ(loaded.messages, QStringList{noQuotesMessage({"600001", "600002"}, quotes.path())});
    EXPECT_EQ(totals.marketValue, QStringLiteral("1100"));
    EXPECT_EQ(grid.TextMatrix(2, 6), QString());
    EXPECT_EQ(context.stockList.count(), 2);
}

TEST_F(MainLoadTest, FeeValuesAsTheWindowsKeepThem) {
    folder.makeDatabase();
    FeeRates fees;
    {
        AccountDb db = folder.open();
        EXPECT_EQ(ReadFeeRates(db, fees), QString());
    }
    EXPECT_TRUE(fees.recordFound);
    ASSERT_TRUE(fees.MinFeeSh.has_value());

    // A read that fails keeps the values there were and gives the engine's words.
    {
        RawDb raw(folder.dbPath(), DefaultDbPassword);
        raw.exec(QStringLiteral("DROP TABLE 税率表"));
        raw.exec(QStringLiteral("CREATE TABLE 税率表 (FeeKey INTEGER PRIMARY KEY, Other REAL)"));
    }
    const FeeRates before = fees;
    {
        AccountDb db = folder.open();
        const QString failed = ReadFeeRates(db, fees);
        EXPECT_TRUE(failed.contains(QStringLiteral("FeeRateA"))) << failed.toStdString();
    }
    EXPECT_TRUE(fees.recordFound);
    EXPECT_EQ(fees.MinFeeSh, before.MinFeeSh);

    // A table without a record: every value unset, and the message that says so.
    ProgramFolder other;
    other.makeDatabase();
    {
        RawDb raw(other.dbPath(), DefaultDbPassword);
        raw.exec(QStringLiteral("DELETE FROM 税率表"));
    }
    AccountDb empty = other.open();
    EXPECT_EQ(ReadFeeRates(empty, fees), NoFeeRecordMessage);
    EXPECT_FALSE(fees.recordFound);
    EXPECT_FALSE(fees.FeeRateA.has_value());
    EXPECT_FALSE(fees.MinFeeSh.has_value());
}

} // namespace
