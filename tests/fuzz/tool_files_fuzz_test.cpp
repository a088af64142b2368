// Replays the tool-file fuzz entry over inputs built here: files the windows wrote, files cut short, long
// and empty lines, dates and numbers far out of range, bytes that are no GBK, a UTF-8 mark.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>

int ToolFilesFuzz(const uint8_t* data, size_t size);

namespace {

TEST(ToolFilesFuzz, ReplaysBuiltInputs) {
    const QByteArray inputs[] = {
        QByteArray(),
        QByteArray("\r\n"),
        QByteArray("2003-6-16\r\n1\r\n"),
        QByteArray(" 1/ 1/ 2002\r\n 6/16/2003\r\n 1/ 1/ "
                   "2002\r\n12\r\n30\r\n7\r\n23\r\n59\r\n1\r\n1.5\r\n2\r\n3\r\n"),
        QByteArray("20030101\r\n20030616\r\n\r\n20050101\r\n20080101\r\n46\r\n3\r\n"),
        QByteArray("99991231\r\n00000101\r\n-1\r\n1e308\r\nnan\r\n32767\r\n-32768\r\n"),
        QByteArray("1e38\r\n1e38\r\n"),
        QByteArray("abc\r\n-1e30\r\n"),
        QByteArray("2/29/2100\r\n999999999\r\n2/30/2003\r\n24\r\n60\r\n-1\r\n1e20\r\n-1e20\r\n1e300\r\n"),
        QByteArray("\xEF\xBB\xBF") + QStringLiteral("二〇〇三年\r\n１\r\n").toUtf8(),
        QByteArray("\xff\xfe\x81\r\n\x81\x30\r\n\0\0\r\n", 13),
        QByteArray(70000, '9') + "\r\n1\r\n",
        QByteArray(5000, '\n'),
        QByteArray("\r\r\r\r\r\r\r\r\r\r\r\r\r"),
    };
    // The first byte picks the window and how it works the file: every input goes every way.
    for (const QByteArray& file : inputs) {
        for (int way = 0; way < 256; ++way) {
            const QByteArray in = char(way) + file;
            EXPECT_EQ(ToolFilesFuzz(reinterpret_cast<const uint8_t*>(in.constData()), size_t(in.size())), 0);
        }
    }
}

} // namespace
