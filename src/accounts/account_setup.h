// Making a new user2.mdb: what the set-up program pennick-initdb and Pennick's first start call.
#pragma once

#include "accounts/account_db.h"

namespace accounts {

// The fee record of a new file: 0.3, 0.2, 5, 1, 0.4, 0.4.
inline constexpr FeeRecord NewFileFeeRecord{0.3, 0.2, 5, 1, 0.4, 0.4};

// True when the program folder holds no account database: no user2.mdb, or an ordinary file of 0 bytes
// (which holds no record) without a journal beside it.
bool noAccountDatabase(const QString& programFolder);

// Creates <programFolder>/user2.mdb keyed with DbPassword: the four tables, the fee record and the first
// account (rights "System", no ADMINISTOR). The file is built under a temporary name in the folder and
// renamed into place when complete; an existing user2.mdb is never replaced, except an empty one
// (noAccountDatabase). The name is stored trimmed of blanks and the password as its hash.
Status createAccountDatabase(const QString& programFolder, const QString& firstName,
                             const QString& firstPassword);

} // namespace accounts
