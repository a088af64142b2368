// The rows of Pennick's four tables, the words the records carry, and the rules every window shares for
// account names, blanks, stored dates and fee rates.
#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>
#include <cstddef>
#include <optional>

namespace accounts {

// The tables whose rows carry the hidden RecId (deletion by grid row).
enum class RecordTable { None, Trades, Funds };

// havewhat's columns in statement 1's order (RecId is not among them).
enum class TradeColumn { UserId, Code, Name, Date, Price, Shares, FeeRate, Operation, Reason };
// 资金表's columns in statement 14's order.
enum class FundColumn { UserId, Date, Amount, Reason, Operation };

inline const QString BuyWord = QStringLiteral("买进");
inline const QString SellWord = QStringLiteral("卖出");
inline const QString DepositWord = QStringLiteral("存入");
inline const QString WithdrawWord = QStringLiteral("提取");

inline const QString PowerUser = QStringLiteral("user");
inline const QString PowerSystem = QStringLiteral("System");
// The reserved administrator account: never listed, changed or deleted, in any case.
inline const QString AdminName = QStringLiteral("ADMINISTOR");
// The refusal of an account named so.
inline const QString ReservedNameMessage = AdminName + QStringLiteral(" 是保留的用户名称。");

// Shown where a fee value is needed and 税率表 holds no record.
inline const QString NoFeeRecordMessage =
    QStringLiteral("税率表中没有费率记录，请在“设置”中输入六项费率并重新启动。");
// A number that is not finite never reaches the database.
inline const QString InvalidNumberMessage = QStringLiteral("输入的数值无效！");

// One row of havewhat (TradeRec), by position.
struct TradeRec {
    QString userid{};    // GuName
    QString code{};      // 股票代码
    QString name{};      // 股票名称
    QDate date{};        // 成交日期
    double price = 0;    // 成交价格
    double shares = 0;   // 成交股数
    double feeRate = 0;  // 交易费率, percent: decimalRate() of the loaded value
    QString operation{}; // 操作记录: BuyWord or SellWord
    QString reason{};    // TradeReason
};

// One row of 资金表 (FundRec), by position.
struct FundRec {
    QString userid{};    // GuName
    QDate date{};        // 操作日期
    double amount = 0;   // 资金数量
    QString reason{};    // FundReason
    QString operation{}; // 操作表示: DepositWord or WithdrawWord
};

// One row of user (UserRec).
struct UserRec {
    qint64 UserKey = 0;
    QString username{};
    QString UserPassword{}; // stored form: an Argon2id string, or plain text from older files
    QString UserPower{};
};

// Positions 1 to 6 of 税率表's first record, in single precision as the windows hold them. A value is unset
// when the table has no record or the column holds no number: nothing computes with it.
struct FeeRates {
    bool recordFound = false;
    std::optional<float> FeeRateA;    // "000", "600"
    std::optional<float> FeeRateFund; // "184"
    std::optional<float> MinFeeSz;    // "00", "40"
    std::optional<float> MinFeeSh;    // "60"
    std::optional<float> FeeRateShB;  // "900"
    std::optional<float> FeeRateSzB;  // "200"
};

// Positions 1 to 6 of 税率表 hold rates in percent but for MinFeeSz and MinFeeSh, yuan per trade.
enum class FeeKind { Rate, Minimum };
// The kind at index i (0 to 5) of a FeeRecord, the fee boxes and positions 1 to 6.
constexpr FeeKind feeKindAt(std::size_t index) {
    return index == 2 || index == 3 ? FeeKind::Minimum : FeeKind::Rate;
}
// The largest minimum fee taken: brokers' minimums are a few yuan. Below 10^5 with cents, a minimum keeps
// its cents in the single-precision column (7 digits) and never shows in exponent form.
inline constexpr double MaxMinimumFee = 10000;

// A value a fee can have: a rate from 0 to 100 (percent), a minimum from 0 to MaxMinimumFee, and not a
// non-zero value that the single-precision column would keep as 0 or as a denormal (1e-50 would be used
// as 0). Nothing else is saved from the settings, and a stored value outside it counts as missing.
bool isFeeValue(double value, FeeKind kind);

// The Unicode upper case by which account names compare (also the SQL function of statements 17 and 18).
QString upperName(const QString& name);
// GuName, the owner value of every record: the login name trimmed of blanks and upper-cased.
QString userIdFor(const QString& typedName);

// The rate as the decimal the user typed: the double nearest the single's 7-digit text (0.35f -> 0.35, not
// 0.3499999940), so that fees on it do not lose a cent to binary noise.
double decimalRate(float rate);

// Dates are stored as "yyyy-MM-dd" text; an invalid date is stored as Null.
QString storedDate(const QDate& date);
// A stored date shown as "yyyy-M-d" (2003-06-05 -> 2003-6-5); any other text comes back unchanged.
QString dateText(const QString& stored);
// The fields that hold dates: 成交日期 and 操作日期.
bool isDateField(const QString& fieldName);

} // namespace accounts
