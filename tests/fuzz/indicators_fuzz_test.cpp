// Replays built inputs through the indicators fuzz entry: empty and tiny inputs, bars of NaN and infinity,
// extreme views and periods, and random bytes.
#include <QByteArray>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>

int IndicatorsFuzz(const uint8_t* data, size_t size);

namespace {

int run(const QByteArray& bytes) {
    return IndicatorsFuzz(reinterpret_cast<const uint8_t*>(bytes.constData()),
                          static_cast<size_t>(bytes.size()));
}

template <typename T> void put(QByteArray& out, T v) {
    out.append(reinterpret_cast<const char*>(&v), sizeof v);
}

// The head: the procedure, shown, margin, scroll, flag, three periods, the bar under the mouse, mode, top,
// bottom.
QByteArray head(uint8_t procedure, qint16 shown, qint16 margin, qint16 scroll, qint16 period, float top,
                float bottom, uint8_t mode = 2) {
    QByteArray h;
    put(h, procedure);
    put(h, shown);
    put(h, margin);
    put(h, scroll);
    put<uint8_t>(h, 1);
    put(h, period);
    put(h, period);
    put(h, period);
    put<qint16>(h, 30000);
    put(h, mode);
    put(h, top);
    put(h, bottom);
    return h;
}

QByteArray bar(qint32 date, float o, float c, float h, float l, float v, float a) {
    QByteArray b;
    put(b, date);
    for (float f : {o, c, h, l, v, a})
        put(b, f);
    return b;
}

} // namespace

TEST(IndicatorsFuzz, EdgeInputs) {
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    QByteArray odd;
    for (int i = 0; i < 40; ++i)
        odd += bar(20240101 + i, i % 3 ? nan : 5, i % 5 ? 6 : inf, i % 7 ? 8 : -inf, 4, i % 2 ? 0 : 1e30f,
                   1e38f);
    // Every procedure meets every input; the first byte picks the procedure.
    for (uint8_t procedure = 0; procedure < 24; ++procedure) {
        const QByteArray inputs[] = {
            QByteArray(1, char(procedure)),
            QByteArray(1, char(procedure)) + QByteArray(3, '\x7f'),
            head(procedure, 0, 0, 0, 9, 10, 0) + odd,       // no slots: no slot width
            head(procedure, -5, 3, -32768, 2, 10, 0) + odd, // blank slots far past the end
            head(procedure, 32767, 32767, 32767, 1, nan, inf) + odd,
            head(procedure, 20, 4, 0, -1, 10, 10) + odd, // period -1, flat range
            head(procedure, 20, 4, 0, 399, -inf, inf) + odd,
            head(procedure, 10, 2, 0, 3, 3e38f, -3e38f, 1) + odd,
        };
        for (const QByteArray& input : inputs)
            EXPECT_EQ(run(input), 0) << int(procedure);
    }
}

TEST(IndicatorsFuzz, RandomBytes) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> length(0, 3000);
    for (int round = 0; round < 200; ++round) {
        QByteArray bytes(length(random), '\0');
        for (char& c : bytes)
            c = static_cast<char>(byte(random));
        EXPECT_EQ(run(bytes), 0);
    }
}
