// The holdings valuation of Pennick's main window: ShowHoldings fills the grid with one row per stock
// still held and works out the three totals; GetLastClose finds a stock's last close in the quote files of
// the data source and, when asked, draws its small candlestick chart.
#pragma once

#include "accounts/account_db.h"
#include "accounts/flex_grid_model.h"
#include "marketdata/data_source.h"
#include "marketdata/kline.h"
#include "platform/picture.h"

#include <QString>
#include <QStringList>

namespace accounts {

// The holdings grid's headers, columns 1 to 7.
const QStringList& HoldingHeaders();
// The holdings grid's columns: the fixed column 0 and one for each header. The main window lays its grid
// out with this count.
int holdingColumnCount();

// The texts of the three totals boxes: 总投入资金, 持股市值, 亏损. ShowHoldings leaves a text as it was
// where it computes none (no trades at all; a market value of 0 for the result).
struct HoldingTotals {
    QString netDeposits;   // deposits less withdrawals
    QString marketValue;   // the shares held at their last close
    QString resultPercent; // the market value's gain over the net deposits, in percent
};

// The last close of `code` (blanks trimmed, upper case) from its daily quote file under `source`, read
// into `Bars` (emptied first; the window's series); 0 when nothing was read. With `chart`, the newest 80
// bars' range and the candles (80 shown, scroll 1, margin 3, up red, down blue) are drawn into it: a stock
// without quotes leaves it cleared.
float GetLastClose(const DataSource& source, const QString& code, BarSeries& Bars,
                   platform::Picture* chart = nullptr);
// The chart GetLastClose draws, from the bars it read: drawn again from them, it is the same chart.
void DrawHoldingChart(const BarSeries& Bars, platform::Picture& chart);

// ShowHoldings: the grid (holdingColumnCount() columns, header row, one row per code whose purchases exceed
// its sales, in the order the codes were first traded) and the totals. Uses `Bars` for each close lookup. A
// stock whose quotes cannot be read (no file under the data folder, or no bar in it) has no price: its
// 现在总价 and 浮动赢亏 stay empty and it adds nothing to the market value. The codes of those stocks, in the
// grid's order. Every statement is read before the grid is touched: a failing one (the file held by
// another program) leaves the grid and the totals as they were, and is the failure.
Result<QStringList> ShowHoldings(AccountDb& db, const QString& GuName, const DataSource& source,
                                 BarSeries& Bars, FlexGridModel& grid, HoldingTotals& totals);

// The shares of `code` (as stored) that the user holds: the purchases' shares less the sales', each sum a
// whole count as the holdings count them.
Result<qint64> sharesHeld(AccountDb& db, const QString& GuName, const QString& code);

// What the user is told once after a valuation in which held stocks had no quotes: which stocks, and the
// data folder they were looked for in.
QString noQuotesMessage(const QStringList& codes, const QString& dataPath);

// A money figure as the holdings show it: the value in single precision, zero before the point, up to 7
// digits (12838.4, 0.25, 1.5E+07); empty when it does not fit a single.
QString holdingText(double value);

// The result from the market value and the net deposits as their box shows them: (value -
// Val(netDeposits)) / value as a percentage rounded to hundredths, in the standard form with "%" (" 14.29%",
// "-16.67%", " .5%", " 0%"); empty when the value is 0 (the result then keeps its text).
QString resultPercentText(double marketValue, const QString& netDeposits);

} // namespace accounts
