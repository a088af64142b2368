// The statement texts and the schema. Columns are TEXT or REAL (besides the keys): NUMERIC would store 1
// as an integer (1/100 = 0) and DATE would turn '20021220' into a number. Codes compare ignoring ASCII
// case (COLLATE NOCASE); userid compares exactly; divisions are by 100.0.
#include "accounts/statements.h"

#include <iterator>

namespace accounts {

namespace {

// Record lists end in RecId, which AccountDb keeps apart from the fields.
const Statement Statements[] = {
    {StatementId::Trades,
     "SELECT userid, 股票代码, 股票名称, 成交日期, 成交价格, 成交股数, 交易费率, 操作记录, TradeReason, "
     "RecId "
     "FROM havewhat WHERE userid = ?1 ORDER BY RecId",
     1, RecordTable::Trades, false},
    {StatementId::TradeCodes,
     "SELECT 股票代码 FROM (SELECT 股票代码, MIN(RecId) AS first FROM havewhat WHERE userid = ?1 "
     "GROUP BY 股票代码) ORDER BY first",
     1, RecordTable::None, false},
    {StatementId::SoldPairs,
     "SELECT 股票代码, 股票名称 FROM (SELECT 股票代码, 股票名称, MIN(RecId) AS first FROM havewhat "
     "WHERE userid = ?1 AND 操作记录 = '卖出' GROUP BY 股票代码, 股票名称) ORDER BY first",
     1, RecordTable::None, false},
    {StatementId::SharesSum,
     "SELECT SUM(成交股数) FROM havewhat WHERE userid = ?1 AND 股票代码 = ?2 AND 操作记录 = ?3", 3,
     RecordTable::None, false},
    {StatementId::BuyCost,
     "SELECT SUM(成交价格 * 成交股数 * (1 + 交易费率 / 100.0)) FROM havewhat "
     "WHERE userid = ?1 AND 股票代码 = ?2 AND 操作记录 = '买进'",
     2, RecordTable::None, false},
    {StatementId::SaleProceeds,
     "SELECT SUM(成交价格 * 成交股数 * (1 - 交易费率 / 100.0)) FROM havewhat "
     "WHERE userid = ?1 AND 股票代码 = ?2 AND 操作记录 = '卖出'",
     2, RecordTable::None, false},
    {StatementId::SaleTotals,
     "SELECT SUM(成交价格 * 成交股数 * (1 - 交易费率 / 100.0)), SUM(成交股数) FROM havewhat "
     "WHERE userid = ?1 AND 股票代码 = ?2 AND 操作记录 = '卖出'",
     2, RecordTable::None, false},
    {StatementId::BuyTotals,
     "SELECT SUM(成交价格 * 成交股数 * (1 + 交易费率 / 100.0)), SUM(成交股数) FROM havewhat "
     "WHERE userid = ?1 AND 股票代码 = ?2 AND 操作记录 = '买进'",
     2, RecordTable::None, false},
    {StatementId::SaleDates,
     "SELECT 成交日期 FROM havewhat WHERE userid = ?1 AND 股票代码 = ?2 AND 操作记录 = '卖出' "
     "ORDER BY 成交日期, RecId",
     2, RecordTable::None, false},
    {StatementId::CodeTrades,
     "SELECT userid, 股票代码, 股票名称, 成交日期, 操作记录, 成交价格, 成交股数, RecId FROM havewhat "
     "WHERE userid = ?1 AND 股票代码 = ?2 ORDER BY 成交日期, RecId",
     2, RecordTable::Trades, false},
    {StatementId::CodeTradesByOp,
     "SELECT 成交日期, 股票代码, 股票名称, 操作记录, 成交价格, 成交股数, 交易费率 FROM havewhat "
     "WHERE userid = ?1 AND 股票代码 = ?2 AND 操作记录 = ?3 ORDER BY RecId",
     3, RecordTable::None, false},
    {StatementId::AddTrade,
     "INSERT INTO havewhat (userid, 股票代码, 股票名称, 成交日期, 成交价格, 成交股数, 交易费率, 操作记录, "
     "TradeReason) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)",
     9, RecordTable::None, true},
    {StatementId::AddFund,
     "INSERT INTO 资金表 (userid, 操作日期, 资金数量, FundReason, 操作表示) VALUES (?1, ?2, ?3, ?4, ?5)", 5,
     RecordTable::None, true},
    {StatementId::Funds,
     "SELECT userid, 操作日期, 资金数量, FundReason, 操作表示, RecId FROM 资金表 WHERE userid = ?1 "
     "ORDER BY 操作日期, RecId",
     1, RecordTable::Funds, false},
    {StatementId::FundSum, "SELECT SUM(资金数量) FROM 资金表 WHERE userid = ?1 AND 操作表示 = ?2", 2,
     RecordTable::None, false},
    {StatementId::FeeTable,
     "SELECT FeeKey, FeeRateA, FeeRateFund, MinFeeSz, MinFeeSh, FeeRateShB, FeeRateSzB FROM 税率表 "
     "ORDER BY FeeKey LIMIT 1",
     0, RecordTable::None, false},
    {StatementId::FindUser,
     "SELECT UserKey, username, UserPassword, UserPower FROM \"user\" "
     "WHERE unicode_upper(username) = unicode_upper(?1) ORDER BY UserKey",
     1, RecordTable::None, false},
    {StatementId::Users,
     "SELECT UserKey, username, UserPassword, UserPower FROM \"user\" "
     "WHERE unicode_upper(username) IS NOT 'ADMINISTOR' ORDER BY UserKey",
     0, RecordTable::None, false},
    {StatementId::HoldingTotals,
     "SELECT 股票代码, bought, sold, cost FROM (SELECT 股票代码, MIN(RecId) AS first, "
     "SUM(CASE WHEN 操作记录 = '买进' THEN 成交股数 END) AS bought, "
     "SUM(CASE WHEN 操作记录 = '卖出' THEN 成交股数 END) AS sold, "
     "SUM(CASE WHEN 操作记录 = '买进' THEN 成交价格 * 成交股数 * (1 + 交易费率 / 100.0) END) AS cost "
     "FROM havewhat INDEXED BY havewhat_user_code WHERE userid = ?1 GROUP BY 股票代码) ORDER BY first",
     1, RecordTable::None, false},
};

} // namespace

// Scans the 19 entries in order and returns the first whose id matches. The pointer is into a
// namespace-scope array, so it stays valid for the program's life; the caller must check for
// nullptr before reading sql or the value count.
const Statement* statementFor(StatementId id) {
    for (const Statement& s : Statements)
        if (s.id == id)
            return &s;
    // Any id not listed here, such as a cast integer outside 1 to 19, ends here.
    return nullptr;
}

// Run in order on a new file: each index comes after the table it covers. AUTOINCREMENT keeps a
// RecId from being reused after a deletion, so ordering by RecId keeps the entry order that
// statements 1, 2, 3, 11 and 19 rely on. The user table's name is quoted in both the schema and
// statements 17 and 18. The 税率表 key has no AUTOINCREMENT; statement 16 reads only the record with
// the smallest FeeKey. Columns declared REAL keep a whole number as a floating value, so a rate
// divided by 100.0 is never truncated.
const char* const SchemaStatements[] = {
    "CREATE TABLE havewhat (userid TEXT, 股票代码 TEXT COLLATE NOCASE, 股票名称 TEXT, 成交日期 TEXT, "
    "成交价格 REAL, 成交股数 REAL, 交易费率 REAL, 操作记录 TEXT, TradeReason TEXT, "
    "RecId INTEGER PRIMARY KEY AUTOINCREMENT)",
    // Covers the sums of statements 4 to 8 and 19: a code's trades are summed from the index alone.
    "CREATE INDEX havewhat_user_code ON havewhat (userid, 股票代码, 操作记录, 成交价格, 成交股数, 交易费率)",
    "CREATE TABLE 资金表 (userid TEXT, 操作日期 TEXT, 资金数量 REAL, FundReason TEXT, 操作表示 TEXT, "
    "RecId INTEGER PRIMARY KEY AUTOINCREMENT)",
    "CREATE INDEX 资金表_user ON 资金表 (userid)",
    "CREATE TABLE 税率表 (FeeKey INTEGER PRIMARY KEY, FeeRateA REAL, FeeRateFund REAL, MinFeeSz REAL, "
    "MinFeeSh REAL, FeeRateShB REAL, FeeRateSzB REAL)",
    "CREATE TABLE \"user\" (UserKey INTEGER PRIMARY KEY, username TEXT, UserPassword TEXT, UserPower TEXT)",
};
// Derived from the array itself, so adding or removing a schema statement keeps the count right.
const int SchemaStatementCount = int(std::size(SchemaStatements));

} // namespace accounts
