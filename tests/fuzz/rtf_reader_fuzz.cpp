// Fuzz entry: the first byte picks what the rest goes through: the RTF reader as a file, the reader with
// what it read written back and read again, or a paste as RTF or as plain text. One way an input keeps
// each input short to run, so the fuzzer reaches depth in each.
#include "fuzz_entry.h"
#include "shell/diary.h"
#include "shell/rtf.h"

#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>

#include <memory>

namespace {

// A paste as the diary window takes it: its RTF read, then put in at the cursor a piece at a time.
void paste(QTextDocument& doc, const QMimeData& clipboard) {
    QTextCursor cursor(&doc);
    const shell::PasteContent content = shell::pasteContent(clipboard);
    if (!shell::pasteWithinBytes(content))
        return;
    std::unique_ptr<shell::DiaryFill> fill;
    if (content.rtf) {
        auto read = shell::readDiaryDocument(*content.rtf, doc.defaultFont());
        if (!read || !shell::pasteFits(cursor, read->blockCount() - 1))
            return;
        fill = std::make_unique<shell::DiaryFill>(cursor, std::move(read));
    } else {
        const QString text = content.text.value_or(QString());
        if (!shell::pasteFits(cursor, shell::paragraphBreaks(text)))
            return;
        fill = std::make_unique<shell::DiaryFill>(cursor, text);
    }
    while (!fill->step()) {
    }
}

} // namespace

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
        QMimeData clipboard;
        clipboard.setData(shell::RtfMimeType, bytes);
        paste(doc, clipboard);
        break;
    }
    default: {
        QMimeData text;
        text.setText(QString::fromLatin1(bytes));
        paste(doc, text);
        break;
    }
    }
    return 0;
}
