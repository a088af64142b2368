// The entry windows' numbers, rate prefixes, records, name lookup and write.
#include "account_db_fixture.h"
#include "accounts/account_context.h"
#include "accounts/entry_records.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace accounts;
using accounts_test::FreshDatabase;

namespace {

// A fee record as if read from the table, with a different rate for each prefix so a test can tell
// which was chosen. The rates are floats, yet later checks expect exact doubles such as 0.35,
// which 0.35f widened would not equal.
FeeRates someFees() {
    FeeRates f;
    f.recordFound = true;
    f.FeeRateA = 0.35f;
    f.FeeRateFund = 0.2f;
    f.MinFeeSz = 5;
    f.MinFeeSh = 10;
    f.FeeRateShB = 0.4f;
    f.FeeRateSzB = 0.45f;
    return f;
}

// The price is always 10.5; only the code and the quantity vary.
TradeTexts trade(const QString& code, const QString& quantity = QStringLiteral("100")) {
    TradeTexts t;
    t.code = code;
    t.quantity = quantity;
    t.price = QStringLiteral("10.5");
    return t;
}

} // namespace

TEST(EntryNumbers, ReadLikeEveryBox) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"12.5", 12.5}, {"1 000", 1000},  {"1,000", 1000}, {"800股", 800}, {"3000元", 3000},
        {"-300", -300}, {"", 0},          {"   ", 0},      {"0", 0},       {" 2000 ", 2000},
        {"1e3", 1000},  {"1e308", 1e308}, {".5", 0.5},     {"- 5", -5},    {"+.5", 0.5},
    };
    // Blanks anywhere and commas are passed over, and a unit of 股 or 元 after the number is
    // ignored. Empty or blank text gives 0, and exponents are read up to the double range.
    for (const auto& c : cases) {
        const std::optional<double> v = entryNumber(QString::fromUtf8(c.text));
        ASSERT_TRUE(v) << c.text;
        EXPECT_EQ(*v, c.value) << c.text;
    }
    // Beyond the double range, in either sign, there is no value.
    EXPECT_FALSE(entryNumber(QStringLiteral("1e400")));
    EXPECT_FALSE(entryNumber(QStringLiteral("-1e400")));
}

// A box with no number at its start is refused (Val would read it as 0, and a price of "abc" was stored
// as 0); an empty box is 0, as a typed 0 is.
TEST(EntryNumbers, NoNumberIsRefused) {
    // A leading unit, a bare sign or point, an exponent with no digits, full-width digits and
    // doubled signs all give no value.
    for (const char* text :
         {"abc", "-", "+", ".", "-.", "元5", "e5", "E", "股", "\t-x", "１２", "--5", ".-5"})
        EXPECT_FALSE(entryNumber(QString::fromUtf8(text))) << text;
}

// Digits grouped by commas in threes are read whole, where Val would stop at the first comma; any other
// comma refuses the text instead of storing the digits before it.
TEST(EntryNumbers, CommasGroupThreeDigitsOrRefuse) {
    // The first group may have leading zeros, so "000,100" is 100. An exponent may follow the
    // grouped digits, so "1,000e3" is 1,000 times 1,000.
    const struct {
        const char* text;
        double value;
    } read[] = {
        {"10,000", 10000},  {"1,234,567.89", 1234567.89},
        {"-1,000", -1000},  {"+999,999", 999999},
        {"000,100", 100},   {"10,000元", 10000},
        {"1,000e3", 1e6},   {" 1 , 000 ", 1000}, // blanks anywhere are passed over as ever
        {"12，345", 12345},                      // the full-width comma of Chinese input
    };
    for (const auto& c : read) {
        const std::optional<double> v = entryNumber(QString::fromUtf8(c.text));
        ASSERT_TRUE(v) << c.text;
        EXPECT_EQ(*v, c.value) << c.text;
    }
    // Each comma needs exactly three digits after it and one to three before the first one, and
    // only before the decimal point. That refuses "1,00", "1234,567" and "1.5,000"; the full-width
    // comma obeys the same rule.
    for (const char* refused : {"1,00", "1,0000", "10,00,000", "1234,567", ",100", "1000,", "1,,000", "-,100",
                                "0,5", "1.5,000", "1,000.000,5", "12元,3", "abc,", ",", "1，00"})
        EXPECT_FALSE(entryNumber(QString::fromUtf8(refused))) << refused;
}

