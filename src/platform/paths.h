// Windows-style relative names under a base folder, existence tests, and the code check for path parts.
#pragma once

#include <QString>

namespace platform {

// Base folder plus a name like "\data\shase\day\600000.day": split on '\' and '/', each component taken as
// it stands when it exists, else by a case-insensitive match in the folder listing. Components that match
// nothing are kept as written, so the result can be used to create a file. Empty base: the name alone.
QString resolvePath(const QString& base, const QString& relative);

bool fileExists(const QString& path); // an ordinary file
bool dirExists(const QString& path);  // a folder

// A stock code becomes part of a path only when it is 1 to 8 ASCII letters or digits.
bool isValidCode(const QString& code);
// A listed file name used as one path component: not empty, no separator, not "." or "..", no NUL.
bool isSafeComponent(const QString& name);

} // namespace platform
