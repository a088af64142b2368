// Replays built inputs through the stock-list fuzz entry: edge bytes, cut characters, random and huge tables.
#include <QByteArray>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>

int StockListFuzz(const uint8_t* data, size_t size);

namespace {

// Every input goes to both readers: the first byte picks the name table or the records.
int run(const QByteArray& bytes) {
    int result = 0;
    for (char reader = 0; reader < 2; ++reader) {
        const QByteArray input = reader + bytes;
        result |= StockListFuzz(reinterpret_cast<const uint8_t*>(input.constData()), size_t(input.size()));
    }
    return result;
}

} // namespace

TEST(StockListFuzz, EdgeInputs) {
    QByteArray everyByte;
    for (int b = 0; b < 256; ++b)
        everyByte.append(static_cast<char>(b));
    const QByteArray inputs[] = {
        QByteArray(),
        QByteArray("\x01"),
        QByteArray("\x81\x01\xFE\x01\xFF\x01\x80\x01"), // lone lead bytes and bytes outside the code page
        QByteArray(600, '\x01'),                        // many empty records
        QByteArray(600, '\xB0'),                        // one long record of lead bytes
        everyByte,
        everyByte + '\x01' + everyByte,
        QByteArray(30000, '\x01'), // more records than the list holds
    };
    for (const QByteArray& input : inputs)
        EXPECT_EQ(run(input), 0);
}

TEST(StockListFuzz, RandomBytes) {
    std::mt19937 random(4);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> length(0, 1200);
    for (int round = 0; round < 300; ++round) {
        QByteArray input(length(random), '\0');
        for (char& c : input)
            c = static_cast<char>(byte(random) < 20 ? 1 : byte(random)); // separators often
        EXPECT_EQ(run(input), 0);
    }
}
