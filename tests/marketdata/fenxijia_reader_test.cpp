// The Fenxijia store reader: index search, block walk, date and cent rounding, the stored count, weeks
// and months, and stores whose header or index lie.
#include "marketdata/quote_fixture.h"
#include "marketdata/quote_readers.h"

#include <gtest/gtest.h>
#include <limits>

using namespace marketdata;
using namespace quotefixture;

namespace {
FxRecord fx(qint32 seconds, float price = 10, float volume = 100, float amount = 5000) {
    return FxRecord{seconds, price, price + 1, price - 1, price + 0.5f, volume, amount};
}
std::vector<FxRecord> days(int n, qint32 firstSeconds) {
    std::vector<FxRecord> out;
    for (int i = 0; i < n; ++i)
        out.push_back(fx(firstSeconds + i * 86400, 10 + i * 0.01f));
    return out;
}
} // namespace

TEST(FenxijiaReader, GathersRecordsAcrossBlocks) {
    DataFolder folder;
    FxStore store;
    store.entries = {{"600001", 5, {3}}, {"600000", 300, {7, 12}}};
    const qint32 start = secondsOf(1990, 1, 1);
    std::vector<FxRecord> all = days(300, start);
    store.blocks = {{3, days(5, start)},
                    {7, std::vector<FxRecord>(all.begin(), all.begin() + 256)},
                    {12, std::vector<FxRecord>(all.begin() + 256, all.end())}};
    folder.write("DATA/SH/day.dat", fenxijiaBytes(store));
    BarSeries bars;
    ASSERT_EQ(ReadFenxijiaQuotes(folder.path(), "600000", 1, 0, 0, bars), ReadStatus::Read);
    ASSERT_EQ(bars.BarCount(), 300);
    EXPECT_EQ(bars.at(1).DateNum, 19900101);
    EXPECT_EQ(bars.at(257).DateNum, 19900914); // day 256 after 1 Jan 1990
    EXPECT_EQ(bars.at(300).DateNum, 19901027);
}

TEST(FenxijiaReader, ConvertsDatesAndRoundsPricesToTheCent) {
    DataFolder folder;
    FxStore store;
    store.entries = {{"000001", 3, {0}}};
    store.blocks = {{0,
                     {FxRecord{12222 * 86400, 10.125f, 11.0f, 9.0f, 10.375f, 777.5f, 123456.0f},
                      FxRecord{12222 * 86400 + 16 * 3600, 1, 1, 1, 1, 1, 1},
                      FxRecord{12223 * 86400 + 12 * 3600, 1, 1, 1, 1, 1, 1}}}};
    folder.write("DATA/SZ/day.dat", fenxijiaBytes(store));
    BarSeries bars;
    ASSERT_EQ(ReadFenxijiaQuotes(folder.path(), "000001", 1, 0, 0, bars), ReadStatus::Read);
    ASSERT_EQ(bars.BarCount(), 3);
    EXPECT_EQ(bars.at(1).DateNum, 20030619);
    EXPECT_FLOAT_EQ(bars.at(1).OpenPrice, 10.12f);
    EXPECT_FLOAT_EQ(bars.at(1).ClosePrice, 10.38f);
    EXPECT_FLOAT_EQ(bars.at(1).Volume, 777.5f);
    EXPECT_FLOAT_EQ(bars.at(1).Amount, 123.456f);
    EXPECT_EQ(bars.at(2).DateNum, 20030620); // 12222.67 days rounds up
    EXPECT_EQ(bars.at(3).DateNum, 20030621); // 12223.5 days: the half goes to the even 12224
}

TEST(FenxijiaReader, CodeMatchesTheStartOfTheIndexCode) {
    DataFolder folder;
    FxStore store;
    store.entries = {{"000010", 1, {0}}, {"000100", 1, {1}}};
    store.blocks = {{0, {fx(secondsOf(2003, 6, 16))}}, {1, {fx(secondsOf(2003, 6, 17))}}};
    folder.write("DATA/SZ/day.dat", fenxijiaBytes(store));
    BarSeries bars;
    ASSERT_EQ(ReadFenxijiaQuotes(folder.path(), "0001", 1, 0, 0, bars), ReadStatus::Read);
    ASSERT_EQ(bars.BarCount(), 1);
    EXPECT_EQ(bars.at(1).DateNum, 20030617);
}

