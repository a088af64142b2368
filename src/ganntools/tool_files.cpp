// Reading and writing the tool windows' files.
#include "ganntools/tool_files.h"

#include "platform/paths.h"
#include "platform/text_file.h"

#include <QDir>

namespace ganntools {

QString ToolFolder(const QString& programFolder, const QString& name) {
    return platform::resolvePath(programFolder, name);
}

bool EnsureToolFolder(const QString& programFolder, const QString& name) {
    const QString path = ToolFolder(programFolder, name);
    // An existing folder returns true without `mkpath`, and `mkpath` also creates any missing
    // parent folders.
    return platform::dirExists(path) || QDir().mkpath(path);
}

std::optional<QStringList> LoadToolFile(const QString& path, int lineCount) {
    // An empty path gives no lines, so the boxes stay as they are.
    if (path.isEmpty())
        return std::nullopt;
    const auto content = platform::readWholeFile(path, ToolFileMaxBytes);
    if (!content)
        return std::nullopt;
    return ToolFileLines(*content, lineCount);
}

std::optional<QStringList> ToolFileLines(const QByteArray& content, int lineCount) {
    if (lineCount < 1)
        return std::nullopt;
    const QStringList lines = platform::gbkLines(content);
    if (lines.isEmpty())
        return std::nullopt;
    QStringList out = lines.mid(0, lineCount);
    while (out.size() < lineCount)
        out.append(out.last());
    return out;
}

bool SaveToolFile(const QString& path, const QStringList& lines) {
    // An empty path returns false without writing anything.
    return !path.isEmpty() && platform::writeGbkLines(path, lines);
}

} // namespace ganntools
