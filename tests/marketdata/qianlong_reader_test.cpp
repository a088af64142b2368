// The Qianlong-layout reader: record conversion, path rules of both programs, record-count rounding, the
// untouched series on no file, the 20,000-bar limit and the partial bar of weekly and monthly loads.
#include "marketdata/quote_fixture.h"
#include "marketdata/quote_readers.h"

#include <gtest/gtest.h>

using namespace marketdata;
using namespace quotefixture;

namespace {

// Tests ReadQianlongQuotes and ReadQianlongBytes, which load Qianlong-layout day, week and month
// records into a BarSeries, and BuildPartialBar, which sums the daily records after a given date
// into one bar. Files are laid out with the quotefixture DataFolder and qianlongBytes, and bars
// are indexed from 1. The tests cover field conversion, how a byte length becomes a record count,
// the date window, the MaxBars cap, and where each code is looked up under the Quillon and Pennick
// variants. They also cover the running week or month appended to weekly and monthly loads from
// the daily file of the same market. filledSeries and expectUntouched show that a NoFile read
// leaves the caller's series as it was.
BarSeries filledSeries(int n) {
    BarSeries s;
    for (int i = 1; i <= n; ++i)
        s.append(KLineRec{19990100 + i, 1, 1, 1, 1, 1, 1});
    return s;
}

// ASSERT_EQ inside this helper returns from the helper only, so the calling test carries on after
// a count mismatch.
void expectUntouched(const BarSeries& s, int n) {
    ASSERT_EQ(s.BarCount(), n);
    for (int i = 1; i <= n; ++i)
        EXPECT_EQ(s.at(i).DateNum, 19990100 + i);
}

} // namespace

TEST(QianlongReader, ConvertsRecordFieldsInFileOrder) {
    DataFolder folder;
    folder.write("data/shase/day/600000.day",
                 qianlongBytes({{20030616, 10000, 10500, 9800, 10200, 7654321, 123456},
                                {20030613, -1500, 1, 0, 2147483647, -5, 7}}));
    // The record fields run date, open, high, low and close in thousandths, then amount and
    // volume, as the checks below read them back: 10500 becomes 10.5.
    BarSeries bars;
    ASSERT_EQ(ReadQianlongQuotes(folder.path(), "600000", 1, 0, 0, bars), ReadStatus::Read);
    ASSERT_EQ(bars.BarCount(), 2);
    const KLineRec& a = bars.at(1);
    EXPECT_EQ(a.DateNum, 20030616);
    EXPECT_FLOAT_EQ(a.OpenPrice, 10.0f);
    EXPECT_FLOAT_EQ(a.HighPrice, 10.5f);
    EXPECT_FLOAT_EQ(a.LowPrice, 9.8f);
    EXPECT_FLOAT_EQ(a.ClosePrice, 10.2f);
    EXPECT_FLOAT_EQ(a.Amount, 7654321.0f);
    EXPECT_FLOAT_EQ(a.Volume, 123456.0f);
    // Not sorted; values taken as they stand.
    const KLineRec& b = bars.at(2);
    EXPECT_EQ(b.DateNum, 20030613);
    EXPECT_FLOAT_EQ(b.OpenPrice, -1.5f);
    // The largest int divided by 1000 is stored as float, so the check compares against the same
    // conversion.
    EXPECT_FLOAT_EQ(b.ClosePrice, static_cast<float>(2147483647 / 1000.0));
    EXPECT_FLOAT_EQ(b.Amount, -5.0f);
}

TEST(QianlongReader, RecordCountRoundsHalvesToEven) {
    // bytes -> records read; 20 bytes is no record (series untouched).
    const struct {
        int bytes;
        int records;
    } cases[] = {{20, -1}, {40, 1}, {60, 2}, {100, 2}, {140, 4}, {139, 3}, {141, 4}};
    for (const auto& c : cases) {
        DataFolder folder;
        std::vector<Rec40> recs;
        for (int i = 0; i < 4; ++i)
            recs.push_back(dayRec(20030601 + i, 10000 + i));
        folder.write("data/sznse/day/000002.day", qianlongBytes(recs).left(c.bytes));
        // The series is filled first so that a NoFile result can be shown to leave it alone.
        BarSeries bars = filledSeries(3);
        const ReadStatus st = ReadQianlongQuotes(folder.path(), "000002", 1, 0, 0, bars);
        if (c.records < 0) {
            EXPECT_EQ(st, ReadStatus::NoFile) << c.bytes;
            expectUntouched(bars, 3);
        } else {
            EXPECT_EQ(st, ReadStatus::Read) << c.bytes;
            // A successful read replaces the three bars it was given rather than appending to
            // them.
            EXPECT_EQ(bars.BarCount(), c.records) << c.bytes;
        }
    }
}

