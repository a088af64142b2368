// The SQLCipher connection behind AccountDb. SQLCipher 3 format (64,000 KDF iterations, 1,024-byte pages),
// which SQLCipher 4 reads after PRAGMA cipher_compatibility = 3. The key goes only through sqlite3_key:
// PRAGMA key would put it into SQL text (and fail on a quote).
#include "accounts/account_db.h"

#include "accounts/db_password.h"
#include "accounts/passwords.h"
#include "platform/file_size_signal.h"
#include "platform/system_error.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <sqlite3.h>
#include <unistd.h>

namespace accounts {

namespace {

constexpr int BusyTimeoutMs = 2000;

void upperNameFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const int bytes = sqlite3_value_bytes(argv[0]);
    const QByteArray upper = upperName(QString::fromUtf8(text, bytes)).toUtf8();
    sqlite3_result_text(ctx, upper.constData(), int(upper.size()), SQLITE_TRANSIENT);
}

QString engineMessage(sqlite3* db, int rc) {
    return QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
}

// errno of access(path, mode): 0 when allowed.
int accessError(const QString& path, int mode) {
    return ::access(QFile::encodeName(path).constData(), mode) == 0 ? 0 : errno;
}

// The database's folder when a write cannot make its journal there; empty when it can.
QString folderCause(const QString& path) {
    const QString folder = QFileInfo(path).absolutePath();
    const int error = accessError(folder, W_OK | X_OK);
    if (error == 0)
        return {};
    return QStringLiteral("账户数据库所在的文件夹 %1 不能写入（%2）：写入记录时要在那里建立日志文件。")
        .arg(QDir::toNativeSeparators(folder), platform::systemErrorText(error));
}

// Why the engine could not open a file of the database at `path`: the file itself when it is missing or
// closed to the user, else the journal that a write makes beside it, in the file's folder.
QString cantOpenCause(const QString& path) {
    if (!QFileInfo::exists(path))
        return QStringLiteral("找不到账户数据库 %1。").arg(QDir::toNativeSeparators(path));
    if (accessError(path, R_OK | W_OK) != 0)
        return QStringLiteral("账户数据库 user2.mdb 打不开：没有读写它的权限。");
    if (const QString folder = folderCause(path); !folder.isEmpty())
        return folder;
    return QStringLiteral("账户数据库 user2.mdb 打不开。");
}

// The cause, in the user's words, of a failure the engine gives by its extended code and the system's
// errno behind it, on the file at `path`; empty where the engine's words are all there is to say.
QString failureCause(int code, int systemErrno, const QString& path) {
    switch (code) {
    case SQLITE_READONLY_DBMOVED:
        return QStringLiteral("账户数据库 user2.mdb 在使用中被移走、改名或删除了：请把它放回原处后再试。");
    case SQLITE_IOERR_WRITE:
    case SQLITE_IOERR_FSYNC:
    case SQLITE_IOERR_TRUNCATE:
        if (systemErrno == EFBIG || systemErrno == ENOSPC || systemErrno == EDQUOT)
            return QStringLiteral("账户数据库 user2.mdb 写不进去：%1。")
                .arg(platform::systemErrorText(systemErrno));
        break;
    default:
        break;
    }
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return DatabaseInUseMessage;
    case SQLITE_READONLY: {
        const int error = accessError(path, W_OK);
        if (error == EROFS)
            return QStringLiteral("账户数据库 user2.mdb 不能写入：它所在的文件系统是只读的。");
        if (error != 0)
            return QStringLiteral("账户数据库 user2.mdb 不能写入：没有写入它的权限。");
        if (const QString folder = folderCause(path); !folder.isEmpty())
            return folder;
        return QStringLiteral("账户数据库 user2.mdb 不能写入。");
    }
    case SQLITE_FULL:
        // The engine takes every short write for a full disk; under a file-size limit it may be the limit.
        if (platform::fileSizeLimit())
            return QStringLiteral("账户数据库 user2.mdb 写不进去：%1，或者%2。")
                .arg(platform::systemErrorText(EFBIG), platform::systemErrorText(ENOSPC));
        return QStringLiteral("账户数据库 user2.mdb 写不进去：%1。").arg(platform::systemErrorText(ENOSPC));
    case SQLITE_IOERR:
        // The errno of other failures may be that of a later call the engine made.
        return QStringLiteral("读写账户数据库 user2.mdb 时出错：磁盘或文件系统出错。");
    case SQLITE_CANTOPEN:
        return cantOpenCause(path);
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return QStringLiteral("账户数据库 user2.mdb 已经损坏。");
    case SQLITE_NOMEM:
        return QStringLiteral("内存不足。");
    default:
        return {};
    }
}

