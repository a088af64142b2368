// Opening user2.mdb: bad files and settings, a lock held by another process, two connections on one file,
// a writer killed midway, and a folder the user cannot write to.
#include "account_db_fixture.h"

#include "accounts/account_db.h"
#include "accounts/db_password.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

using namespace accounts;
using accounts_test::ProgramFolder;
using accounts_test::RawDb;

namespace {

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray readBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void makePlainSqlite(const QString& path) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    sqlite3_exec(db, "CREATE TABLE havewhat (userid TEXT); CREATE TABLE user (x TEXT)", nullptr, nullptr,
                 nullptr);
    sqlite3_close(db);
}

} // namespace

TEST(AccountDbOpen, OpensAFileMadeBySetUp) {
    ProgramFolder folder;
    folder.makeDatabase();
    Result<AccountDb> db = AccountDb::open(folder.path());
    ASSERT_TRUE(db.ok()) << db.message().toStdString();
    EXPECT_EQ(db->path(), folder.dbPath());
}

// Every bad file gives the engine's message, never holding the key, and nothing is created. A file that
// opens but cannot be read gets the Chinese sentence on the likely cause (the key setting, a damaged file)
// before it; a missing file the sentence naming it.
TEST(AccountDbOpen, BadFilesFailWithTheEngineMessage) {
    const QString key = QStringLiteral("k'ey\"with;quotes");
    const struct {
        const char* what;
        std::function<void(ProgramFolder&)> make;
        const char* message;
        bool unreadable = true;
    } cases[] = {
        {"missing", [](ProgramFolder&) {}, "unable to open database file", false},
        {"wrong key",
         [](ProgramFolder& f) {
             f.makeDatabase();
             f.writeIni("DbPassword=other\n");
         },
         "file is encrypted or is not a database"},
        {"setting emptied: the default key",
         [&](ProgramFolder& f) {
             f.writeIni(("DbPassword=" + key + "\n").toUtf8());
             f.makeDatabase();
             f.writeIni("DbPassword=\n");
         },
         "file is encrypted or is not a database"},
        {"garbage", [](ProgramFolder& f) { writeBytes(f.dbPath(), QByteArray(4096, 'x')); },
         "file is encrypted or is not a database"},
        {"an Access file",
         [](ProgramFolder& f) {
             writeBytes(f.dbPath(), QByteArray("\0\1\0\0Standard Jet DB\0", 20) + QByteArray(2028, '\0'));
         },
         "file is encrypted or is not a database"},
        {"plain SQLite", [](ProgramFolder& f) { makePlainSqlite(f.dbPath()); },
         "file is encrypted or is not a database"},
        {"truncated",
         [](ProgramFolder& f) {
             f.makeDatabase();
             QByteArray bytes = readBytes(f.dbPath());
             writeBytes(f.dbPath(), bytes.left(2048));
         },
         "database disk image is malformed"},
        {"0 bytes", [](ProgramFolder& f) { writeBytes(f.dbPath(), {}); }, "no such table: havewhat"},
    };
    for (const auto& c : cases) {
        ProgramFolder folder;
        folder.writeIni(("DbPassword=" + key + "\n").toUtf8());
        c.make(folder);
        const QByteArray before = readBytes(folder.dbPath());
        Result<AccountDb> db = AccountDb::open(folder.path());
        ASSERT_FALSE(db.ok()) << c.what;
        const QString engine = QString::fromUtf8(c.message);
        // A missing file is named, with its folder, before the engine's words.
        const QString cause = c.unreadable ? UnreadableDatabaseMessage
                                           : QStringLiteral("找不到账户数据库 %1。").arg(folder.dbPath());
        EXPECT_EQ(db.message().toStdString(),
                  (cause.isEmpty() ? engine : cause + QLatin1Char('\n') + engine).toStdString())
            << c.what;
        EXPECT_FALSE(db.message().contains(QStringLiteral("ey"))) << c.what;
        EXPECT_EQ(readBytes(folder.dbPath()), before) << c.what << ": the file is not touched";
        if (std::string(c.what) == "missing") {
            EXPECT_FALSE(QFile::exists(folder.dbPath())) << "open never creates the file";
        }
    }
}

