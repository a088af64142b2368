// The login check of Pennick's login window, shared by 确定 and 管理: the typed name and password against
// the account table, and the upgrade of a password still stored in plain form.
#pragma once

#include "accounts/account_db.h"

#include <QString>

namespace accounts {

inline const QString AlreadyRunningMessage = QStringLiteral("已经运行！");
inline const QString LoginRefusedMessage = QStringLiteral("用户名或密码错误！");

struct LoginCheck {
    enum class Outcome {
        Passed,
        Refused,     // no such account, or another password: LoginRefusedMessage
        QueryFailed, // the account query failed: `message` holds the engine's text; the program ends
    };
    Outcome outcome = Outcome::Refused;
    QString GuName;  // the typed name trimmed of blanks and upper-cased
    QString GuPower; // the account's rights as stored (Passed)
    // Passed: empty, or the engine's message when the plain password could not be replaced by its hash
    // (the login stands). QueryFailed: the engine's message.
    QString message;
};

// The name is trimmed and upper-cased and looked up ignoring case; the password is trimmed and compared
// as stored (a hash is verified, a plain value compared exactly). A plain password that matches is
// replaced by its hash.
LoginCheck checkLogin(AccountDb& db, const QString& typedName, const QString& typedPassword);

} // namespace accounts