// The engine's message of the last failure on `db` (of the file at `path`: by default its main file), after
// the sentence that names its cause.
QString failureMessage(sqlite3* db, int rc, QString path = {}) {
    const QString engine = engineMessage(db, rc);
    if (path.isEmpty() && db)
        path = QString::fromUtf8(sqlite3_db_filename(db, "main"));
    const QString cause = db ? failureCause(sqlite3_extended_errcode(db), sqlite3_system_errno(db), path)
                             : failureCause(rc, 0, path);
    return cause.isEmpty() ? engine : cause + QLatin1Char('\n') + engine;
}

// Binds the values in order; the data core's message for a value it does not bind.
std::optional<QString> bindValues(sqlite3_stmt* st, const QVariantList& values) {
    for (int i = 0; i < values.size(); ++i) {
        const QVariant& v = values[i];
        const int at = i + 1;
        int rc = SQLITE_OK;
        switch (v.typeId()) {
        case QMetaType::UnknownType:
        case QMetaType::Nullptr:
            rc = sqlite3_bind_null(st, at);
            break;
        case QMetaType::QString: {
            const QByteArray utf8 = v.toString().toUtf8();
            rc = sqlite3_bind_text64(st, at, utf8.constData(), sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT,
                                     SQLITE_UTF8);
            break;
        }
        case QMetaType::Double:
        case QMetaType::Float: {
            const double d = v.toDouble();
            if (!std::isfinite(d))
                return InvalidNumberMessage;
            rc = sqlite3_bind_double(st, at, d);
            break;
        }
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Bool:
            rc = sqlite3_bind_int64(st, at, v.toLongLong());
            break;
        case QMetaType::QDate: {
            const QString date = storedDate(v.toDate());
            if (date.isEmpty()) {
                rc = sqlite3_bind_null(st, at);
            } else {
                const QByteArray utf8 = date.toUtf8();
                rc = sqlite3_bind_text(st, at, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
            }
            break;
        }
        default:
            return QStringLiteral("unsupported value of type %1").arg(QString::fromLatin1(v.typeName()));
        }
        if (rc != SQLITE_OK)
            return QString::fromUtf8(sqlite3_errstr(rc));
    }
    return std::nullopt;
}

void readValue(sqlite3_stmt* st, int c, RecordSet& set) {
    switch (sqlite3_column_type(st, c)) {
    case SQLITE_INTEGER:
        set.addInteger(sqlite3_column_int64(st, c));
        break;
    case SQLITE_FLOAT:
        set.addReal(sqlite3_column_double(st, c));
        break;
    case SQLITE_TEXT:
        set.addText(reinterpret_cast<const char*>(sqlite3_column_text(st, c)), sqlite3_column_bytes(st, c));
        break;
    case SQLITE_BLOB: {
        const auto* blob = static_cast<const char*>(sqlite3_column_blob(st, c));
        set.addBlob(blob, sqlite3_column_bytes(st, c));
        break;
    }
    default:
        set.addNull();
    }
}

// A prepared statement with its values bound, finalised on every path.
struct Prepared {
    sqlite3_stmt* st = nullptr;
    ~Prepared() { sqlite3_finalize(st); }
    std::optional<QString> prepare(sqlite3* db, const char* sql, const QVariantList& values) {
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK)
            return failureMessage(db, SQLITE_ERROR);
        if (sqlite3_bind_parameter_count(st) != values.size())
            return QStringLiteral("%1 values bound where the statement takes %2")
                .arg(values.size())
                .arg(sqlite3_bind_parameter_count(st));
        return bindValues(st, values);
    }
};

} // namespace

QString databasePath(const QString& programFolder) {
    return programFolder + QLatin1Char('/') + DatabaseFileName;
}

QString missingBehindLinkMessage(const QString& path) {
    const QFileInfo info(path);
    if (!info.isSymLink() || info.exists())
        return {};
    return QStringLiteral("账户数据库 %1 是一个链接，它指向的文件 %2 不存在：请找回这个文件，或改正链接。")
        .arg(info.fileName(), info.symLinkTarget());
}

