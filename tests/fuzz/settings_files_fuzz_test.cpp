// Replays the settings-file fuzz entry over inputs built here: files the programs wrote, a long first value,
// numbers beyond 16 and 32 bits, open quotes, bytes that are no GBK, a UTF-8 mark.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>

int SettingsFilesFuzz(const uint8_t* data, size_t size);

namespace {

TEST(SettingsFilesFuzz, ReplaysBuiltInputs) {
    const QByteArray inputs[] = {
        QByteArray(),
        QByteArray("600000\r\n"),
        QByteArray(" 0 \r\n/home/a/ml30\r\n"),
        QByteArray(
            "\xc0\xaf\xd6\xf2\xcf\xdf\r\n\xd6\xf7\xcd\xbc\xb2\xbb\xb5\xfe\xbc\xd3\r\n\xc1\xbf\xcf\xdf\r\n1"
            "\r\n0\r\n3\r\n"),
        QByteArray(2000000, '6'),
        QByteArray("99999999999\r\n-40000\r\n1e300\r\nnan\r\n-1\r\n16777216\r\n"),
        QByteArray("\"open quote") + QByteArray(3000, ','),
        QByteArray("60 0000\r\n../../etc\r\n"),
        QByteArray("\xEF\xBB\xBF") + QStringLiteral("１a0001\r\n").toUtf8(),
        QByteArray("\xff\xfe\x81,\x81\x30,\0\0", 9),
        QByteArray(40, '\n'),
    };
    for (const QByteArray& in : inputs)
        EXPECT_EQ(SettingsFilesFuzz(reinterpret_cast<const uint8_t*>(in.constData()), size_t(in.size())), 0);
}

} // namespace