TEST(RatePrefix, FirstThreeCharactersOfTheStoredCode) {
    const struct {
        const char* code;
        RatePrefix prefix;
    } cases[] = {
        {"000001", RatePrefix::A},    {"600000", RatePrefix::A},     {"184688", RatePrefix::Fund},
        {"200002", RatePrefix::SzB},  {"900901", RatePrefix::ShB},   {"300001", RatePrefix::None},
        {"510050", RatePrefix::None}, {"00", RatePrefix::None},      {"0001", RatePrefix::A},
        {"60", RatePrefix::None},     {"", RatePrefix::None},        {"002001", RatePrefix::None},
        {"601988", RatePrefix::None}, {" 600000", RatePrefix::None},
    };
    // The prefix is read from the first three characters, untrimmed: "000" and "600" give A, "184"
    // Fund, "200" SzB and "900" ShB. So "0001" gives A, two characters give none, and a leading
    // blank in " 600000" gives none.
    for (const auto& c : cases)
        EXPECT_EQ(ratePrefix(QString::fromUtf8(c.code)), c.prefix) << c.code;
}

TEST(RatePrefix, RateIsTheTypedDecimalAndUnsetWithoutARecord) {
    const FeeRates fees = someFees();
    // A float of 0.35f must come back as the double 0.35, so the rate is returned as the decimal
    // typed, not the float widened.
    EXPECT_EQ(tradeFeeRate(QStringLiteral("600000"), fees), 0.35);
    EXPECT_EQ(tradeFeeRate(QStringLiteral("000001"), fees), 0.35);
    EXPECT_EQ(tradeFeeRate(QStringLiteral("184688"), fees), 0.2);
    EXPECT_EQ(tradeFeeRate(QStringLiteral("200002"), fees), 0.45);
    EXPECT_EQ(tradeFeeRate(QStringLiteral("900901"), fees), 0.4);
    EXPECT_EQ(tradeFeeRate(QStringLiteral("300001"), fees), 0.0);

    // A default FeeRates has no record: a code whose prefix has a rate gets no value, while a code
    // with no such prefix still gets 0.
    const FeeRates none;
    EXPECT_FALSE(tradeFeeRate(QStringLiteral("600000"), none));
    EXPECT_FALSE(tradeFeeRate(QStringLiteral("184688"), none));
    EXPECT_EQ(tradeFeeRate(QStringLiteral("300001"), none), 0.0);
    // Only the fund rate is unset, so fund codes get no value and A codes keep theirs.
    FeeRates fundOnlyNull = someFees();
    fundOnlyNull.FeeRateFund.reset();
    EXPECT_FALSE(tradeFeeRate(QStringLiteral("184688"), fundOnlyNull));
    EXPECT_EQ(tradeFeeRate(QStringLiteral("600000"), fundOnlyNull), 0.35);
}