Result<AccountDb> AccountDb::open(const QString& programFolder) {
    const QString path = databasePath(programFolder);
    // The engine would only say it cannot open the file, or blame the key.
    if (const QString missing = missingBehindLinkMessage(path); !missing.isEmpty())
        return fail(missing);
    return openPath(path, readDbPassword(programFolder), false);
}

Result<AccountDb> AccountDb::openPath(const QString& path, const QString& key, bool create) {
    sqlite3* handle = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &handle, flags, nullptr);
    if (rc != SQLITE_OK) {
        // Keying a connection whose open failed crashes the engine: stop here.
        const QString message = failureMessage(handle, rc, path);
        sqlite3_close(handle);
        return fail(message);
    }
    AccountDb db(handle, path);
    QByteArray secret = key.toUtf8();
    const int keyed = sqlite3_key(handle, secret.constData(), int(secret.size()));
    secret.fill('\0');
    if (keyed != SQLITE_OK)
        return fail(db.failure());
    // SQLCipher 4 reads (and writes) the version 3 format only when told so, before the first access;
    // SQLCipher 3 does so anyway and takes the pragma for an unknown one, which does nothing.
    if (Status s = db.execute("PRAGMA cipher_compatibility = 3"); !s)
        return fail(s.message());
    sqlite3_busy_timeout(handle, BusyTimeoutMs);
    if (sqlite3_create_function_v2(handle, UpperNameFunction, 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                   upperNameFunction, nullptr, nullptr, nullptr) != SQLITE_OK)
        return fail(db.failure());
    if (!create) {
        // With a wrong key both calls above succeed; the first read is what fails.
        if (Status s = db.probe(); !s) {
            switch (sqlite3_errcode(handle) & 0xff) {
            case SQLITE_NOTADB:  // a wrong key, or no database at all
            case SQLITE_CORRUPT: // damaged
            case SQLITE_ERROR:   // a table missing: an empty or foreign file
                return fail(UnreadableDatabaseMessage + QLatin1Char('\n') + s.message());
            default: // busy, locked, out of memory: the file itself may be sound
                return fail(db.failure());
            }
        }
    }
    return db;
}

Status AccountDb::probe() {
    for (const char* table : TableNames) {
        const QByteArray sql = QByteArray("SELECT * FROM \"") + table + "\" LIMIT 1";
        Prepared g;
        if (sqlite3_prepare_v2(db_, sql.constData(), -1, &g.st, nullptr) != SQLITE_OK)
            return fail(lastError());
        if (const int rc = sqlite3_step(g.st); rc != SQLITE_ROW && rc != SQLITE_DONE)
            return fail(lastError());
    }
    return {};
}

AccountDb::AccountDb(AccountDb&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)), path_(std::move(other.path_)) {}

AccountDb& AccountDb::operator=(AccountDb&& other) noexcept {
    if (this != &other) {
        sqlite3_close_v2(db_);
        db_ = std::exchange(other.db_, nullptr);
        path_ = std::move(other.path_);
    }
    return *this;
}

AccountDb::~AccountDb() {
    sqlite3_close_v2(db_);
}

QString AccountDb::lastError() const {
    return engineMessage(db_, SQLITE_ERROR);
}

QString AccountDb::failure() const {
    return failureMessage(db_, SQLITE_ERROR);
}

Result<RecordSet> AccountDb::select(const char* sql, const QVariantList& values, RecordTable table) {
    Prepared g;
    if (std::optional<QString> failed = g.prepare(db_, sql, values))
        return fail(*failed);

    RecordSet set;
    const int columns = sqlite3_column_count(g.st);
    const int fields = table == RecordTable::None ? columns : columns - 1; // RecId last
    QStringList names;
    for (int c = 0; c < fields; ++c)
        names.append(QString::fromUtf8(sqlite3_column_name(g.st, c)));
    set.setNames(names);
    set.table = table;
    int rc;
    while ((rc = sqlite3_step(g.st)) == SQLITE_ROW) {
        for (int c = 0; c < fields; ++c)
            readValue(g.st, c, set);
        if (table != RecordTable::None)
            set.recIds.push_back(sqlite3_column_int64(g.st, fields));
        set.endRow();
    }
    if (rc != SQLITE_DONE)
        return fail(failure());
    return set;
}

