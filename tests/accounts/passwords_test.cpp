// Stored passwords: hashing, matching, and the upgrade of plain passwords left by older files.
#include "account_db_fixture.h"

#include "accounts/db_password.h"
#include "accounts/passwords.h"

#include <gtest/gtest.h>

using namespace accounts;
using accounts_test::ProgramFolder;
using accounts_test::RawDb;

TEST(Passwords, OnlyArgon2idStringsCountAsHashed) {
    // Hashing at the Minimum cost, whose stored text holds m=8,t=1, keeps these tests fast.
    setPasswordCost(PasswordCost::Minimum);
    const QString hash = hashPassword(QStringLiteral("secret"));
    EXPECT_TRUE(hash.startsWith(QStringLiteral("$argon2id$")));
    EXPECT_TRUE(isHashedPassword(hash));
    // Null, plain text, the bare prefix, an argon2id prefix with a garbage body, an argon2i
    // string, a real hash cut short by two characters and one with a leading space are all
    // rejected, so a prefix alone never counts as a hash.
    const QString notHashed[] = {
        QString(),
        QStringLiteral("secret"),
        QStringLiteral("$argon2id$"),
        QStringLiteral("$argon2id$v=19$m=8,t=1,p=1$garbage"),
        QStringLiteral("$argon2i$v=19$m=65536,t=2,p=1$c29tZXNhbHQ$RdescudvJCsgt3ub+b+dWRWJTmaaJObG"),
        hash.left(hash.size() - 2),
        QStringLiteral(" ") + hash,
    };
    for (const QString& s : notHashed)
        EXPECT_FALSE(isHashedPassword(s)) << s.toStdString();
}

TEST(Passwords, MatchingRules) {
    setPasswordCost(PasswordCost::Minimum);
    // The hash is made from "  Secret ", and typed "Secret" matches it, so spaces are trimmed
    // before hashing and before matching; a trailing tab is not trimmed and gives No.
    const QString hash = hashPassword(QStringLiteral("  Secret "));
    const struct {
        const char* typed;
        QString stored;
        PasswordMatch expected;
    } cases[] = {
        {"Secret", hash, PasswordMatch::Yes},
        {"   Secret  ", hash, PasswordMatch::Yes},
        {"secret", hash, PasswordMatch::No},
        {"Secret\t", hash, PasswordMatch::No},
        {"", hash, PasswordMatch::No},
        {"Secret", QStringLiteral("Secret"), PasswordMatch::YesPlain},
        {" Secret ", QStringLiteral("Secret "), PasswordMatch::YesPlain},
        {"SECRET", QStringLiteral("Secret"), PasswordMatch::No},
        {"", QString(), PasswordMatch::YesPlain},
        {"  ", QString(), PasswordMatch::YesPlain},
        {"x", QString(), PasswordMatch::No},
    };
    // A plain stored value is trimmed as well: typed " Secret " against stored "Secret " gives
    // YesPlain. A null stored value gives YesPlain for typed text that trims to empty.
    for (const auto& c : cases)
        EXPECT_EQ(matchPassword(QString::fromUtf8(c.typed), c.stored), c.expected) << c.typed;
    // Typing the stored hash does not log in.
    EXPECT_EQ(matchPassword(hash, hash), PasswordMatch::No);
    // The empty password hashes and matches only itself.
    const QString empty = hashPassword(QString());
    // The empty password's hash accepts " ", which trims to empty, and refuses "a".
    EXPECT_EQ(matchPassword(QStringLiteral(" "), empty), PasswordMatch::Yes);
    EXPECT_EQ(matchPassword(QStringLiteral("a"), empty), PasswordMatch::No);
}

// The cost parameters are written into the hash text, with m=65536,t=2 for Interactive and m=8,t=1
// for Minimum. Matching reads them from that text, and two hashes of the same password differ
// because each has its own salt.
TEST(Passwords, InteractiveCostIsInTheStoredText) {
    const QString slow = hashPassword(QStringLiteral("pw"), PasswordCost::Interactive);
    EXPECT_TRUE(slow.contains(QStringLiteral("m=65536,t=2")));
    const QString fast = hashPassword(QStringLiteral("pw"), PasswordCost::Minimum);
    EXPECT_TRUE(fast.contains(QStringLiteral("m=8,t=1")));
    EXPECT_EQ(matchPassword(QStringLiteral("pw"), slow), PasswordMatch::Yes);
    EXPECT_NE(hashPassword(QStringLiteral("pw"), PasswordCost::Minimum), fast) << "salted";
}

// An older file's plain password logs in; the record then holds the hash, and the same password still
// logs in while the old plain text no longer works as a stored value.
TEST(Passwords, PlainPasswordIsUpgradedAfterLogin) {
    ProgramFolder folder;
    folder.makeDatabase();
    RawDb raw(folder.dbPath(), DefaultDbPassword);
    // The row goes in as an older file would have it: a lower-case name, a password with blanks
    // and the power word 'user'.
    raw.exec(QStringLiteral(
        "INSERT INTO user (username, UserPassword, UserPower) VALUES ('abc', ' Pw1 ', 'user')"));
    AccountDb db = folder.open();

    // The lookup by "ABC" finds the row stored as 'abc', so the stored case is not a condition for
    // finding a name.
    std::optional<UserRec> u = db.findUser(QStringLiteral("ABC")).value();
    ASSERT_TRUE(u);
    ASSERT_EQ(matchPassword(QStringLiteral("pw1"), u->UserPassword), PasswordMatch::No);
    ASSERT_EQ(matchPassword(QStringLiteral("  Pw1"), u->UserPassword), PasswordMatch::YesPlain);
    // rehashPassword gets the typed text, not the stored one, and is keyed by UserKey.
    ASSERT_TRUE(db.rehashPassword(u->UserKey, QStringLiteral("  Pw1")).ok());

    u = db.findUser(QStringLiteral("abc")).value();
    EXPECT_TRUE(isHashedPassword(u->UserPassword));
    EXPECT_FALSE(u->UserPassword.contains(QStringLiteral("Pw1")));
    EXPECT_EQ(matchPassword(QStringLiteral("Pw1"), u->UserPassword), PasswordMatch::Yes);
    // The upgrade rewrites only the password: the stored name keeps its lower case and the power
    // still reads as PowerUser.
    EXPECT_EQ(u->username, QStringLiteral("abc"));
    EXPECT_EQ(u->UserPower, PowerUser);
}
