// Pennick's settings file pennick.ini in the program folder: DbPassword, the key of user2.mdb (never
// shown, logged or put into a message), and Address, the web address the main window shows.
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

// The value of the line "<key>=<value>" of pennick.ini, read as DbPassword is; empty without it.
QString readPennickSetting(const QString& programFolder, const QString& key);

// The address of the main window's label: the setting Address, else this placeholder.
inline const QString DefaultAddress = QStringLiteral("http://www.example.com");
QString readAddress(const QString& programFolder);

} // namespace accounts