TEST(QianlongReader, FragmentBytesReadAsZero) {
    DataFolder folder;
    // 60 bytes: one record and a fragment of date, open, high, low, close.
    folder.write(
        "data/sznse/day/000002.day",
        qianlongBytes({dayRec(20030602, 10000), {20030603, 11000, 12000, 9000, 11500, 99, 98}}).left(60));
    BarSeries bars;
    ASSERT_EQ(ReadQianlongQuotes(folder.path(), "000002", 1, 0, 0, bars), ReadStatus::Read);
    // 60 bytes round to two records. The second record takes its first 20 bytes, so its close is
    // 11.5, while its amount and volume lie past the end and read as 0.
    ASSERT_EQ(bars.BarCount(), 2);
    EXPECT_EQ(bars.at(2).DateNum, 20030603);
    EXPECT_FLOAT_EQ(bars.at(2).ClosePrice, 11.5f);
    EXPECT_FLOAT_EQ(bars.at(2).Amount, 0.0f);
    EXPECT_FLOAT_EQ(bars.at(2).Volume, 0.0f);
}

TEST(QianlongReader, DateWindowSkipsRecordsOutsideIt) {
    DataFolder folder;
    folder.write("data/sznse/day/000002.day",
                 qianlongBytes({dayRec(0, 1), dayRec(20030602, 10000), dayRec(20030603, 10000),
                                dayRec(-20030604, 1), dayRec(60000001, 1), dayRec(20030605, 10000)}));
    BarSeries bars;
    // The negative date is dropped as well, leaving 2, 3 and 5 June.
    ASSERT_EQ(ReadQianlongQuotes(folder.path(), "000002", 1, 0, 0, bars), ReadStatus::Read);
    ASSERT_EQ(bars.BarCount(), 3); // empty records and dates past 60000000 are skipped
    EXPECT_EQ(bars.at(3).DateNum, 20030605);

    // The start of the window is inclusive, so 3 June is kept, and the second read replaces the
    // three bars with one.
    ASSERT_EQ(ReadQianlongQuotes(folder.path(), "000002", 1, 20030603, 20030604, bars), ReadStatus::Read);
    ASSERT_EQ(bars.BarCount(), 1);
    EXPECT_EQ(bars.at(1).DateNum, 20030603);
}

TEST(QianlongReader, KeepsTheLast20000Records) {
    DataFolder folder;
    std::vector<Rec40> recs;
    // These dates are not calendar dates, but they are non-zero and below 60000000, so every
    // record passes the default window.
    for (int i = 0; i < 20005; ++i)
        recs.push_back(dayRec(10000000 + i, 1000 + i));
    folder.write("data/sznse/day/000002.day", qianlongBytes(recs));
    BarSeries bars;
    ASSERT_EQ(ReadQianlongQuotes(folder.path(), "000002", 1, 0, 0, bars), ReadStatus::Read);
    ASSERT_EQ(bars.BarCount(), MaxBars);
    // The first five records are dropped, so the series starts at the sixth.
    EXPECT_EQ(bars.at(1).DateNum, 10000005);
    EXPECT_EQ(bars.at(MaxBars).DateNum, 10000000 + 20004);
}

// One lookup case: the files to write, the code and period to ask for, and the index of the file
// each variant should read. Each file's record is dated 20000101 plus its index, so the date that
// comes back names the file that was opened.
struct PathCase {
    const char* name;
    std::vector<const char*> files; // relative to the data folder; each file holds one record dated by index
    const char* code;
    qint16 period;
    int quillonFile; // index into files read by Quillon, -1: no file
    // Same meaning as quillonFile, for the Pennick variant.
    int pennickFile;
};

