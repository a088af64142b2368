// Fenxijia records as bars against the plain rule written out here: the day the seconds round to, halves to
// the even day, each price to the nearest cent with halves to the even cent, the amount in thousands. Both
// forms of the reading (the fast one for small prices and the plain one) must give the same bars to the bit.
#include "marketdata/fenxijia_records.h"
#include "marketdata/period_bars.h"
#include "platform/rounding.h"

#include <QtEndian>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

using namespace marketdata;

namespace {

constexpr int RecordsPerBlock = 256;

struct Record {
    qint32 seconds = 0;
    float values[6] = {}; // open, high, low, close, volume, amount
};

std::vector<char> blockOf(const std::vector<Record>& records) {
    std::vector<char> block(records.size() * FenxijiaRecordBytes);
    for (size_t i = 0; i < records.size(); ++i) {
        char* r = block.data() + i * FenxijiaRecordBytes;
        qToLittleEndian(records[i].seconds, r);
        for (int k = 0; k < 6; ++k) {
            quint32 bits;
            std::memcpy(&bits, &records[i].values[k], 4);
            qToLittleEndian(bits, r + 4 + 4 * k);
        }
    }
    return block;
}

float plainCent(float value) {
    return static_cast<float>(platform::roundHalfEven(static_cast<double>(value) * 100.0) / 100.0);
}

// The bars of the records by the plain rule, up to the first without seconds.
std::vector<KLineRec> plainBars(const std::vector<Record>& records, DateWindow window, qint64& used) {
    std::vector<KLineRec> out;
    used = qint64(records.size());
    for (size_t i = 0; i < records.size(); ++i) {
        const Record& r = records[i];
        if (r.seconds < 2) {
            used = qint64(i) + 1;
            break;
        }
        KLineRec bar;
        bar.DateNum = dateNumFromDays(static_cast<qint64>(platform::roundHalfEven(r.seconds / 86400.0)));
        bar.OpenPrice = plainCent(r.values[0]);
        bar.HighPrice = plainCent(r.values[1]);
        bar.LowPrice = plainCent(r.values[2]);
        bar.ClosePrice = plainCent(r.values[3]);
        bar.Volume = r.values[4];
        bar.Amount = static_cast<float>(r.values[5] / 1000.0);
        if (isFiniteBar(bar) && bar.DateNum >= window.from && bar.DateNum <= window.to)
            out.push_back(bar);
    }
    return out;
}

bool sameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Reads the blocks one after another, with the fast form as the reader chooses it and with the plain one
// only, and holds both to the plain rule.
void expectPlainBars(const std::vector<std::vector<Record>>& blocks, DateWindow window) {
    for (bool fast : {platform::nearestRoundingHolds(), false}) {
        DayDates dates;
        for (size_t b = 0; b < blocks.size(); ++b) {
            const std::vector<char> bytes = blockOf(blocks[b]);
            KLineRec out[RecordsPerBlock];
            qint64 used = -1;
            const size_t n =
                fenxijiaBars(bytes.data(), qint64(blocks[b].size()), window, fast, dates, out, used);
            qint64 plainUsed = -1;
            const std::vector<KLineRec> expected = plainBars(blocks[b], window, plainUsed);
            EXPECT_EQ(used, plainUsed) << "block " << b;
            ASSERT_EQ(n, expected.size()) << "block " << b << (fast ? " fast" : " plain");
            for (size_t i = 0; i < n; ++i) {
                const KLineRec &got = out[i], &want = expected[i];
                EXPECT_EQ(got.DateNum, want.DateNum) << "block " << b << " bar " << i;
                const float g[6] = {got.OpenPrice,  got.HighPrice, got.LowPrice,
                                    got.ClosePrice, got.Volume,    got.Amount};
                const float w[6] = {want.OpenPrice,  want.HighPrice, want.LowPrice,
                                    want.ClosePrice, want.Volume,    want.Amount};
                for (int k = 0; k < 6; ++k)
                    EXPECT_TRUE(sameBits(g[k], w[k]))
                        << "block " << b << " bar " << i << " value " << k << ": " << g[k] << " vs " << w[k];
            }
        }
    }
}

float floatOfBits(quint32 bits) {
    float f;
    std::memcpy(&f, &bits, 4);
    return f;
}

} // namespace

