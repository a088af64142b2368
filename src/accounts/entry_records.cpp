// The entry windows' records and their write.
#include "accounts/entry_records.h"

#include "accounts/account_db.h"
#include "accounts/holdings.h"
#include "platform/blanks.h"
#include "platform/char_classes.h"
#include "platform/number_text.h"
#include "platform/val.h"

#include <cmath>

namespace accounts {

namespace {

// The name a trade record gets when its name box is empty or blank.
const QString DefaultStockName = QStringLiteral("股票");

} // namespace

QString noQuantityMessage(TradeSide side) {
    return side == TradeSide::Buy ? QStringLiteral("没有输入买入数量！")
                                  : QStringLiteral("没有输入卖出数量！");
}

QString operationWord(TradeSide side) {
    return side == TradeSide::Buy ? BuyWord : SellWord;
}

QString operationWord(MoneySide side) {
    return side == MoneySide::In ? DepositWord : WithdrawWord;
}

namespace {

bool isComma(QChar c) {
    // Both commas count as grouping commas and, anywhere else, make the text refused.
    return c == QLatin1Char(',') || c == QChar(0xFF0C); // the full-width comma of Chinese input
}

// The text with the commas that group the leading number's whole digits in threes taken out ("1,234.5"),
// blanks passed over as Val passes them; empty when any other comma is there ("1,00", "0,5", "12元,3").
std::optional<QString> withoutGroupingCommas(const QString& text) {
    // One cursor `i` walks `text` while `out` loses the grouping commas.
    qsizetype i = 0;
    const auto skipBlanks = [&] {
        while (i < text.size() && platform::isSkippedByVal(text[i].unicode()))
            ++i;
    };
    const auto digits = [&] {
        int n = 0;
        skipBlanks();
        while (i < text.size() && platform::isAsciiDigit(text[i].unicode())) {
            ++i;
            ++n;
            skipBlanks();
        }
        return n;
    };
    skipBlanks();
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        ++i;
    QString out = text;
    // `removed` counts the commas already cut from `out`, so `i - removed` is the same character's
    // place there.
    qsizetype removed = 0;
    // Blanks between digits are passed over and not counted, so "1 2,345" has a first group of 2.
    const int first = digits();
    bool grouped = false;
    while (i < text.size() && isComma(text[i])) {
        // Only the first group may be short: "12345,678" and ",5" are refused, "1,234" is not.
        if (first == 0 || (!grouped && first > 3))
            return std::nullopt;
        // For "1,234.5", the comma at i = 1 is cut (removed becomes 1), the next group "234"
        // counts 3, the loop ends at '.', and "1234.5" is returned.
        out.remove(i - removed++, 1);
        ++i;
        // Each group after a comma must have exactly three digits: "1,00" and "1,2345" are
        // refused.
        if (digits() != 3)
            return std::nullopt;
        grouped = true;
    }
    // A comma after the number ends ("12元,3", "1.5,0") is also refused.
    for (; i < text.size(); ++i)
        if (isComma(text[i]))
            return std::nullopt;
    return out;
}

// Whether Val finds a number at the start of `text`: a digit after blanks, a sign and a point at most.
// True for a text of blanks alone too (an empty box is 0).
bool numberOrBlank(const QString& text) {
    qsizetype i = 0;
    const auto skipBlanks = [&] {
        while (i < text.size() && platform::isSkippedByVal(text[i].unicode()))
            ++i;
    };
    skipBlanks();
    if (i == text.size())
        return true;
    // One sign, then one point, each possibly followed by blanks: "-.5" is a number, "-" and "元5"
    // are not.
    if (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')) {
        ++i;
        skipBlanks();
    }
    if (i < text.size() && text[i] == QLatin1Char('.')) {
        ++i;
        skipBlanks();
    }
    return i < text.size() && platform::isAsciiDigit(text[i].unicode());
}

} // namespace

std::optional<double> entryNumber(const QString& text) {
    const std::optional<QString> number = withoutGroupingCommas(text);
    // Both checks run before Val, which would read any refused text as 0 rather than fail.
    if (!number || !numberOrBlank(*number))
        return std::nullopt;
    const double v = platform::Val(*number);
    // A value too large for a double, such as "1e400", is refused rather than stored as infinity.
    if (!std::isfinite(v))
        return std::nullopt;
    return v;
}

RatePrefix ratePrefix(const QString& storedCode) {
    // A code shorter than three characters gives a shorter view that matches no prefix, so it
    // takes RatePrefix::None.
    const QStringView p = QStringView(storedCode).left(3);
    if (p == u"000" || p == u"600")
        return RatePrefix::A;
    if (p == u"184")
        return RatePrefix::Fund;
    if (p == u"200")
        return RatePrefix::SzB;
    if (p == u"900")
        return RatePrefix::ShB;
    return RatePrefix::None;
}

std::optional<double> tradeFeeRate(const QString& storedCode, const FeeRates& fees) {
    std::optional<float> rate;
    switch (ratePrefix(storedCode)) {
    case RatePrefix::None:
        return 0.0;
    case RatePrefix::A:
        rate = fees.FeeRateA;
        break;
    case RatePrefix::Fund:
        rate = fees.FeeRateFund;
        break;
    case RatePrefix::SzB:
        rate = fees.FeeRateSzB;
        break;
    case RatePrefix::ShB:
        rate = fees.FeeRateShB;
        break;
    }
    // An unset rate for a known prefix means no fee record has been read; the caller turns this
    // into NoFeeRecordMessage.
    if (!rate)
        return std::nullopt;
    return decimalRate(*rate);
}

Result<TradeRec> buildTradeRecord(const TradeTexts& texts, TradeSide side, const QString& GuName,
                                  const FeeRates& fees, TradeBox* atFault) {
    // Without `atFault` the box is written into a local, so the checks below need no null tests.
    TradeBox unused;
    TradeBox& box = atFault ? *atFault : unused;
    box = TradeBox::None;
    const auto refuse = [&box](TradeBox at, const QString& message) {
        box = at;
        return fail(message);
    };
    // The emptiness checks come before any number is read, so an empty quantity gets the side's
    // own message rather than being read as 0. The code box is tested untrimmed, so blanks alone
    // pass this check.
    if (texts.code.isEmpty())
        return refuse(TradeBox::Code, NoCodeMessage);
    if (texts.quantity.isEmpty())
        return refuse(TradeBox::Quantity, noQuantityMessage(side));
    const std::optional<double> price = entryNumber(texts.price);
    // An empty price box reads as 0 and passes.
    if (!price)
        return refuse(TradeBox::Price, InvalidNumberMessage);
    const std::optional<double> shares = entryNumber(texts.quantity);
    if (!shares)
        return refuse(TradeBox::Quantity, InvalidNumberMessage);
    TradeRec rec;
    rec.userid = GuName;
    rec.code = platform::trimBlanks(texts.code);
    // The rate is taken from the trimmed code, the one stored.
    const std::optional<double> rate = tradeFeeRate(rec.code, fees);
    // This refusal names no box, so `atFault` stays None.
    if (!rate)
        return fail(NoFeeRecordMessage);
    rec.name = platform::trimBlanks(texts.name);
    if (rec.name.isEmpty())
        rec.name = DefaultStockName;
    rec.date = texts.date;
    rec.price = *price;
    rec.shares = *shares;
    rec.feeRate = *rate;
    rec.operation = operationWord(side);
    rec.reason = platform::trimBlanks(texts.reason);
    if (rec.reason.isEmpty())
        rec.reason = rec.operation;
    return rec;
}

Result<FundRec> buildFundRecord(const MoneyTexts& texts, MoneySide side, const QString& GuName) {
    // Only the amount is checked; an empty amount box is 0.
    const std::optional<double> amount = entryNumber(platform::trimBlanks(texts.amount));
    if (!amount)
        return fail(InvalidNumberMessage);
    FundRec rec;
    rec.userid = GuName;
    rec.date = texts.date;
    rec.amount = *amount;
    rec.reason = platform::trimBlanks(texts.reason);
    rec.operation = operationWord(side);
    return rec;
}

QString lookUpStockName(const QString& codeText, const marketdata::StockList& list) {
    const QString code = platform::trimBlanks(codeText);
    // The code is matched anywhere in an entry, and the name is taken from the seventh character
    // on.
    if (code.size() != 6)
        return {};
    // StockListLast is the last index, so the bound is inclusive.
    for (int i = 0; i <= list.StockListLast(); ++i) {
        const QString entry = list.at(i);
        if (entry.contains(code, Qt::CaseSensitive))
            return platform::trimBlanks(entry.mid(6));
    }
    return {};
}

QString sellBeyondHoldingQuestion(const TradeRec& sale, qint64 held) {
    return QStringLiteral("账户中 %1 只持有 %2 股，少于要卖出的 %3 股。\n仍然记下这笔卖出吗？")
        .arg(sale.code, platform::numText(held, platform::NumberForm::Plain),
             platform::numText(sale.shares, platform::NumberForm::Plain));
}

namespace {

// `check` runs on the open connection before the row is added: an outcome from it ends the write there.
template <typename Rec, typename Check, typename Insert>
EntryWrite writeOne(const QString& programFolder, const Result<Rec>& rec, Check check, Insert insert) {
    // A refused record ends the write before any connection is opened.
    if (!rec)
        return {EntryWrite::Outcome::Refused, rec.message()};
    // The connection is a local of this call and goes out of scope when it returns.
    Result<AccountDb> db = AccountDb::open(programFolder);
    if (!db)
        return {EntryWrite::Outcome::OpenFailed, db.message()};
    // The check runs on the same connection, before the insert, so a declined or failed check
    // leaves no row.
    if (const std::optional<EntryWrite> stop = check(*db, *rec))
        return *stop;
    if (Result<qint64> id = insert(*db, *rec); !id)
        return {EntryWrite::Outcome::WriteFailed, id.message()};
    // The default EntryWrite is Written with no message.
    return {};
}

} // namespace

EntryWrite writeTrade(const QString& programFolder, const Result<TradeRec>& rec,
                      const SellBeyondHolding& sellBeyondHolding) {
    const auto check = [&](AccountDb& db, const TradeRec& r) -> std::optional<EntryWrite> {
        // Buys, and sales with no callback, skip the holding read.
        if (!sellBeyondHolding || r.operation != SellWord)
            return std::nullopt;
        const Result<qint64> held = sharesHeld(db, r.userid, r.code);
        if (!held)
            return EntryWrite{EntryWrite::Outcome::WriteFailed, held.message()};
        // The sale's count is compared with the whole shares held: selling 150 with 100 held asks,
        // selling 100 does not.
        if (r.shares > double(*held) && !sellBeyondHolding(r, *held))
            return EntryWrite{EntryWrite::Outcome::Declined, {}};
        return std::nullopt;
    };
    return writeOne(programFolder, rec, check,
                    [](AccountDb& db, const TradeRec& r) { return db.insertTrade(r); });
}

EntryWrite writeFund(const QString& programFolder, const Result<FundRec>& rec) {
    // Money records have no check before the insert.
    return writeOne(
        programFolder, rec, [](AccountDb&, const FundRec&) { return std::optional<EntryWrite>(); },
        [](AccountDb& db, const FundRec& r) { return db.insertFund(r); });
}

} // namespace accounts