TEST(QianlongReader, PathRulesOfBothPrograms) {
    // Shown here: 1A and 1B index codes read a numbered Shanghai file, and Quillon prefers an
    // index's own file when it exists. Four-character codes try Shenzhen first, and only Quillon
    // falls back to Shanghai or reads five-character codes. Folder names match in any case.
    // Lower-case, three- or seven-character, unknown-prefix, dotted and slashed codes find
    // nothing.
    const PathCase cases[] = {
        {"shanghai 60", {"data/shase/day/600000.day"}, "600000", 1, 0, 0},
        {"shenzhen 00", {"data/sznse/day/000001.day"}, "000001", 1, 0, 0},
        {"shenzhen 39 month", {"data/sznse/month/399001.mnt"}, "399001", 3, 0, 0},
        {"shenzhen 18", {"data/sznse/week/184688.wek"}, "184688", 2, 0, 0},
        {"index only number", {"data/shase/day/000001.day"}, "1A0001", 1, 0, 0},
        {"index own file first",
         {"data/shase/day/000001.day", "data/shase/day/1A0001.day"},
         "1A0001",
         1,
         1,
         0},
        {"index 1B0008", {"data/shase/day/000011.day"}, "1B0008", 1, 0, 0},
        {"1B0009 is no index", {"data/shase/day/000012.day"}, "1B0009", 1, -1, -1},
        {"four chars shenzhen", {"data/sznse/day/0001.day", "data/shase/day/0001.day"}, "0001", 1, 0, 0},
        {"four chars shanghai only", {"data/shase/day/0001.day"}, "0001", 1, 0, -1},
        {"five chars", {"data/shase/day/00001.day"}, "00001", 1, 0, -1},
        {"80 weekly", {"data/shase/week/800001.wek"}, "800001", 2, 0, 0},
        {"82 in shanghai", {"data/shase/day/820001.day"}, "820001", 1, 0, 0},
        {"unknown prefix", {"data/shase/day/700000.day", "data/sznse/day/700000.day"}, "700000", 1, -1, -1},
        {"lower-case index", {"data/shase/day/1a0001.day"}, "1a0001", 1, -1, -1},
        {"three chars", {"data/sznse/day/001.day", "data/shase/day/001.day"}, "001", 1, -1, -1},
        {"seven chars", {"data/shase/day/6000001.day"}, "6000001", 1, -1, -1},
        {"folders in any case", {"DATA/ShAsE/Day/600000.day"}, "600000", 1, 0, 0},
        {"dotted code", {"data/shase/600000.day"}, "../600000", 1, -1, -1},
        {"slash in code", {"data/shase/day/60/0000.day"}, "60/0000", 1, -1, -1},
    };
    for (const PathCase& c : cases) {
        DataFolder folder;
        // Files are written only for this case, so a read can only open one of them.
        for (size_t i = 0; i < c.files.size(); ++i)
            folder.write(c.files[i], qianlongBytes({dayRec(20000101 + qint32(i), 1000)}));
        for (ProgramVariant v : {ProgramVariant::Quillon, ProgramVariant::Pennick}) {
            const int expected = v == ProgramVariant::Quillon ? c.quillonFile : c.pennickFile;
            // Two bars are preloaded so that a NoFile result can be checked as untouched.
            BarSeries bars = filledSeries(2);
            const ReadStatus st = ReadQianlongQuotes(folder.path(), c.code, c.period, 0, 0, bars, v);
            const char* who = v == ProgramVariant::Quillon ? "Quillon" : "Pennick";
            if (expected < 0) {
                EXPECT_EQ(st, ReadStatus::NoFile) << c.name << " " << who;
                expectUntouched(bars, 2);
            } else {
                EXPECT_EQ(st, ReadStatus::Read) << c.name << " " << who;
                ASSERT_GE(bars.BarCount(), 1) << c.name << " " << who;
                EXPECT_EQ(bars.at(1).DateNum, 20000101 + expected) << c.name << " " << who;
            }
        }
    }
}

