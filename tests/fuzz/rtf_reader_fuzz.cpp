// Fuzz entry: the first byte picks what the rest goes through: the RTF reader as a file, the reader with
// what it read written back and read again, or a paste as RTF or as plain text. One way an input keeps
// each input short to run, so the fuzzer reaches depth in each.
#include "fuzz_entry.h"
#include "shell/diary.h"
#include "shell/rtf.h"

#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>

QUILLON_FUZZ_ENTRY(fuzzRtfReader) {
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    QTextDocument doc;
    switch (data[0] % 4) {
    case 0:
        shell::readRtf(doc, bytes);
        break;
    case 1: {
        shell::readRtf(doc, bytes);
        QTextDocument again;
        shell::readRtf(again, shell::writeRtf(doc));
        break;
    }
    case 2: {
        QTextCursor cursor(&doc);
        QMimeData clipboard;
        clipboard.setData(shell::RtfMimeType, bytes);
        shell::pasteMimeData(cursor, clipboard);
        break;
    }
    default: {
        QTextCursor cursor(&doc);
        QMimeData text;
        text.setText(QString::fromLatin1(bytes));
        shell::pasteMimeData(cursor, text);
        break;
    }
    }
    return 0;
}
