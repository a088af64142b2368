// What Pennick's main window reads when it loads, apart from its controls, in the fixed order: the data
// source, the account database, the holdings with their totals, the fee values, then the stock list.
#pragma once

#include "accounts/account_context.h"
#include "accounts/account_db.h"
#include "accounts/flex_grid_model.h"
#include "accounts/holdings.h"
#include "marketdata/kline.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace accounts {

struct MainLoad {
    std::optional<AccountDb> db; // empty when the database did not open: the program ends
    QStringList messages;        // for the user, in the order they arose
};

// The load for the user of `context` (its program folder and GuName set): the data source from
// dateset.dat, then the database, whose failure ends the load with its message alone; then the holdings
// into `grid` and `totals` (reading quotes into `bars`; held stocks without quotes are told in one
// message, and so is a failed read), the fee values (ReadFeeRates) and the stock list of the name tables.
MainLoad LoadMainWindow(AccountContext& context, BarSeries& bars, FlexGridModel& grid, HoldingTotals& totals);

// The fee values the windows work with from the load on, and the message to show about them (empty when
// there is none). A read that fails keeps `fees` as they were and gives the engine's message. A table
// without a record leaves every value unset and gives NoFeeRecordMessage: the entry and report windows
// then refuse what needs a rate rather than compute with none.
QString ReadFeeRates(AccountDb& db, FeeRates& fees);

} // namespace accounts
