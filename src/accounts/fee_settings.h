// frmDataEnv's fee boxes SetShui(0) to (5) against positions 1 to 6 of 税率表's first record: FeeRateA,
// FeeRateFund, MinFeeSz, MinFeeSh, FeeRateShB, FeeRateSzB.
#pragma once

#include "accounts/account_db.h"

#include <QString>
#include <array>

namespace accounts {

using FeeBoxes = std::array<QString, 6>;

// Statement 16: field p (1 ..) of the first record into box p − 1 as the grids show it; Null and the empty
// text as "--", and every box "--" when the table has no record. A failing statement changes no box.
void ReadA(AccountDb& db, FeeBoxes& boxes);

// The six boxes as the record to save: each must be one number and nothing else, blanks around it aside
// (platform::WholeNumber), that its fee can have (isFeeValue). The first box that is not.
struct FeeBoxesRead {
    FeeRecord record{};
    int badBox = -1; // -1 when every box holds a number
};
FeeBoxesRead readFeeBoxes(const FeeBoxes& boxes);

// Saves the six numbers into the first record, inserting it when the table has none. Fails with
// InvalidNumberMessage (nothing written) when a box is not such a number, else with the engine's message.
Status WriteA(AccountDb& db, const FeeBoxes& boxes);

} // namespace accounts
