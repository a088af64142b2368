// The single-instance lock: an exclusive flock on a file in the runtime folder, named after the program and
// its folder.
//
// Only the OS lock says whether a copy runs: it goes with its holder, however that ends. The file itself is
// never removed, neither as stale nor at the end: a starting copy may have it open, about to lock it, and a
// lock taken on a removed file would shut out nobody. A file found without its lock is simply locked again,
// whatever it says (a crashed run's, an older version's, one naming another host: no other host writes
// this machine's runtime folder).
#include "single_instance.h"

#include "platform/system_error.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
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

QString lockFailedMessage(const QString& path, const QString& reason) {
    return QStringLiteral("无法建立锁文件：\n%1\n%2\n程序照常启动，但不能发现同时运行的另一个副本。")
        .arg(path, reason);
}

QString notARegularFile() {
    return QStringLiteral("不是普通文件");
}

void (*betweenOpenAndLock)(const QString&) = nullptr;

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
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
}

SingleInstance::~SingleInstance() {
    // Closing releases the lock; the file stays for the next start.
    if (fd_ >= 0)
        ::close(fd_);
}

SingleInstance::Lock SingleInstance::tryLock() {
    if (fd_ >= 0)
        return Lock::Held;
    failure_.clear();
    const QByteArray path = QFile::encodeName(path_);
    const auto failed = [this](const QString& reason) {
        failure_ = lockFailedMessage(path_, reason);
        return Lock::Failed;
    };
    // Someone else's removal of the file between our open and our lock leaves us a lock on a file nobody
    // else can reach: then the file at the path is opened again. Bounded, as a loop that another process
    // drives must be.
    for (int attempt = 0; attempt < 20; ++attempt) {
        // Anything but a regular file in the lock's place is no lock of a running copy; it is not opened (a
        // device may act on an open).
        struct stat named {};
        if (::lstat(path.constData(), &named) == 0 && !S_ISREG(named.st_mode))
            return failed(notARegularFile());
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        if (fd < 0) {
            const int error = errno;
            return failed(error == ELOOP || error == EISDIR || error == ENXIO ? notARegularFile()
                                                                              : systemErrorText(error));
        }
        struct stat opened {};
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            ::close(fd);
            return failed(notARegularFile());
        }
        if (betweenOpenAndLock)
            betweenOpenAndLock(path_);
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            if (error == EWOULDBLOCK)
                return Lock::HeldByAnother;
            return failed(systemErrorText(error));
        }
        if (::stat(path.constData(), &named) == 0 && sameFile(named, opened)) {
            fd_ = fd;
            return Lock::Held;
        }
        ::close(fd);
    }
    return failed(QStringLiteral("锁文件不断被删除"));
}

QString SingleInstance::lockPath() const {
    return path_;
}

void setBetweenOpenAndLock(void (*call)(const QString& lockPath)) {
    betweenOpenAndLock = call;
}

} // namespace platform
