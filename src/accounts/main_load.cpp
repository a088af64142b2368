// The main window's load in its fixed order.
#include "accounts/main_load.h"

#include "marketdata/data_source.h"
#include "marketdata/stock_list.h"

namespace accounts {

MainLoad LoadMainWindow(AccountContext& context, BarSeries& bars, FlexGridModel& grid,
                        HoldingTotals& totals) {
    MainLoad load;
    // The data source is read first, so context.source is set even when the database fails to open
    // and the load ends early.
    context.source = marketdata::GetDateSet(context.programFolder);
    Result<AccountDb> opened = AccountDb::open(context.programFolder);
    if (!opened) {
        load.messages.append(opened.message());
        return load;
    }
    // The opened database is moved into the result before use, so `db` refers to the object the
    // caller keeps, not a temporary.
    AccountDb& db = load.db.emplace(std::move(opened).value());
    // A failed holdings read adds its message and the load goes on to the fees and stock list; an
    // empty list of unquoted codes adds nothing.
    if (const Result<QStringList> noQuotes =
            ShowHoldings(db, context.GuName, context.source, bars, grid, totals);
        !noQuotes)
        load.messages.append(noQuotes.message());
    else if (!noQuotes->isEmpty())
        load.messages.append(noQuotesMessage(*noQuotes, context.source.DataPath));
    if (const QString message = ReadFeeRates(db, context.fees); !message.isEmpty())
        load.messages.append(message);
    marketdata::LoadGpStockList(context.programFolder, context.stockList);
    return load;
}

QString ReadFeeRates(AccountDb& db, FeeRates& fees) {
    Result<FeeRates> rates = db.readFeeRates();
    if (!rates)
        return rates.message();
    fees = rates.value();
    // `fees` takes whatever readFeeRates returned in both cases; only a found record leaves no
    // message.
    return fees.recordFound ? QString() : NoFeeRecordMessage;
}

} // namespace accounts
