// Test databases and the raw connection.
#include "account_db_fixture.h"

#include "accounts/account_setup.h"
#include "accounts/db_password.h"
#include "accounts/passwords.h"

#include <QFile>
#include <QProcess>
#include <cstdlib>
#include <sqlite3.h>
#include <sys/stat.h>

namespace accounts_test {

// Sets the minimum password cost before any makeDatabase call, so the "System" account's password
// is hashed at that cost.
ProgramFolder::ProgramFolder() {
    accounts::setPasswordCost(accounts::PasswordCost::Minimum);
}

QString ProgramFolder::dbPath() const {
    return accounts::databasePath(path());
}

void ProgramFolder::makeDatabase(const QString& name, const QString& password) {
    const accounts::Status s = accounts::createAccountDatabase(path(), name, password);
    if (!s) {
        std::fprintf(stderr, "cannot make the test database: %s\n", qPrintable(s.message()));
        // A database that cannot be made ends the whole test process, not just the test, so no
        // later step runs against a missing file.
        std::abort();
    }
}

accounts::AccountDb ProgramFolder::open() {
    accounts::Result<accounts::AccountDb> db = accounts::AccountDb::open(path());
    if (!db) {
        std::fprintf(stderr, "cannot open the test database: %s\n", qPrintable(db.message()));
        std::abort();
    }
    // Moves the connection out of the Result, which is not used again.
    return std::move(db).value();
}

void ProgramFolder::writeIni(const QByteArray& text) {
    QFile f(path() + QLatin1Char('/') + accounts::SettingsFileName);
    // A settings file that cannot be opened is skipped without any report, and the test then runs
    // with the settings already there.
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(text);
}

BookHolder::BookHolder(const QString& dbPath) {
    child_.start(QStringLiteral(ACCOUNT_DB_CHILD),
                 {QStringLiteral("hold-exclusive"), dbPath, accounts::DefaultDbPassword});
    // Holding is true only when a line arrives within 10 s and reads exactly "locked". A child
    // that cannot open the file or take the lock exits with 3 without printing anything.
    holding_ = child_.waitForReadyRead(10000) && child_.readLine().trimmed() == "locked";
}

BookHolder::~BookHolder() {
    release();
}

void BookHolder::release() {
    // A child that has already finished returns here, so calling release() and then the destructor
    // waits only once.
    if (child_.state() == QProcess::NotRunning)
        return;
    child_.closeWriteChannel(); // the child lets go when its input ends
    // A child still running after 10 s is killed, and its exclusive lock ends with its process.
    if (!child_.waitForFinished(10000))
        child_.kill();
    holding_ = false;
}

QString runChild(const QStringList& arguments) {
    QProcess child;
    child.start(QStringLiteral(ACCOUNT_DB_CHILD), arguments);
    const bool finished = child.waitForFinished(20000);
    // An unfinished, crashed or nonzero-exit child gives "exit N". For example, an unknown mode
    // gives "exit 2", a failed open "exit 3", and a failed switch of user "exit 5".
    if (!finished || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return QStringLiteral("exit %1").arg(child.exitCode());
    return QString::fromUtf8(child.readAllStandardOutput()).trimmed();
}

QString runInReadOnlyFolder(const QString& folder, const QString& action) {
    const QByteArray path = QFile::encodeName(folder);
    // Mode 0555 leaves the folder readable and enterable but not writable, so the child can reach
    // user2.mdb but cannot create files beside it.
    if (chmod(path.constData(), 0555) != 0)
        return QStringLiteral("exit chmod");
    const QString message = runChild({QStringLiteral("as-nobody"), folder, action});
    // Write permission is restored whatever the child reported.
    chmod(path.constData(), 0700);
    return message;
}

RawDb::RawDb(const QString& path, const QString& key) {
    // The open does not use SQLITE_OPEN_CREATE. A failed open or a wrong key only shows up later,
    // as an "ERROR: " row from exec.
    sqlite3_open_v2(path.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE, nullptr);
    const QByteArray k = key.toUtf8();
    sqlite3_key(db_, k.constData(), int(k.size()));
    // A statement on a locked file retries for up to 2 s before it fails.
    sqlite3_busy_timeout(db_, 2000);
}

RawDb::~RawDb() {
    sqlite3_close_v2(db_);
}

QList<QStringList> RawDb::exec(const QString& sql, const QVariantList& values) {
    QList<QStringList> rows;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
        rows.append({QStringLiteral("ERROR: ") + QString::fromUtf8(sqlite3_errmsg(db_))});
        return rows;
    }
    // Values bind by position, starting at 1. Invalid gives NULL, Double gives a real, Int or
    // LongLong gives a 64-bit integer, and anything else gives UTF-8 text. SQLITE_TRANSIENT is
    // needed because the temporary bytes die at the end of the statement.
    for (int i = 0; i < values.size(); ++i) {
        const QVariant& v = values[i];
        if (!v.isValid())
            sqlite3_bind_null(st, i + 1);
        else if (v.typeId() == QMetaType::Double)
            sqlite3_bind_double(st, i + 1, v.toDouble());
        else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
            sqlite3_bind_int64(st, i + 1, v.toLongLong());
        else
            sqlite3_bind_text(st, i + 1, v.toString().toUtf8().constData(), -1, SQLITE_TRANSIENT);
    }
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        QStringList row;
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            if (sqlite3_column_type(st, c) == SQLITE_NULL)
                row.append(QStringLiteral("NULL"));
            else
                row.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c))));
        }
        rows.append(row);
    }
    // A failure partway through keeps the rows already read and adds the error as the last row.
    if (rc != SQLITE_DONE)
        rows.append({QStringLiteral("ERROR: ") + QString::fromUtf8(sqlite3_errmsg(db_))});
    sqlite3_finalize(st);
    return rows;
}

QString RawDb::one(const QString& sql, const QVariantList& values) {
    const QList<QStringList> rows = exec(sql, values);
    // Returns the first cell, for example "1" for count(*), the "ERROR: " text when the statement
    // failed, or an empty string when there are no rows.
    return rows.isEmpty() || rows.first().isEmpty() ? QString() : rows.first().first();
}

} // namespace accounts_test
