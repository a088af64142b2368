// Fuzz entry: bytes through the RTF reader as a file and as pasted text, and what it read written back and
// read again.
#include "fuzz_entry.h"
#include "shell/diary.h"
#include "shell/rtf.h"

#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>

QUILLON_FUZZ_ENTRY(fuzzRtfReader) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QTextDocument doc;
    shell::readRtf(doc, bytes);
    QTextDocument again;
    shell::readRtf(again, shell::writeRtf(doc));

    QTextDocument pasted;
    QTextCursor cursor(&pasted);
    QMimeData clipboard;
    clipboard.setData(shell::RtfMimeType, bytes);
    shell::pasteMimeData(cursor, clipboard);
    QMimeData text;
    text.setText(QString::fromLatin1(bytes));
    shell::pasteMimeData(cursor, text);
    return 0;
}
