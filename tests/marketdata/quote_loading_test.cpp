// Loading a stock through the reader of the source index, and the sample series of the program folder.
#include "marketdata/quote_fixture.h"
#include "marketdata/quote_readers.h"

#include <gtest/gtest.h>

using namespace marketdata;
using namespace quotefixture;

// The two day files have different first dates, so the date read shows which file was read:
// 20030601 comes from data/shase and 20030602 from data/sh.
TEST(LoadQuotes, PicksTheReaderOfTheSource) {
    DataFolder folder;
    folder.write("data/shase/day/600000.day", qianlongBytes({dayRec(20030601, 1000)}));
    folder.write("data/sh/day/600000.day", shenglongBytes({dayRec(20030602, 1000)}));
    // Each text source gets a line in its own layout, which the other layouts read as no date.
    const struct {
        qint16 kind;
        qint32 date; // first bar; 0: nothing read
        const char* line;
    } cases[] = {{0, 20030601, ""},
                 {3, 20030601, ""},
                 {10, 20030601, ""},
                 {1, 20030602, ""},
                 {2, 0, ""},
                 {11, 20030603, "2003/06/03,1,1,1,1"},
                 {12, 20030604, "06/04/2003,1,1,1,1"},
                 {13, 20030605, "20030605,1,1,1,1"},
                 {14, 20030604, "06/04/2003,1,1,1,1"},
                 {15, 0, ""},
                 {-1, 0, ""}};
    // Every case overwrites 600000.txt, and bars starts with one bar dated 7, so a failed load can
    // be told apart from a load that read something.
    for (const auto& c : cases) {
        folder.write("600000.txt", c.line);
        BarSeries bars;
        bars.append(KLineRec{7});
        const ReadStatus st = LoadQuotes(DataSource{c.kind, folder.path()}, "600000", PeriodDay, bars);
        // NoFile must leave the existing bar dated 7 in place.
        if (c.date == 0) {
            EXPECT_EQ(st, ReadStatus::NoFile) << c.kind;
            EXPECT_EQ(bars.at(1).DateNum, 7) << c.kind;
        } else {
            // A successful load replaces the starting bar instead of appending to it: exactly one
            // bar remains.
            EXPECT_EQ(st, ReadStatus::Read) << c.kind;
            ASSERT_EQ(bars.BarCount(), 1) << c.kind;
            EXPECT_EQ(bars.at(1).DateNum, c.date) << c.kind;
        }
    }
    BarSeries bars;
    // An empty data folder path finds no file.
    EXPECT_EQ(LoadQuotes(DataSource{0, QString()}, "600000", PeriodDay, bars), ReadStatus::NoFile);
    // The code has a blank on each side and is still expected to load.
    EXPECT_EQ(LoadQuotes(DataSource{11, folder.path()}, " 600000 ", PeriodDay, bars), ReadStatus::Read);
}

// 2003-06-16 and 06-17 are a Monday and a Tuesday, so the daily load gives two bars and the weekly
// load merges them into one.
TEST(LoadQuotes, SampleSeriesFromTheProgramFoldersDataFolder) {
    DataFolder program;
    program.write("Data/000001.txt", "06/16/2003 10.00 10.50 9.80 10.20 123456 0\r\n"
                                     "06/17/2003 10.20 10.60 10.00 10.40 1000 0\r\n");
    BarSeries bars;
    ASSERT_EQ(LoadSampleQuotes(program.path(), PeriodDay, bars), ReadStatus::Read);
    EXPECT_EQ(bars.BarCount(), 2);
    ASSERT_EQ(LoadSampleQuotes(program.path(), PeriodWeek, bars), ReadStatus::Read);
    EXPECT_EQ(bars.BarCount(), 1);
    // When no sample file exists, NoFile is returned and the weekly bar from the previous load
    // stays.
    DataFolder empty;
    EXPECT_EQ(LoadSampleQuotes(empty.path(), PeriodDay, bars), ReadStatus::NoFile);
    EXPECT_EQ(bars.BarCount(), 1);
}
