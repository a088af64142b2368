// The program folder: where settings files, name tables, the diary and tool-window files live.
#pragma once

#include <QString>

namespace platform {

// The folder of the executables when it is writable, otherwise GenericDataLocation + "/quillon".
// The folder is created when missing; a per-user folder starts from the settings beside the program.
QString defaultProgramFolder();
// The same rule for a given executables folder.
QString programFolderFor(const QString& executableFolder);
// True when a file can be created in the folder.
bool isWritableFolder(const QString& folder);
// The settings files a per-user program folder copies from beside the program.
inline constexpr const char* SeededSettingsFiles[] = {"dateset.dat", "set1.dat", "Color1.dat"};
// Copies each of those files from the executables' folder into the per-user folder when the per-user folder
// has no file of that name of its own; what it has is never replaced.
void seedProgramFolder(const QString& executableFolder, const QString& userFolder);

} // namespace platform
