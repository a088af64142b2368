// The text quote files the conversion writes: the four target layouts, one line per bar, and the write of
// a whole file through an unnamed file in the target folder linked into place.
#pragma once

#include "marketdata/kline.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>
#include <atomic>
#include <span>

namespace marketdata {

// A target layout: its list entry, the folder proposed for it, and the hint shown under the lists (UTF-8).
struct TargetLayout {
    const char* Name;
    const char* DefaultFolder;
    const char* Hint;
};
constexpr int TargetLayoutCount = 4;
// "Csv Text", "GET Text", "MetaStock Text", "Time Trader Text"; the position is the target format index.
std::span<const TargetLayout> targetLayouts();

// Appends one line per bar, slots 1 to the count, oldest first, each ended by CR LF: the date field of the
// layout (0 " YYYY/MM/DD", 1 and 3 "MM/DD/YYYY", 2 and any other index " YYYYMMDD"), then a comma and the
// number text of open, high, low, close, volume and amount.
void appendTextQuoteLines(const BarSeries& bars, qint16 format, QByteArray& out);

struct WriteOutcome {
    enum Kind { Written, Failed, Cancelled } kind = Failed;
    QString file;  // the output file
    QString error; // why it failed (system text)
};

// Writes `bytes` whole as `file`, without a flush: into an unnamed file in its folder (O_TMPFILE), which a
// kill or a file-size limit part way leaves nothing of, then linked in as the file, or, over an old one,
// linked under a temporary name ".quillon-<pid>-<n>.tmp" and renamed over it. Where the file system has no
// unnamed files, a named temporary file takes its place. A failure, or a cancel seen before the link, keeps
// the old file and leaves no temporary one.
WriteOutcome replaceFile(const QString& file, QByteArrayView bytes,
                         const std::atomic<bool>* cancel = nullptr);

// Removes from `folder` the temporary files of replaceFile whose process is gone, as a kill between the
// link and the rename leaves them: names exactly ".quillon-<pid>-<n>.tmp" (decimal, no leading zeros),
// regular files, of a process that no longer runs. A running process's files (this one's included), other
// names and other kinds of file stay.
void removeLeftoverTemporaries(const QString& folder);

// Tests only: called between the link under the temporary name and the rename over the old file, where a
// kill leaves the temporary file. Null (the default) calls nothing.
void setBetweenLinkAndRename(void (*call)());

// Writes folder/code.txt whole by replaceFile (no flush: the file can be made again). `buffer` is scratch
// space the caller may reuse between calls.
WriteOutcome WriteTextQuotes(const BarSeries& Bars, const QString& code, qint16 format, const QString& folder,
                             const std::atomic<bool>* cancel = nullptr, QByteArray* buffer = nullptr);

} // namespace marketdata
