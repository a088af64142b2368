// A new account database, built whole under a temporary name and moved into place without replacing
// anything: a crash or a failure leaves either no user2.mdb or a complete one.
#include "accounts/account_setup.h"

#include "accounts/db_password.h"
#include "platform/blanks.h"
#include "platform/system_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace accounts {

namespace {

void removeWithJournal(const QString& path) {
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-journal"));
}

// rename() without replacing: renameat2's RENAME_NOREPLACE, or a hard link where the file system does not
// offer it. 0 on success, else errno.
int moveWithoutReplacing(const QString& from, const QString& to) {
    const QByteArray f = QFile::encodeName(from), t = QFile::encodeName(to);
    if (renameat2(AT_FDCWD, f.constData(), AT_FDCWD, t.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return errno;
    if (::link(f.constData(), t.constData()) != 0)
        return errno;
    ::unlink(f.constData());
    return 0;
}

void syncFolder(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// An ordinary file of 0 bytes (not a link, which could stand for anything).
bool isEmptyFile(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() && !info.isSymLink() && info.size() == 0;
}

bool holdsBytes(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && !(info.isFile() && info.size() == 0);
}

} // namespace

bool noAccountDatabase(const QString& programFolder) {
    const QString path = databasePath(programFolder);
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return true;
    // A journal beside an empty file may still hold the records the engine would put back.
    return isEmptyFile(path) && !holdsBytes(path + QStringLiteral("-journal")) &&
           !holdsBytes(path + QStringLiteral("-wal"));
}

Status createAccountDatabase(const QString& programFolder, const QString& firstName,
                             const QString& firstPassword) {
    const QString name = platform::trimBlanks(firstName);
    if (name.isEmpty())
        return fail(QStringLiteral("没有输入用户名称！"));
    if (upperName(name) == AdminName)
        return fail(ReservedNameMessage);
    const QString target = databasePath(programFolder);
    if (!noAccountDatabase(programFolder)) {
        // A link to nothing is kept (it may stand for a file on a drive not mounted now) but is no file.
        if (const QString missing = missingBehindLinkMessage(target); !missing.isEmpty())
            return fail(missing);
        return fail(QStringLiteral("账户数据库已经存在：%1").arg(target));
    }

    QString temporary;
    {
        QTemporaryFile file(programFolder + QStringLiteral("/.user2.mdb-XXXXXX"));
        file.setAutoRemove(false);
        if (!file.open())
            return fail(QStringLiteral("不能在 %1 中建立文件：%2").arg(programFolder, file.errorString()));
        temporary = file.fileName();
    }
    Status built = [&]() -> Status {
        Result<AccountDb> opened = AccountDb::openPath(temporary, readDbPassword(programFolder), true);
        if (!opened)
            return fail(opened.message());
        AccountDb& db = opened.value();
        Result<AccountDb::Transaction> tx = db.transaction();
        if (!tx)
            return fail(tx.message());
        for (int i = 0; i < SchemaStatementCount; ++i)
            if (Status s = db.execute(SchemaStatements[i]); !s)
                return s;
        if (Status s = db.writeFeeRecord(NewFileFeeRecord); !s)
            return s;
        if (Result<AddUserOutcome> added = db.addUser(name, firstPassword, PowerSystem); !added)
            return fail(added.message());
        if (Status s = tx->commit(); !s)
            return s;
        return db.probe();
    }();
    if (!built) {
        removeWithJournal(temporary);
        return built;
    }
    // An empty file in the way goes just before the move, and only while it is still empty; anything
    // that appears in its place after that is not replaced.
    if (isEmptyFile(target))
        QFile::remove(target);
    if (const int err = moveWithoutReplacing(temporary, target); err != 0) {
        removeWithJournal(temporary);
        if (err == EEXIST)
            return fail(QStringLiteral("账户数据库已经存在：%1").arg(target));
        return fail(QStringLiteral("不能建立 %1：%2").arg(target, platform::systemErrorText(err)));
    }
    syncFolder(programFolder);
    return {};
}

} // namespace accounts
