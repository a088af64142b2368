// What a PDF file that Qt wrote says of its pages and its title, for the printing tests.
#pragma once

#include <QByteArray>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

namespace testpdf {

// The document's title (/Title of the information dictionary, a literal string in UTF-16 as Qt writes it);
// empty when there is none.
inline QString title(const QByteArray& pdf) {
    qsizetype at = pdf.indexOf("/Title (");
    if (at < 0)
        return {};
    at += 8;
    QByteArray raw;
    for (; at < pdf.size() && pdf.at(at) != ')'; ++at) {
        if (pdf.at(at) == '\\' && at + 1 < pdf.size())
            ++at;
        raw.append(pdf.at(at));
    }
    if (raw.startsWith("\xfe\xff"))
        return QStringDecoder(QStringDecoder::Utf16BE).decode(raw.mid(2));
    return QString::fromLatin1(raw);
}

// The size of each page in points, in page order.
inline QList<QSizeF> pageSizes(const QByteArray& pdf) {
    static const QRegularExpression box(
        QStringLiteral("/MediaBox \\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)\\s*\\]"));
    QList<QSizeF> sizes;
    for (auto it = box.globalMatch(QString::fromLatin1(pdf)); it.hasNext();) {
        const auto m = it.next();
        sizes << QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
    }
    return sizes;
}

} // namespace testpdf
