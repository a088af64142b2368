// Base-information files: the lookup by source, reading one file, and what the viewer shows.
#include "shell/base_info.h"

#include "platform/paths.h"
#include "platform/text_file.h"

namespace shell {

QStringList baseInfoFiles(const DataSource& source, const QString& code) {
    const char* first = nullptr;
    const char* second = nullptr;
    switch (source.DataKind) {
    case 0:
        first = "\\DATA\\SZNSE\\BASE\\";
        second = "\\DATA\\SHASE\\BASE\\";
        break;
    case 1:
        first = "\\INFO\\SZ\\BASE\\";
        second = "\\INFO\\SH\\BASE\\";
        break;
    case 2:
        first = "\\DATA\\SZ\\BASE\\";
        second = "\\DATA\\SH\\BASE\\";
        break;
    default:
        return {};
    }
    // Without a data folder the names would be taken relative to wherever the program runs.
    if (source.DataPath.isEmpty() || !platform::isValidCode(code))
        return {};
    const QString name = code + QStringLiteral(".TXT");
    return {platform::resolvePath(source.DataPath, QLatin1String(first) + name),
            platform::resolvePath(source.DataPath, QLatin1String(second) + name)};
}

QString baseInfoCaption(const QString& code) {
    return QString(29, QLatin1Char(' ')) + code + QString(30, QLatin1Char(' ')) +
           QStringLiteral("  PageUp , PageDown  ");
}

std::optional<QString> readBaseInfoFile(const QString& path) {
    const auto bytes = platform::readWholeFile(path, BaseInfoMaxBytes);
    if (!bytes)
        return std::nullopt;
    QString text = platform::decodeGbkFile(*bytes);
    // Windows line ends would show a stray mark at the end of every line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

std::optional<BaseInfoShown> ShowBaseInfo(const DataSource& source, const QString& code) {
    if (source.DataKind < 0 || source.DataKind > 2)
        return std::nullopt;
    BaseInfoShown shown{baseInfoCaption(code), NoBaseInfoText};
    for (const QString& path : baseInfoFiles(source, code)) {
        if (auto text = readBaseInfoFile(path))
            shown.text = std::move(*text);
    }
    return shown;
}

} // namespace shell
