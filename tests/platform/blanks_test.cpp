// Trimming blanks: spaces only; removing control characters.
#include "platform/blanks.h"

#include <gtest/gtest.h>

using platform::trimBlanks;

// Only U+0020 is trimmed, and only at the ends: tabs, newlines and the ideographic space U+3000
// stay, and so do inner spaces. Input that is all spaces, or null, gives a null QString.
TEST(Blanks, TrimsSpacesOnly) {
    EXPECT_EQ(trimBlanks(QStringLiteral("  abc  ")), QStringLiteral("abc"));
    EXPECT_EQ(trimBlanks(QStringLiteral("\tabc \n")), QStringLiteral("\tabc \n"));
    EXPECT_EQ(trimBlanks(QStringLiteral("   ")), QString());
    EXPECT_EQ(trimBlanks(QString()), QString());
    EXPECT_EQ(trimBlanks(QStringLiteral(" a b ")), QStringLiteral("a b"));
    EXPECT_EQ(trimBlanks(QStringLiteral("\u3000名\u3000")), QStringLiteral("\u3000名\u3000"));
}

// Every C0 control (tab, CR, LF, ESC, backspace), DEL and every C1 control is removed wherever it
// stands. Spaces, CJK text, U+3000, the zero-width space and the no-break space are all kept.
TEST(Blanks, ControlCharactersRemovedEverythingElseKept) {
    const struct {
        QString text, printable;
    } cases[] = {
        {QStringLiteral("\t600000\r\n"), QStringLiteral("600000")},
        {QStringLiteral("\x1b\b\x7f"), QString()},
        {QStringLiteral("60\u00850\u009f0"), QStringLiteral("6000")}, // the C1 range
        {QStringLiteral(" 浦发 银行 "), QStringLiteral(" 浦发 银行 ")},
        {QStringLiteral("\u3000\u200b\u00a0"), QStringLiteral("\u3000\u200b\u00a0")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::withoutControlCharacters(c.text), c.printable) << c.text.toStdString();
}
