// Shell services: open an address, start a program beside us, the executables' folder.
#include "shell_services.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace platform {

bool openAddress(const QString& url) {
    // Read as typed input, so a bare host name is given a scheme.
    const QUrl u = QUrl::fromUserInput(url.trimmed());
    // Empty or whitespace-only input yields an empty address and returns false before the desktop
    // services are asked.
    if (!u.isValid() || u.isEmpty())
        return false;
    return QDesktopServices::openUrl(u);
}

bool startProgram(const QString& path, const QStringList& arguments) {
    const QFileInfo info(path);
    // Only an existing file with execute permission is started; a folder gives false.
    if (!info.isFile() || !info.isExecutable())
        return false;
    return QProcess::startDetached(info.absoluteFilePath(), arguments);
}

QString executableFolder() {
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // Without an application object, the /proc link to the running executable is resolved instead
    // (Linux only).
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

} // namespace platform
