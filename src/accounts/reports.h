// The two report lists built once at a window's load: ShowTradeDetails (frmJyrec: every trade with its fee
// and signed amount) and ShowProfitLoss (frmYkui: the realised result per stock sold). Each is a function
// from the statements' results to grid rows; money is rounded on whole cents (or yuan) held in 64 bits,
// halves to even.
#pragma once

#include "accounts/account_db.h"
#include "accounts/flex_grid_model.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace accounts {

// Rows below a header row: cells from grid column 1 on, in one text colour (invalid: the grid's own).
struct ReportRow {
    QStringList cells;
    QColor color;
};
struct Report {
    QStringList headers; // grid columns 1 ..
    std::vector<ReportRow> rows;
};

// The grid reset to the report: every cell cleared, headers + 1 columns, one header row, column 0 200 twips
// wide and empty, then one row per report row with its colour on columns 1 and on.
void showReport(FlexGridModel& grid, const Report& report);
// The header row alone.
void showHeaders(FlexGridModel& grid, const QStringList& headers);

// The nearest whole number of a money value, halves to even, after dropping the binary noise beyond 15
// significant digits (1.15 × 10 is the half 11.5, not 11.4999…); empty when not finite or beyond 64 bits.
std::optional<qint64> wholeMoney(double value);

inline const QColor PurchaseColor{255, 0, 0};
inline const QColor SaleColor{0, 0, 255};

// ---- Trade details.
const QStringList& tradeDetailHeaders(); // 成交日期 .. 成交金额

// One trade's fee and signed amount in cents. The fee is price × shares × rate (rate in percent, so the
// product is in cents) rounded; the code's first two characters pick a minimum: "00", "40" MinFeeSz, "60"
// MinFeeSh, which a fee not above it becomes; others have none and their fee is not shown (it still
// counts). The amount is −(price × shares + fee) for a purchase, price × shares − fee for a sale.
// The minimums apply here only: the realised results below and the holdings' cost (holdings.h) charge each
// record's stored rate alone, in their statements.
struct TradeFee {
    enum class Status { Ok, NoMinimum, Overflow }; // NoMinimum: the code's minimum is unset
    Status status = Status::Ok;
    qint64 feeCents = 0;
    qint64 amountCents = 0;
    bool feeShown = false;
};
TradeFee tradeFee(double price, double shares, double ratePercent, const QString& code, bool sale,
                  const FeeRates& fees);

// Statement 2's codes in their order; for each, its purchases (red) then its sales (blue) of statement
// 11. Fails with the fee-record message when there is no fee record or a listed code's minimum is unset,
// and with the engine's message when a statement fails.
Result<Report> ShowTradeDetails(AccountDb& db, const QString& GuName, const FeeRates& fees);

// ---- Realised profit and loss.
const QStringList& profitLossHeaders(); // 成交日期 .. 盈亏统计

// Statement 3's (code, name) pairs in their order, each with its code's statements 7, 8 and 9: the last
// sale date, the average net sale price (S / Q on cents), Q, P = S rounded and P − B with B = C / N × Q
// rounded. Q = 0 shows "--" as the price, N = 0 with purchases "--" as the result.
Result<Report> ShowProfitLoss(AccountDb& db, const QString& GuName);

} // namespace accounts
