// The statements by id on a fresh file: sums, names by upper case, codes, order, twin rows, RecIds, types,
// rates, the fee table, and values that must not reach the engine.
#include "account_db_fixture.h"

#include "accounts/account_db.h"
#include "accounts/db_password.h"
#include "accounts/passwords.h"

#include <gtest/gtest.h>
#include <limits>

using namespace accounts;
using accounts_test::ProgramFolder;
using accounts_test::RawDb;

namespace {

// The account the fresh database already holds, as userNames lists it; every helper writes for it
// unless told otherwise.
const QString Wang = QStringLiteral("WANG");

// Helpers around the fixture's database: trade and fund store one record with the operation word
// as its reason and return the new RecId, or 0 after flagging a failure; column runs a statement
// and collects one field as text, row by row, empty when the query fails.
struct Statements : accounts_test::FreshDatabase {
    qint64 trade(const QString& code, const QString& op, double price, double shares, double rate = 0,
                 const QString& user = Wang, QDate date = QDate(2002, 12, 20), const QString& name = {}) {
        Result<qint64> id = db->insertTrade(TradeRec{user, code, name, date, price, shares, rate, op, op});
        EXPECT_TRUE(id.ok()) << id.message().toStdString();
        return id.ok() ? id.value() : 0;
    }
    qint64 fund(double amount, const QString& op, QDate date = QDate(2002, 12, 20),
                const QString& user = Wang) {
        Result<qint64> id = db->insertFund(FundRec{user, date, amount, QString(), op});
        EXPECT_TRUE(id.ok()) << id.message().toStdString();
        return id.ok() ? id.value() : 0;
    }
    QStringList column(StatementId id, const QVariantList& values, int field) {
        Result<RecordSet> r = db->query(id, values);
        EXPECT_TRUE(r.ok()) << r.message().toStdString();
        QStringList out;
        for (int row = 0; r.ok() && row < r->rowCount(); ++row)
            out.append(r->cellText(row, field));
        return out;
    }
};

} // namespace

// Sums over no matching rows give no value rather than 0, and the totals queries still return one
// row whose two cells are NULL, as SQL aggregates do.
TEST_F(Statements, SumsOverNoRowsAreNull) {
    const QVariantList code{Wang, QStringLiteral("600000")};
    EXPECT_EQ(db->sum(StatementId::SharesSum, {Wang, QStringLiteral("600000"), BuyWord}).value(),
              std::nullopt);
    EXPECT_EQ(db->sum(StatementId::BuyCost, code).value(), std::nullopt);
    EXPECT_EQ(db->sum(StatementId::SaleProceeds, code).value(), std::nullopt);
    for (StatementId id : {StatementId::SaleTotals, StatementId::BuyTotals}) {
        Result<RecordSet> r = db->query(id, code);
        ASSERT_EQ(r->rowCount(), 1);
        EXPECT_FALSE(r->value(0, 0).isValid());
        EXPECT_FALSE(r->value(0, 1).isValid());
    }
    EXPECT_EQ(db->sum(StatementId::FundSum, {Wang, DepositWord}).value(), std::nullopt);
}

// Rates are percentages: purchases cost price × shares × (1 + rate / 100), 10000 × 1.003 + 6000 ×
// 1.003 = 16048, and sales yield 3300 × 0.997 = 3290.1. LI's purchase of the same code is counted
// in none of the sums.
TEST_F(Statements, SumsOfTheWorkedHolding) {
    trade(QStringLiteral("600000"), BuyWord, 10, 1000, 0.3);
    trade(QStringLiteral("600000"), BuyWord, 12, 500, 0.3);
    trade(QStringLiteral("600000"), SellWord, 11, 300, 0.3);
    trade(QStringLiteral("600000"), BuyWord, 99, 99, 0, QStringLiteral("LI")); // another user's
    const QVariantList code{Wang, QStringLiteral("600000")};
    EXPECT_EQ(db->sum(StatementId::SharesSum, {Wang, QStringLiteral("600000"), BuyWord}).value(), 1500.0);
    EXPECT_EQ(db->sum(StatementId::SharesSum, {Wang, QStringLiteral("600000"), SellWord}).value(), 300.0);
    EXPECT_DOUBLE_EQ(*db->sum(StatementId::BuyCost, code).value(), 16048.0);
    EXPECT_DOUBLE_EQ(*db->sum(StatementId::SaleProceeds, code).value(), 3300 * (1 - 0.003));
    Result<RecordSet> buy = db->query(StatementId::BuyTotals, code);
    EXPECT_DOUBLE_EQ(*buy->number(0, 0), 16048.0);
    EXPECT_EQ(*buy->number(0, 1), 1500.0);
    Result<RecordSet> sale = db->query(StatementId::SaleTotals, code);
    EXPECT_DOUBLE_EQ(*sale->number(0, 0), 3290.1);
    EXPECT_EQ(*sale->number(0, 1), 300.0);

    fund(10000, DepositWord);
    fund(5000, DepositWord);
    fund(2000, WithdrawWord);
    EXPECT_EQ(db->sum(StatementId::FundSum, {Wang, DepositWord}).value(), 15000.0);
    EXPECT_EQ(db->sum(StatementId::FundSum, {Wang, WithdrawWord}).value(), 2000.0);
}

