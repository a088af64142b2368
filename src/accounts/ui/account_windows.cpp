// The factory of Pennick's entry, report and settings windows: each handed the user (GetMame), loaded, and
// shown modally over the main window until it closes.
#include "accounts/ui/account_windows.h"

#include "accounts/ui/money_entry_window.h"
#include "accounts/ui/record_list_window.h"
#include "accounts/ui/report_windows.h"
#include "accounts/ui/settings_window.h"
#include "accounts/ui/trade_entry_window.h"

#include <memory>

namespace accounts {

namespace {

// Each kind maps to one window class: Buy and Sell share TradeEntryWindow told apart by TradeSide,
// the money entries share MoneyEntryWindow, and the two lists share RecordListWindow by its Kind;
// every window is parented to the main window's widget.
std::unique_ptr<AccountDialog> makeWindow(AccountWindow kind, AccountMainWindow& main, QWidget* parent) {
    switch (kind) {
    case AccountWindow::Buy:
        return std::make_unique<TradeEntryWindow>(main, TradeSide::Buy, parent);
    case AccountWindow::Sell:
        return std::make_unique<TradeEntryWindow>(main, TradeSide::Sell, parent);
    case AccountWindow::MoneyIn:
        return std::make_unique<MoneyEntryWindow>(main, MoneySide::In, parent);
    case AccountWindow::MoneyOut:
        return std::make_unique<MoneyEntryWindow>(main, MoneySide::Out, parent);
    case AccountWindow::MoneyList:
        return std::make_unique<RecordListWindow>(main, RecordListWindow::Kind::Money, parent);
    case AccountWindow::StockRecords:
        return std::make_unique<RecordListWindow>(main, RecordListWindow::Kind::StockTrades, parent);
    case AccountWindow::TradeDetails:
        return std::make_unique<frmJyrec>(main, parent);
    case AccountWindow::ProfitLoss:
        return std::make_unique<frmYkui>(main, parent);
    case AccountWindow::Settings:
        return std::make_unique<frmDataEnv>(main, parent);
    }
    // Reached only for a value outside the listed enumerators, such as one cast from an int; the
    // caller then returns without opening anything.
    return nullptr;
}

} // namespace

void openAccountWindow(AccountWindow kind, AccountMainWindow& main, const QString& code) {
    std::unique_ptr<AccountDialog> window = makeWindow(kind, main, main.widget());
    if (!window)
        return;
    const AccountContext& context = main.context();
    // Only RecordListWindow takes the code, through its own three-argument GetMame; every other
    // window gets the two-argument one and the code is dropped.
    if (auto* list = qobject_cast<RecordListWindow*>(window.get()))
        list->GetMame(context.GuName, context.GuPower, code);
    else
        window->GetMame(context.GuName, context.GuPower);
    // Form_Load comes after GetMame because the caption it sets is built from the user handed
    // over.
    if (!window->Form_Load())
        return; // the account database would not open (told)
    // exec returns when the window closes; on this and every earlier return the unique_ptr
    // destroys the window.
    window->exec();
}

} // namespace accounts
