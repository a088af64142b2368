// SeachA and SeachA0 on real statements: the fill, its failures, and deletion by the current row.
#include "account_db_fixture.h"

#include "accounts/db_password.h"
#include "accounts/record_grid.h"

#include <gtest/gtest.h>

using namespace accounts;
using accounts_test::ProgramFolder;
using accounts_test::RawDb;

namespace {

const QString Wang = QStringLiteral("WANG");

// Fixture: a grid model with a RecordGrid bound to it. trade() inserts a trade for the 600000 code
// with default name, reason and user and returns the new record id; row() reads one grid row and
// allBlank() checks that every cell is empty.
struct RecordGridTest : accounts_test::FreshDatabase {
    FlexGridModel grid;
    RecordGrid records{grid};
    qint64 trade(double shares, const QString& user = Wang, const QString& name = QStringLiteral("浦发银行"),
                 const QString& reason = QStringLiteral("r")) {
        return db
            ->insertTrade(TradeRec{user, QStringLiteral("600000"), name, QDate(2003, 6, 5), 10.5, shares,
                                   0.35, BuyWord, reason})
            .value();
    }
    QStringList row(int r) const {
        QStringList out;
        for (int c = 0; c < grid.Cols(); ++c)
            out.append(grid.TextMatrix(r, c));
        return out;
    }
    bool allBlank() const {
        for (int r = 0; r < grid.Rows(); ++r)
            for (int c = 0; c < grid.Cols(); ++c)
                if (!grid.TextMatrix(r, c).isEmpty())
                    return false;
        return true;
    }
};

} // namespace

// Two trades for WANG and one for LI: the Trades statement filters by user, so the grid gets a
// header and two rows. Its nine columns are a blank column 0 and eight fields, with no userid. An
// empty name or reason shows as "--", the stored 2003-06-05 shows as 2003-6-5, column 0 is set to
// width 200, and each row's record id is kept for deletion.
TEST_F(RecordGridTest, FillsOneRecordARowWithoutTheUserId) {
    trade(1000);
    trade(300, Wang, QString(), QString());
    trade(7, QStringLiteral("LI"));
    ASSERT_TRUE(records.SeachA(*db, StatementId::Trades, {Wang}).ok());
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.Cols(), 9);
    EXPECT_EQ(row(0), (QStringList{"", "股票代码", "股票名称", "成交日期", "成交价格", "成交股数", "交易费率",
                                   "操作记录", "TradeReason"}));
    EXPECT_EQ(row(1),
              (QStringList{"", "600000", "浦发银行", "2003-6-5", "10.5", "1000", "0.35", "买进", "r"}));
    EXPECT_EQ(row(2), (QStringList{"", "600000", "--", "2003-6-5", "10.5", "300", "0.35", "买进", "--"}));
    EXPECT_EQ(grid.ColWidth(0), 200);
    EXPECT_EQ(grid.RowRecId(2), records.recIdOfRow(2).value());
}

// Three records give four rows. Column 0 stays blank in every row, the header included. Only
// column 0's width is set, so the 1234 on column 1 survives, and running the same query again
// yields the same cells.
TEST_F(RecordGridTest, ThreeRecordsOfNineFieldsGiveFourRowsAndNineColumns) {
    for (int i = 0; i < 3; ++i)
        trade(i);
    grid.setColWidth(1, 1234);
    ASSERT_TRUE(records.SeachA(*db, StatementId::Trades, {Wang}).ok());
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.Cols(), 9);
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(grid.TextMatrix(r, 0), QString());
    EXPECT_EQ(grid.ColWidth(0), 200);
    EXPECT_EQ(grid.ColWidth(1), 1234) << "other widths are not changed";
    // The same query twice gives the same grid.
    const QStringList first = row(2);
    ASSERT_TRUE(records.SeachA(*db, StatementId::Trades, {Wang}).ok());
    EXPECT_EQ(row(2), first);
}

