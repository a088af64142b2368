// The font substitution: 宋体 is drawn with the installed Chinese font.
#include "platform/fonts.h"

#include <QFont>
#include <QFontInfo>
#include <QStringList>
#include <gtest/gtest.h>

TEST(Fonts, SongTiMapsToWenQuanYi) {
    platform::installFontSubstitutes();
    EXPECT_TRUE(QFont::substitutes(QStringLiteral("宋体"))
                    .contains(QStringLiteral("WenQuanYi Micro Hei"), Qt::CaseInsensitive));
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("宋体"))).family(), QStringLiteral("WenQuanYi Micro Hei"));
}