TEST(FenxijiaReader, CountIsTheRecordsStoredNotTheEntrysClaim) {
    DataFolder folder;
    FxStore store;
    const qint32 start = secondsOf(2003, 6, 2);
    std::vector<FxRecord> block = days(10, start);
    block[6].seconds = 0; // an empty record ends the block
    store.entries = {{"600000", 300, {4, 9, -1, 5}}, {"600002", 3, {5}}};
    store.blocks = {{4, block}, {5, days(3, start)}};
    folder.write("DATA/SH/day.dat", fenxijiaBytes(store));
    for (qint16 period : {1, 2, 3}) {
        BarSeries bars;
        ASSERT_EQ(ReadFenxijiaQuotes(folder.path(), "600000", period, 0, 0, bars), ReadStatus::Read);
        EXPECT_GE(bars.BarCount(), 1);
        for (int i = 1; i <= bars.BarCount(); ++i)
            EXPECT_NE(bars.at(i).DateNum, 0) << period;
        if (period == 1) {
            EXPECT_EQ(bars.BarCount(), 6); // block 9 lies past the store; -1 ends the list before block 5
        }
    }
}

TEST(FenxijiaReader, MissingCodeAndMissingStore) {
    DataFolder folder;
    FxStore store;
    store.entries = {{"600000", 1, {0}}};
    store.blocks = {{0, {fx(secondsOf(2003, 6, 16))}}};
    folder.write("DATA/SH/day.dat", fenxijiaBytes(store));
    for (qint16 period : {1, 2, 3}) {
        BarSeries bars;
        bars.append(KLineRec{5});
        ASSERT_EQ(ReadFenxijiaQuotes(folder.path(), "600009", period, 0, 0, bars), ReadStatus::Read);
        EXPECT_EQ(bars.BarCount(), 0);
    }
    const char* noStore[] = {"000001", "00001", "700000", "1A001", ""};
    for (const char* code : noStore) {
        BarSeries bars;
        bars.append(KLineRec{5});
        EXPECT_EQ(ReadFenxijiaQuotes(folder.path(), code, 1, 0, 0, bars), ReadStatus::NoFile) << code;
        EXPECT_EQ(bars.BarCount(), 1);
    }
}

TEST(FenxijiaReader, LyingHeaderIsBoundedByTheFile) {
    DataFolder folder;
    FxStore store;
    store.lastEntry = 2000000000; // far more entries than the file holds
    store.b = -100000;            // data area before the file's start
    store.entries = {{"600000", 32767, {0, 1, 2}}};
    folder.write("DATA/SH/day.dat", fenxijiaBytes(store));
    BarSeries bars;
    ASSERT_EQ(ReadFenxijiaQuotes(folder.path(), "600000", 1, 0, 0, bars), ReadStatus::Read);
    EXPECT_EQ(bars.BarCount(), 0);

    folder.write("DATA/SH/day.dat", QByteArray("\x01\x02\x03", 3)); // shorter than a header
    ASSERT_EQ(ReadFenxijiaQuotes(folder.path(), "600000", 2, 0, 0, bars), ReadStatus::Read);
    EXPECT_EQ(bars.BarCount(), 0);
}

