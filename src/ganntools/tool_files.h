// The small text files of the Gann tool windows: one box a line, code page 936, CR LF, written whole, in a
// folder of their own under the program folder.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace ganntools {

// The folder "\tlout", "\plout", "\dlout" or "\lout" under the program folder.
QString ToolFolder(const QString& programFolder, const QString& name);
// Creates that folder when it does not exist; false when it could not be made.
bool EnsureToolFolder(const QString& programFolder, const QString& name);

// The first `lineCount` lines of the file; when it ends early, the last line read fills the remaining
// ones. Empty when the file cannot be opened or holds no line: the boxes then stay as they are. Only the
// file's first ToolFileMaxBytes are read.
std::optional<QStringList> LoadToolFile(const QString& path, int lineCount);
// The same from the file's content.
std::optional<QStringList> ToolFileLines(const QByteArray& content, int lineCount);
// A tool file holds at most twelve short lines; a larger one is no file of ours, and its start is enough.
constexpr qint64 ToolFileMaxBytes = 64 * 1024;
// The lines, each ended by CR LF, written whole; on failure the old file stays.
bool SaveToolFile(const QString& path, const QStringList& lines);

} // namespace ganntools