// A user2.mdb that is a link to nothing names that cause, and the link's target, not the key setting or a
// damaged file; nothing is made behind the link.
TEST(AccountDbOpen, ALinkToNothingSaysTheFileIsMissingBehindIt) {
    const struct {
        const char* what;
        const char* target; // relative to the program folder, or absolute when it starts with '/'
    } cases[] = {
        {"absolute", "gone/user2.mdb"},
        {"relative", "moved.mdb"},
        {"a link to a link to nothing", "link2"},
    };
    for (const auto& c : cases) {
        ProgramFolder folder;
        folder.makeDatabase();
        QFile::rename(folder.dbPath(), folder.path() + "/kept.mdb");
        const QString target = QString::fromLatin1(c.target);
        const QString linkText = std::string(c.what) == "absolute" ? folder.path() + "/" + target : target;
        if (std::string(c.what) == "a link to a link to nothing") {
            ASSERT_TRUE(QFile::link(QStringLiteral("nowhere"), folder.path() + "/link2"));
        }
        ASSERT_TRUE(QFile::link(linkText, folder.dbPath())) << c.what;
        Result<AccountDb> db = AccountDb::open(folder.path());
        ASSERT_FALSE(db.ok()) << c.what;
        EXPECT_EQ(db.message(), missingBehindLinkMessage(folder.dbPath())) << c.what;
        EXPECT_TRUE(db.message().contains(QStringLiteral("不存在"))) << c.what;
        EXPECT_TRUE(db.message().contains(folder.path() + "/" + target)) << db.message().toStdString();
        EXPECT_FALSE(db.message().contains(QStringLiteral("DbPassword"))) << c.what;
        EXPECT_FALSE(QFileInfo::exists(folder.dbPath())) << c.what << ": nothing made behind the link";
    }
    // Neither a link to a file nor a file is such a link.
    ProgramFolder folder;
    folder.makeDatabase();
    EXPECT_EQ(missingBehindLinkMessage(folder.dbPath()), QString());
    QFile::rename(folder.dbPath(), folder.path() + "/kept.mdb");
    ASSERT_TRUE(QFile::link(folder.path() + "/kept.mdb", folder.dbPath()));
    EXPECT_EQ(missingBehindLinkMessage(folder.dbPath()), QString());
    EXPECT_TRUE(AccountDb::open(folder.path()).ok());
}

TEST(AccountDbOpen, KeyWithQuotesFromTheSetting) {
    ProgramFolder folder;
    folder.writeIni("DbPassword=a'b\"c;--\n");
    folder.makeDatabase();
    EXPECT_TRUE(AccountDb::open(folder.path()).ok());
    // The file is really keyed with it: the default key does not read it.
    RawDb raw(folder.dbPath(), DefaultDbPassword);
    EXPECT_EQ(raw.one(QStringLiteral("SELECT count(*) FROM user")),
              QStringLiteral("ERROR: file is encrypted or is not a database"));
    RawDb right(folder.dbPath(), QStringLiteral("a'b\"c;--"));
    EXPECT_EQ(right.one(QStringLiteral("SELECT count(*) FROM user")), QStringLiteral("1"));
}

