// A compact text form of a rich-text document for comparisons: paragraphs split by '|', each its alignment
// letter and ':' and then its runs, each run's attributes in braces before its text (b, i, u, f=family,
// s=points, c=#rrggbb; family and size shown only where they differ from the document's default font).
#pragma once

#include <QString>

class QTextDocument;

namespace testing_rich_text {

QString dump(const QTextDocument& doc);

} // namespace testing_rich_text
