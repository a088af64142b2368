// The rights rule and the account changes of user management.
#include "accounts/user_admin.h"

#include "platform/blanks.h"

namespace accounts {

QString ownsRecordsMessage(const QString& name) {
    return QStringLiteral("不能增加用户 %1：数据库中还有以前一个同名账户留下的交易或资金记录，"
                          "新账户不能用这个名称。请换一个用户名。")
        .arg(name);
}

// For example, with uName1 "BOB" and rights other than PowerSystem, a typed " bob " is trimmed and
// upper-cased to "BOB", so it is allowed. Any other name is refused. The PowerSystem comparison is
// exact, case included.
bool rightsAllow(const QString& name, const QString& uName1, const QString& uPower1) {
    const QString upper = upperName(platform::trimBlanks(name));
    if (upper == AdminName)
        return false;
    return uPower1 == PowerSystem || upper == uName1;
}

QStringList UserAdmin::names() {
    Result<QStringList> r = db_.userNames();
    return r ? r.value() : QStringList();
}

// The passwords are compared trimmed, but the untrimmed password is stored. The password check
// comes first, so differing passwords are reported even when the name is blank. The name is stored
// trimmed, in its typed case.
UserAdmin::Answer UserAdmin::add(const QString& name, const QString& password, const QString& again) {
    if (platform::trimBlanks(password) != platform::trimBlanks(again))
        return {false, PasswordsDifferMessage};
    const QString n = platform::trimBlanks(name);
    if (n.isEmpty())
        return {};
    // Such an account could never be listed, changed or deleted.
    if (upperName(n) == AdminName)
        return {false, ReservedNameMessage};
    Result<AddUserOutcome> added = db_.addUser(n, password, PowerUser);
    if (!added)
        return {false, added.message()};
    // The return after the switch covers any outcome value not listed.
    switch (added.value()) {
    case AddUserOutcome::Added:
        return {true, {}};
    case AddUserOutcome::NameExists:
        return {};
    case AddUserOutcome::NameOwnsRecords:
        return {false, ownsRecordsMessage(n)};
    }
    return {};
}

// The rights check comes before the lookup, so a refused name never queries the database. A failed
// lookup counts as no account.
std::optional<UserRec> UserAdmin::allowedAccount(const QString& name) {
    if (!rightsAllow(name, uName1_, uPower1_))
        return std::nullopt;
    Result<std::optional<UserRec>> found = db_.findUser(name);
    return found ? found.value() : std::nullopt;
}

// The key found for the trimmed name is updated with that name in its typed case and the untrimmed
// password. changed is true only when at least one row was updated, so a failed Result also gives
// false.
UserAdmin::Answer UserAdmin::change(const QString& name, const QString& password, const QString& again) {
    if (platform::trimBlanks(password) != platform::trimBlanks(again))
        return {false, PasswordsDifferMessage};
    const QString n = platform::trimBlanks(name);
    const std::optional<UserRec> account = allowedAccount(n);
    if (!account)
        return {};
    Result<int> changed = db_.changeUser(account->UserKey, n, password, account->UserPower);
    return {changed && changed.value() > 0, {}};
}

// No password is checked: the rights rule alone decides whether the account is removed.
UserAdmin::Answer UserAdmin::remove(const QString& name) {
    const std::optional<UserRec> account = allowedAccount(platform::trimBlanks(name));
    if (!account)
        return {};
    Result<int> removed = db_.deleteUser(account->UserKey);
    return {removed && removed.value() > 0, {}};
}

} // namespace accounts
