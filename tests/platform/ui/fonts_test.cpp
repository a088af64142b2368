// The font substitution: 宋体 is drawn with the installed Chinese font.
#include "platform/fonts.h"

#include <QFont>
#include <QFontInfo>
#include <QRawFont>
#include <QStringEncoder>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// The naming table of the font a family is drawn with: the font itself rather than the one name of it that
// Qt reports, which fontconfig gives in the user's language ("文泉驿微米黑" under zh_CN).
QByteArray nameTable(const QString& family) {
    return QRawFont::fromFont(QFont(family)).fontTable("name");
}

} // namespace

TEST(Fonts, SongTiMapsToWenQuanYi) {
    const QString wenQuanYi = QStringLiteral("WenQuanYi Micro Hei");
    platform::installFontSubstitutes();
    EXPECT_TRUE(QFont::substitutes(QStringLiteral("宋体")).contains(wenQuanYi, Qt::CaseInsensitive));
    const QByteArray drawn = nameTable(QStringLiteral("宋体"));
    EXPECT_TRUE(drawn == nameTable(wenQuanYi))
        << "drawn with " << QFontInfo(QFont(QStringLiteral("宋体"))).family().toStdString();
    // That font is WenQuanYi Micro Hei, installed: its table holds the English name (UTF-16, big-endian).
    EXPECT_TRUE(drawn.contains(QByteArray(QStringEncoder(QStringEncoder::Utf16BE)(wenQuanYi))));
}