TEST(QianlongReader, NoFileCases) {
    DataFolder folder;
    folder.write("data/shase/day/600000.day", qianlongBytes({dayRec(20030602, 1000)}));
    folder.write("data/shase/day/600001.day", QByteArray());
    folder.mkdir("data/shase/day/600002.day"); // a folder where a file is expected
    // The cases are an empty folder path, a missing folder, an empty file, a folder standing where
    // the file should be, an absent code and an empty code.
    for (const auto& [path, code] :
         std::vector<std::pair<QString, QString>>{{QString(), "600000"},
                                                  {folder.path() + "/missing", "600000"},
                                                  {folder.path(), "600001"},
                                                  {folder.path(), "600002"},
                                                  {folder.path(), "600003"},
                                                  {folder.path(), ""}}) {
        BarSeries bars = filledSeries(4);
        EXPECT_EQ(ReadQianlongQuotes(path, code, 1, 0, 0, bars), ReadStatus::NoFile) << code.toStdString();
        expectUntouched(bars, 4);
    }
}

TEST(QianlongReader, WeeklyLoadEndsWithThePartialWeek) {
    DataFolder folder;
    folder.write("data/shase/week/600000.wek",
                 qianlongBytes({dayRec(20030606, 9000), dayRec(20030613, 9500)}));
    // Daily file: 12 and 13 June (13 is the last weekly date and is passed over), then 16 to 20 June.
    folder.write("data/shase/day/600000.day",
                 qianlongBytes({{20030612, 1, 99999, 1, 1, 1, 1},
                                {20030613, 2, 99999, 1, 2, 1000, 1000},
                                {20030616, 10000, 10500, 9900, 10100, 100, 10},
                                {20030617, 10100, 10800, 9700, 10200, 200, 20},
                                {20030618, 10200, 10300, 9950, 10000, 300, 30},
                                {20030619, 10000, 11000, 9990, 10900, 400, 40},
                                {20030620, 10900, 11100, 10500, 11050, 500, 50}}));
    BarSeries bars;
    ASSERT_EQ(ReadQianlongQuotes(folder.path(), "600000", 2, 0, 0, bars), ReadStatus::Read);
    // The partial bar sums 16 to 20 June only, leaving out the days up to the last weekly date.
    // Open comes from the first day and close from the last; high is the largest high and low the
    // smallest low. Volume is 10+20+...+50 = 150 and amount is 1500. The bar takes the date of the
    // last day.
    ASSERT_EQ(bars.BarCount(), 3);
    const KLineRec& p = bars.at(3);
    EXPECT_EQ(p.DateNum, 20030620);
    EXPECT_FLOAT_EQ(p.OpenPrice, 10.0f);
    EXPECT_FLOAT_EQ(p.ClosePrice, 11.05f);
    EXPECT_FLOAT_EQ(p.HighPrice, 11.1f);
    EXPECT_FLOAT_EQ(p.LowPrice, 9.7f);
    EXPECT_FLOAT_EQ(p.Volume, 150.0f);
    EXPECT_FLOAT_EQ(p.Amount, 1500.0f);
}

TEST(QianlongReader, NoPartialBarWhenTheDailyFileEndsOnTheLastDate) {
    DataFolder folder;
    folder.write("data/shase/month/600000.mnt",
                 qianlongBytes({dayRec(20030530, 9000), dayRec(20030613, 9500)}));
    folder.write("data/shase/day/600000.day",
                 qianlongBytes({dayRec(20030612, 9000), dayRec(20030613, 9500)}));
    BarSeries bars;
    ASSERT_EQ(ReadQianlongQuotes(folder.path(), "600000", 3, 0, 0, bars), ReadStatus::Read);
    // The monthly file's last date equals the daily file's last date, so there are no days to sum
    // and nothing is appended.
    EXPECT_EQ(bars.BarCount(), 2);
    // A daily load never appends.
    ASSERT_EQ(ReadQianlongQuotes(folder.path(), "600000", 1, 0, 0, bars), ReadStatus::Read);
    EXPECT_EQ(bars.BarCount(), 2);
}