TEST(AccountDbOpen, SqlCipherThreeFormat) {
    ProgramFolder folder;
    folder.makeDatabase();
    RawDb raw(folder.dbPath(), DefaultDbPassword);
    EXPECT_EQ(raw.one(QStringLiteral("PRAGMA cipher_page_size")), QStringLiteral("1024"));
    EXPECT_EQ(raw.one(QStringLiteral("PRAGMA kdf_iter")), QStringLiteral("64000"));
    EXPECT_EQ(raw.one(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    // The first bytes are cipher text (the salt), not the SQLite header.
    EXPECT_FALSE(readBytes(folder.dbPath()).startsWith("SQLite format 3"));
}

// Another program holding the file exclusively: after the busy wait, the cause in Chinese before the
// engine's words, for the open, a listing and a write alike; no hang.
TEST(AccountDbLocking, AnotherProcessExclusiveLockGivesAMessage) {
    ProgramFolder folder;
    folder.makeDatabase();
    AccountDb already = folder.open();
    QProcess child;
    child.start(QStringLiteral(ACCOUNT_DB_CHILD),
                {QStringLiteral("hold-exclusive"), folder.dbPath(), DefaultDbPassword});
    ASSERT_TRUE(child.waitForReadyRead(10000));
    ASSERT_EQ(child.readLine().trimmed(), QByteArray("locked"));

    const QString held = DatabaseInUseMessage + QStringLiteral("\ndatabase is locked");
    Result<AccountDb> db = AccountDb::open(folder.path());
    ASSERT_FALSE(db.ok());
    EXPECT_EQ(db.message(), held);
    Result<RecordSet> listed = already.query(StatementId::Trades, {QStringLiteral("WANG")});
    EXPECT_EQ(listed.message(), held);
    Result<qint64> written = already.insertFund(FundRec{QStringLiteral("WANG"), QDate(2002, 12, 20), 1});
    EXPECT_EQ(written.message(), held);

    child.closeWriteChannel();
    ASSERT_TRUE(child.waitForFinished(10000));
    EXPECT_TRUE(already.insertFund(FundRec{QStringLiteral("WANG"), QDate(2002, 12, 20), 1}).ok());
}

// Result sets are copied and their statements finalised: a listing on one connection holds no lock that
// would make another connection's write fail.
TEST(AccountDbLocking, AListingDoesNotBlockAnotherConnectionsWrite) {
    ProgramFolder folder;
    folder.makeDatabase();
    AccountDb a = folder.open();
    AccountDb b = folder.open();
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(a.insertTrade(TradeRec{QStringLiteral("WANG"), QStringLiteral("600000")}).ok());
    Result<RecordSet> listed = a.query(StatementId::Trades, {QStringLiteral("WANG")});
    ASSERT_TRUE(listed.ok());
    EXPECT_EQ(listed->rowCount(), 3);
    EXPECT_TRUE(b.insertTrade(TradeRec{QStringLiteral("WANG"), QStringLiteral("600001")}).ok());
    Result<RecordSet> again = a.query(StatementId::Trades, {QStringLiteral("WANG")});
    EXPECT_EQ(again->rowCount(), 4);
}

TEST(AccountDbLocking, TransactionRollsBackUnlessCommitted) {
    ProgramFolder folder;
    folder.makeDatabase();
    AccountDb db = folder.open();
    {
        Result<AccountDb::Transaction> tx = db.transaction();
        ASSERT_TRUE(tx.ok());
        ASSERT_TRUE(db.insertFund(FundRec{QStringLiteral("WANG"), QDate(2002, 12, 20), 5}).ok());
        // A write inside the scope that opens its own: it nests.
        Result<AddUserOutcome> added = db.addUser(QStringLiteral("LI"), QStringLiteral("x"));
        ASSERT_TRUE(added.ok()) << added.message().toStdString();
    }
    EXPECT_EQ(db.query(StatementId::Funds, {QStringLiteral("WANG")})->rowCount(), 0);
    EXPECT_FALSE(db.findUser(QStringLiteral("LI"))->has_value());
    {
        Result<AccountDb::Transaction> tx = db.transaction();
        ASSERT_TRUE(db.insertFund(FundRec{QStringLiteral("WANG"), QDate(2002, 12, 20), 5}).ok());
        EXPECT_TRUE(tx->commit().ok());
    }
    EXPECT_EQ(db.query(StatementId::Funds, {QStringLiteral("WANG")})->rowCount(), 1);
}

// A writer killed in the middle of its inserts: the journal brings the file back whole.
TEST(AccountDbLocking, WriterKilledMidwayLeavesASoundFile) {
    ProgramFolder folder;
    folder.makeDatabase();
    QProcess child;
    child.start(QStringLiteral(ACCOUNT_DB_CHILD), {QStringLiteral("write-loop"), folder.path()});
    // It reports every 20 records; after a few reports it is killed without warning, somewhere in a write.
    for (int reports = 0; reports < 3;) {
        ASSERT_TRUE(child.waitForReadyRead(10000));
        while (child.canReadLine() && child.readLine().startsWith("writing"))
            ++reports;
    }
    child.kill();
    child.waitForFinished(10000);
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);

    RawDb raw(folder.dbPath(), DefaultDbPassword);
    EXPECT_EQ(raw.one(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    Result<AccountDb> db = AccountDb::open(folder.path());
    ASSERT_TRUE(db.ok()) << db.message().toStdString();
    const Result<RecordSet> trades = db->query(StatementId::Trades, {QStringLiteral("WANG")});
    ASSERT_TRUE(trades.ok());
    EXPECT_GE(trades->rowCount(), 1);
    // Every record is whole: its RecIds run 1..n without a gap and each row's shares are its number.
    for (int r = 0; r < trades->rowCount(); ++r)
        EXPECT_EQ(trades->number(r, int(TradeColumn::Shares)), double(r));
}

// A user who may not write to the program folder: reading works, a write gives the engine's message.
TEST(AccountDbLocking, ReadOnlyFolderGivesAMessage) {
    ProgramFolder folder;
    folder.makeDatabase();
    // The file itself stays writable for everyone: only the folder (where the journal goes) is not.
    ASSERT_EQ(chmod(QFile::encodeName(folder.dbPath()).constData(), 0666), 0);
    const QString message = accounts_test::runInReadOnlyFolder(folder.path(), QStringLiteral("insert"));
    EXPECT_FALSE(message.startsWith(QStringLiteral("exit"))) << message.toStdString();
    EXPECT_NE(message, QStringLiteral("ok"));
    EXPECT_FALSE(message.isEmpty());
    EXPECT_EQ(RawDb(folder.dbPath(), DefaultDbPassword).one(QStringLiteral("SELECT count(*) FROM havewhat")),
              QStringLiteral("0"));
}

// Failures met in use: the cause in Chinese before the engine's words, which alone say little ("attempt to
// write a readonly database"). Run by a user the permissions apply to, or under a file-size limit.
TEST(AccountDbInUse, FailuresNameTheirCause) {
    const struct {
        const char* what;
        std::function<QString(ProgramFolder&)> run; // the message of a write
        const char* cause;                          // the sentence's start
        const char* engine;
    } cases[] = {
        {"a file the user may not write",
         [](ProgramFolder& f) {
             // Read-only for its owner too: the child runs as the test's own user unless that is root.
             chmod(QFile::encodeName(f.path()).constData(), 0777);
             chmod(QFile::encodeName(f.dbPath()).constData(), 0444);
             return accounts_test::runChild(
                 {QStringLiteral("as-nobody"), f.path(), QStringLiteral("insert")});
         },
         "账户数据库 user2.mdb 不能写入：没有写入它的权限。", "attempt to write a readonly database"},
        {"a folder the user may not write (the journal goes there)",
         [](ProgramFolder& f) {
             chmod(QFile::encodeName(f.dbPath()).constData(), 0666);
             return accounts_test::runInReadOnlyFolder(f.path(), QStringLiteral("insert"));
         },
         "账户数据库所在的文件夹 ", "unable to open database file"},
        {"the file moved away while open",
         [](ProgramFolder& f) {
             AccountDb db = f.open();
             QFile::rename(f.dbPath(), f.dbPath() + QStringLiteral(".moved"));
             return db.insertFund(FundRec{QStringLiteral("WANG"), QDate(2002, 12, 20), 1}).message();
         },
         "账户数据库 user2.mdb 在使用中被移走、改名或删除了", "attempt to write a readonly database"},
        {"the file-size limit reached",
         [](ProgramFolder& f) {
             const qint64 size = QFileInfo(f.dbPath()).size();
             return accounts_test::runChild(
                 {QStringLiteral("insert-limited"), f.path(), QString::number(size)});
         },
         "账户数据库 user2.mdb 写不进去：超出文件大小限制（", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramFolder folder;
        folder.makeDatabase();
        const QString message = c.run(folder);
        chmod(QFile::encodeName(folder.path()).constData(), 0700);
        EXPECT_TRUE(message.startsWith(QString::fromUtf8(c.cause))) << message.toStdString();
        if (c.engine) {
            EXPECT_TRUE(message.endsWith(QLatin1Char('\n') + QString::fromUtf8(c.engine)))
                << message.toStdString();
        }
    }
}
