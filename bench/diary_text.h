// The text of a trade diary as the diary benchmarks fill it: paragraphs of Chinese and Latin text in mixed
// styles (a bold date, plain words, a red line of targets), about 120 bytes of RTF each.
#pragma once

#include <QFont>
#include <QTextCursor>
#include <QTextDocument>

// Appends paragraphs `first` .. `first + count - 1` to `doc`, the first of a diary without a break before it.
inline void appendDiaryParagraphs(QTextDocument& doc, int first, int count) {
    if (first == 0)
        doc.setDefaultFont(QFont(QStringLiteral("宋体"), 9));
    QTextCursor c(&doc);
    c.movePosition(QTextCursor::End);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QTextCharFormat red;
    red.setForeground(QColor(255, 0, 0));
    for (int i = first; i < first + count; ++i) {
        if (i > 0)
            c.insertBlock();
        c.insertText(QStringLiteral("2003-6-%1 ").arg(i % 30 + 1), bold);
        c.insertText(QStringLiteral("买入 600000 浦发银行 1000 股，价格 10.5 元。"), QTextCharFormat());
        c.insertText(QStringLiteral("止损 9.8\t目标 12.6"), red);
    }
}
