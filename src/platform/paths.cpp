// Windows-style relative names resolved under a base folder, existence tests and the checks on path parts.
#include "paths.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

namespace {

// The name with its letters in capitals when it is all ASCII and differs from it; empty otherwise.
QString upperAscii(const QString& name) {
    QString upper = name;
    bool changed = false;
    for (QChar& c : upper) {
        const char16_t u = c.unicode();
        if (u >= 0x80)
            return {};
        if (u >= 'a' && u <= 'z') {
            c = QChar(char16_t(u - 'a' + 'A'));
            changed = true;
        }
    }
    return changed ? upper : QString();
}

} // namespace

QString resolvePath(const QString& base, const QString& relative) {
    QString rel = relative;
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QStringList parts = rel.split(QLatin1Char('/'), Qt::SkipEmptyParts);

    QString path = base;
    if (path.isEmpty() && rel.startsWith(QLatin1Char('/')))
        path = QStringLiteral("/");
    // Once a component matches nothing, the rest cannot exist: keep them as written.
    bool lookUp = true;
    for (const QString& part : parts) {
        QString name = part;
        if (lookUp && part != QLatin1String(".") && part != QLatin1String("..")) {
            const QString folder = path.isEmpty() ? QStringLiteral(".") : path;
            const QString exact = folder + QLatin1Char('/') + part;
            const QString upper = upperAscii(part);
            if (QFileInfo::exists(exact)) {
                // as written
            } else if (!upper.isEmpty() && QFileInfo::exists(folder + QLatin1Char('/') + upper)) {
                // Data folders copied from Windows mostly use capitals. The listing below sorts capitals
                // first, so it would pick this same spelling; one look instead of listing a folder of
                // thousands of quote files.
                name = upper;
            } else {
                const QStringList entries = QDir(folder).entryList(
                    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
                bool found = false;
                for (const QString& entry : entries) {
                    if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                        name = entry;
                        found = true;
                        break;
                    }
                }
                lookUp = found;
            }
        }
        if (path.isEmpty())
            path = name;
        else if (path.endsWith(QLatin1Char('/')))
            path += name;
        else
            path += QLatin1Char('/') + name;
    }
    return path;
}

bool fileExists(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isFile();
}
bool dirExists(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isDir();
}

bool isValidCode(const QString& code) {
    if (code.isEmpty() || code.size() > 8)
        return false;
    for (QChar c : code) {
        const char16_t u = c.unicode();
        if (!((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z')))
            return false;
    }
    return true;
}

bool isSafeComponent(const QString& name) {
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() == 0)
            return false;
    }
    return true;
}

} // namespace platform
