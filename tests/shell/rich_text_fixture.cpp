// The text form of a rich-text document; adjacent runs that look the same are one run.
#include "shell/rich_text_fixture.h"

#include <QFont>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

namespace testing_rich_text {

namespace {

// Builds the brace form of one run. Weights of DemiBold or heavier count as bold. Family and size
// fall back to the base font when the format sets none, so a run with no font settings prints {}.
// For example, a 9-point 宋体 run in a document whose default font is 10-point "Base" prints
// {f=宋体,s=9}.
QString attributes(const QTextCharFormat& f, const QFont& base) {
    QStringList out;
    if (f.fontWeight() >= QFont::DemiBold)
        out << QStringLiteral("b");
    if (f.fontItalic())
        out << QStringLiteral("i");
    if (f.fontUnderline())
        out << QStringLiteral("u");
    const QStringList families = f.fontFamilies().toStringList();
    const QString family = families.isEmpty() ? base.family() : families.first();
    if (family != base.family())
        out << QStringLiteral("f=") + family;
    // A point size of 0 or less means the format sets none.
    const double pt = f.fontPointSize() > 0 ? f.fontPointSize() : base.pointSizeF();
    if (pt != base.pointSizeF())
        out << QStringLiteral("s=") + QString::number(pt);
    // Colour is listed only when the format sets a foreground brush that draws something. name()
    // gives the #rrggbb form.
    if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
        out << QStringLiteral("c=") + f.foreground().color().name();
    return QLatin1Char('{') + out.join(QLatin1Char(',')) + QLatin1Char('}');
}

// Only the horizontal bits count. Centre is tested before justify and right, and anything else,
// including no alignment at all, reads as L.
QChar alignmentLetter(Qt::Alignment a) {
    a &= Qt::AlignHorizontal_Mask;
    if (a & Qt::AlignHCenter)
        return QLatin1Char('C');
    if (a & Qt::AlignJustify)
        return QLatin1Char('J');
    if (a & Qt::AlignRight)
        return QLatin1Char('R');
    return QLatin1Char('L');
}

} // namespace

// Walks every block and its fragments. A brace group is written only when it differs from the
// previous fragment's in the same block, so adjacent runs that differ in nothing listed print as
// one. lastAttributes starts empty for each block and a group is never empty, so the first run of
// a block always shows its braces, and an empty block prints just its letter and colon.
QString dump(const QTextDocument& doc) {
    QStringList blocks;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        QString text = alignmentLetter(b.blockFormat().alignment()) + QLatin1Char(':');
        QString lastAttributes;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QString a = attributes(f.charFormat(), doc.defaultFont());
            if (a != lastAttributes)
                text += a;
            lastAttributes = a;
            text += f.text();
        }
        blocks << text;
    }
    return blocks.join(QLatin1Char('|'));
}

// The head is 31 bytes and the tail 5, so size must be at least 36; for a size of 100 the padding
// is 64 x's.
QByteArray rtfOfSize(qint64 size) {
    const QByteArray head = "{\\rtf1 start\\par {\\*\\generator ";
    const QByteArray tail = "}END}";
    return head + QByteArray(size - head.size() - tail.size(), 'x') + tail;
}

} // namespace testing_rich_text
