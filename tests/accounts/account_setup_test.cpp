// The new file: its tables, fee record and first account; never over an existing file; the set-up program
// run without a terminal; a folder it cannot write to.
#include "account_db_fixture.h"

#include "accounts/account_setup.h"
#include "accounts/db_password.h"
#include "accounts/passwords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>

using namespace accounts;
using accounts_test::ProgramFolder;
using accounts_test::RawDb;

namespace {
QByteArray readBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
QStringList folderEntries(const QString& path) {
    return QDir(path).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}
} // namespace

TEST(AccountSetup, NewFileHoldsTheTablesFeeRecordAndFirstAccount) {
    ProgramFolder folder;
    ASSERT_TRUE(
        createAccountDatabase(folder.path(), QStringLiteral("  wang li "), QStringLiteral(" pw ")).ok());
    // Only the database file may remain, so any temporary used while building it must be gone once
    // creation succeeds.
    EXPECT_EQ(folderEntries(folder.path()), QStringList{DatabaseFileName}) << "no temporary file left";

    AccountDb db = folder.open();
    // The lookup "WANG LI" finds the row stored as "wang li", so names are matched without regard
    // to case. The stored name keeps its case but loses its outer blanks, and the password matches
    // without the blanks typed around it.
    const std::optional<UserRec> u = db.findUser(QStringLiteral("WANG LI")).value();
    ASSERT_TRUE(u);
    EXPECT_EQ(u->username, QStringLiteral("wang li"));
    EXPECT_EQ(u->UserPower, PowerSystem);
    EXPECT_EQ(matchPassword(QStringLiteral("pw"), u->UserPassword), PasswordMatch::Yes);
    EXPECT_EQ(db.userNames().value(), QStringList{QStringLiteral("wang li")});
    // The reserved administrator name gets no row, so the first account is the only user in the
    // new file.
    EXPECT_FALSE(db.findUser(AdminName)->has_value());

    // No settings file is written here, so the file must open with the default key. The fee
    // table's single row reads back as text holding the default rates.
    RawDb raw(folder.dbPath(), DefaultDbPassword);
    EXPECT_EQ(
        raw.exec(QStringLiteral("SELECT FeeRateA, FeeRateFund, MinFeeSz, MinFeeSh, FeeRateShB, FeeRateSzB "
                                "FROM 税率表")),
        (QList<QStringList>{{"0.3", "0.2", "5.0", "1.0", "0.4", "0.4"}}));
    // The first account is the only row added: the holdings and fund tables start empty.
    EXPECT_EQ(raw.one(QStringLiteral("SELECT count(*) FROM user")), QStringLiteral("1"));
    EXPECT_EQ(raw.one(QStringLiteral("SELECT count(*) FROM havewhat")), QStringLiteral("0"));
    EXPECT_EQ(raw.one(QStringLiteral("SELECT count(*) FROM 资金表")), QStringLiteral("0"));
    // Both named indexes must be present in sqlite_master; the count of 2 fails if either is
    // missing.
    EXPECT_EQ(raw.one(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name IN "
                                     "('havewhat_user_code', '资金表_user')")),
              QStringLiteral("2"));
}

TEST(AccountSetup, KeyedWithTheSetting) {
    ProgramFolder folder;
    // With DbPassword set, the new file must open under that value. RawDb uses "mine" directly,
    // and AccountDb::open must also succeed, so it reads the same setting.
    folder.writeIni("DbPassword=mine\n");
    ASSERT_TRUE(createAccountDatabase(folder.path(), QStringLiteral("a"), QStringLiteral("b")).ok());
    EXPECT_EQ(RawDb(folder.dbPath(), QStringLiteral("mine")).one(QStringLiteral("SELECT count(*) FROM user")),
              QStringLiteral("1"));
    EXPECT_TRUE(AccountDb::open(folder.path()).ok());
}

TEST(AccountSetup, RefusesWhatItCannotMake) {
    ProgramFolder folder;
    // A name of blanks alone counts as no name at all.
    EXPECT_EQ(createAccountDatabase(folder.path(), QStringLiteral("   "), QStringLiteral("x")).message(),
              QStringLiteral("没有输入用户名称！"));
    // The reserved name is refused whatever its case, and the message shows it in capitals.
    EXPECT_EQ(
        createAccountDatabase(folder.path(), QStringLiteral("Administor"), QStringLiteral("x")).message(),
        QStringLiteral("ADMINISTOR 是保留的用户名称。"));
    // A folder that does not exist is a failure, not something to create.
    EXPECT_FALSE(createAccountDatabase(folder.path() + QStringLiteral("/missing"), QStringLiteral("a"),
                                       QStringLiteral("x"))
                     .ok());
    // None of the three refusals may leave anything in the folder.
    EXPECT_TRUE(folderEntries(folder.path()).isEmpty());
}