TEST(TradeRecord, RefusalsInOrder) {
    const FeeRates fees = someFees();
    const QString user = QStringLiteral("WANG");
    TradeTexts t;
    // The code is checked first: with no code, the code message comes whether or not a quantity is
    // typed.
    EXPECT_EQ(buildTradeRecord(t, TradeSide::Buy, user, fees).message(), NoCodeMessage);
    t.quantity = QStringLiteral("100");
    EXPECT_EQ(buildTradeRecord(t, TradeSide::Buy, user, fees).message(), NoCodeMessage);
    t.code = QStringLiteral("600000");
    t.quantity.clear();
    // The quantity message depends on the side, naming a purchase or a sale.
    EXPECT_EQ(buildTradeRecord(t, TradeSide::Buy, user, fees).message(),
              QStringLiteral("没有输入买入数量！"));
    EXPECT_EQ(buildTradeRecord(t, TradeSide::Sell, user, fees).message(),
              QStringLiteral("没有输入卖出数量！"));
    // Blanks count as text in both boxes.
    t.code = QStringLiteral("   ");
    t.quantity = QStringLiteral(" ");
    // Blank boxes pass the emptiness checks, then trim to an empty code and a quantity of 0. The
    // empty code has no prefix, so its rate is 0.
    Result<TradeRec> blanks = buildTradeRecord(t, TradeSide::Buy, user, fees);
    ASSERT_TRUE(blanks) << qPrintable(blanks.message());
    EXPECT_EQ(blanks->code, QString());
    EXPECT_EQ(blanks->shares, 0);
    EXPECT_EQ(blanks->feeRate, 0);

    // A quantity or a price beyond the double range gives the number message.
    EXPECT_EQ(
        buildTradeRecord(trade(QStringLiteral("600000"), QStringLiteral("1e400")), TradeSide::Buy, user, fees)
            .message(),
        InvalidNumberMessage);
    TradeTexts hugePrice = trade(QStringLiteral("300001"));
    hugePrice.price = QStringLiteral("-1E400");
    EXPECT_EQ(buildTradeRecord(hugePrice, TradeSide::Sell, user, fees).message(), InvalidNumberMessage);

    // A price or quantity with no number is refused, the typed 0 is not.
    TradeTexts words = trade(QStringLiteral("600000"));
    words.price = QStringLiteral("abc");
    EXPECT_EQ(buildTradeRecord(words, TradeSide::Sell, user, fees).message(), InvalidNumberMessage);
    words.price = QStringLiteral("0");
    words.quantity = QStringLiteral("abc");
    EXPECT_EQ(buildTradeRecord(words, TradeSide::Sell, user, fees).message(), InvalidNumberMessage);
    words.quantity = QStringLiteral("500");
    // A typed 0 price is accepted and stored as 0.
    ASSERT_TRUE(buildTradeRecord(words, TradeSide::Buy, user, fees));
    EXPECT_EQ(buildTradeRecord(words, TradeSide::Buy, user, fees)->price, 0);

    // No fee record: codes whose prefix names a rate are refused, others stored at 0.
    EXPECT_EQ(buildTradeRecord(trade(QStringLiteral("600000")), TradeSide::Buy, user, FeeRates{}).message(),
              NoFeeRecordMessage);
    // A code with no rate prefix needs no fee record, so it is built with a rate of 0.
    Result<TradeRec> chinext =
        buildTradeRecord(trade(QStringLiteral("300001")), TradeSide::Buy, user, FeeRates{});
    ASSERT_TRUE(chinext);
    EXPECT_EQ(chinext->feeRate, 0);
}

// Each refusal names the box to mend, for the focus to go back to; a record built, or a refusal of no
// box's doing, names none.
TEST(TradeRecord, RefusalsNameTheBoxAtFault) {
    const struct {
        const char* code;
        const char* price;
        const char* quantity;
        TradeBox box;
    } cases[] = {
        {"", "abc", "abc", TradeBox::Code},          {"600000", "abc", "", TradeBox::Quantity},
        {"600000", "abc", "abc", TradeBox::Price},   {"600000", "1,00", "100", TradeBox::Price},
        {"600000", "10", "abc", TradeBox::Quantity}, {"600000", "10", "1e400", TradeBox::Quantity},
        {"600000", "", "100", TradeBox::None},
    };
    for (const auto& c : cases) {
        TradeTexts t;
        t.code = QString::fromUtf8(c.code);
        t.price = QString::fromUtf8(c.price);
        t.quantity = QString::fromUtf8(c.quantity);
        // The box starts as Price in each case, so a None result shows the builder wrote it. The
        // cases fix the order of checks: an empty code, then an empty quantity, then the price's
        // number, then the quantity's number; a valid record names None.
        TradeBox box = TradeBox::Price;
        buildTradeRecord(t, TradeSide::Sell, QStringLiteral("WANG"), someFees(), &box);
        EXPECT_EQ(box, c.box) << c.code << "|" << c.price << "|" << c.quantity;
    }
    // A missing fee record is no box's fault, so the box is set to None.
    TradeBox box = TradeBox::Price;
    EXPECT_EQ(buildTradeRecord(trade(QStringLiteral("600000")), TradeSide::Buy, QStringLiteral("WANG"),
                               FeeRates{}, &box)
                  .message(),
              NoFeeRecordMessage);
    EXPECT_EQ(box, TradeBox::None);
}

