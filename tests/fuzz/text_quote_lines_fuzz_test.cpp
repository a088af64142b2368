// Replays built inputs through the text-quote-lines fuzz entry: every format byte and random bar bytes.
#include <QByteArray>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>

int TextQuoteLinesFuzz(const uint8_t* data, size_t size);

TEST(TextQuoteLinesFuzz, RandomBars) {
    std::mt19937 random(12);
    for (int round = 0; round < 512; ++round) {
        QByteArray input(int(random() % 600), '\0');
        for (char& c : input)
            c = char(random());
        if (!input.isEmpty())
            input[0] = char(round); // every format index, in and out of range
        EXPECT_EQ(
            TextQuoteLinesFuzz(reinterpret_cast<const uint8_t*>(input.constData()), size_t(input.size())), 0);
    }
}
