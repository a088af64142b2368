// Fresh account databases for the tests, made by the set-up program's own function in a temporary folder,
// and a raw connection for looking behind the facade (types, integrity, rows written by older programs).
#pragma once

#include "accounts/account_db.h"

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>
#include <gtest/gtest.h>
#include <optional>

struct sqlite3;

namespace accounts_test {

// The folder of one test's program; the database is made on demand.
struct ProgramFolder {
    ProgramFolder();
    QTemporaryDir dir;
    QString path() const { return dir.path(); }
    QString dbPath() const;
    // A new user2.mdb with one "System" account (password hashed at the minimum cost).
    void makeDatabase(const QString& name = QStringLiteral("WANG"),
                      const QString& password = QStringLiteral("pw"));
    accounts::AccountDb open();
    void writeIni(const QByteArray& text);
};

// A test on a fresh database (one "System" account WANG) with a connection to it.
struct FreshDatabase : ::testing::Test {
    ProgramFolder folder;
    std::optional<accounts::AccountDb> db;
    void SetUp() override {
        folder.makeDatabase();
        db.emplace(folder.open());
    }
};

// Another program holding user2.mdb (the child's "hold-exclusive"): from its making until release() or its
// end, every connection of this process waits out its busy time and fails with DatabaseInUseMessage.
class BookHolder {
public:
    explicit BookHolder(const QString& dbPath);
    ~BookHolder();
    bool holding() const { return holding_; } // false when the child could not take the file
    void release();

private:
    QProcess child_;
    bool holding_ = false;
};

// Runs the child program (account_db_child.cpp) with these arguments: what it printed, or "exit N" when it
// did not run through.
QString runChild(const QStringList& arguments);
// Runs the child program's `action` ("insert" or "create") in `folder` made read-only, as a user the
// permissions apply to; its message ("ok" when it worked), or "exit N" when it did not run through.
QString runInReadOnlyFolder(const QString& folder, const QString& action);

// A plain SQLCipher connection keyed with `key`; every call returns the rows as texts ("NULL" for Null),
// or the engine's message prefixed with "ERROR: ".
class RawDb {
public:
    RawDb(const QString& path, const QString& key);
    ~RawDb();
    QList<QStringList> exec(const QString& sql, const QVariantList& values = {});
    QString one(const QString& sql, const QVariantList& values = {}); // first value of the first row

private:
    sqlite3* db_ = nullptr;
};

} // namespace accounts_test
