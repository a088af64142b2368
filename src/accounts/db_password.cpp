// pennick.ini is read line by line rather than through QSettings, whose ini syntax would turn a password
// holding a comma into a list and eat backslashes.
#include "accounts/db_password.h"

#include "platform/text_file.h"

namespace accounts {

QString readDbPassword(const QString& programFolder) {
    const QString value = readPennickSetting(programFolder, QStringLiteral("DbPassword"));
    return value.isEmpty() ? DefaultDbPassword : value;
}

QString readAddress(const QString& programFolder) {
    const QString value = readPennickSetting(programFolder, QStringLiteral("Address"));
    return value.isEmpty() ? DefaultAddress : value;
}

QString readPennickSetting(const QString& programFolder, const QString& key) {
    // A settings file is small; anything past 64 KB is no setting of ours.
    const auto bytes =
        platform::readWholeFile(programFolder + QLatin1Char('/') + SettingsFileName, 64 * 1024);
    if (!bytes)
        return {};
    QString text = QString::fromUtf8(*bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0 || line.left(eq).trimmed() != key)
            continue;
        QString value = line.mid(eq + 1).trimmed();
        if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
            value = value.mid(1, value.size() - 2);
        return value;
    }
    return {};
}

} // namespace accounts
