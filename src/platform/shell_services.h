// Shell services: open an address or mail link, start another program. Printing a window image is in
// ui/print_image.h (it needs the print support module).
#pragma once

#include <QString>
#include <QStringList>

namespace platform {

bool openAddress(const QString& url);
// Starts a program by path, detached. False when the file is missing or cannot be started.
bool startProgram(const QString& path, const QStringList& arguments = {});
// The folder that holds the running executable (where the other programs are looked for).
QString executableFolder();

} // namespace platform
