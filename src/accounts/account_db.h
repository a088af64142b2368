// AccountDb: one connection to user2.mdb (SQLCipher), the only way to Pennick's data. Each window opens its
// own and closes it by destroying it. Statements are named by id and their values bound; every result is
// copied into memory and its statement finalised at once. Every write is committed at once unless a
// Transaction holds it. Failures come back as the engine's message (never holding the key), after a Chinese
// sentence naming the cause where it is one a user meets (the file held by another program, read-only,
// full, moved away, damaged ...).
#pragma once

#include "accounts/record_set.h"
#include "accounts/records.h"
#include "accounts/result.h"
#include "accounts/statements.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <array>
#include <optional>

struct sqlite3;

namespace accounts {

inline const QString DatabaseFileName = QStringLiteral("user2.mdb");
// Put before the engine's message when user2.mdb opens but cannot be read (a key that is not the file's, a
// damaged or foreign file): the likely cause and its fix.
inline const QString UnreadableDatabaseMessage = QStringLiteral(
    "账户数据库 user2.mdb 读不出来：多半是 pennick.ini 中的 DbPassword 不是建立这个文件时的密码"
    "（请改回原来的密码后重新启动），或者文件已经损坏。");
// Put before the engine's message when another program holds the file beyond the busy wait.
inline const QString DatabaseInUseMessage =
    QStringLiteral("账户数据库 user2.mdb 正被另一个程序使用，请稍后再试。");
QString databasePath(const QString& programFolder);
// The cause when the file at `path` is a link whose file is gone (no key and no damage is to blame): the
// sentence naming the link's target. Empty when `path` is no such link.
QString missingBehindLinkMessage(const QString& path);

enum class AddUserOutcome { Added, NameExists, NameOwnsRecords };

// Positions 1 to 6 of the fee record: FeeRateA, FeeRateFund, MinFeeSz, MinFeeSh, FeeRateShB, FeeRateSzB.
using FeeRecord = std::array<double, 6>;

class AccountDb {
public:
    // Opens <programFolder>/user2.mdb read-write, never creating it; only when that worked keys it with
    // DbPassword (pennick.ini) and reads one record of each table, where a wrong key, a foreign, damaged or
    // empty file fails with UnreadableDatabaseMessage, a line break and the engine's message; a link to
    // nothing with missingBehindLinkMessage alone; other failures as every failure (a file held by another
    // program with DatabaseInUseMessage first). A busy file is waited for 2 s.
    static Result<AccountDb> open(const QString& programFolder);

    AccountDb(AccountDb&& other) noexcept;
    AccountDb& operator=(AccountDb&& other) noexcept;
    AccountDb(const AccountDb&) = delete;
    AccountDb& operator=(const AccountDb&) = delete;
    ~AccountDb(); // closes the connection

    const QString& path() const { return path_; }

    // Runs a statement that returns records (every id but 12 and 13) with `values` bound in order: text
    // (QString), numbers (double, finite only; integers), dates (QDate, as "yyyy-MM-dd"), Null (QVariant()).
    Result<RecordSet> query(StatementId id, const QVariantList& values = {});
    // The first value of the first record of a sum (4 to 8, 15): empty for Null.
    Result<std::optional<double>> sum(StatementId id, const QVariantList& values);

    // ---- Writes, each committed at once (or with the enclosing Transaction).
    Result<qint64> insertTrade(const TradeRec& rec); // statement 12; the new RecId
    Result<qint64> insertFund(const FundRec& rec);   // statement 13; the new RecId
    // Removes the row with this RecId only when it belongs to `userid`; the number removed (0 or 1).
    // RecIds are never reused, so a stale list never removes a newer record.
    Result<int> deleteRecord(RecordTable table, qint64 recId, const QString& userid);

    // Statement 16's first record; with an empty table every value is unset (recordFound false), and so is
    // a value that is no fee value (isFeeValue).
    Result<FeeRates> readFeeRates();
    // Positions 1 to 6 of the first record; inserts the record when the table has none. A value that is no
    // fee value fails with InvalidNumberMessage, nothing written.
    Status writeFeeRecord(const FeeRecord& record);

    // Statement 17: the first account whose name equals `name` by Unicode upper case.
    Result<std::optional<UserRec>> findUser(const QString& name);
    // Statement 18: the names of all accounts but ADMINISTOR.
    Result<QStringList> userNames();
    // Adds the account with the password's hash, unless a name equal by upper case exists, or records are
    // still kept under the name (userIdFor) from an account deleted before: a new account never sees them.
    Result<AddUserOutcome> addUser(const QString& name, const QString& password,
                                   const QString& power = PowerUser);
    // Name, password (hashed here) and rights of one account; ADMINISTOR is never changed. Rows changed.
    Result<int> changeUser(qint64 userKey, const QString& name, const QString& password,
                           const QString& power);
    // Removes one account; ADMINISTOR is never removed. Rows removed.
    Result<int> deleteUser(qint64 userKey);
    // Stores the hash of `password` for the account (the upgrade of a plain password after a login).
    Status rehashPassword(qint64 userKey, const QString& password);

    // A scope of writes that rolls back unless committed. Outside any transaction it takes the write lock
    // at once (BEGIN IMMEDIATE); inside one it nests as a savepoint. It must end before its AccountDb.
    class Transaction {
    public:
        Transaction(Transaction&& other) noexcept;
        Transaction& operator=(Transaction&&) = delete;
        ~Transaction();
        Status commit();

    private:
        friend class AccountDb;
        Transaction(sqlite3* db, bool nested) : db_(db), nested_(nested) {}
        sqlite3* db_ = nullptr;
        bool nested_ = false;
    };
    Result<Transaction> transaction();

private:
    AccountDb(sqlite3* db, QString path) : db_(db), path_(std::move(path)) {}
    // create: a new file at `path` (the set-up program), else an existing one only.
    static Result<AccountDb> openPath(const QString& path, const QString& key, bool create);
    Status probe();
    Status execute(const char* sql, const QVariantList& values = {}, int* changes = nullptr);
    Result<RecordSet> select(const char* sql, const QVariantList& values, RecordTable table);
    QString lastError() const; // the engine's words alone
    QString failure() const;   // the engine's words after the sentence on their cause

    friend Status createAccountDatabase(const QString&, const QString&, const QString&);

    sqlite3* db_ = nullptr;
    QString path_;
};

} // namespace accounts
