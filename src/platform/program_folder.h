// The program folder: where settings files, name tables, the diary and tool-window files live.
#pragma once

#include <QString>

namespace platform {

// The folder of the executables when it is writable, otherwise GenericDataLocation + "/quillon".
// The folder is created when missing; a per-user folder starts from the files beside the program.
QString defaultProgramFolder();
// The same rule for a given executables folder.
QString programFolderFor(const QString& executableFolder);
// True when a file can be created in the folder.
bool isWritableFolder(const QString& folder);
// The files a per-user program folder copies from beside the program: the settings (Pennick's pennick.ini
// among them: the account database's key and the web address), and the stock-name tables that ship with
// the programs (Pennick fills in a typed code's name from them).
inline constexpr const char* SeededFiles[] = {"dateset.dat", "set1.dat", "Color1.dat",
                                              "pennick.ini", "GpSz",     "GpSh"};
// Copies each of those files from the executables' folder into the per-user folder when the per-user folder
// has no file of that name of its own; what it has is never replaced. Names match in any case, as the
// readers find them (resolvePath).
void seedProgramFolder(const QString& executableFolder, const QString& userFolder);

} // namespace platform