TEST(AccountSetup, NeverReplacesAnExistingFile) {
    ProgramFolder folder;
    folder.makeDatabase(QStringLiteral("FIRST"), QStringLiteral("1"));
    // Both the bytes and the modification time are kept, so a rewrite with identical content would
    // still be caught.
    const QByteArray before = readBytes(folder.dbPath());
    const QDateTime modified = QFileInfo(folder.dbPath()).lastModified();
    const Status again = createAccountDatabase(folder.path(), QStringLiteral("SECOND"), QStringLiteral("2"));
    // The refusal carries the full path of the file that is already there.
    EXPECT_EQ(again.message(), QStringLiteral("账户数据库已经存在：%1").arg(folder.dbPath()));
    EXPECT_EQ(readBytes(folder.dbPath()), before);
    EXPECT_EQ(QFileInfo(folder.dbPath()).lastModified(), modified);
    EXPECT_EQ(folderEntries(folder.path()), QStringList{DatabaseFileName});

    // Even a file that is no database at all is left alone.
    ProgramFolder other;
    // Eight bytes that are not a database still count as an existing book and block creation.
    QFile f(other.dbPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not mine");
    f.close();
    EXPECT_FALSE(createAccountDatabase(other.path(), QStringLiteral("A"), QStringLiteral("b")).ok());
    EXPECT_EQ(readBytes(other.dbPath()), QByteArray("not mine"));
}

// A user2.mdb of 0 bytes holds nothing: it counts as no book and the new file takes its place. One byte, a
// journal beside it or a link in its place, and it is not touched.
TEST(AccountSetup, AnEmptyFileIsNoBook) {
    // Truncate makes writing an empty array leave a file of exactly 0 bytes.
    const auto writeBytes = [](const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    };
    {
        ProgramFolder folder;
        // With no file, and then with a 0-byte file, there is no book; once creation has
        // succeeded, there is one.
        EXPECT_TRUE(noAccountDatabase(folder.path()));
        writeBytes(folder.dbPath(), {});
        EXPECT_TRUE(noAccountDatabase(folder.path()));
        ASSERT_TRUE(createAccountDatabase(folder.path(), QStringLiteral("a"), QStringLiteral("b")).ok());
        EXPECT_FALSE(noAccountDatabase(folder.path()));
        EXPECT_TRUE(folder.open().findUser(QStringLiteral("A")).value().has_value());
        // The empty file is replaced in place, and no temporary is left beside it.
        EXPECT_EQ(folderEntries(folder.path()), QStringList{DatabaseFileName});
    }
    // Each case builds something that must block creation. The loop checks that neither the folder
    // listing nor the file's bytes change.
    const struct {
        const char* what;
        std::function<void(ProgramFolder&)> make;
    } kept[] = {
        {"one byte", [&](ProgramFolder& f) { writeBytes(f.dbPath(), "x"); }},
        {"a journal beside it",
         [&](ProgramFolder& f) {
             writeBytes(f.dbPath(), {});
             // The main file is empty, but a 512-byte journal beside it makes the pair count as a
             // book.
             writeBytes(f.dbPath() + "-journal", QByteArray(512, 'j'));
         }},
        {"a link to an empty file",
         [&](ProgramFolder& f) {
             writeBytes(f.path() + "/elsewhere", {});
             // The link points at an empty file; creation must refuse it rather than follow the
             // link and write through it.
             ASSERT_TRUE(QFile::link(f.path() + "/elsewhere", f.dbPath()));
         }},
        {"a link to nothing",
         [&](ProgramFolder& f) { ASSERT_TRUE(QFile::link(f.path() + "/gone", f.dbPath())); }},
    };
    for (const auto& c : kept) {
        // Any failure inside the loop is tagged with the case's name.
        SCOPED_TRACE(c.what);
        ProgramFolder folder;
        c.make(folder);
        const QStringList before = folderEntries(folder.path());
        const QByteArray bytes = readBytes(folder.dbPath());
        // noAccountDatabase must agree with the refusal that createAccountDatabase gives next.
        EXPECT_FALSE(noAccountDatabase(folder.path()));
        const Status made = createAccountDatabase(folder.path(), QStringLiteral("a"), QStringLiteral("b"));
        // QFileInfo::exists follows the link, so the expected side of the next check is true only
        // for the link to nothing.
        EXPECT_FALSE(made.ok());
        // Said as it is: a link to nothing is no database that exists.
        EXPECT_EQ(made.message().contains(QStringLiteral("不存在")),
                  QFileInfo(folder.dbPath()).isSymLink() && !QFileInfo::exists(folder.dbPath()));
        EXPECT_EQ(folderEntries(folder.path()), before);
        EXPECT_EQ(readBytes(folder.dbPath()), bytes);
    }
}

TEST(AccountSetupProgram, RunsWithoutATerminal) {
    ProgramFolder folder;
    QProcess p;
    p.start(QStringLiteral(PENNICK_INITDB),
            {QStringLiteral("--folder"), folder.path(), QStringLiteral("wang")});
    // The password is the first line of input with its outer blanks dropped and the inner space
    // kept. The match on "秘密 pw" below shows this, and the second line is ignored.
    p.write(" 秘密 pw \nsecond line\n");
    // Closing the channel gives the program end of input, so it cannot wait for more.
    p.closeWriteChannel();
    // Sixty seconds allows for the key derivation and hashing that creation does.
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();

    AccountDb db = folder.open();
    const std::optional<UserRec> u = db.findUser(QStringLiteral("WANG")).value();
    ASSERT_TRUE(u);
    EXPECT_EQ(u->UserPower, PowerSystem);
    EXPECT_EQ(matchPassword(QStringLiteral("秘密 pw"), u->UserPassword), PasswordMatch::Yes);

    // A second run leaves the file as it is and says why.
    const QByteArray before = readBytes(folder.dbPath());
    QProcess again;
    // "-f" stands in for "--folder". No input is written, since the existing file is refused
    // before any password is needed.
    again.start(QStringLiteral(PENNICK_INITDB), {QStringLiteral("-f"), folder.path(), QStringLiteral("li")});
    again.closeWriteChannel();
    ASSERT_TRUE(again.waitForFinished(60000));
    // Exit code 1 marks the refusal of an existing file, and standard error says why.
    EXPECT_EQ(again.exitCode(), 1);
    EXPECT_TRUE(QString::fromUtf8(again.readAllStandardError()).contains(QStringLiteral("已经存在")));
    EXPECT_EQ(readBytes(folder.dbPath()), before);
}

TEST(AccountSetupProgram, NoNameWithoutATerminalIsRefused) {
    ProgramFolder folder;
    QProcess p;
    // No name argument is given, and there is no terminal to ask on.
    p.start(QStringLiteral(PENNICK_INITDB), {QStringLiteral("--folder"), folder.path()});
    p.write("pw\n");
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(60000));
    // Exit code 2 marks this refusal, and no file is made.
    EXPECT_EQ(p.exitCode(), 2);
    EXPECT_FALSE(QFile::exists(folder.dbPath()));
}