TEST(QianlongReader, PartialBarFollowsTheReadersPathRules) {
    // 80xxxx, the four-character Shanghai fallback and an index read from its number all get the partial bar.
    const struct {
        const char* code;
        const char* week;
        const char* day;
    } cases[] = {
        {"800001", "data/shase/week/800001.wek", "data/shase/day/800001.day"},
        {"0001", "data/shase/week/0001.wek", "data/shase/day/0001.day"},
        {"1A0001", "data/shase/week/000001.wek", "data/shase/day/000001.day"},
        {"00001", "data/shase/week/00001.wek", "data/shase/day/00001.day"},
    };
    for (const auto& c : cases) {
        DataFolder folder;
        folder.write(c.week, qianlongBytes({dayRec(20030613, 9500)}));
        // The daily file is found by the same rules as the weekly one, so 1A0001 reads both files
        // under 000001.
        folder.write(c.day, qianlongBytes({dayRec(20030613, 9500), dayRec(20030616, 9600)}));
        BarSeries bars;
        ASSERT_EQ(ReadQianlongQuotes(folder.path(), c.code, 2, 0, 0, bars), ReadStatus::Read) << c.code;
        // One weekly bar plus the running week, dated by its only day, 16 June.
        ASSERT_EQ(bars.BarCount(), 2) << c.code;
        EXPECT_EQ(bars.at(2).DateNum, 20030616) << c.code;
    }
}

TEST(QianlongReader, PartialBarSpansEveryDayAfterTheLastWeek) {
    DataFolder folder;
    folder.write("data/sznse/week/000002.wek", qianlongBytes({dayRec(20030530, 9000)}));
    std::vector<Rec40> days;
    for (qint32 d : weekdays(20030526, 20)) // 26 May .. 20 June
        days.push_back(dayRec(d, 10000));
    folder.write("data/sznse/day/000002.day", qianlongBytes(days));
    BarSeries bars;
    ASSERT_EQ(ReadQianlongQuotes(folder.path(), "000002", 2, 0, 0, bars), ReadStatus::Read);
    // The bar is not split at week boundaries: three calendar weeks after 30 May fold into one bar
    // dated 20 June.
    ASSERT_EQ(bars.BarCount(), 2);
    EXPECT_EQ(bars.at(2).DateNum, 20030620);
    EXPECT_FLOAT_EQ(bars.at(2).Volume, 15 * 1000.0f); // three weeks of days after 30 May
}

TEST(QianlongReader, FullWeeklySeriesGetsNoPartialBar) {
    DataFolder folder;
    std::vector<Rec40> recs;
    for (int i = 0; i < MaxBars; ++i)
        recs.push_back(dayRec(10000000 + i, 1000));
    folder.write("data/sznse/week/000002.wek", qianlongBytes(recs));
    folder.write("data/sznse/day/000002.day", qianlongBytes({dayRec(20030616, 1000)}));
    BarSeries bars;
    ASSERT_EQ(ReadQianlongQuotes(folder.path(), "000002", 2, 0, 0, bars), ReadStatus::Read);
    // A series already at MaxBars gets no partial bar, and its last bar stays the last weekly
    // record.
    EXPECT_EQ(bars.BarCount(), MaxBars);
    EXPECT_EQ(bars.at(MaxBars).DateNum, 10000000 + MaxBars - 1);
}

TEST(BuildPartialBar, OnlyTheQianlongSourceLocatesADailyFile) {
    DataFolder folder;
    folder.write("data/shase/day/600000.day",
                 qianlongBytes({dayRec(20030616, 9600), dayRec(20030617, 9700)}));
    KLineRec bar;
    // With the first source name, the days after 13 June give a bar dated 17 June that opens at 16
    // June's price.
    EXPECT_TRUE(BuildPartialBar(folder.path(), 20030613, "600000", "钱龙", bar));
    EXPECT_EQ(bar.DateNum, 20030617);
    EXPECT_FLOAT_EQ(bar.OpenPrice, 9.6f);
    KLineRec untouched{1, 2, 3, 4, 5, 6, 7};
    // Every false result below leaves the bar as it was: the second source name, a date equal to
    // the last daily date, and an empty folder.
    EXPECT_FALSE(BuildPartialBar(folder.path(), 20030613, "600000", "胜龙", untouched));
    EXPECT_FALSE(BuildPartialBar(folder.path(), 20030617, "600000", "钱龙", untouched));
    EXPECT_FALSE(BuildPartialBar(QString(), 20030613, "600000", "钱龙", untouched));
    EXPECT_EQ(untouched.DateNum, 1);
}

