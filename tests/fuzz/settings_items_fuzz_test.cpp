// Replays the settings-item fuzz entry over inputs built here: quoted and open values, bad bytes, blanks.
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>

int fuzzSettingsItems(const uint8_t* data, size_t size);

namespace {

TEST(SettingsItemsFuzz, ReplaysBuiltInputs) {
    const QByteArray inputs[] = {
        QByteArray(),
        QByteArray(" 1 \r\n 2,3\r\n\"a,b\"\r\n"),
        QByteArray("\"never closed"),
        QByteArray("\xff\xfe\x80\x81,\xcb\xce\xcc\xe5\r\r\n\n"),
        QByteArray(4096, ','),
        QByteArray("1e99999999999999999999 -.5D-3x ") + QByteArray(1000, '9'),
        QByteArray("\0\0\"\0", 4),
    };
    for (const QByteArray& in : inputs)
        EXPECT_EQ(fuzzSettingsItems(reinterpret_cast<const uint8_t*>(in.constData()), size_t(in.size())), 0);
}

} // namespace
