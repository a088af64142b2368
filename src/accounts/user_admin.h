// User management (frmGuanli) without its window: the rights rule and what 增加, 修改 and 删除 do to the
// account table.
#pragma once

#include "accounts/account_db.h"

#include <QString>
#include <QStringList>

namespace accounts {

inline const QString PasswordsDifferMessage = QStringLiteral("两次输入密码不相同");
// 增加 of a name (as typed) under which a deleted account's records are still kept.
QString ownsRecordsMessage(const QString& name);

// May the logged-in user (uName1 trimmed and upper-cased, uPower1 as stored) change or delete the account
// typed as `name`? Never ADMINISTOR in any case; any other account with the rights "System" (exactly);
// else only the own account.
bool rightsAllow(const QString& name, const QString& uName1, const QString& uPower1);

class UserAdmin {
public:
    UserAdmin(AccountDb& db, QString uName1, QString uPower1)
        : db_(db), uName1_(std::move(uName1)), uPower1_(std::move(uPower1)) {}

    // Statement 18: every account but ADMINISTOR, in the table's order; a failing query lists nothing.
    QStringList names();

    struct Answer {
        bool changed = false; // a record was added, changed or removed
        QString message;      // to be shown (the differing passwords, a failed add); empty for none
    };
    // 增加: a new account of rights "user" unless the passwords differ, the name is blank, an account of
    // that name exists in any case (nothing said), the name is ADMINISTOR in any case (ReservedNameMessage)
    // or records of a deleted account of that name are still kept (ownsRecordsMessage): they stay theirs.
    Answer add(const QString& name, const QString& password, const QString& again);
    // 修改: when the rule allows the name, the account takes the name as typed and the new password, its
    // rights kept. Refusals and failures show nothing.
    Answer change(const QString& name, const QString& password, const QString& again);
    // 删除: when the rule allows the name, its account is removed; no password is asked.
    Answer remove(const QString& name);

private:
    // The account of `name` (trimmed) when the rights rule allows it and it exists; failures find none.
    std::optional<UserRec> allowedAccount(const QString& name);

    AccountDb& db_;
    QString uName1_;
    QString uPower1_;
};

} // namespace accounts
