// The default program folder: beside the executables when writable, else the shared per-user data folder.
#include "program_folder.h"
#include "paths.h"
#include "shell_services.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace platform {

bool isWritableFolder(const QString& folder) {
    if (folder.isEmpty() || !QDir(folder).exists())
        return false;
    // Try it: permission bits do not tell for root, read-only mounts or access lists.
    QTemporaryFile probe(folder + QStringLiteral("/.quillon-probe-XXXXXX"));
    return probe.open();
}

QString programFolderFor(const QString& executableFolder) {
    if (isWritableFolder(executableFolder))
        return executableFolder;
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString folder = (data.isEmpty() ? QDir::homePath() + QStringLiteral("/.local/share") : data) +
                           QStringLiteral("/quillon");
    QDir().mkpath(folder);
    // The data source, settings, colours and name tables beside a program installed read-only still hold.
    seedProgramFolder(executableFolder, folder);
    return folder;
}

void seedProgramFolder(const QString& executableFolder, const QString& userFolder) {
    if (executableFolder.isEmpty() || userFolder.isEmpty())
        return;
    for (const char* name : SeededFiles) {
        const QString relative = QLatin1Char('/') + QLatin1String(name);
        const QString own = resolvePath(userFolder, relative);
        const QString beside = resolvePath(executableFolder, relative);
        if (!QFileInfo::exists(own) && !QFileInfo(own).isSymLink() && QFileInfo(beside).isFile())
            QFile::copy(beside, own);
    }
}

QString defaultProgramFolder() {
    return programFolderFor(executableFolder());
}

} // namespace platform
