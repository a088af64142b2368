// The fixed statements of the account database, named by id (1 to 19). Windows pass an id and the values
// to bind; SQL text never comes from a window. Record lists (1, 10, 14) carry each row's RecId apart from
// their fields; unordered statements keep the order in which records were entered.
#pragma once

#include "accounts/records.h"

namespace accounts {

enum class StatementId {
    Trades = 1,          // havewhat, all columns (user), entry order
    TradeCodes = 2,      // distinct 股票代码 (user), first-entry order
    SoldPairs = 3,       // distinct 股票代码 and 股票名称 of sales (user), first-entry order
    SharesSum = 4,       // SUM(成交股数) (user, code, operation word)
    BuyCost = 5,         // SUM(price × shares × (1 + rate / 100)) of purchases (user, code)
    SaleProceeds = 6,    // SUM(price × shares × (1 − rate / 100)) of sales (user, code)
    SaleTotals = 7,      // statement 6's sum and SUM(成交股数) of sales (user, code)
    BuyTotals = 8,       // statement 5's sum and SUM(成交股数) of purchases (user, code)
    SaleDates = 9,       // 成交日期 of sales (user, code), date then entry order
    CodeTrades = 10,     // userid, code, name, date, operation, price, shares (user, code), date then entry
    CodeTradesByOp = 11, // date, code, name, operation, price, shares, rate (user, code, operation word)
    AddTrade = 12,       // one row into havewhat: AccountDb::insertTrade
    AddFund = 13,        // one row into 资金表: AccountDb::insertFund
    Funds = 14,          // 资金表, all columns (user), date then entry order
    FundSum = 15,        // SUM(资金数量) (user, operation word)
    FeeTable = 16,       // 税率表, all columns, first record
    FindUser = 17,       // user, all columns, username equal by Unicode upper case (name)
    Users = 18,          // user, all columns, all but ADMINISTOR in any case
    // The holdings in one pass: per distinct code (user), in statement 2's order, statement 4's sums of
    // purchases and of sales and statement 5's cost, each over the same rows in the same (index) order,
    // so that each sum equals theirs to the last bit.
    HoldingTotals = 19,
};

struct Statement {
    StatementId id;
    const char* sql;
    int values;        // how many values are bound, in order
    RecordTable table; // the table whose RecId the rows carry; None for sums and other selections
    bool writes;       // 12 and 13: run through the typed writes, not as a query
};

// Every id 1 to 19 has one; nullptr for any other value.
const Statement* statementFor(StatementId id);

// The SQL function by which statements compare account names.
inline constexpr const char* UpperNameFunction = "unicode_upper";

// The four tables, in the order the probe reads them.
inline constexpr const char* TableNames[] = {"havewhat", "资金表", "税率表", "user"};

// The statements that make the schema of a new file.
extern const char* const SchemaStatements[];
extern const int SchemaStatementCount;

} // namespace accounts
