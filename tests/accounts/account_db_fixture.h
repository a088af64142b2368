// Fresh account databases for the tests, made by the set-up program's own function in a temporary folder,
// and a raw connection for looking behind the facade (types, integrity, rows written by older programs).
#pragma once

#include "accounts/account_db.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>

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
