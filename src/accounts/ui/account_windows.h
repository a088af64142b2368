// The entry, report and settings windows Pennick's main window opens, each modal, through one factory.
#pragma once

#include "accounts/account_context.h"

#include <QString>

class QWidget;

namespace accounts {

enum class AccountWindow {
    Buy,          // 买入
    Sell,         // 卖出
    MoneyIn,      // 存入资金
    MoneyOut,     // 提取资金
    MoneyList,    // 资金记录
    StockRecords, // 个股详细记录 of one code
    TradeDetails, // 交易明细
    ProfitLoss,   // 盈亏记录
    Settings,     // 设置
};

// What the opened windows need of the main window.
class AccountMainWindow {
public:
    virtual ~AccountMainWindow() = default;
    virtual AccountContext& context() = 0;
    virtual QWidget* widget() = 0; // the parent of the opened windows
    virtual void FrmRef() = 0;     // a trade was written: the main window's list is refreshed
};

// Opens the window of `kind` modally over the main window and returns when it is closed; `code` is the
// code of StockRecords (ignored by the others). A window that cannot open the account database tells why
// and is not shown; the main window stays, and the user may try again.
void openAccountWindow(AccountWindow kind, AccountMainWindow& main, const QString& code = {});

} // namespace accounts
