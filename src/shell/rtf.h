// Rich text in RTF, the diary files' format: the subset a Windows rich-text box writes and reads (fonts
// with their character sets, sizes, bold, italic, underline, colours, alignment, line breaks, tabs), read
// into and written from a QTextDocument. Qt itself reads no RTF.
#pragma once

#include <QByteArray>
#include <atomic>
#include <limits>

class QTextCursor;
class QTextDocument;

namespace shell {

// True when the bytes begin with "{\rtf" (blanks and line ends before it allowed).
bool looksLikeRtf(const QByteArray& bytes);

// Replaces the document's text with what `rtf` holds. False, the document left alone, when the bytes are
// no RTF. Whatever a damaged file holds before the damage is read; nothing in it can crash or hang the
// reader (groups nested deeper than the reader keeps share one state, \bin data past the end stops it).
// A reader on a worker thread is given `stop`: once it is set the reading ends early, returning false.
// Given `maxParagraphs`, it ends once the document has more paragraphs than that: its caller refuses such a
// text and need not read the rest.
bool readRtf(QTextDocument& doc, const QByteArray& rtf, const std::atomic_bool* stop = nullptr,
             int maxParagraphs = std::numeric_limits<int>::max());

// The whole document as RTF: code page 936, \uc1, Chinese font families with \fcharset134 and their names
// and text as GBK escapes, other text outside ASCII as \u.
QByteArray writeRtf(const QTextDocument& doc);
// The cursor's selection as RTF (an empty selection gives an empty document).
QByteArray writeRtfSelection(const QTextCursor& cursor);

} // namespace shell