Status AccountDb::execute(const char* sql, const QVariantList& values, int* changes) {
    Prepared g;
    if (std::optional<QString> failed = g.prepare(db_, sql, values))
        return fail(*failed);
    int rc;
    while ((rc = sqlite3_step(g.st)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE)
        return fail(failure());
    if (changes)
        *changes = sqlite3_changes(db_);
    return {};
}

Result<RecordSet> AccountDb::query(StatementId id, const QVariantList& values) {
    const Statement* s = statementFor(id);
    if (!s)
        return fail(QStringLiteral("no statement %1").arg(int(id)));
    if (s->writes)
        return fail(QStringLiteral("statement %1 writes a record").arg(int(id)));
    return select(s->sql, values, s->table);
}

Result<std::optional<double>> AccountDb::sum(StatementId id, const QVariantList& values) {
    Result<RecordSet> r = query(id, values);
    if (!r)
        return fail(r.message());
    return r->number(0, 0);
}

Result<qint64> AccountDb::insertTrade(const TradeRec& rec) {
    const QVariantList values{rec.userid, rec.code,    rec.name,      rec.date,  rec.price,
                              rec.shares, rec.feeRate, rec.operation, rec.reason};
    if (Status s = execute(statementFor(StatementId::AddTrade)->sql, values); !s)
        return fail(s.message());
    return qint64(sqlite3_last_insert_rowid(db_));
}

Result<qint64> AccountDb::insertFund(const FundRec& rec) {
    const QVariantList values{rec.userid, rec.date, rec.amount, rec.reason, rec.operation};
    if (Status s = execute(statementFor(StatementId::AddFund)->sql, values); !s)
        return fail(s.message());
    return qint64(sqlite3_last_insert_rowid(db_));
}

Result<int> AccountDb::deleteRecord(RecordTable table, qint64 recId, const QString& userid) {
    const char* sql = nullptr;
    switch (table) {
    case RecordTable::Trades:
        sql = "DELETE FROM havewhat WHERE RecId = ?1 AND userid = ?2";
        break;
    case RecordTable::Funds:
        sql = "DELETE FROM 资金表 WHERE RecId = ?1 AND userid = ?2";
        break;
    case RecordTable::None:
        return 0;
    }
    int changes = 0;
    if (Status s = execute(sql, {recId, userid}, &changes); !s)
        return fail(s.message());
    return changes;
}

Result<FeeRates> AccountDb::readFeeRates() {
    Result<RecordSet> r = query(StatementId::FeeTable);
    if (!r)
        return fail(r.message());
    FeeRates rates;
    if (r->empty())
        return rates;
    rates.recordFound = true;
    std::optional<float>* positions[] = {&rates.FeeRateA, &rates.FeeRateFund, &rates.MinFeeSz,
                                         &rates.MinFeeSh, &rates.FeeRateShB,  &rates.FeeRateSzB};
    // A value no fee can have is none: the windows then say the record is missing rather than copy it
    // into every trade or compute with infinity.
    for (int p = 1; p <= 6; ++p)
        if (std::optional<double> v = r->number(0, p); v && isFeeValue(*v, feeKindAt(std::size_t(p - 1))))
            *positions[p - 1] = float(*v);
    return rates;
}

Status AccountDb::writeFeeRecord(const FeeRecord& record) {
    QVariantList values;
    for (std::size_t i = 0; i < record.size(); ++i) {
        if (!isFeeValue(record[i], feeKindAt(i)))
            return fail(InvalidNumberMessage);
        values.append(record[i]);
    }
    Result<Transaction> tx = transaction();
    if (!tx)
        return fail(tx.message());
    int changes = 0;
    Status s = execute("UPDATE 税率表 SET FeeRateA = ?1, FeeRateFund = ?2, MinFeeSz = ?3, MinFeeSh = ?4, "
                       "FeeRateShB = ?5, FeeRateSzB = ?6 "
                       "WHERE FeeKey = (SELECT FeeKey FROM 税率表 ORDER BY FeeKey LIMIT 1)",
                       values, &changes);
    if (s && changes == 0)
        s = execute("INSERT INTO 税率表 (FeeRateA, FeeRateFund, MinFeeSz, MinFeeSh, FeeRateShB, FeeRateSzB) "
                    "VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
                    values);
    if (!s)
        return s;
    return tx->commit();
}

Result<std::optional<UserRec>> AccountDb::findUser(const QString& name) {
    Result<RecordSet> r = query(StatementId::FindUser, {name});
    if (!r)
        return fail(r.message());
    if (r->empty())
        return std::optional<UserRec>();
    UserRec u;
    u.UserKey = r->value(0, 0).toLongLong();
    u.username = r->text(0, 1);
    u.UserPassword = r->text(0, 2);
    u.UserPower = r->text(0, 3);
    return std::optional<UserRec>(u);
}

Result<QStringList> AccountDb::userNames() {
    Result<RecordSet> r = query(StatementId::Users);
    if (!r)
        return fail(r.message());
    QStringList names;
    for (int row = 0; row < r->rowCount(); ++row)
        names.append(r->text(row, 1));
    return names;
}

Result<AddUserOutcome> AccountDb::addUser(const QString& name, const QString& password,
                                          const QString& power) {
    // Hashed before the write lock is taken: the hash is the slow part.
    const QString stored = hashPassword(password);
    if (stored.isEmpty())
        return fail(QStringLiteral("out of memory"));
    Result<Transaction> tx = transaction();
    if (!tx)
        return fail(tx.message());
    Result<std::optional<UserRec>> existing = findUser(name);
    if (!existing)
        return fail(existing.message());
    if (existing.value())
        return AddUserOutcome::NameExists;
    // Records are keyed by the owner's name: those a deleted account left would be the new account's.
    Result<RecordSet> owned = select("SELECT EXISTS (SELECT 1 FROM havewhat WHERE userid = ?1) "
                                     "OR EXISTS (SELECT 1 FROM 资金表 WHERE userid = ?1)",
                                     {userIdFor(name)}, RecordTable::None);
    if (!owned)
        return fail(owned.message());
    if (owned->number(0, 0).value_or(0) != 0)
        return AddUserOutcome::NameOwnsRecords;
    if (Status s = execute("INSERT INTO \"user\" (username, UserPassword, UserPower) VALUES (?1, ?2, ?3)",
                           {name, stored, power});
        !s)
        return fail(s.message());
    if (Status s = tx->commit(); !s)
        return fail(s.message());
    return AddUserOutcome::Added;
}

Result<int> AccountDb::changeUser(qint64 userKey, const QString& name, const QString& password,
                                  const QString& power) {
    const QString stored = hashPassword(password);
    if (stored.isEmpty())
        return fail(QStringLiteral("out of memory"));
    int changes = 0;
    if (Status s = execute("UPDATE \"user\" SET username = ?1, UserPassword = ?2, UserPower = ?3 "
                           "WHERE UserKey = ?4 AND unicode_upper(username) IS NOT 'ADMINISTOR'",
                           {name, stored, power, userKey}, &changes);
        !s)
        return fail(s.message());
    return changes;
}

Result<int> AccountDb::deleteUser(qint64 userKey) {
    int changes = 0;
    if (Status s = execute("DELETE FROM \"user\" WHERE UserKey = ?1 AND unicode_upper(username) IS NOT "
                           "'ADMINISTOR'",
                           {userKey}, &changes);
        !s)
        return fail(s.message());
    return changes;
}

Status AccountDb::rehashPassword(qint64 userKey, const QString& password) {
    const QString stored = hashPassword(password);
    if (stored.isEmpty())
        return fail(QStringLiteral("out of memory"));
    return execute("UPDATE \"user\" SET UserPassword = ?1 WHERE UserKey = ?2", {stored, userKey});
}

Result<AccountDb::Transaction> AccountDb::transaction() {
    const bool nested = sqlite3_get_autocommit(db_) == 0;
    if (Status s = execute(nested ? "SAVEPOINT scope" : "BEGIN IMMEDIATE"); !s)
        return fail(s.message());
    return Transaction(db_, nested);
}

AccountDb::Transaction::Transaction(Transaction&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)), nested_(other.nested_) {}

AccountDb::Transaction::~Transaction() {
    if (!db_)
        return;
    if (nested_)
        sqlite3_exec(db_, "ROLLBACK TO scope; RELEASE scope", nullptr, nullptr, nullptr);
    else if (sqlite3_get_autocommit(db_) == 0) // the engine may have rolled back already
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

Status AccountDb::Transaction::commit() {
    if (!db_)
        return fail(QStringLiteral("the transaction has ended"));
    if (sqlite3_exec(db_, nested_ ? "RELEASE scope" : "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        return fail(failureMessage(db_, SQLITE_ERROR)); // the destructor rolls back
    db_ = nullptr;
    return {};
}

} // namespace accounts
