// DbPassword, the key of user2.mdb: a setting in pennick.ini in the program folder. The value is never
// shown, logged or put into a message.
#pragma once

#include <QString>

namespace accounts {

inline const QString SettingsFileName = QStringLiteral("pennick.ini");
// The key of the files Pennick has always shipped with, used when the setting is missing or empty.
inline const QString DefaultDbPassword = QStringLiteral("qqz.vrtlpnk.zzx");

// The line "DbPassword=<value>" of pennick.ini (UTF-8, any section; a value in double quotes is taken as
// it stands inside them, else blanks around it are dropped); the default without the file, the line or a
// value.
QString readDbPassword(const QString& programFolder);

} // namespace accounts
