// The Shenglong-layout reader: field order, absolute values (the 32-bit minimum included), path rules and
// no partial bar.
#include "marketdata/quote_fixture.h"
#include "marketdata/quote_readers.h"

#include <gtest/gtest.h>
#include <limits>

using namespace marketdata;
using namespace quotefixture;

// The first record stores every field negated and the second stores the same values positive; both
// must load alike. Prices are in thousandths, so 10000 is 10.0.
TEST(ShenglongReader, NegativeFieldsLoadAsTheirAbsoluteValues) {
    DataFolder folder;
    // The builder takes open, high, low, close and stores them in the layout's open, close, high, low order.
    const qint32 minInt = std::numeric_limits<qint32>::min();
    // The minimum qint32 has no positive qint32 counterpart, and its absolute value 2^31 is
    // checked as a date in record three and as a price and amount in record four.
    folder.write("data/sh/day/600000.day",
                 shenglongBytes({{-20030616, -10000, -10500, -9800, -10200, -7654321, -123456},
                                 {20030617, 10000, 10500, 9800, 10200, 7654321, 123456},
                                 {minInt, 1, 1, 1, 1, 1, 1},
                                 {20030618, minInt, 1, 1, 1, minInt, 1}}));
    BarSeries bars;
    ASSERT_EQ(ReadShenglongQuotes(folder.path(), "600000", 1, 0, 0, bars), ReadStatus::Read);
    ASSERT_EQ(bars.BarCount(), 3); // the date 2^31 lies outside the window
    for (int i : {1, 2}) {
        const KLineRec& b = bars.at(i);
        EXPECT_EQ(b.DateNum, 20030615 + i);
        EXPECT_FLOAT_EQ(b.OpenPrice, 10.0f);
        EXPECT_FLOAT_EQ(b.HighPrice, 10.5f);
        EXPECT_FLOAT_EQ(b.ClosePrice, 10.2f);
        EXPECT_FLOAT_EQ(b.LowPrice, 9.8f);
        EXPECT_FLOAT_EQ(b.Amount, 7654321.0f);
        EXPECT_FLOAT_EQ(b.Volume, 123456.0f);
    }
    // The absolute value of the 32-bit minimum, 2^31, divided by the price scale of 1000.
    EXPECT_FLOAT_EQ(bars.at(3).OpenPrice, static_cast<float>(2147483648.0 / 1000.0));
    EXPECT_FLOAT_EQ(bars.at(3).Amount, 2147483648.0f);
}

// Period 1 reads the day folder (.day), 2 the week folder (.wek) and 3 the month folder (.mnt).
// Shanghai files live under data/sh and Shenzhen files under data/sz. The last case checks that
// folder names in another letter case are still found.
TEST(ShenglongReader, PathRules) {
    const struct {
        const char* file;
        const char* code;
        qint16 period;
        bool read;
    } cases[] = {
        {"data/sh/month/600000.mnt", "600000", 3, true},
        {"data/sh/week/1A0001.wek", "1A0001", 2, true},
        {"data/sh/day/000001.day", "1A0001", 1, false}, // no number in place of an index code
        {"data/sz/day/0001.day", "0001", 1, true},
        {"data/sh/day/0001.day", "0001", 1, false}, // four characters: Shenzhen only
        {"data/sh/day/00001.day", "00001", 1, false},
        {"data/sh/day/800001.day", "800001", 1, false},
        {"data/sz/day/399001.day", "399001", 1, true},
        {"Data/SZ/Day/000002.day", "000002", 1, true},
    };
    // A new folder per case keeps a file written by an earlier case from being found.
    for (const auto& c : cases) {
        DataFolder folder;
        folder.write(c.file, shenglongBytes({{20030616, 1, 1, 1, 1, 1, 1}}));
        BarSeries bars;
        bars.append(KLineRec{7});
        const ReadStatus st = ReadShenglongQuotes(folder.path(), c.code, c.period, 0, 0, bars);
        EXPECT_EQ(st, c.read ? ReadStatus::Read : ReadStatus::NoFile) << c.file;
        // On NoFile the starting bar dated 7 is left untouched.
        EXPECT_EQ(bars.at(1).DateNum, c.read ? 20030616 : 7) << c.file;
    }
    BarSeries bars;
    EXPECT_EQ(ReadShenglongQuotes(QString(), "600000", 1, 0, 0, bars), ReadStatus::NoFile);
}

// The weekly file ends on Friday 20030613, and the day file holds the following Monday. The weekly
// load must return only the stored week and must not add a partial week built from the daily bar.
TEST(ShenglongReader, WeeklyLoadGetsNoPartialBarAndShortFilesReadNothing) {
    DataFolder folder;
    folder.write("data/sh/week/600000.wek", shenglongBytes({{20030613, 1, 1, 1, 1, 1, 1}}));
    folder.write("data/sh/day/600000.day", shenglongBytes({{20030616, 1, 1, 1, 1, 1, 1}}));
    BarSeries bars;
    ASSERT_EQ(ReadShenglongQuotes(folder.path(), "600000", 2, 0, 0, bars), ReadStatus::Read);
    EXPECT_EQ(bars.BarCount(), 1);

    // Twenty bytes is half of one 40-byte record, so the month file yields no bar and the series
    // from the previous load is kept.
    folder.write("data/sh/month/600000.mnt", shenglongBytes({{20030613, 1, 1, 1, 1, 1, 1}}).left(20));
    EXPECT_EQ(ReadShenglongQuotes(folder.path(), "600000", 3, 0, 0, bars), ReadStatus::NoFile);
    EXPECT_EQ(bars.BarCount(), 1);
}