TEST(TradeRecord, DefaultsTrimmingAndValues) {
    const FeeRates fees = someFees();
    // The padded code is trimmed before its prefix is taken, so it gets the A rate. A typed 0
    // quantity stays 0.
    TradeTexts t = trade(QStringLiteral("  600000  "), QStringLiteral("0"));
    // An empty price is 0, and an empty name and reason take the defaults 股票 and the side's word
    // 买进.
    t.price.clear();
    t.date = QDate(2003, 6, 5);
    Result<TradeRec> buy = buildTradeRecord(t, TradeSide::Buy, QStringLiteral("WANG"), fees);
    ASSERT_TRUE(buy);
    EXPECT_EQ(buy->userid, QStringLiteral("WANG"));
    EXPECT_EQ(buy->code, QStringLiteral("600000"));
    EXPECT_EQ(buy->feeRate, 0.35); // the prefix of the stored form
    EXPECT_EQ(buy->name, QStringLiteral("股票"));
    EXPECT_EQ(buy->reason, QStringLiteral("买进"));
    EXPECT_EQ(buy->operation, QStringLiteral("买进"));
    EXPECT_EQ(buy->price, 0);
    EXPECT_EQ(buy->shares, 0);
    EXPECT_EQ(buy->date, QDate(2003, 6, 5));

    t.name = QStringLiteral("  浦发 银行 ");
    t.reason = QStringLiteral("\t止损 ");
    t.quantity = QStringLiteral("-300");
    Result<TradeRec> sell = buildTradeRecord(t, TradeSide::Sell, QStringLiteral("WANG"), fees);
    ASSERT_TRUE(sell);
    EXPECT_EQ(sell->name, QStringLiteral("浦发 银行"));
    EXPECT_EQ(sell->reason, QStringLiteral("\t止损")); // only blanks are trimmed
    EXPECT_EQ(sell->operation, QStringLiteral("卖出"));
    EXPECT_EQ(sell->shares, -300);

    // An empty reason falls back to the operation's word, here 卖出.
    t.reason.clear();
    EXPECT_EQ(buildTradeRecord(t, TradeSide::Sell, QStringLiteral("WANG"), fees)->reason,
              QStringLiteral("卖出"));
    // A tab before the code is kept, so the prefix is no rate's.
    EXPECT_EQ(buildTradeRecord(trade(QStringLiteral("\t600000")), TradeSide::Buy, QStringLiteral("W"), fees)
                  ->feeRate,
              0);
}

