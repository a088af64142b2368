// The spiral date projection: offsets, rows, close pairs, its range message and its file.
#include "ganntools/helix_projection.h"
#include "platform/messages.h"
#include "platform/text_file.h"

#include <QDate>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ganntools;

namespace {

// run fills HelixInputs with the start dates (by default one start, 20030101, and four empty
// ones), N as the last index, T as the tolerance and the direction, then returns HelixProjection's
// result for the given mode. Messages go to the recording sink.
class Helix : public ::testing::Test {
protected:
    void SetUp() override { platform::setMessageSink(&messages); }
    void TearDown() override { platform::setMessageSink(nullptr); }
    HelixResult run(int mode, const QString& N, const QString& T, bool forward = true,
                    std::array<QString, 5> starts = {"20030101", "", "", "", ""}) {
        HelixInputs in;
        in.startDates = starts;
        in.lastIndex = N;
        in.tolerance = T;
        in.forward = forward;
        return HelixProjection(in, mode);
    }
    platform::RecordingMessageSink messages;
};

// The day offset of a row's single date from 2003-1-1.
qint64 offsetOf(const QString& row) {
    // The row is trimmed and split on '-' into year, month and day, so it must hold exactly one
    // date. The result is the day count from 2003-01-01.
    const auto parts = row.trimmed().split('-');
    return QDate(2003, 1, 1).daysTo(QDate(parts[0].toInt(), parts[1].toInt(), parts[2].toInt()));
}

} // namespace

// Mode 1 with N = 6 gives the header row with the start as typed, then five rows at 30, 42, 51, 66
// and 84 days, negated when going backward: 30 days back is 2002-12-2. Each date column is padded
// with spaces to 12 characters.
TEST_F(Helix, ModeOneStepsAlongTheLunarSpiralBothWays) {
    for (bool forward : {true, false}) {
        const HelixResult r = run(1, "6", "2", forward);
        ASSERT_EQ(r.rows.size(), 6);
        EXPECT_EQ(r.rows[0], "20030101    ");
        const int sign = forward ? 1 : -1;
        const qint64 expected[] = {30, 42, 51, 66, 84};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(offsetOf(r.rows[i + 1]), sign * expected[i]) << i;
        EXPECT_EQ(r.rows[1], forward ? "2003-1-31   " : "2002-12-2   ");
        // 30 and 42 days are 12 apart: no pair at T = 2.
        EXPECT_TRUE(r.closePairs.isEmpty());
    }
    EXPECT_TRUE(messages.texts.isEmpty());
}

// HelixOffset gives the day offset for a mode and index, or nothing. Mode 2 index 10 is 55, mode 3
// index 46 is 1836311903, and mode 4 is index × 29.5306. Mode 0 and mode 3 past index 46 give
// nothing. Mode 3's rows from 2003-01-01 step by 1, 2, 3, 5 and 8 days.
TEST_F(Helix, TheOtherModesCountFibonacciDays) {
    EXPECT_EQ(*HelixOffset(2, 10), 55);
    EXPECT_EQ(*HelixOffset(3, 46), 1836311903.0);
    EXPECT_DOUBLE_EQ(*HelixOffset(4, 5), 29.5306 * 5);
    EXPECT_FALSE(HelixOffset(0, 5));
    EXPECT_FALSE(HelixOffset(3, 47));
    const HelixResult r = run(3, "6", "0");
    EXPECT_EQ(r.rows.mid(1),
              QStringList({"2003-1-2    ", "2003-1-3    ", "2003-1-4    ", "2003-1-6    ", "2003-1-9    "}));
    // F(2) = F(1)... only one pair of equal dates would need two equal projections: none here.
    EXPECT_TRUE(r.closePairs.isEmpty());
    // Captions exist for modes 1 to 3 only.
    EXPECT_TRUE(HelixCaptions(1) && HelixCaptions(1)->first == "左手螺旋" &&
                HelixCaptions(1)->second == "右手螺旋");
    EXPECT_EQ(HelixCaptions(3)->first, "向前计数");
    EXPECT_EQ(HelixCaptions(2)->second, "向后公度");
    EXPECT_FALSE(HelixCaptions(4));
    EXPECT_FALSE(HelixCaptions(0));
}

// N above 46 or outside 16 bits (±40000, 1e999) lists nothing and shows HelixRangeMessage once. N
// of 46 lists 46 rows silently.
TEST_F(Helix, NAbove46OrBeyond16BitsShowsTheMessageAndListsNothing) {
    EXPECT_EQ(run(1, "46", "2").rows.size(), 46);
    EXPECT_TRUE(messages.texts.isEmpty());
    for (const char* N : {"47", "-40000", "40000", "1e999"}) {
        messages.texts.clear();
        const HelixResult r = run(1, N, "2");
        EXPECT_TRUE(r.rows.isEmpty()) << N;
        EXPECT_TRUE(r.closePairs.isEmpty());
        EXPECT_EQ(messages.texts, QStringList{HelixRangeMessage}) << N;
    }
    // N = 1 and below: the header row alone.
    for (const char* N : {"1", "0", "-5", "abc"}) {
        const HelixResult r = run(1, N, "2");
        EXPECT_EQ(r.rows, QStringList{"20030101    "}) << N;
        EXPECT_TRUE(r.closePairs.isEmpty());
    }
}

