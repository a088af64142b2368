// The login check.
#include "accounts/login_check.h"

#include "accounts/passwords.h"

namespace accounts {

LoginCheck checkLogin(AccountDb& db, const QString& typedName, const QString& typedPassword) {
    LoginCheck check;
    check.GuName = userIdFor(typedName);
    Result<std::optional<UserRec>> found = db.findUser(check.GuName);
    // A failed query is kept apart from a missing account: QueryFailed carries the engine's
    // message, while the other early returns keep the default Refused outcome with only GuName
    // set.
    if (!found) {
        check.outcome = LoginCheck::Outcome::QueryFailed;
        check.message = found.message();
        return check;
    }
    if (!found.value())
        return check;
    const UserRec& user = *found.value();
    const PasswordMatch match = matchPassword(typedPassword, user.UserPassword);
    if (match == PasswordMatch::No)
        return check;
    check.outcome = LoginCheck::Outcome::Passed;
    check.GuPower = user.UserPower;
    // Passed is set before the upgrade, so a rehash that fails only fills `message`; the login
    // still stands on the plain match.
    if (match == PasswordMatch::YesPlain) {
        if (Status s = db.rehashPassword(user.UserKey, typedPassword); !s)
            check.message = s.message();
    }
    return check;
}

} // namespace accounts
