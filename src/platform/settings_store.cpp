// The settings store: QSettings on one ini file, every key in section "Settings"; in memory when the file
// is no readable regular file within the bound.
#include "settings_store.h"

#include "platform/system_error.h"
#include "platform/text_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {
QString key(const QString& name) {
    return QStringLiteral("Settings/") + name;
}

// Why the file cannot hold the settings; empty when it can (a missing file is made by the first sync). The
// rule of every file read: regular files only, within a bound.
QString unusableReason(const QString& file) {
    const QFileInfo info(file);
    if (!info.exists() && !info.isSymLink())
        return {};
    if (!info.isFile())
        return QStringLiteral("不是普通文件");
    // The placement holds a few short values, as the settings files do.
    if (info.size() > ItemReader::SettingsFileMaxBytes)
        return QStringLiteral("文件大于 %1 MB").arg(ItemReader::SettingsFileMaxBytes >> 20);
    // QSettings reads an unreadable file as empty and its next sync would write the run's values over it.
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == EACCES || errno == EPERM ? QStringLiteral("没有读取权限") : systemErrorText(errno);
    ::close(fd);
    return {};
}
} // namespace

QString SettingsStore::defaultFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Quillon/Quillon.conf");
}

SettingsStore::SettingsStore(const QString& iniFile) {
    // One file named outright: QSettings by organisation and application would also read the system's and
    // the organisation's files, each of them unchecked.
    const QString file = iniFile.isEmpty() ? defaultFile() : iniFile;
    const QString reason = unusableReason(file);
    if (reason.isEmpty())
        settings_ = std::make_unique<QSettings>(file, QSettings::IniFormat);
    else
        notice_ =
            QStringLiteral("无法使用设置文件：\n%1\n%2\n本次运行的设置只保存在内存中。").arg(file, reason);
}

SettingsStore::~SettingsStore() = default;

QVariant SettingsStore::value(const QString& name, const QVariant& fallback) const {
    if (!settings_)
        return memory_.value(name, fallback);
    return settings_->value(key(name), fallback);
}

void SettingsStore::setValue(const QString& name, const QVariant& value) {
    if (!settings_) {
        memory_.insert(name, value);
        return;
    }
    settings_->setValue(key(name), value);
}

void SettingsStore::sync() {
    if (settings_)
        settings_->sync();
}

} // namespace platform
