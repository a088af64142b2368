// A compact text form of a rich-text document for comparisons: paragraphs split by '|', each its alignment
// letter and ':' and then its runs, each run's attributes in braces before its text (b, i, u, f=family,
// s=points, c=#rrggbb; family and size shown only where they differ from the document's default font).
#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

namespace testing_rich_text {

QString dump(const QTextDocument& doc);

// RTF of exactly `size` bytes: a paragraph "start", a skipped group padded to the size, and "END". Read
// whole or cut anywhere, it is laid out at once.
QByteArray rtfOfSize(qint64 size);

} // namespace testing_rich_text