TEST_F(Helix, ADatePastTheCalendarEndsTheClickKeepingTheRowsBefore) {
    // From 2003, F(33) = 3524578 days pass the year 9999.
    HelixResult r = run(3, "40", "1000000");
    // Listing stops at the first date the calendar cannot hold. The rows made so far stay,
    // outOfRange is set and the range message is shown: here n = 2 to 32 plus the header.
    EXPECT_EQ(r.rows.size(), 1 + 31); // header, n = 2 to 32
    EXPECT_TRUE(r.closePairs.isEmpty());
    EXPECT_TRUE(r.outOfRange);
    EXPECT_EQ(messages.texts, QStringList{HelixRangeMessage});
    // Mode 1 backward passes the year 100 at n = 44.
    r = run(1, "46", "2", false);
    EXPECT_EQ(r.rows.size(), 1 + 42);
    // Mode 4's offsets pass 32 bits: out of range, never wrapped into a date.
    messages.texts.clear();
    r = run(4, "46", "2");
    EXPECT_TRUE(r.outOfRange);
    EXPECT_EQ(messages.texts.size(), 1);
}

TEST_F(Helix, AnEightCharacterTextThatIsNoDateShowsTheMessage) {
    // Each start is eight characters long but no valid year-month-day, so it raises the message
    // and only the header row is left.
    for (const char* start : {"20030230", "99999999", "abcdefgh", "2003-6-1"}) {
        messages.texts.clear();
        const HelixResult r = run(1, "6", "2", true, {start, "", "", "", ""});
        EXPECT_EQ(messages.texts, QStringList{HelixRangeMessage}) << start;
        EXPECT_EQ(r.rows.size(), 1);
    }
    // Texts of another length are skipped silently.
    messages.texts.clear();
    // Starts of any other length, including one with a leading space, are skipped without a
    // message. N = 6 then leaves six empty rows.
    const HelixResult r = run(1, "6", "2", true, {"2003011", "200301011", " 20030101", "", ""});
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_EQ(r.rows, QStringList({"", "", "", "", "", ""}));
    EXPECT_TRUE(r.closePairs.isEmpty());
}

// Every pair of projected dates, from the same start or from different ones, that lie at most T
// days apart is listed. With T = 2: 1-2/1-3 are 1 apart, 1-3/1-5 are 2 and 1-5/1-6 are 1, while
// 1-2/1-5 and 1-3/1-6 are 3 apart.
TEST_F(Helix, StartsThreeDaysApartPairAtToleranceThreeNotTwo) {
    const std::array<QString, 5> starts{"20030101", "20030104", "", "", ""};
    HelixResult r = run(3, "3", "2", true, starts);
    // n = 2: 1-2 and 1-5; n = 3: 1-3 and 1-6. Sorted: 1-2, 1-3, 1-5, 1-6.
    EXPECT_EQ(r.rows[0], "20030101    20030104    ");
    EXPECT_EQ(r.rows[1], "2003-1-2    2003-1-5    ");
    EXPECT_EQ(r.closePairs, QStringList({"相近时间对: 2003-1-2 2003-1-3", "相近时间对: 2003-1-3 2003-1-5",
                                         "相近时间对: 2003-1-5 2003-1-6"}));
    r = run(3, "3", "3", true, starts);
    EXPECT_EQ(r.closePairs.size(), 5); // 1-2/1-5 and 1-3/1-6 join
    EXPECT_TRUE(r.closePairs.contains("相近时间对: 2003-1-2 2003-1-5"));
    // Equal dates pair; a negative tolerance lists nothing; a huge one is held to 32 bits.
    r = run(3, "3", "0", true, {"20030101", "20030101", "", "", ""});
    EXPECT_EQ(r.closePairs, QStringList({"相近时间对: 2003-1-2 2003-1-2", "相近时间对: 2003-1-3 2003-1-3"}));
    EXPECT_TRUE(run(3, "6", "-1", true, starts).closePairs.isEmpty());
    // Four dates give 4 × 3 / 2 = 6 pairs, all of them within a clamped huge tolerance.
    EXPECT_EQ(run(3, "3", "1e30", true, starts).closePairs.size(), 6);
}

// SaveHelixFile writes seven GBK lines: the five starts, then N, then T. LoadHelixFile reads them
// back, and a shorter file fills the missing fields with its last line. A missing file fails to
// load.
TEST_F(Helix, TheFileHoldsSevenLinesAndAShortOneRepeatsItsLast) {
    QTemporaryDir dir;
    const QString path = dir.filePath("h.txt");
    HelixInputs in;
    in.startDates = {"20030101", "", "x", "", "20040101"};
    in.lastIndex = "10";
    in.tolerance = "3";
    ASSERT_TRUE(SaveHelixFile(path, in));
    EXPECT_EQ(platform::readGbkLines(path), QStringList({"20030101", "", "x", "", "20040101", "10", "3"}));
    HelixInputs back;
    ASSERT_TRUE(LoadHelixFile(path, back));
    EXPECT_EQ(back.startDates, in.startDates);
    EXPECT_EQ(back.lastIndex, "10");
    ASSERT_TRUE(platform::writeGbkLines(path, {"a", "b", "c"}));
    ASSERT_TRUE(LoadHelixFile(path, back));
    EXPECT_EQ(back.startDates, (std::array<QString, 5>{"a", "b", "c", "c", "c"}));
    EXPECT_EQ(back.lastIndex, "c");
    EXPECT_EQ(back.tolerance, "c");
    EXPECT_FALSE(LoadHelixFile(dir.filePath("none"), back));
    // A binary file with a long line: read, no crash.
    QByteArray junk(200000, '\0');
    for (int i = 0; i < junk.size(); ++i)
        junk[i] = char(i * 7919);
    ASSERT_TRUE(platform::writeFileAtomically(path, junk));
    HelixInputs fromJunk;
    EXPECT_TRUE(LoadHelixFile(path, fromJunk));
    // The result is ignored: projecting whatever the binary file yielded only has to return.
    HelixProjection(fromJunk, 1);
}
