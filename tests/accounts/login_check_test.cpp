// The login check: names in any case and with blanks, passwords trimmed and exact, plain passwords
// upgraded, refusals alike for a wrong name and a wrong password.
#include "account_db_fixture.h"

#include "accounts/db_password.h"
#include "accounts/login_check.h"
#include "accounts/passwords.h"

using namespace accounts;
using namespace accounts_test;

namespace {

// Fixture on top of FreshDatabase, using its db and folder; addPlainAccount writes a row through
// RawDb with DefaultDbPassword, so the password goes in as given and is never hashed by addUser,
// and storedPassword reads the raw UserPassword field back, assuming findUser succeeds and finds
// the name.
struct Login : FreshDatabase {
    // An account as an older program wrote it: the password in plain text.
    void addPlainAccount(const QString& name, const QString& password, const QString& power) {
        RawDb raw(folder.dbPath(), DefaultDbPassword);
        raw.exec(
            QStringLiteral("INSERT INTO \"user\" (username, UserPassword, UserPower) VALUES (?1, ?2, ?3)"),
            {name, password, power});
    }
    QString storedPassword(const QString& name) { return db->findUser(name).value()->UserPassword; }
};

// The typed name is trimmed and upper-cased before the lookup, so "  abc " finds the account added
// as "abc" and reports GuName "ABC".
TEST_F(Login, NameTrimmedAndUpperCasedFindsEitherCase) {
    ASSERT_EQ(db->addUser(QStringLiteral("abc"), QStringLiteral("secret")).value(), AddUserOutcome::Added);
    const LoginCheck lower = checkLogin(*db, QStringLiteral("  abc "), QStringLiteral("secret"));
    EXPECT_EQ(lower.outcome, LoginCheck::Outcome::Passed);
    EXPECT_EQ(lower.GuName, QStringLiteral("ABC"));
    EXPECT_EQ(lower.GuPower, PowerUser);

    // WANG is stored in upper case and was made with rights "System".
    const LoginCheck upper = checkLogin(*db, QStringLiteral(" wang"), QStringLiteral("pw"));
    EXPECT_EQ(upper.outcome, LoginCheck::Outcome::Passed);
    EXPECT_EQ(upper.GuName, QStringLiteral("WANG"));
    EXPECT_EQ(upper.GuPower, PowerSystem);
}

// Blanks around the password are dropped ("  pw  " passes), but case and inner blanks count; an
// empty name, an empty password and the unknown name LI are all refused.
TEST_F(Login, PasswordsTrimmedButCaseCounts) {
    struct Case {
        const char* name;
        const char* password;
        LoginCheck::Outcome outcome;
    } cases[] = {
        {"WANG", "  pw  ", LoginCheck::Outcome::Passed}, {"WANG", "PW", LoginCheck::Outcome::Refused},
        {"WANG", "p w", LoginCheck::Outcome::Refused},   {"WANG", "", LoginCheck::Outcome::Refused},
        {"", "", LoginCheck::Outcome::Refused},          {"", "pw", LoginCheck::Outcome::Refused},
        {"LI", "pw", LoginCheck::Outcome::Refused},
    };
    for (const Case& c : cases) {
        const LoginCheck check = checkLogin(*db, QString::fromUtf8(c.name), QString::fromUtf8(c.password));
        EXPECT_EQ(check.outcome, c.outcome) << c.name << " / " << c.password;
        // Every refusal leaves message empty, so a caller cannot tell a wrong name from a wrong
        // password.
        EXPECT_TRUE(check.message.isEmpty());
    }
}

// A plain stored password is compared after trimming the typed text but keeps its case: "old pw"
// is refused and leaves the row alone, while " Old Pw " passes and the row is rewritten as a hash
// of the trimmed text.
TEST_F(Login, PlainPasswordLogsInAndIsStoredHashed) {
    addPlainAccount(QStringLiteral("zhao"), QStringLiteral("Old Pw"), PowerUser);
    ASSERT_EQ(storedPassword(QStringLiteral("ZHAO")), QStringLiteral("Old Pw"));

    EXPECT_EQ(checkLogin(*db, QStringLiteral("zhao"), QStringLiteral("old pw")).outcome,
              LoginCheck::Outcome::Refused);
    EXPECT_EQ(storedPassword(QStringLiteral("ZHAO")), QStringLiteral("Old Pw")); // a refusal changes nothing

    const LoginCheck check = checkLogin(*db, QStringLiteral("ZHAO"), QStringLiteral(" Old Pw "));
    EXPECT_EQ(check.outcome, LoginCheck::Outcome::Passed);
    const QString stored = storedPassword(QStringLiteral("ZHAO"));
    EXPECT_TRUE(isHashedPassword(stored));
    EXPECT_EQ(matchPassword(QStringLiteral("Old Pw"), stored), PasswordMatch::Yes);
    // The same password logs in again, now against the hash.
    EXPECT_EQ(checkLogin(*db, QStringLiteral("zhao"), QStringLiteral("Old Pw")).outcome,
              LoginCheck::Outcome::Passed);
    // A login against an existing hash does not hash again: the stored text stays byte for byte
    // the same, which a new salted hash would not.
    EXPECT_EQ(storedPassword(QStringLiteral("ZHAO")), stored);
}

// A null stored password matches typed text that trims to empty, here "  ", and that login
// upgrades it to a hash too.
TEST_F(Login, PlainEmptyPasswordLogsIn) {
    addPlainAccount(QStringLiteral("EMPTY"), QString(), PowerUser);
    EXPECT_EQ(checkLogin(*db, QStringLiteral("empty"), QStringLiteral("  ")).outcome,
              LoginCheck::Outcome::Passed);
    EXPECT_TRUE(isHashedPassword(storedPassword(QStringLiteral("EMPTY"))));
}

// Dropping the user table through a second connection makes the lookup itself fail, so the outcome
// is QueryFailed rather than Refused, and the message carries the engine's text naming the table.
TEST_F(Login, FailedQueryIsReportedWithTheEngineMessage) {
    RawDb raw(folder.dbPath(), DefaultDbPassword);
    raw.exec(QStringLiteral("DROP TABLE \"user\""));
    const LoginCheck check = checkLogin(*db, QStringLiteral("WANG"), QStringLiteral("pw"));
    EXPECT_EQ(check.outcome, LoginCheck::Outcome::QueryFailed);
    EXPECT_TRUE(check.message.contains(QStringLiteral("user"))) << check.message.toStdString();
}

} // namespace
