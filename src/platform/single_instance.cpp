// The single-instance lock: a QLockFile in the runtime folder, named after the program and its folder.
#include "single_instance.h"

#include "platform/system_error.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QSysInfo>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {
QString lockFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QDir().mkpath(folder);
    return folder;
}

// QLockFile keeps the errno of a failed creation or write to itself: the same creation and a write of a lock
// file's size, tried on an unnamed file in the lock's folder (nothing is left of it), give it. 0 when the
// try succeeds or the file system has no unnamed files.
int lockWriteError(const QString& lockPath) {
    const QByteArray folder = QFile::encodeName(QFileInfo(lockPath).absolutePath());
    const int fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL ? 0 : errno;
    // A short write says nothing of its cause; the write of the rest gives it (EFBIG past the file-size
    // limit, ENOSPC on a full disk).
    const QByteArray bytes(64, '0');
    int error = 0;
    for (qsizetype done = 0; done < bytes.size() && error == 0;) {
        const ssize_t written = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno != EINTR)
            error = errno;
        else if (written == 0)
            error = ENOSPC;
        else if (written > 0)
            done += written;
    }
    ::close(fd);
    return error;
}

// Does the lock file name a process that may be running? It holds the pid, the program's name and the
// host, one a line. A process of this pid here (not this one) or on another host may be; an empty or
// garbled file, left by a run killed while writing it, names none.
bool namesLiveProcess(const QString& lockPath) {
    const int fd =
        ::open(QFile::encodeName(lockPath).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    char buf[512];
    const ssize_t n = ::read(fd, buf, sizeof buf);
    ::close(fd);
    if (n <= 0)
        return false;
    const QList<QByteArray> lines = QByteArray(buf, int(n)).split('\n');
    bool isNumber = false;
    const qint64 pid = lines.value(0).toLongLong(&isNumber);
    if (!isNumber || pid <= 0 || pid != qint64(pid_t(pid)))
        return false;
    const QByteArray host = lines.value(2);
    if (!host.isEmpty() && QString::fromUtf8(host) != QSysInfo::machineHostName())
        return true;
    if (pid_t(pid) == ::getpid())
        return false;
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

QString lockFailedMessage(const QString& path, const QString& reason) {
    return QStringLiteral("无法建立锁文件：\n%1\n%2\n程序照常启动，但不能发现同时运行的另一个副本。")
        .arg(path, reason);
}
} // namespace

SingleInstance::SingleInstance(const QString& programName, const QString& programFolder) {
    // The folder goes in as a hash: any characters, any length, one file name.
    const QByteArray folderHash =
        QCryptographicHash::hash(QDir::cleanPath(programFolder).toUtf8(), QCryptographicHash::Sha1).toHex();
    QString name = programName;
    for (QChar& c : name) {
        if (!c.isLetterOrNumber())
            c = QLatin1Char('_');
    }
    path_ = lockFolder() + QLatin1Char('/') + name + QLatin1Char('-') +
            QString::fromLatin1(folderHash.left(16)) + QStringLiteral(".lock");
    lock_ = std::make_unique<QLockFile>(path_);
    // Only a lock whose process is gone is stale, however old a live one is.
    lock_->setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

SingleInstance::Lock SingleInstance::tryLock() {
    if (lock_->isLocked())
        return Lock::Held;
    failure_.clear();
    // Anything but a regular file in the lock's place is no lock of a running copy, and QLockFile would
    // read a FIFO there until some writer came.
    struct stat st {};
    if (::lstat(QFile::encodeName(path_).constData(), &st) == 0 && !S_ISREG(st.st_mode)) {
        failure_ = lockFailedMessage(path_, QStringLiteral("不是普通文件"));
        return Lock::Failed;
    }
    if (lock_->tryLock(0))
        return Lock::Held;
    // QLockFile takes a lock for stale only when it names a process that is gone. A file that names no live
    // process and that no process holds (a running copy holds its lock file, so the test lock taken by
    // removeStaleLockFile succeeds only when none does) is stale whatever its age or content.
    if (lock_->error() == QLockFile::LockFailedError && !namesLiveProcess(path_) &&
        lock_->removeStaleLockFile() && lock_->tryLock(0))
        return Lock::Held;
    if (lock_->error() == QLockFile::LockFailedError)
        return Lock::HeldByAnother;
    const int error = lockWriteError(path_);
    QString reason = QStringLiteral("原因不明");
    if (error != 0)
        reason = systemErrorText(error);
    else if (lock_->error() == QLockFile::PermissionError)
        reason = systemErrorText(EACCES);
    failure_ = lockFailedMessage(path_, reason);
    return Lock::Failed;
}

QString SingleInstance::lockPath() const {
    return path_;
}

} // namespace platform