// Rates are divided as reals: a rate of 1 is 1 %, not 0.
TEST_F(Statements, WholeNumberRatesAreNotCutToIntegers) {
    trade(QStringLiteral("000001"), BuyWord, 100, 10, 1);
    EXPECT_DOUBLE_EQ(*db->sum(StatementId::BuyCost, {Wang, QStringLiteral("000001")}).value(), 1010.0);
    RawDb raw(folder.dbPath(), DefaultDbPassword);
    EXPECT_EQ(raw.one(QStringLiteral(
                  "SELECT typeof(交易费率) || typeof(成交股数) || typeof(成交价格) FROM havewhat")),
              QStringLiteral("realrealreal"));
    EXPECT_EQ(raw.one(QStringLiteral("SELECT typeof(成交日期) || ' ' || 成交日期 FROM havewhat")),
              QStringLiteral("text 2002-12-20"));
}

// decimalRate turns the float 0.35f into the decimal 0.35, so it reads back as the double 0.35;
// 4.5 × 100 × 0.35 is then exactly 157.5 and rounds to 158, while the widened float gives a value
// just under 157.5.
TEST_F(Statements, RateReadsBackAsTheDecimal) {
    trade(QStringLiteral("600000"), BuyWord, 4.5, 100, decimalRate(0.35f));
    Result<RecordSet> r = db->query(StatementId::Trades, {Wang});
    EXPECT_EQ(r->number(0, int(TradeColumn::FeeRate)), 0.35);
    EXPECT_EQ(r->cellText(0, int(TradeColumn::FeeRate)), QStringLiteral("0.35"));
    // 4.5 × 100 × 0.35 is 157.5 hundredths exactly as decimals, which rounds to 158 (1.58), not 157.
    EXPECT_EQ(4.5 * 100 * r->number(0, int(TradeColumn::FeeRate)).value(), 157.5);
    EXPECT_LT(4.5 * 100 * double(0.35f), 157.5);
}

// Names match case-insensitively beyond ASCII ("ä" finds "Ä") and addUser refuses such a twin; a
// prefix, a trailing blank or an empty name finds nothing. A new account gets PowerUser and a
// hashed password.
TEST_F(Statements, UsersCompareByUnicodeUpperCase) {
    ASSERT_EQ(db->addUser(QStringLiteral("abc"), QStringLiteral("x")).value(), AddUserOutcome::Added);
    EXPECT_EQ(db->addUser(QStringLiteral("ABC"), QStringLiteral("y")).value(), AddUserOutcome::NameExists);
    ASSERT_EQ(db->addUser(QStringLiteral("Ä"), QStringLiteral("x")).value(), AddUserOutcome::Added);
    EXPECT_EQ(db->addUser(QStringLiteral("ä"), QStringLiteral("y")).value(), AddUserOutcome::NameExists);
    const struct {
        const char* typed;
        const char* found; // "" when none
    } cases[] = {{"abc", "abc"},   {"ABC", "abc"}, {"aBc", "abc"}, {"ä", "Ä"}, {"Ä", "Ä"},
                 {"wang", "WANG"}, {"ab", ""},     {"abc ", ""},   {"", ""}};
    for (const auto& c : cases) {
        Result<std::optional<UserRec>> u = db->findUser(QString::fromUtf8(c.typed));
        ASSERT_TRUE(u.ok());
        EXPECT_EQ(u.value() ? u.value()->username : QString(), QString::fromUtf8(c.found)) << c.typed;
    }
    Result<std::optional<UserRec>> u = db->findUser(QStringLiteral("ABC"));
    EXPECT_EQ(u.value()->UserPower, PowerUser);
    EXPECT_TRUE(isHashedPassword(u.value()->UserPassword));
}

