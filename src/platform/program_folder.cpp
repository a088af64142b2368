// The default program folder: beside the executables when writable, else the shared per-user data folder.
#include "program_folder.h"
#include "shell_services.h"

#include <QDir>
#include <QFile>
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
    return folder;
}

QString defaultProgramFolder() {
    return programFolderFor(executableFolder());
}

} // namespace platform