TEST(FundRecord, EverythingPassesButAnOverflowOrNoNumber) {
    MoneyTexts m;
    // Empty texts still build: the amount is 0, the reason is empty, the date is the one checked
    // below, and In gives 存入.
    Result<FundRec> empty = buildFundRecord(m, MoneySide::In, QStringLiteral("WANG"));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->date, QDate(2002, 12, 20));
    EXPECT_EQ(empty->amount, 0);
    EXPECT_EQ(empty->reason, QString());
    EXPECT_EQ(empty->operation, QStringLiteral("存入"));

    // The amount is trimmed and may be negative; Out gives 提取 whatever the sign.
    m.amount = QStringLiteral(" -200 ");
    m.reason = QStringLiteral("  工资 ");
    Result<FundRec> out = buildFundRecord(m, MoneySide::Out, QStringLiteral("WANG"));
    ASSERT_TRUE(out);
    EXPECT_EQ(out->amount, -200);
    EXPECT_EQ(out->reason, QStringLiteral("工资"));
    EXPECT_EQ(out->operation, QStringLiteral("提取"));

    // Only an overflow or text with no number refuses a fund record.
    m.amount = QStringLiteral("1e400");
    EXPECT_EQ(buildFundRecord(m, MoneySide::In, QStringLiteral("WANG")).message(), InvalidNumberMessage);
    m.amount = QStringLiteral("abc");
    EXPECT_EQ(buildFundRecord(m, MoneySide::In, QStringLiteral("WANG")).message(), InvalidNumberMessage);
}