// Rows named ADMINISTOR in any case, inserted directly, are left out of userNames even once WANG
// is gone, and deleting or changing one by its key touches no row: all three still hold password
// 'x'.
TEST_F(Statements, AdministorIsNeverListedChangedOrDeleted) {
    RawDb raw(folder.dbPath(), DefaultDbPassword);
    for (const char* name : {"ADMINISTOR", "administor", "Administor"})
        raw.exec(
            QStringLiteral("INSERT INTO user (username, UserPassword, UserPower) VALUES (?1, 'x', 'System')"),
            {QString::fromUtf8(name)});
    EXPECT_EQ(db->userNames().value(), QStringList{Wang});
    raw.exec(QStringLiteral("DELETE FROM user WHERE username = 'WANG'"));
    EXPECT_EQ(db->userNames().value(), QStringList());
    Result<std::optional<UserRec>> admin = db->findUser(QStringLiteral("administor"));
    ASSERT_TRUE(admin.value());
    EXPECT_EQ(db->deleteUser(admin.value()->UserKey).value(), 0);
    EXPECT_EQ(
        db->changeUser(admin.value()->UserKey, QStringLiteral("x"), QStringLiteral("y"), PowerSystem).value(),
        0);
    EXPECT_EQ(raw.one(QStringLiteral("SELECT count(*) FROM user WHERE UserPassword = 'x'")),
              QStringLiteral("3"));
}

// changeUser may rename, here to lower case, and stores the new password hashed; it and deleteUser
// return the number of rows changed, 1 here.
TEST_F(Statements, ChangeAndDeleteOneAccount) {
    ASSERT_EQ(db->addUser(QStringLiteral("ABC"), QStringLiteral("old")).value(), AddUserOutcome::Added);
    const qint64 key = db->findUser(QStringLiteral("abc")).value()->UserKey;
    EXPECT_EQ(db->changeUser(key, QStringLiteral("abc"), QStringLiteral("new"), PowerUser).value(), 1);
    const UserRec changed = *db->findUser(QStringLiteral("ABC")).value();
    EXPECT_EQ(changed.username, QStringLiteral("abc"));
    EXPECT_EQ(matchPassword(QStringLiteral("new"), changed.UserPassword), PasswordMatch::Yes);
    EXPECT_EQ(db->userNames().value(), (QStringList{Wang, QStringLiteral("abc")}));
    EXPECT_EQ(db->deleteUser(key).value(), 1);
    EXPECT_EQ(db->userNames().value(), QStringList{Wang});
}

// Quotes, semicolons and comment marks in a code are bound as values: each code is listed, summed
// and found unchanged, and the user table still exists afterwards.
TEST_F(Statements, CodesWithQuotesAndSemicolonsAreValues) {
    const QStringList codes{QStringLiteral("6'00"), QStringLiteral("\"x\""),
                            QStringLiteral("1; DROP TABLE user;--"), QStringLiteral("a'--")};
    for (const QString& c : codes)
        trade(c, BuyWord, 1, 10);
    EXPECT_EQ(column(StatementId::TradeCodes, {Wang}, 0), codes);
    for (const QString& c : codes) {
        EXPECT_EQ(db->sum(StatementId::SharesSum, {Wang, c, BuyWord}).value(), 10.0) << c.toStdString();
        EXPECT_EQ(column(StatementId::CodeTrades, {Wang, c}, 1), QStringList{c});
    }
    EXPECT_TRUE(db->findUser(QStringLiteral("WANG"))->has_value());
}