// With no records the grid keeps its size and blanks every cell: first the starting 2 × 2, then
// the 11 × 9 from ten trades after querying NOBODY. keptSet then holds an empty set, not null.
TEST_F(RecordGridTest, EmptyResultBlanksEveryCellAndKeepsTheSize) {
    EXPECT_TRUE(records.SeachA(*db, StatementId::Funds, {Wang}).ok());
    EXPECT_EQ(grid.Rows(), 2) << "the starting 2 × 2";
    EXPECT_EQ(grid.Cols(), 2);
    for (int i = 0; i < 10; ++i)
        trade(i);
    ASSERT_TRUE(records.SeachA(*db, StatementId::Trades, {Wang}).ok());
    ASSERT_EQ(grid.Rows(), 11);
    ASSERT_TRUE(records.SeachA(*db, StatementId::Trades, {QStringLiteral("NOBODY")}).ok());
    EXPECT_EQ(grid.Rows(), 11);
    EXPECT_EQ(grid.Cols(), 9);
    EXPECT_TRUE(allBlank());
    EXPECT_TRUE(records.keptSet()->empty());
}

// Fund rows are written raw: a NULL date, an amount of 0, an empty reason and the text "0". NULL
// and empty text show "--", while the number 0 and the text "0" both show "0"; the header has a
// blank column and four fields, again without userid.
TEST_F(RecordGridTest, NullEmptyAndZeroTexts) {
    RawDb raw(folder.dbPath(), DefaultDbPassword);
    raw.exec(QStringLiteral("INSERT INTO 资金表 (userid, 操作日期, 资金数量, FundReason, 操作表示) "
                            "VALUES ('WANG', NULL, 0, '', '0')"));
    raw.exec(QStringLiteral("INSERT INTO 资金表 (userid, 操作日期, 资金数量, FundReason, 操作表示) "
                            "VALUES ('WANG', '2002-12-20', -12.5, NULL, '存入')"));
    ASSERT_TRUE(records.SeachA(*db, StatementId::Funds, {Wang}).ok());
    EXPECT_EQ(row(0), (QStringList{"", "操作日期", "资金数量", "FundReason", "操作表示"}));
    EXPECT_EQ(row(1), (QStringList{"", "--", "0", "--", "0"}));
    EXPECT_EQ(row(2), (QStringList{"", "2002-12-20", "-12.5", "--", "存入"}));
}

// SeachA0 keeps every field, userid included. CodeTrades takes the user and the code and gives
// eight columns in its own field order.
TEST_F(RecordGridTest, SeachA0ShowsEveryField) {
    trade(5);
    ASSERT_TRUE(records.SeachA0(*db, StatementId::CodeTrades, {Wang, QStringLiteral("600000")}).ok());
    EXPECT_EQ(grid.Cols(), 8);
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(row(0), (QStringList{"", "userid", "股票代码", "股票名称", "成交日期", "操作记录", "成交价格",
                                   "成交股数"}));
    EXPECT_EQ(row(1), (QStringList{"", "WANG", "600000", "浦发银行", "2003-6-5", "买进", "10.5", "5"}));
}

// A query that cannot run keeps the previous set and fills from it again; without one, the header row.
TEST_F(RecordGridTest, FailedQueryRefillsFromThePreviousSet) {
    // With no argument the Trades query cannot run. With no earlier set to fall back on, the grid
    // is cut to one blank row and keptSet stays null.
    EXPECT_FALSE(records.SeachA(*db, StatementId::Trades, {}).ok());
    EXPECT_EQ(grid.Rows(), 1);
    EXPECT_TRUE(allBlank());
    EXPECT_EQ(records.keptSet(), nullptr);

    trade(1);
    trade(2);
    ASSERT_TRUE(records.SeachA(*db, StatementId::Trades, {Wang}).ok());
    const QStringList second = row(2);
    // The scribbled cell is overwritten because the failed query refills the grid from the kept
    // two-row set, giving three rows again.
    grid.setTextMatrix(2, 1, QStringLiteral("scribbled"));
    const Status failed = records.SeachA(*db, StatementId::Trades, {});
    EXPECT_FALSE(failed.ok());
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(row(2), second);
    EXPECT_EQ(records.keptSet()->rowCount(), 2);
}

