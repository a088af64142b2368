// What Pennick's windows share after the login: the program folder, the user, the fee values read at load,
// the data source and the stock list. One instance, kept by the main window and handed to the windows it
// opens (no scattered globals).
#pragma once

#include "accounts/records.h"
#include "marketdata/data_source.h"
#include "marketdata/stock_list.h"

#include <QString>

namespace accounts {

struct AccountContext {
    QString programFolder; // where user2.mdb, dateset.dat and pennick.ini are
    QString GuName;        // the logged-in account's name as stored
    QString GuPower;       // its rights ("System" or "user")
    FeeRates fees;         // read at load; every value unset while 税率表 is empty
    DataSource source;     // Pennick's data source (dateset.dat)
    marketdata::StockList stockList;
};

} // namespace accounts