// Codes match ignoring ASCII case, so both spellings form one code listed as first entered and sum
// to 15, while user ids are exact: "wang" keeps its own 7 shares.
TEST_F(Statements, CodesIgnoreAsciiCaseUserIdsDoNot) {
    trade(QStringLiteral("1a0001"), BuyWord, 1, 10);
    trade(QStringLiteral("1A0001"), BuyWord, 1, 5);
    trade(QStringLiteral("1A0001"), BuyWord, 1, 7, 0, QStringLiteral("wang"));
    EXPECT_EQ(column(StatementId::TradeCodes, {Wang}, 0), QStringList{QStringLiteral("1a0001")});
    EXPECT_EQ(db->sum(StatementId::SharesSum, {Wang, QStringLiteral("1A0001"), BuyWord}).value(), 15.0);
    EXPECT_EQ(
        db->sum(StatementId::SharesSum, {QStringLiteral("wang"), QStringLiteral("1a0001"), BuyWord}).value(),
        7.0);
}

// Trades keep entry order; TradeCodes and SoldPairs list each code, or code and name pair, once in
// order of first entry; CodeTrades and SaleDates sort by date with ties in entry order, dates
// unpadded. Funds sort by date the same way: 2 and 3 on d1, then 1 on d2.
TEST_F(Statements, RowOrder) {
    const QDate d1(2003, 1, 5), d2(2003, 1, 10), d3(2002, 11, 1);
    trade(QStringLiteral("600002"), BuyWord, 1, 1, 0, Wang, d2, QStringLiteral("B"));
    trade(QStringLiteral("600001"), SellWord, 1, 2, 0, Wang, d1, QStringLiteral("A"));
    trade(QStringLiteral("600002"), SellWord, 1, 3, 0, Wang, d1, QStringLiteral("B"));
    trade(QStringLiteral("600001"), SellWord, 1, 4, 0, Wang, d3, QStringLiteral("A2"));
    trade(QStringLiteral("600002"), SellWord, 1, 5, 0, Wang, d1, QStringLiteral("B"));
    // Entry order where no order is asked for.
    EXPECT_EQ(column(StatementId::Trades, {Wang}, int(TradeColumn::Shares)),
              (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(column(StatementId::TradeCodes, {Wang}, 0), (QStringList{"600002", "600001"}));
    EXPECT_EQ(column(StatementId::SoldPairs, {Wang}, 1), (QStringList{"A", "B", "A2"}));
    EXPECT_EQ(column(StatementId::CodeTradesByOp, {Wang, QStringLiteral("600002"), SellWord}, 5),
              (QStringList{"3", "5"}));
    // Dates ascending, ties by entry.
    EXPECT_EQ(column(StatementId::CodeTrades, {Wang, QStringLiteral("600002")}, 6),
              (QStringList{"3", "5", "1"}));
    EXPECT_EQ(column(StatementId::SaleDates, {Wang, QStringLiteral("600001")}, 0),
              (QStringList{"2002-11-1", "2003-1-5"}));
    fund(1, DepositWord, d2);
    fund(2, WithdrawWord, d1);
    fund(3, DepositWord, d1);
    EXPECT_EQ(column(StatementId::Funds, {Wang}, int(FundColumn::Amount)), (QStringList{"2", "3", "1"}));
}

// A delete needs both the RecId and the owner: another user's id removes nothing, one of two
// identical rows goes and its twin stays, and a repeated delete returns 0.
TEST_F(Statements, DeletionRemovesOneTwinAndNeverAnotherUsersRow) {
    const qint64 a = trade(QStringLiteral("600000"), BuyWord, 10, 100);
    const qint64 b = trade(QStringLiteral("600000"), BuyWord, 10, 100);
    const qint64 other = trade(QStringLiteral("600000"), BuyWord, 10, 100, 0, QStringLiteral("LI"));
    EXPECT_EQ(db->deleteRecord(RecordTable::Trades, other, Wang).value(), 0);
    EXPECT_EQ(db->deleteRecord(RecordTable::Trades, b, Wang).value(), 1);
    Result<RecordSet> left = db->query(StatementId::Trades, {Wang});
    ASSERT_EQ(left->rowCount(), 1);
    EXPECT_EQ(left->recId(0), a);
    EXPECT_EQ(db->query(StatementId::Trades, {QStringLiteral("LI")})->rowCount(), 1);
    EXPECT_EQ(db->deleteRecord(RecordTable::Trades, b, Wang).value(), 0);

    const qint64 f = fund(5, DepositWord);
    EXPECT_EQ(db->deleteRecord(RecordTable::Funds, f, QStringLiteral("LI")).value(), 0);
    EXPECT_EQ(db->deleteRecord(RecordTable::Funds, f, Wang).value(), 1);
}

// Even after the highest id is deleted the next insert gets a larger one, so an id held by an
// outdated list never matches a newer row.
TEST_F(Statements, RecIdsAreNeverReused) {
    const qint64 first = trade(QStringLiteral("600000"), BuyWord, 1, 1);
    const qint64 last = trade(QStringLiteral("600000"), BuyWord, 1, 2);
    ASSERT_EQ(db->deleteRecord(RecordTable::Trades, last, Wang).value(), 1);
    ASSERT_EQ(db->deleteRecord(RecordTable::Trades, first, Wang).value(), 1);
    const qint64 next = trade(QStringLiteral("600000"), BuyWord, 1, 3);
    EXPECT_GT(next, last);
    // A stale list's delete of the old id removes nothing.
    EXPECT_EQ(db->deleteRecord(RecordTable::Trades, last, Wang).value(), 0);
    EXPECT_EQ(db->query(StatementId::Trades, {Wang})->rowCount(), 1);
}

// A fresh file holds one fee record with these defaults. writeFeeRecord takes FeeRateA,
// FeeRateFund, MinFeeSz, MinFeeSh, FeeRateShB, FeeRateSzB in that order and updates the record,
// leaving one row.
TEST_F(Statements, FeeTableReadAndWritten) {
    Result<FeeRates> rates = db->readFeeRates();
    ASSERT_TRUE(rates.ok());
    EXPECT_TRUE(rates->recordFound);
    EXPECT_EQ(rates->FeeRateA, 0.3f);
    EXPECT_EQ(rates->FeeRateFund, 0.2f);
    EXPECT_EQ(rates->MinFeeSz, 5.0f);
    EXPECT_EQ(rates->MinFeeSh, 1.0f);
    EXPECT_EQ(rates->FeeRateShB, 0.4f);
    EXPECT_EQ(rates->FeeRateSzB, 0.4f);
    EXPECT_EQ(column(StatementId::FeeTable, {}, 1), QStringList{"0.3"});

    ASSERT_TRUE(db->writeFeeRecord({0.35, 0.1, 5, 10, 0.5, 0.6}).ok());
    EXPECT_EQ(db->query(StatementId::FeeTable)->number(0, 1), 0.35);
    EXPECT_EQ(db->readFeeRates()->MinFeeSh, 10.0f);
    RawDb raw(folder.dbPath(), DefaultDbPassword);
    EXPECT_EQ(raw.one(QStringLiteral("SELECT count(*) FROM 税率表")), QStringLiteral("1"));
}

// With no fee row recordFound is false and every rate empty; writing inserts the record.
// Afterwards a NULL or non-numeric field reads as empty while the other fields still read.
TEST_F(Statements, EmptyFeeTableGivesNoValues) {
    RawDb raw(folder.dbPath(), DefaultDbPassword);
    raw.exec(QStringLiteral("DELETE FROM 税率表"));
    Result<FeeRates> rates = db->readFeeRates();
    ASSERT_TRUE(rates.ok());
    EXPECT_FALSE(rates->recordFound);
    EXPECT_FALSE(rates->FeeRateA.has_value());
    EXPECT_FALSE(rates->MinFeeSz.has_value());
    EXPECT_FALSE(rates->FeeRateSzB.has_value());
    // Saving inserts the record.
    ASSERT_TRUE(db->writeFeeRecord({1, 2, 3, 4, 5, 6}).ok());
    EXPECT_EQ(db->readFeeRates()->FeeRateSzB, 6.0f);

    raw.exec(QStringLiteral("UPDATE 税率表 SET MinFeeSz = NULL, FeeRateFund = 'abc'"));
    rates = db->readFeeRates();
    EXPECT_TRUE(rates->recordFound);
    EXPECT_FALSE(rates->MinFeeSz.has_value());
    EXPECT_FALSE(rates->FeeRateFund.has_value());
    EXPECT_EQ(rates->FeeRateA, 1.0f);
}

// An infinite or NaN price, share count, rate, fund amount or fee rate is refused with
// InvalidNumberMessage before anything is written: no rows appear and the stored fee record keeps
// 0.4.
TEST_F(Statements, NonFiniteNumbersAreNeverBound) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (double bad : {inf, -inf, nan}) {
        EXPECT_EQ(db->insertTrade(TradeRec{Wang, QStringLiteral("600000"), {}, {}, bad}).message(),
                  InvalidNumberMessage);
        EXPECT_EQ(db->insertTrade(TradeRec{Wang, QStringLiteral("600000"), {}, {}, 1, bad}).message(),
                  InvalidNumberMessage);
        EXPECT_EQ(db->insertTrade(TradeRec{Wang, QStringLiteral("600000"), {}, {}, 1, 1, bad}).message(),
                  InvalidNumberMessage);
        EXPECT_EQ(db->insertFund(FundRec{Wang, {}, bad}).message(), InvalidNumberMessage);
        EXPECT_EQ(db->writeFeeRecord({1, 1, 1, 1, 1, bad}).message(), InvalidNumberMessage);
    }
    EXPECT_EQ(db->query(StatementId::Trades, {Wang})->rowCount(), 0);
    EXPECT_EQ(db->query(StatementId::Funds, {Wang})->rowCount(), 0);
    EXPECT_EQ(db->readFeeRates()->FeeRateSzB, 0.4f);
}

// A 100,000-character text ending in quotes, a semicolon, CR LF and "--" is stored and read back
// whole as code, name, reason, fund reason, user name and password.
TEST_F(Statements, LongTextsAndLineBreaksStoredAsTyped) {
    const QString longText = QString(100000, QChar(u'长')) + QStringLiteral("'\";\r\n--");
    ASSERT_TRUE(
        db->insertTrade(TradeRec{Wang, longText, longText, QDate(2002, 12, 20), 1, 1, 0, BuyWord, longText})
            .ok());
    ASSERT_TRUE(db->insertFund(FundRec{Wang, QDate(2002, 12, 20), 1, longText, DepositWord}).ok());
    Result<RecordSet> r = db->query(StatementId::CodeTrades, {Wang, longText});
    ASSERT_EQ(r->rowCount(), 1);
    EXPECT_EQ(r->text(0, 2), longText);
    EXPECT_EQ(db->query(StatementId::Funds, {Wang})->text(0, int(FundColumn::Reason)), longText);
    Result<AddUserOutcome> added = db->addUser(longText, longText);
    ASSERT_TRUE(added.ok());
    EXPECT_EQ(added.value(), AddUserOutcome::Added);
    EXPECT_EQ(matchPassword(longText, db->findUser(longText).value()->UserPassword), PasswordMatch::Yes);
}

// A wrong number of values, a writing statement passed to query, an unknown id, a list as a value,
// or no values at all each come back as a failed Result.
TEST_F(Statements, WrongUseIsAMessage) {
    EXPECT_FALSE(db->query(StatementId::SharesSum, {Wang}).ok());
    EXPECT_FALSE(db->query(StatementId::AddTrade, {}).ok());
    EXPECT_FALSE(db->query(StatementId(99)).ok());
    EXPECT_FALSE(db->query(StatementId::Trades, {QVariant::fromValue(QStringList{})}).ok());
    EXPECT_FALSE(db->query(StatementId::Trades).ok());
}

// Ids 1 to 19 each map to a statement carrying the same id; each reading statement must run when
// given Wang for its first value and "600000" for the rest, writing ones are only looked up.
TEST_F(Statements, EveryIdHasItsStatement) {
    for (int id = 1; id <= 19; ++id) {
        const Statement* s = statementFor(StatementId(id));
        ASSERT_NE(s, nullptr) << id;
        EXPECT_EQ(int(s->id), id);
        if (s->writes)
            continue;
        QVariantList values;
        for (int v = 0; v < s->values; ++v)
            values.append(v == 0 ? Wang : QStringLiteral("600000"));
        EXPECT_TRUE(db->query(StatementId(id), values).ok()) << id;
    }
}
