// Replays the RTF reader's fuzz entry over inputs built here: damaged structure, deep groups, \bin past the
// end, huge parameters, escapes cut short, bytes that are no GBK.
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>

int fuzzRtfReader(const uint8_t* data, size_t size);

namespace {

TEST(RtfReaderFuzz, ReplaysBuiltInputs) {
    const QByteArray inputs[] = {
        QByteArray(),
        QByteArray("{\\rtf"),
        QByteArray(
            "{\\rtf1{\\fonttbl{\\f0\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}}\\f0\\fs18\\b \\'d6\\'d0\\b0\\par}"),
        QByteArray("{\\rtf1 ") + QByteArray(300000, '{') + "x",
        QByteArray("{\\rtf1 ") + QByteArray(5000, '}') + QByteArray(5000, '{'),
        QByteArray("{\\rtf1\\bin2147483647 "),
        QByteArray("{\\rtf1\\fs-99999999999\\u-99999999999\\uc-5\\cf99999999999\\f-3 x}"),
        QByteArray("{\\rtf1\\'"),
        QByteArray("{\\rtf1\\'g\\'0"),
        QByteArray("{\\rtf1{\\colortbl\\red999;\\green-1;;;}\\cf3 a\\cf4 b}"),
        QByteArray("{\\rtf1{\\fonttbl\\f0") + QByteArray(10000, 'n') + "}",
        QByteArray("{\\rtf1 \xff\xfe\x81\x80\x81\\'81\\par\\u55357\\u56832 }"),
        QByteArray("{\\rtf1\\uc3\\u8364\\bin1 {\\*\\x}}"),
        QByteArray("{\\rtf1 \0\0\0", 10),
    };
    // The first byte picks the way in (read, round trip, paste as RTF, paste as text): every input goes all
    // four ways.
    for (const QByteArray& rtf : inputs) {
        for (char way = 0; way < 4; ++way) {
            const QByteArray in = way + rtf;
            EXPECT_EQ(fuzzRtfReader(reinterpret_cast<const uint8_t*>(in.constData()), size_t(in.size())), 0);
        }
    }
}

} // namespace
