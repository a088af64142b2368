// The program folder: where settings files, name tables, the diary and tool-window files live.
#pragma once

#include <QString>

namespace platform {

// The folder of the executables when it is writable, otherwise GenericDataLocation + "/quillon".
// The folder is created when missing.
QString defaultProgramFolder();
// The same rule for a given executables folder.
QString programFolderFor(const QString& executableFolder);
// True when a file can be created in the folder.
bool isWritableFolder(const QString& folder);

} // namespace platform