// Prices a wrong fast form would get wrong: halves of a cent (to the even cent), the edge of the small prices
// at 2^17, zeros of both signs, the smallest floats, negatives, and values that are not finite; seconds at
// the half day and across month and year ends.
TEST(FenxijiaRecords, HardRecordsGiveThePlainBars) {
    const float inf = std::numeric_limits<float>::infinity();
    const float prices[] = {10.125f,
                            10.375f,
                            0.125f,
                            0.005f,
                            0.015f,
                            0.025f,
                            2.675f,
                            1.005f,
                            131071.99f,
                            131071.995f,
                            floatOfBits(0x47FFFFFF),
                            131072.0f,
                            131072.01f,
                            floatOfBits(0x48000001),
                            167772.15f,
                            167772.17f,
                            1e7f,
                            3.4e38f,
                            0.0f,
                            -0.0f,
                            -0.004f,
                            -0.005f,
                            -10.125f,
                            floatOfBits(1),
                            floatOfBits(0x007FFFFF),
                            std::numeric_limits<float>::min(),
                            inf,
                            -inf,
                            std::numeric_limits<float>::quiet_NaN(),
                            floatOfBits(0x7F800001)};
    const qint32 day = 12222 * 86400;
    const qint32 seconds[] = {2,
                              43199,
                              43200,
                              43201,
                              86400 + 43200,
                              day,
                              day + 43200,
                              day + 43199,
                              day + 86400 + 43200,
                              day + 86400 * 11 + 43201,
                              day + 86400 * 40,
                              day + 86400 * 41,
                              day + 86400 * 30,
                              day + 86400 * 400,
                              11016 * 86400,
                              11016 * 86400 + 86400 * 59,
                              11016 * 86400 + 86400 * 60,
                              std::numeric_limits<qint32>::max()};
    // Each hard value in each of the six places in turn, the others usual, after two usual records in a
    // block of its own: the fast form reads a block up to its first price that is not small, and a record
    // with a price that is not finite must be passed over even when its volume and amount are finite.
    std::vector<std::vector<Record>> blocks;
    size_t s = 0;
    const float usual[6] = {10.0f, 10.5f, 9.5f, 10.25f, 1000.0f, 12345.0f};
    for (float hard : prices) {
        for (int place = 0; place < 6; ++place) {
            std::vector<Record> block(3);
            for (Record& r : block) {
                r.seconds = seconds[s++ % std::size(seconds)];
                std::copy(std::begin(usual), std::end(usual), r.values);
            }
            block[2].values[place] = hard;
            blocks.push_back(block);
        }
    }
    expectPlainBars(blocks, {1, 60000000});
    expectPlainBars(blocks, {20030101, 20031231});
    std::vector<Record> block;
    for (const auto& b : blocks)
        block.push_back(b[2]);
    // An empty record ends the block, and counts as read.
    std::vector<Record> cut(block.begin(), block.begin() + 10);
    cut[4].seconds = 1;
    expectPlainBars({cut}, {1, 60000000});
}

// Random blocks read one after another: mostly days in order with small prices, some records of every
// other kind among them.
TEST(FenxijiaRecords, RandomBlocksGiveThePlainBars) {
    std::uint64_t seed = 19900101;
    auto next = [&](std::uint64_t n) {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        return (seed >> 33) % n;
    };
    for (int run = 0; run < 40; ++run) {
        std::vector<std::vector<Record>> blocks(6);
        qint64 at = qint64(next(20000)) * 86400 + qint64(next(86400));
        for (auto& block : blocks) {
            block.resize(RecordsPerBlock);
            // Odd values in some blocks only: the fast form reads a block up to its first price that is
            // not small.
            const std::uint64_t oddRate = std::uint64_t(1) << (2 + next(13));
            for (Record& r : block) {
                const std::uint64_t kind = next(40);
                if (kind == 0)
                    at -= qint64(next(40)) * 86400; // out of order
                else if (kind == 1)
                    at += qint64(next(4000)) * 86400; // a long gap
                else
                    at +=
                        qint64(next(next(8) ? 4 : 62)) * 86400 + (next(2) ? 0 : qint64(next(86400)) - 43200);
                at = std::clamp<qint64>(at, 2, std::numeric_limits<qint32>::max());
                const qint64 half = at - at % 86400 + 43200; // halfway into the day
                r.seconds = static_cast<qint32>(
                    next(8) == 0 && half <= std::numeric_limits<qint32>::max() ? half : at);
                for (int k = 0; k < 6; ++k) {
                    const std::uint64_t v = next(oddRate) == 0 ? next(3) : 3 + next(17);
                    if (v == 0)
                        r.values[k] = floatOfBits(static_cast<quint32>(next(std::uint64_t(1) << 32)));
                    else if (v == 1)
                        r.values[k] = floatOfBits(0x48000000u + static_cast<quint32>(next(5)) - 2u);
                    else if (v == 2)
                        r.values[k] = -static_cast<float>(next(100000)) / 1000.0f;
                    else
                        r.values[k] = static_cast<float>(next(20000000)) / (v % 2 ? 1000.0f : 200.0f);
                }
            }
            if (next(10) == 0)
                block[next(RecordsPerBlock)].seconds = static_cast<qint32>(next(2));
        }
        const qint32 from = next(2) ? 1 : 19700101 + qint32(next(60)) * 10000;
        expectPlainBars(blocks, {from, next(2) ? 60000000 : from + 50000});
    }
}
