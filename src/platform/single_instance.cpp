// The single-instance lock: a QLockFile in the runtime folder, named after the program and its folder.
#include "single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace platform {

namespace {
QString lockFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QDir().mkpath(folder);
    return folder;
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

bool SingleInstance::tryLock() {
    if (lock_->isLocked())
        return true;
    return lock_->tryLock(0);
}

QString SingleInstance::lockPath() const {
    return path_;
}

} // namespace platform