TEST(QianlongReader, PartialBarComesFromTheDailyFileOfTheSameMarket) {
    // A 4-character code stored in both markets, each with days of its own. Whichever market the weekly
    // file is found in, the running week is built from that market's days only.
    struct Case {
        const char* week;     // the weekly file read
        const char* ownDay;   // the daily file of that market
        const char* otherDay; // the other market's daily file of the same code
    } cases[] = {
        {"data/shase/week/0001.wek", "data/shase/day/0001.day", "data/sznse/day/0001.day"},
        {"data/sznse/week/0001.wek", "data/sznse/day/0001.day", "data/shase/day/0001.day"},
    };
    for (const auto& c : cases) {
        DataFolder folder;
        folder.write(c.week, qianlongBytes({dayRec(20030613, 9500)}));
        // The third dayRec argument is read back as volume: this market's 100 and 200 sum to 300.
        // The other market's 7 and 9, and its 18 June, must not appear.
        folder.write(c.ownDay, qianlongBytes({dayRec(20030613, 9500), dayRec(20030616, 9600, 100),
                                              dayRec(20030617, 9700, 200)}));
        folder.write(c.otherDay, qianlongBytes({dayRec(20030613, 5000), dayRec(20030616, 5100, 7),
                                                dayRec(20030618, 5200, 9)}));
        BarSeries bars;
        ASSERT_EQ(ReadQianlongQuotes(folder.path(), "0001", 2, 0, 0, bars), ReadStatus::Read) << c.week;
        ASSERT_EQ(bars.BarCount(), 2) << c.week;
        const KLineRec& partial = bars.at(2);
        EXPECT_EQ(partial.DateNum, 20030617) << c.week;
        EXPECT_FLOAT_EQ(partial.OpenPrice, 9.6f) << c.week;
        EXPECT_FLOAT_EQ(partial.Volume, 300.0f) << c.week;
    }
}

TEST(QianlongReader, NoPartialBarWhenTheSameMarketHasNoDailyFile) {
    // The other market's days never stand in for missing ones.
    DataFolder folder;
    folder.write("data/shase/week/0001.wek", qianlongBytes({dayRec(20030613, 9500)}));
    folder.write("data/sznse/day/0001.day", qianlongBytes({dayRec(20030616, 5100)}));
    BarSeries bars;
    ASSERT_EQ(ReadQianlongQuotes(folder.path(), "0001", 2, 0, 0, bars), ReadStatus::Read);
    // Only the weekly bar is read; nothing is appended for the running week.
    ASSERT_EQ(bars.BarCount(), 1);
    EXPECT_EQ(bars.at(1).DateNum, 20030613);
}

TEST(QianlongReader, BytesInMemoryReadAsTheFiles) {
    DataFolder folder;
    const QByteArray week = qianlongBytes({dayRec(20030606, 9400), dayRec(20030613, 9500)});
    const QByteArray day = qianlongBytes({dayRec(20030613, 9500), dayRec(20030616, 9600, 100)});
    folder.write("data/shase/week/600000.wek", week);
    folder.write("data/shase/day/600000.day", day);
    for (qint16 period : {1, 2}) {
        BarSeries fromFile;
        BarSeries fromBytes;
        ASSERT_EQ(ReadQianlongQuotes(folder.path(), "600000", period, 0, 0, fromFile), ReadStatus::Read);
        // The first argument is the file for the period, and the second is the daily data used for
        // the partial bar, so a daily load passes the day bytes twice.
        ASSERT_EQ(ReadQianlongBytes(period == 1 ? day : week, day, period, 0, 0, fromBytes),
                  ReadStatus::Read);
        ASSERT_EQ(fromBytes.BarCount(), fromFile.BarCount()) << period;
        for (int i = 1; i <= fromFile.BarCount(); ++i) {
            EXPECT_EQ(fromBytes.at(i).DateNum, fromFile.at(i).DateNum);
            EXPECT_EQ(fromBytes.at(i).Volume, fromFile.at(i).Volume);
            EXPECT_EQ(fromBytes.at(i).OpenPrice, fromFile.at(i).OpenPrice);
        }
    }
    BarSeries untouched;
    untouched.append(KLineRec{1, 1, 1, 1, 1, 1, 1});
    // 20 bytes round to no record, so the bytes read as a missing file and the one bar stays.
    EXPECT_EQ(ReadQianlongBytes(QByteArray(20, 'x'), {}, 1, 0, 0, untouched), ReadStatus::NoFile);
    EXPECT_EQ(untouched.BarCount(), 1);
}
