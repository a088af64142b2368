// Trimming blanks: spaces only.
#include "platform/blanks.h"

#include <gtest/gtest.h>

using platform::trimBlanks;

TEST(Blanks, TrimsSpacesOnly) {
    EXPECT_EQ(trimBlanks(QStringLiteral("  abc  ")), QStringLiteral("abc"));
    EXPECT_EQ(trimBlanks(QStringLiteral("\tabc \n")), QStringLiteral("\tabc \n"));
    EXPECT_EQ(trimBlanks(QStringLiteral("   ")), QString());
    EXPECT_EQ(trimBlanks(QString()), QString());
    EXPECT_EQ(trimBlanks(QStringLiteral(" a b ")), QStringLiteral("a b"));
    EXPECT_EQ(trimBlanks(QStringLiteral("\u3000名\u3000")), QStringLiteral("\u3000名\u3000"));
}
