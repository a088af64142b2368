// User management: the rights rule, and what 增加, 修改 and 删除 write or refuse.
#include "account_db_fixture.h"

#include "accounts/db_password.h"
#include "accounts/passwords.h"
#include "accounts/user_admin.h"
#include "platform/blanks.h"

using namespace accounts;
using namespace accounts_test;

namespace {

// Each row names the account to be touched (name), the acting account (uName1) and the actor's
// rights word (uPower1). The rows expect name to be trimmed and compared to uName1 without regard
// to case. "System" must match exactly to reach other accounts. The reserved name is refused
// whatever the rights, even to an actor of that same name.
TEST(RightsRule, Table) {
    struct Case {
        const char* name;
        const char* uName1;
        const char* uPower1;
        bool allowed;
    } cases[] = {
        {"ABC", "ABC", "user", true},   // the own account
        {" abc ", "ABC", "user", true}, // typed in another case, with blanks
        {"LI", "ABC", "user", false},   // another account
        {"LI", "ABC", "System", true},  // System: any account
        {"LI", "ABC", "system", false}, // the rights word is compared exactly
        {"LI", "ABC", "SYSTEM", false},
        {"ADMINISTOR", "ABC", "System", false},
        {"administor", "ADMINISTOR", "System", false}, // not even its own holder
        {"Administor", "ADMINISTOR", "user", false},
        {"", "ABC", "user", false},
        {"", "ABC", "System", true}, // allowed, but no account has a blank name
    };
    // The streamed text names the failing row, since one loop line serves every case.
    for (const Case& c : cases)
        EXPECT_EQ(
            rightsAllow(QString::fromUtf8(c.name), QString::fromUtf8(c.uName1), QString::fromUtf8(c.uPower1)),
            c.allowed)
            << c.name << " by " << c.uName1 << " (" << c.uPower1 << ")";
}

// The fixture adds the two accounts through the database, not through UserAdmin, so the rights
// rule plays no part in setting them up.
struct Users : FreshDatabase {
    // Accounts besides WANG (System): ABC and LI with rights "user".
    void SetUp() override {
        FreshDatabase::SetUp();
        // ASSERT_EQ stops the test if either add does not report Added, so no test runs with an
        // account missing.
        ASSERT_EQ(db->addUser(QStringLiteral("ABC"), QStringLiteral("a1")).value(), AddUserOutcome::Added);
        ASSERT_EQ(db->addUser(QStringLiteral("LI"), QStringLiteral("l1")).value(), AddUserOutcome::Added);
    }
    // Each call builds a fresh UserAdmin over the same db, so one test can act as different
    // accounts against shared stored rows.
    UserAdmin as(const QString& name, const QString& power) { return UserAdmin(*db, name, power); }
    QString password(const QString& name) {
        auto u = db->findUser(name).value();
        return u ? u->UserPassword : QStringLiteral("<none>");
    }
    bool exists(const QString& name) { return db->findUser(name).value().has_value(); }
};

// Refused calls on LI must leave its stored password and row untouched. The own account is reached
// as " abc ", so the lookup trims and ignores case.
TEST_F(Users, UserRightsChangeAndDeleteOnlyTheOwnAccount) {
    UserAdmin abc = as(QStringLiteral("ABC"), PowerUser);
    const QString liBefore = password(QStringLiteral("LI"));

    EXPECT_FALSE(abc.change(QStringLiteral("LI"), QStringLiteral("x"), QStringLiteral("x")).changed);
    EXPECT_EQ(password(QStringLiteral("LI")), liBefore);
    EXPECT_FALSE(abc.remove(QStringLiteral("LI")).changed);
    EXPECT_TRUE(exists(QStringLiteral("LI")));

    // The password " n1 " is confirmed by "n1" and accepted, so both entries are trimmed before
    // they are compared and stored.
    const UserAdmin::Answer changed =
        abc.change(QStringLiteral(" abc "), QStringLiteral(" n1 "), QStringLiteral("n1"));
    EXPECT_TRUE(changed.changed);
    EXPECT_TRUE(changed.message.isEmpty());
    // matchPassword compares plain text against the stored value, so the test does not depend on
    // how passwords are stored.
    EXPECT_EQ(matchPassword(QStringLiteral("n1"), password(QStringLiteral("ABC"))), PasswordMatch::Yes);
    // A password change must not touch the rights column; ABC stays PowerUser.
    EXPECT_EQ(db->findUser(QStringLiteral("ABC")).value()->UserPower, PowerUser); // rights kept

    // Removing "abc" deletes the account stored as ABC: removal looks the name up without regard
    // to case.
    EXPECT_TRUE(abc.remove(QStringLiteral("abc")).changed);
    EXPECT_FALSE(exists(QStringLiteral("ABC")));
}

TEST_F(Users, SystemRightsReachEveryAccountButAdministor) {
    // RawDb writes the database file directly, past UserAdmin, which is the only way to place an
    // account under the reserved name that add refuses.
    RawDb raw(folder.dbPath(), DefaultDbPassword);
    raw.exec(QStringLiteral(
        "INSERT INTO \"user\" (username, UserPassword, UserPower) VALUES ('Administor', 'x', 'System')"));
    UserAdmin wang = as(QStringLiteral("WANG"), PowerSystem);

    // "li" reaches LI: System rights apply to any stored name, looked up without regard to case.
    EXPECT_TRUE(wang.change(QStringLiteral("li"), QStringLiteral("new"), QStringLiteral("new")).changed);
    EXPECT_EQ(matchPassword(QStringLiteral("new"), password(QStringLiteral("LI"))), PasswordMatch::Yes);
    EXPECT_TRUE(wang.remove(QStringLiteral("LI")).changed);
    EXPECT_FALSE(exists(QStringLiteral("LI")));

    // Three spellings of the reserved name, one with blanks, must all be refused for both change
    // and remove.
    for (const char* admin : {"ADMINISTOR", "administor", " AdMiNiStOr "}) {
        EXPECT_FALSE(wang.change(QString::fromUtf8(admin), QStringLiteral("y"), QStringLiteral("y")).changed);
        EXPECT_FALSE(wang.remove(QString::fromUtf8(admin)).changed);
    }
    // The stored 'x' is unchanged, so none of the six refused calls wrote anything.
    EXPECT_EQ(password(QStringLiteral("ADMINISTOR")), QStringLiteral("x"));
    // The administrator is never listed.
    EXPECT_EQ(wang.names(), (QStringList{QStringLiteral("WANG"), QStringLiteral("ABC")}));
}

// change writes the name as typed after trimming, so ABC becomes abc. names() keeps the account in
// its position, after WANG and before LI.
TEST_F(Users, ChangeStoresTheTypedCase) {
    UserAdmin wang = as(QStringLiteral("WANG"), PowerSystem);
    EXPECT_TRUE(wang.change(QStringLiteral(" abc"), QStringLiteral("p"), QStringLiteral("p")).changed);
    EXPECT_EQ(db->findUser(QStringLiteral("ABC")).value()->username, QStringLiteral("abc"));
    EXPECT_EQ(wang.names(),
              (QStringList{QStringLiteral("WANG"), QStringLiteral("abc"), QStringLiteral("LI")}));
}

TEST_F(Users, AddMakesUserAccountsOnly) {
    // The actor has only user rights, yet the add succeeds; adding is not gated by rightsAllow.
    UserAdmin abc = as(QStringLiteral("ABC"), PowerUser); // any user may add
    const UserAdmin::Answer added =
        abc.add(QStringLiteral("  zhang "), QStringLiteral(" z "), QStringLiteral("z"));
    EXPECT_TRUE(added.changed);
    // The lookup by "ZHANG" finds the account stored as "zhang", so lookups ignore case while
    // storage keeps the trimmed typed spelling.
    auto u = db->findUser(QStringLiteral("ZHANG")).value();
    ASSERT_TRUE(u);
    EXPECT_EQ(u->username, QStringLiteral("zhang"));
    // A new account always gets PowerUser here, whatever the actor's rights.
    EXPECT_EQ(u->UserPower, PowerUser);
    EXPECT_EQ(matchPassword(QStringLiteral("z"), u->UserPassword), PasswordMatch::Yes);

    // An existing name in another case, and a blank name, add nothing and say nothing.
    for (const char* name : {"abc", "Wang", "   ", ""}) {
        // Duplicates in another case ("abc", "Wang") and blank names are refused silently: changed
        // is false and the message is empty.
        const UserAdmin::Answer a =
            abc.add(QString::fromUtf8(name), QStringLiteral("q"), QStringLiteral("q"));
        EXPECT_FALSE(a.changed) << name;
        EXPECT_TRUE(a.message.isEmpty()) << name;
    }
    // Four means WANG, ABC, LI and zhang; none of the refused names was added.
    EXPECT_EQ(abc.names().size(), 4);
    // ABC still matches a1, so the refused "abc" add did not overwrite the existing account.
    EXPECT_EQ(matchPassword(QStringLiteral("a1"), password(QStringLiteral("ABC"))), PasswordMatch::Yes);
}

TEST_F(Users, EmptyPasswordsAreAllowed) {
    UserAdmin wang = as(QStringLiteral("WANG"), PowerSystem);
    // The empty password and its "  " confirmation agree once trimmed, and the stored value
    // matches an empty QString.
    EXPECT_TRUE(wang.add(QStringLiteral("NOPW"), QString(), QStringLiteral("  ")).changed);
    EXPECT_EQ(matchPassword(QString(), password(QStringLiteral("NOPW"))), PasswordMatch::Yes);
    // Changing to an empty password is accepted as well.
    EXPECT_TRUE(wang.change(QStringLiteral("ABC"), QString(), QString()).changed);
    EXPECT_EQ(matchPassword(QString(), password(QStringLiteral("ABC"))), PasswordMatch::Yes);
}

TEST_F(Users, DifferingPasswordsWriteNothing) {
    UserAdmin wang = as(QStringLiteral("WANG"), PowerSystem);
    const QString before = password(QStringLiteral("ABC"));
    // Both calls run while the initializer list is built, before the loop body. The checks after
    // the loop therefore cover the combined effect of both refused calls.
    for (UserAdmin::Answer a :
         {wang.add(QStringLiteral("NEW"), QStringLiteral("a"), QStringLiteral("b")),
          wang.change(QStringLiteral("ABC"), QStringLiteral("a"), QStringLiteral("A"))}) {
        EXPECT_FALSE(a.changed);
        EXPECT_EQ(a.message, PasswordsDifferMessage);
    }
    // Neither the refused add nor the refused change wrote anything.
    EXPECT_FALSE(exists(QStringLiteral("NEW")));
    EXPECT_EQ(password(QStringLiteral("ABC")), before);
}

TEST_F(Users, ChangeOrDeleteOfNoAccountDoesNothing) {
    UserAdmin wang = as(QStringLiteral("WANG"), PowerSystem);
    EXPECT_FALSE(wang.change(QStringLiteral("NOBODY"), QStringLiteral("a"), QStringLiteral("a")).changed);
    EXPECT_FALSE(wang.remove(QStringLiteral("NOBODY")).changed);
    // Three means WANG, ABC and LI; the calls on a missing account removed nothing.
    EXPECT_EQ(wang.names().size(), 3);
}

TEST_F(Users, OnlyAdministorListsNothing) {
    RawDb raw(folder.dbPath(), DefaultDbPassword);
    // Every account is deleted first, so the reserved account is the only row in the table.
    raw.exec(QStringLiteral("DELETE FROM \"user\""));
    raw.exec(QStringLiteral(
        "INSERT INTO \"user\" (username, UserPassword, UserPower) VALUES ('ADMINISTOR', 'x', 'System')"));
    // names() comes back empty even when the reserved account itself asks.
    EXPECT_TRUE(as(QStringLiteral("ADMINISTOR"), PowerSystem).names().isEmpty());
}

// The reserved name would make an account that is never listed and can never be changed or deleted.
TEST_F(Users, AddRefusesTheReservedNameInAnyCase) {
    UserAdmin abc = as(QStringLiteral("ABC"), PowerUser);
    // The reserved name is refused in any case and with blanks, with ReservedNameMessage rather
    // than the silent refusal given to duplicates.
    for (const char* name : {"ADMINISTOR", "Administor", " administor "}) {
        const UserAdmin::Answer a =
            abc.add(QString::fromUtf8(name), QStringLiteral("p"), QStringLiteral("p"));
        EXPECT_FALSE(a.changed) << name;
        EXPECT_EQ(a.message, ReservedNameMessage) << name;
    }
    EXPECT_FALSE(exists(QStringLiteral("ADMINISTOR")));
    // The differing passwords are told first, as for any name.
    EXPECT_EQ(abc.add(QStringLiteral("Administor"), QStringLiteral("a"), QStringLiteral("b")).message,
              PasswordsDifferMessage);
}

// Records are kept under the owner's name: a new account of a deleted account's name would log in to its
// money and trades. The name is refused while records of it are kept, in either table; none is deleted.
TEST_F(Users, ANameThatStillOwnsRecordsIsRefusedAndTheRecordsStay) {
    // One record sits in each table: a trade under LI and a fund under ZHAO, which never had an
    // account.
    ASSERT_TRUE(db->insertTrade(TradeRec{QStringLiteral("LI"), QStringLiteral("600000")}).ok());
    ASSERT_TRUE(db->insertFund(FundRec{QStringLiteral("ZHAO"), QDate(2003, 1, 2), 500}).ok());
    UserAdmin wang = as(QStringLiteral("WANG"), PowerSystem);
    // Removing LI succeeds even though LI still owns a trade.
    ASSERT_TRUE(wang.remove(QStringLiteral("LI")).changed);

    // Each spelling of an owning name is refused, whether its records are in the trade or the fund
    // table.
    for (const char* name : {"li", " LI ", "zhao"}) {
        const UserAdmin::Answer a =
            wang.add(QString::fromUtf8(name), QStringLiteral("new"), QStringLiteral("new"));
        EXPECT_FALSE(a.changed) << name;
        // The message is built from the trimmed name as typed, e.g. "li" or "LI", not from the
        // stored spelling.
        EXPECT_EQ(a.message, ownsRecordsMessage(platform::trimBlanks(QString::fromUtf8(name)))) << name;
        EXPECT_TRUE(a.message.contains(QStringLiteral("请换一个用户名"))) << name;
    }
    EXPECT_FALSE(exists(QStringLiteral("LI")));
    EXPECT_FALSE(exists(QStringLiteral("ZHAO")));
    // One row each: neither the remove nor the refused adds deleted any records.
    EXPECT_EQ(db->query(StatementId::Trades, {QStringLiteral("LI")})->rowCount(), 1);
    EXPECT_EQ(db->query(StatementId::Funds, {QStringLiteral("ZHAO")})->rowCount(), 1);

    // A deleted account that left no records frees its name.
    ASSERT_TRUE(wang.remove(QStringLiteral("ABC")).changed);
    // ABC owned no records, so after its removal "abc" may be added again, with no message.
    const UserAdmin::Answer again = wang.add(QStringLiteral("abc"), QStringLiteral("n"), QStringLiteral("n"));
    EXPECT_TRUE(again.changed);
    EXPECT_TRUE(again.message.isEmpty());
}

TEST_F(Users, FailedAddShowsTheEngineMessage) {
    RawDb raw(folder.dbPath(), DefaultDbPassword);
    // The trigger aborts every insert into "user" with the text 'no room', so the add's only
    // failure path is the database engine.
    raw.exec(QStringLiteral(
        "CREATE TRIGGER no_adds BEFORE INSERT ON \"user\" BEGIN SELECT RAISE(ABORT, 'no room'); END"));
    const UserAdmin::Answer a =
        as(QStringLiteral("WANG"), PowerSystem).add(QStringLiteral("X"), QString(), QString());
    EXPECT_FALSE(a.changed);
    // The engine's message text is handed back unchanged as the answer's message.
    EXPECT_EQ(a.message, QStringLiteral("no room"));
}

} // namespace
