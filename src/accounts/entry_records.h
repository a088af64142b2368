// What the trade and money entry windows write: the numbers read from their boxes, the fee rate a code's
// prefix takes, the records built from the boxes with their defaults, the buy window's name lookup, and the
// write of one record on a connection of its own.
#pragma once

#include "accounts/records.h"
#include "accounts/result.h"
#include "marketdata/stock_list.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

namespace accounts {

enum class TradeSide { Buy, Sell };
enum class MoneySide { In, Out };

// The date the entry windows' pickers start on.
inline const QDate EntryStartDate{2002, 12, 20};

inline const QString NoCodeMessage = QStringLiteral("没有输入代码！");
QString noQuantityMessage(TradeSide side); // "没有输入买入数量！" / "没有输入卖出数量！"
QString operationWord(TradeSide side);     // 买进 / 卖出
QString operationWord(MoneySide side);     // 存入 / 提取

// A number box read as every window reads one (platform::Val), but for commas: digits grouped by commas in
// threes are read whole ("10,000" is 10000, where Val stops at the comma); empty, refused with
// InvalidNumberMessage rather than stored, for any other comma ("1,00", "0,5"), for a text with no number
// at its start ("abc", "-", "元5"), which Val would read as 0, and for a number beyond a double ("1e400").
// A box left empty, or blank, is 0 ("0" typed is 0 too: bonus shares are a purchase at price 0).
std::optional<double> entryNumber(const QString& text);

// The fee value a stored code's first three characters name: "000" and "600" FeeRateA, "184" FeeRateFund,
// "200" FeeRateSzB, "900" FeeRateShB; any other code (also one shorter than three) none.
enum class RatePrefix { None, A, Fund, SzB, ShB };
RatePrefix ratePrefix(const QString& storedCode);
// The 交易费率 stored with a trade of the code, as the decimal the user typed: 0 for RatePrefix::None;
// empty when the prefix names a value that is unset (no fee record).
std::optional<double> tradeFeeRate(const QString& storedCode, const FeeRates& fees);

// The boxes of frmBuy / frmShell.
struct TradeTexts {
    QDate date = EntryStartDate;
    QString code, name, price, quantity, reason; // Text2 .. Text6
};
// The box a refusal of 确认 points at, for the focus to go back to.
enum class TradeBox { None, Code, Price, Quantity };
// 确认's checks and the record: the code message for an empty code box, then the quantity message for an
// empty quantity box (blanks count as text in both); a price or quantity that entryNumber refuses; a code
// whose rate is unset. With `atFault`, the box to mend is set there (None when no box is at fault). Texts
// are trimmed of blanks only; an empty name is "股票", an empty reason the operation word.
Result<TradeRec> buildTradeRecord(const TradeTexts& texts, TradeSide side, const QString& GuName,
                                  const FeeRates& fees, TradeBox* atFault = nullptr);

// The boxes of frmMoneyIn / frmMoneyOut.
struct MoneyTexts {
    QDate date = EntryStartDate;
    QString amount, reason; // Text2, Text3
};
// No check but the amount's (entryNumber); the reason trimmed of blanks, possibly empty.
Result<FundRec> buildFundRecord(const MoneyTexts& texts, MoneySide side, const QString& GuName);

// frmBuy's lookup on Enter in the code box: with the code box trimmed to six characters, the first entry
// of the list (0 to StockListLast) that holds them anywhere, case counting; its text from character 7
// trimmed. Empty for any other length or no match.
QString lookUpStockName(const QString& codeText, const marketdata::StockList& list);

// The question before a sale of more shares than the account holds of the code.
QString sellBeyondHoldingQuestion(const TradeRec& sale, qint64 held);

// One write of an entry window on a connection opened for it and closed after it.
struct EntryWrite {
    enum class Outcome {
        Written,
        Refused,     // a check of the boxes: message shown, the window stays
        OpenFailed,  // the account database would not open: message shown, the window stays
        WriteFailed, // the engine refused the row (or the read before it): message shown, the window stays
        Declined,    // the user answered no: nothing written, nothing to show
    };
    Outcome outcome = Outcome::Written;
    QString message;
};
// Asked, with the shares held, before a sale of more shares than the account holds of its code; true
// writes the sale.
using SellBeyondHolding = std::function<bool(const TradeRec& sale, qint64 held)>;
// A refused record (its message) is written nowhere. A sale beyond the holding is written only when
// `sellBeyondHolding` says so; without one it is not asked about.
EntryWrite writeTrade(const QString& programFolder, const Result<TradeRec>& rec,
                      const SellBeyondHolding& sellBeyondHolding = {});
EntryWrite writeFund(const QString& programFolder, const Result<FundRec>& rec);

} // namespace accounts