// Under a file-size limit the program says the file could not be made, rather than vanish by the signal the
// limit raises; no file is left.
TEST(AccountSetupProgram, AFileSizeLimitFailsTheWriteWithAMessage) {
    ProgramFolder folder;
    QProcess p;
    // The modifier runs in the child before the program starts. It restores the default action for
    // SIGXFSZ, so the process would die of the signal unless the program handles it itself, and it
    // caps written files at 2048 bytes.
    p.setChildProcessModifier([] {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit small{2048, 2048};
        setrlimit(RLIMIT_FSIZE, &small);
    });
    p.start(QStringLiteral(PENNICK_INITDB),
            {QStringLiteral("--folder"), folder.path(), QStringLiteral("wang")});
    p.write("pw\n");
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(60000));
    // A normal exit shows the program was not ended by SIGXFSZ.
    ASSERT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_FALSE(p.readAllStandardError().trimmed().isEmpty());
    // The partly written file is removed, leaving the folder empty.
    EXPECT_TRUE(folderEntries(folder.path()).isEmpty());
}

TEST(AccountSetup, ReadOnlyFolderGivesAMessage) {
    ProgramFolder folder;
    // The helper runs "create" in a folder that cannot be written and returns the message it got,
    // which must begin with "不能在".
    const QString message = accounts_test::runInReadOnlyFolder(folder.path(), QStringLiteral("create"));
    EXPECT_TRUE(message.startsWith(QStringLiteral("不能在"))) << message.toStdString();
    EXPECT_TRUE(folderEntries(folder.path()).isEmpty());
}

// The set-up program killed at once, wherever it is: either no user2.mdb or a whole one.
TEST(AccountSetupProgram, KilledMidwayLeavesNoFileOrAWholeOne) {
    ProgramFolder folder;
    QProcess p;
    p.start(QStringLiteral(PENNICK_INITDB),
            {QStringLiteral("--folder"), folder.path(), QStringLiteral("wang")});
    // Waiting for the start first makes the 150 ms wait count from a running program.
    ASSERT_TRUE(p.waitForStarted(10000));
    p.write("pw\n");
    p.closeWriteChannel();
    // It is killed while it derives keys and hashes, or builds the temporary file.
    p.waitForFinished(150);
    // The 150 ms wait above is left unchecked because a fast run may already have finished. On
    // Unix, kill sends SIGKILL, so no cleanup in the program runs.
    p.kill();
    p.waitForFinished(10000);
    // When the file exists at all, it must be whole: integrity_check passes and the first account
    // is in it. No file is the only other outcome accepted.
    if (QFile::exists(folder.dbPath())) {
        EXPECT_EQ(RawDb(folder.dbPath(), DefaultDbPassword).one(QStringLiteral("PRAGMA integrity_check")),
                  QStringLiteral("ok"));
        EXPECT_TRUE(AccountDb::open(folder.path())->findUser(QStringLiteral("WANG"))->has_value());
    }
}