// CodeTrades with only the user cannot run. In Stop mode the grid keeps even the hand-edited cell,
// and the returned status carries the message.
TEST_F(RecordGridTest, StopModeLeavesEverythingAndReturnsTheMessage) {
    trade(1);
    ASSERT_TRUE(records
                    .SeachA(*db, StatementId::CodeTrades, {Wang, QStringLiteral("600000")},
                            RecordGrid::OnFailure::Stop)
                    .ok());
    grid.setTextMatrix(1, 1, QStringLiteral("kept"));
    const Status failed = records.SeachA(*db, StatementId::CodeTrades, {Wang}, RecordGrid::OnFailure::Stop);
    EXPECT_FALSE(failed.message().isEmpty());
    EXPECT_EQ(grid.TextMatrix(1, 1), QStringLiteral("kept"));
}

// Five WANG trades and one for LI. After the fill the current row is 1. Deleting at row 3 removes
// the record with 3 shares, returns 1 and refills to five rows with the current row still 3. LI's
// record stays because the delete is tied to the user WANG.
TEST_F(RecordGridTest, DeleteRemovesTheCurrentRowsRecord) {
    for (int i = 1; i <= 5; ++i)
        trade(i);
    trade(99, QStringLiteral("LI"));
    ASSERT_TRUE(records.SeachA(*db, StatementId::Trades, {Wang}).ok());
    EXPECT_EQ(grid.Row(), 1);
    grid.setRow(3);
    EXPECT_EQ(records.deleteCurrent(*db, Wang).value(), 1);
    EXPECT_EQ(grid.Rows(), 5);
    QStringList shares;
    for (int r = 1; r < grid.Rows(); ++r)
        shares.append(grid.TextMatrix(r, 5));
    EXPECT_EQ(shares, (QStringList{"1", "2", "4", "5"}));
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(db->query(StatementId::Trades, {QStringLiteral("LI")})->rowCount(), 1);

    // Down to the last record: then blank cells, and a further delete does nothing.
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(records.deleteCurrent(*db, Wang).value(), 1);
    // Once the last record is gone the grid is left at two blank rows, as for an empty result, and
    // a further delete removes nothing and returns 0.
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_TRUE(allBlank());
    EXPECT_EQ(records.deleteCurrent(*db, Wang).value(), 0);
    EXPECT_EQ(db->query(StatementId::Trades, {QStringLiteral("LI")})->rowCount(), 1);
}

// Connection B deletes a row that A lists; A's delete of it removes nothing else, and A lists again.
TEST_F(RecordGridTest, StaleListDeletesNothingElse) {
    for (int i = 1; i <= 3; ++i)
        trade(i);
    ASSERT_TRUE(records.SeachA(*db, StatementId::Trades, {Wang}).ok());
    grid.setRow(2);
    AccountDb b = folder.open();
    // B deletes by the record id shown in A's row 2, the trade of 2 shares.
    ASSERT_EQ(b.deleteRecord(RecordTable::Trades, records.recIdOfRow(2).value(), Wang).value(), 1);
    // A's delete goes by the kept record id and user, not by position, so it removes 0 records
    // instead of the 3-share trade; the refill then lists shares 1 and 3.
    EXPECT_EQ(records.deleteCurrent(*db, Wang).value(), 0);
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.TextMatrix(1, 5), QStringLiteral("1"));
    EXPECT_EQ(grid.TextMatrix(2, 5), QStringLiteral("3"));
}

TEST_F(RecordGridTest, MoneyRecordsDeleteFromTheirTable) {
    db->insertFund(FundRec{Wang, QDate(2003, 1, 2), 100, QString(), DepositWord});
    db->insertFund(FundRec{Wang, QDate(2003, 1, 1), 50, QString(), WithdrawWord});
    trade(1);
    ASSERT_TRUE(records.SeachA(*db, StatementId::Funds, {Wang}).ok());
    // Row 1 holds the 50 withdrawal although it was inserted after the 100 deposit, so the Funds
    // listing is not in insertion order.
    EXPECT_EQ(grid.TextMatrix(1, 2), QStringLiteral("50"));
    EXPECT_EQ(records.deleteCurrent(*db, Wang).value(), 1);
    EXPECT_EQ(grid.TextMatrix(1, 2), QStringLiteral("100"));
    // The deleted row came from the fund table, so the lone trade is still there.
    EXPECT_EQ(db->query(StatementId::Trades, {Wang})->rowCount(), 1);
}