TEST(FenxijiaReader, WeeksAndMonthsFromTheDays) {
    DataFolder folder;
    FxStore store;
    // Mon 30 and Tue 31 Dec 2002, Thu 2, Fri 3 and Mon 6 Jan 2003, Mon 30 June and Tue 1 July 2003: a week
    // across the turn of the year is two bars, a week across the turn of a month is one.
    const struct {
        int y, m, d;
        float price, volume, amount;
    } daysIn[] = {{2002, 12, 30, 30, 10, 1000}, {2002, 12, 31, 28, 20, 2000}, {2003, 1, 2, 5, 30, 3000},
                  {2003, 1, 3, 7, 40, 4000},    {2003, 1, 6, 6, 50, 5000},    {2003, 6, 30, 20, 60, 6000},
                  {2003, 7, 1, 19, 70, 7000}};
    std::vector<FxRecord> recs;
    for (const auto& day : daysIn) // open p, high p + 1, low p - 1, close p + 0.5
        recs.push_back(fx(secondsOf(day.y, day.m, day.d), day.price, day.volume, day.amount));
    store.entries = {{"000002", qint16(recs.size()), {0}}};
    store.blocks = {{0, recs}};
    folder.write("DATA/SZ/day.dat", fenxijiaBytes(store));
    auto expectBars = [](const BarSeries& bars, const std::vector<KLineRec>& expected, const char* what) {
        ASSERT_EQ(bars.BarCount(), int(expected.size())) << what;
        for (int i = 1; i <= bars.BarCount(); ++i) {
            const KLineRec& got = bars.at(i);
            const KLineRec& want = expected[size_t(i - 1)];
            EXPECT_EQ(got.DateNum, want.DateNum) << what << ' ' << i;
            EXPECT_EQ(got.OpenPrice, want.OpenPrice) << what << ' ' << i;
            EXPECT_EQ(got.HighPrice, want.HighPrice) << what << ' ' << i;
            EXPECT_EQ(got.LowPrice, want.LowPrice) << what << ' ' << i;
            EXPECT_EQ(got.ClosePrice, want.ClosePrice) << what << ' ' << i;
            EXPECT_EQ(got.Volume, want.Volume) << what << ' ' << i;
            EXPECT_EQ(got.Amount, want.Amount) << what << ' ' << i;
        }
    };
    // Date of the last day, open of the first, close of the last, the extremes, volume and amount summed.
    BarSeries weeks;
    ASSERT_EQ(ReadFenxijiaQuotes(folder.path(), "000002", 2, 0, 0, weeks), ReadStatus::Read);
    expectBars(weeks,
               {{20021231, 30, 28.5f, 31, 27, 30, 3},
                {20030103, 5, 7.5f, 8, 4, 70, 7},
                {20030106, 6, 6.5f, 7, 5, 50, 5},
                {20030701, 20, 19.5f, 21, 18, 130, 13}},
               "weeks");
    BarSeries months;
    ASSERT_EQ(ReadFenxijiaQuotes(folder.path(), "000002", 3, 0, 0, months), ReadStatus::Read);
    expectBars(months,
               {{20021231, 30, 28.5f, 31, 27, 30, 3},
                {20030106, 5, 6.5f, 8, 4, 120, 12},
                {20030630, 20, 20.5f, 21, 19, 60, 6},
                {20030701, 19, 19.5f, 20, 18, 70, 7}},
               "months");
}

TEST(FenxijiaReader, RecordsWithValuesThatAreNotFiniteArePassedOver) {
    DataFolder folder;
    FxStore store;
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<FxRecord> recs = days(7, secondsOf(2003, 6, 2));
    recs[1].open = nan;
    recs[2].high = inf;
    recs[3].volume = -inf;
    recs[4].amount = inf;
    // The entry holds six records: passing over four of them reads no record beyond the sixth.
    store.entries = {{"600000", 6, {0}}};
    store.blocks = {{0, recs}};
    folder.write("DATA/SH/day.dat", fenxijiaBytes(store));
    BarSeries bars;
    ASSERT_EQ(ReadFenxijiaQuotes(folder.path(), "600000", 1, 0, 0, bars), ReadStatus::Read);
    ASSERT_EQ(bars.BarCount(), 2);
    EXPECT_EQ(bars.at(1).DateNum, 20030602);
    EXPECT_EQ(bars.at(2).DateNum, 20030607);
    // A window that keeps only the last days reads no further than the entry's records either.
    ASSERT_EQ(ReadFenxijiaQuotes(folder.path(), "600000", 1, 20030607, 0, bars), ReadStatus::Read);
    ASSERT_EQ(bars.BarCount(), 1);
    EXPECT_EQ(bars.at(1).DateNum, 20030607);
}