TEST(NameLookup, SixCharactersAnywhereFirstMatch) {
    marketdata::StockList list;
    // Each entry is a code, a blank and a name; the name may carry trailing blanks.
    for (const char* e : {"600000 浦发银行", "600036 招商银行  ", "900901 X000001", "000001 平安银行",
                          "600519 ABCDEFGH", "1a0001 上证指数"})
        list.append(QString::fromUtf8(e));
    // The typed text is trimmed and must be exactly six characters, matched case by case anywhere
    // in an entry. The first entry holding it wins, so "000001" finds the 900901 line first. The
    // result is always the text after the code, trimmed, even when the match falls inside the
    // name.
    const struct {
        const char* typed;
        const char* name;
    } cases[] = {
        {"600000", "浦发银行"}, {" 600036 ", "招商银行"},
        {"60003", ""},          {"6000000", ""},
        {"000001", "X000001"},  {"BCDEFG", "ABCDEFGH"},
        {"bcdefg", ""},         {"1a0001", "上证指数"},
        {"1A0001", ""},         {"", ""},
        {"999999", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lookUpStockName(QString::fromUtf8(c.typed), list), QString::fromUtf8(c.name)) << c.typed;
    // An empty list gives an empty name.
    EXPECT_EQ(lookUpStockName(QStringLiteral("600000"), marketdata::StockList()), QString());
}

// A fresh database with a context for WANG and the sample fees. asked logs each question the sale
// callback receives, and answer is what that callback returns.
struct EntryWriteTest : FreshDatabase {
    AccountContext context;
    void SetUp() override {
        FreshDatabase::SetUp();
        context.programFolder = folder.path();
        context.GuName = QStringLiteral("WANG");
        context.fees = someFees();
    }
    // WANG's trade rows through the Trades statement; value() expects the query to succeed.
    RecordSet trades() { return db->query(StatementId::Trades, {QStringLiteral("WANG")}).value(); }
    QStringList asked; // code:held:shares of each question
    // Starts as no, so a question is declined unless a test sets it to yes.
    bool answer = false;
};

TEST_F(EntryWriteTest, TradeRowAsBuilt) {
    TradeTexts t = trade(QStringLiteral(" 600000 "), QStringLiteral("1 000"));
    t.date = QDate(2003, 6, 25);
    // The row holds the trimmed code, "1 000" as 1000, the date as year-month-day text, the A rate
    // and the buy defaults.
    EXPECT_EQ(
        writeTrade(context.programFolder, buildTradeRecord(t, TradeSide::Buy, context.GuName, context.fees))
            .outcome,
        EntryWrite::Outcome::Written);
    const RecordSet set = trades();
    ASSERT_EQ(set.rowCount(), 1);
    EXPECT_EQ(set.text(0, int(TradeColumn::Code)), QStringLiteral("600000"));
    EXPECT_EQ(set.text(0, int(TradeColumn::Date)), QStringLiteral("2003-06-25"));
    EXPECT_EQ(set.number(0, int(TradeColumn::Price)), 10.5);
    EXPECT_EQ(set.number(0, int(TradeColumn::Shares)), 1000);
    EXPECT_EQ(set.number(0, int(TradeColumn::FeeRate)), 0.35);
    EXPECT_EQ(set.text(0, int(TradeColumn::Name)), QStringLiteral("股票"));
    EXPECT_EQ(set.text(0, int(TradeColumn::Reason)), QStringLiteral("买进"));
}

TEST_F(EntryWriteTest, RefusalsWriteNothing) {
    // With no fee record, the A code is refused. writeTrade passes the builder's refusal through
    // unchanged as Refused, and no table gets a row.
    context.fees = FeeRates{};
    const EntryWrite w =
        writeTrade(context.programFolder, buildTradeRecord(trade(QStringLiteral("600000")), TradeSide::Buy,
                                                           context.GuName, context.fees));
    EXPECT_EQ(w.outcome, EntryWrite::Outcome::Refused);
    EXPECT_EQ(w.message, NoFeeRecordMessage);
    EXPECT_EQ(writeTrade(context.programFolder,
                         buildTradeRecord(trade(QString()), TradeSide::Sell, context.GuName, context.fees))
                  .outcome,
              EntryWrite::Outcome::Refused);
    MoneyTexts m;
    m.amount = QStringLiteral("1e400");
    EXPECT_EQ(writeFund(context.programFolder, buildFundRecord(m, MoneySide::In, context.GuName)).outcome,
              EntryWrite::Outcome::Refused);
    EXPECT_TRUE(trades().empty());
    EXPECT_TRUE(db->query(StatementId::Funds, {QStringLiteral("WANG")})->empty());
}

TEST_F(EntryWriteTest, OddTextsStoredAsTyped) {
    const QString longText(100000, QLatin1Char('x'));
    // Quotes, a semicolon and CR LF in the code and the reason, and a name of 100000 characters,
    // must all read back unchanged.
    const QString odd = QStringLiteral("a'b\";c\r\nd");
    TradeTexts t = trade(odd);
    t.name = longText;
    t.reason = odd;
    ASSERT_EQ(
        writeTrade(context.programFolder, buildTradeRecord(t, TradeSide::Sell, context.GuName, context.fees))
            .outcome,
        EntryWrite::Outcome::Written);
    MoneyTexts m;
    m.reason = longText + odd;
    ASSERT_EQ(writeFund(context.programFolder, buildFundRecord(m, MoneySide::Out, context.GuName)).outcome,
              EntryWrite::Outcome::Written);
    const RecordSet set = trades();
    ASSERT_EQ(set.rowCount(), 1);
    EXPECT_EQ(set.text(0, int(TradeColumn::Code)), odd);
    EXPECT_EQ(set.text(0, int(TradeColumn::Name)), longText);
    EXPECT_EQ(set.text(0, int(TradeColumn::Reason)), odd);
    const RecordSet funds = db->query(StatementId::Funds, {QStringLiteral("WANG")}).value();
    ASSERT_EQ(funds.rowCount(), 1);
    EXPECT_EQ(funds.text(0, int(FundColumn::Reason)), longText + odd);
    EXPECT_EQ(funds.text(0, int(FundColumn::Date)), QStringLiteral("2002-12-20"));
    EXPECT_EQ(funds.text(0, int(FundColumn::Operation)), QStringLiteral("提取"));
}

// A sale of more shares than are held of its code asks, with the shares held, before anything is written;
// no is nothing written. A sale within the holding and a purchase ask nothing.
TEST_F(EntryWriteTest, ASaleBeyondTheHoldingAsksFirst) {
    // The callback receives the sale and the shares held, logs "code:held:shares" and returns
    // answer.
    const auto write = [this](const QString& code, const QString& quantity, TradeSide side) {
        return writeTrade(context.programFolder,
                          buildTradeRecord(trade(code, quantity), side, context.GuName, context.fees),
                          [this](const TradeRec& sale, qint64 held) {
                              asked.append(
                                  QStringLiteral("%1:%2:%3").arg(sale.code).arg(held).arg(sale.shares));
                              return answer;
                          });
    };
    ASSERT_EQ(write(QStringLiteral("600000"), QStringLiteral("1000"), TradeSide::Buy).outcome,
              EntryWrite::Outcome::Written);
    ASSERT_EQ(write(QStringLiteral("600000"), QStringLiteral("500"), TradeSide::Buy).outcome,
              EntryWrite::Outcome::Written);
    ASSERT_EQ(write(QStringLiteral("600000"), QStringLiteral("300"), TradeSide::Sell).outcome,
              EntryWrite::Outcome::Written);
    // Purchases of 1000 and 500 less the 300 sold leave 1200 held, and a sale within that asks
    // nothing.
    EXPECT_TRUE(asked.isEmpty());

    // Selling 5000 of 1200 asks first; with no, nothing is written and the row count stays at 3.
    const EntryWrite declined = write(QStringLiteral("600000"), QStringLiteral("5000"), TradeSide::Sell);
    EXPECT_EQ(declined.outcome, EntryWrite::Outcome::Declined);
    EXPECT_EQ(asked, QStringList{"600000:1200:5000"});
    EXPECT_EQ(trades().rowCount(), 3);

    // Exactly the holding asks nothing; one share beyond it does, and yes writes it.
    ASSERT_EQ(write(QStringLiteral("600000"), QStringLiteral("1200"), TradeSide::Sell).outcome,
              EntryWrite::Outcome::Written);
    // Selling all 1200 leaves 0 held, so one more share asks "600000:0:1". With yes it is written,
    // giving 5 rows.
    answer = true;
    ASSERT_EQ(write(QStringLiteral("600000"), QStringLiteral("1"), TradeSide::Sell).outcome,
              EntryWrite::Outcome::Written);
    EXPECT_EQ(asked, (QStringList{"600000:1200:5000", "600000:0:1"}));
    EXPECT_EQ(trades().rowCount(), 5);
    // Another code, never bought: nothing is held of it.
    answer = false;
    // A code never bought has 0 held, so any sale of it asks; with no, the row count stays at 5.
    EXPECT_EQ(write(QStringLiteral("000001"), QStringLiteral("100"), TradeSide::Sell).outcome,
              EntryWrite::Outcome::Declined);
    EXPECT_EQ(asked.last(), QStringLiteral("000001:0:100"));
    EXPECT_EQ(trades().rowCount(), 5);
}

TEST(SellBeyondHoldingQuestion, NamesTheCodeTheSharesHeldAndTheSale) {
    TradeRec sale;
    sale.code = QStringLiteral("600000");
    sale.shares = 5000;
    // The question must show the code, and both counts each followed by " 股".
    const QString question = sellBeyondHoldingQuestion(sale, 1200);
    EXPECT_TRUE(question.contains(QStringLiteral("600000"))) << question.toStdString();
    EXPECT_TRUE(question.contains(QStringLiteral("1200 股"))) << question.toStdString();
    EXPECT_TRUE(question.contains(QStringLiteral("5000 股"))) << question.toStdString();
}

TEST(EntryWrite, MissingDatabaseIsAnOpenFailure) {
    accounts_test::ProgramFolder folder; // no user2.mdb
    AccountContext context;
    context.programFolder = folder.path();
    context.GuName = QStringLiteral("WANG");
    // With no user2.mdb, the write reports OpenFailed with a message and does not create the file.
    const EntryWrite w =
        writeFund(context.programFolder, buildFundRecord(MoneyTexts{}, MoneySide::In, context.GuName));
    EXPECT_EQ(w.outcome, EntryWrite::Outcome::OpenFailed);
    EXPECT_FALSE(w.message.isEmpty());
    EXPECT_FALSE(QFile::exists(folder.dbPath()));
}
