// The date and time calculator's differences, sums, spinners and file.
#include "ganntools/date_time_calc.h"
#include "platform/recording_picture.h"
#include "platform/text_file.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ganntools;

namespace {

// Forwards the first date-time's date, hour and minute boxes and then the second's to
// DifferenceLines, so each expectation fits one call.
QStringList diff(const char* d1, const char* h1, const char* m1, const char* d2, const char* h2,
                 const char* m2) {
    return DifferenceLines(d1, h1, m1, d2, h2, m2);
}

// Builds the five lines DifferenceLines is expected to return, in the order minutes, hours, days,
// weeks, months, each label followed by its count.
QStringList lines(long long mi, long long h, long long d, long long w, long long mo) {
    // A count of zero or more gets a leading blank where a negative one shows its minus sign, so 7
    // becomes " 7" and -7 becomes "-7".
    const auto t = [](long long v) { return v < 0 ? QString::number(v) : " " + QString::number(v); };
    return {"分:  " + t(mi), "小时:" + t(h), "日:  " + t(d), "星期:" + t(w), "月:  " + t(mo)};
}

} // namespace

TEST(DateCalc, CountsTheBoundariesBetweenTwoDateTimes) {
    // One week apart: 7 days are 168 hours and 10080 minutes, one week boundary is crossed, and
    // both dates lie in January, so the month count is 0.
    EXPECT_EQ(diff(" 1/ 1/ 2002", "0", "0", " 1/ 8/ 2002", "0", "0"), lines(10080, 168, 7, 1, 0));
    // Swapping the two date-times negates every count.
    EXPECT_EQ(diff(" 1/ 8/ 2002", "0", "0", " 1/ 1/ 2002", "0", "0"), lines(-10080, -168, -7, -1, 0));
    // Saturday to Sunday starts a week; Sunday to Saturday does not.
    EXPECT_EQ(diff(" 1/ 5/ 2002", "0", "0", " 1/ 6/ 2002", "0", "0"), lines(1440, 24, 1, 1, 0));
    // Six days from a Sunday to the following Saturday cross no week boundary, so the week count
    // stays 0 while the days count 6.
    EXPECT_EQ(diff(" 1/ 6/ 2002", "0", "0", " 1/ 12/ 2002", "0", "0"), lines(8640, 144, 6, 0, 0));
    // Only two minutes pass from 1:59 to 2:01, yet the hour count is 1 because one hour boundary
    // lies between them.
    EXPECT_EQ(diff(" 1/ 1/ 2002", "1", "59", " 1/ 1/ 2002", "2", "1"), lines(2, 1, 0, 0, 0));
    // Two hours from 23:00 on 31 January reach 1 February, crossing one day boundary and one month
    // boundary.
    EXPECT_EQ(diff(" 1/ 31/ 2002", "23", "0", " 2/ 1/ 2002", "1", "0"), lines(120, 2, 1, 0, 1));
    // Across years and before 1970 the counts keep their floors.
    EXPECT_EQ(diff("12/31/1969", "23", "59", "1/1/1970", "0", "0"), lines(1, 1, 1, 0, 1));
    // The widest span the dates allow still yields all five lines.
    EXPECT_EQ(diff("1/1/100", "0", "0", "12/31/9999", "23", "59").size(), 5);
    // Two-digit years as the system reads them.
    EXPECT_EQ(diff("1/1/02", "0", "0", " 1/ 8/ 2002", "0", "0"), lines(10080, 168, 7, 1, 0));
    // The two short years are read one minute apart across a year end.
    EXPECT_EQ(diff("12/31/99", "23", "59", "1/1/00", "0", "0"), lines(1, 1, 1, 0, 1));
    // SumText reads the short year the same way, and one day on from midnight prints the date
    // alone.
    EXPECT_EQ(SumText("1/1/02", "0", "0", "1", "0", "0"), "2002-1-2");
}

TEST(DateCalc, ADateTimeThatFailsLeavesEveryLineUnprinted) {
    const struct {
        const char *date, *hour, *minute;
    } bad[] = {
        {" 1/ 1/ 2002", "25", "0"}, {" 1/ 1/ 2002", "24", "0"},  {" 1/ 1/ 2002", "1.5", "0"},
        {" 1/ 1/ 2002", "", "0"},   {" 1/ 1/ 2002", "x", "0"},   {" 1/ 1/ 2002", "-1", "0"},
        {" 1/ 1/ 2002", "0", "60"}, {" 1/ 1/ 2002", "0", "1.5"}, {" 1/ 1/ 2002", "0", "1e999"},
        {" 1/ 1/ 2002", "0", "-5"}, {"2003/02/30", "0", "0"},    {"99999999", "0", "0"},
        {"abc", "0", "0"},
    };
    // Each failing entry is tried as the first and then as the second date-time; either place
    // empties the whole result.
    for (const auto& b : bad) {
        EXPECT_TRUE(diff(b.date, b.hour, b.minute, " 1/ 1/ 2002", "0", "0").isEmpty())
            << b.date << b.hour << b.minute;
        EXPECT_TRUE(diff(" 1/ 1/ 2002", "0", "0", b.date, b.hour, b.minute).isEmpty());
    }
    // The minute box is read as a number: "12abc" is 12, "-" and "" are 0; blanks around the hour are fine.
    EXPECT_EQ(diff(" 1/ 1/ 2002", " 0 ", "-", " 1/ 1/ 2002", "0", "12abc"), lines(12, 0, 0, 0, 0));
}

TEST(SumText, AddsTheDurationRoundedToWholeMinutes) {
    // 22:30 plus two hours passes midnight into February; the result has no zero padding except
    // for the two-digit minutes.
    EXPECT_EQ(SumText(" 1/ 31/ 2002", "22", "30", "0", "2", "0"), "2002-2-1 0:30");
    // One and a half days are 36 hours, so midnight moves to noon of the next day.
    EXPECT_EQ(SumText(" 1/ 1/ 2002", "0", "0", "1.5", "0", "0"), "2002-1-2 12:00");
    EXPECT_EQ(SumText(" 1/ 1/ 2002", "0", "0", "1", "0", "0"), "2002-1-2"); // midnight: the date alone
    // Minus one day and minus one minute from midnight on 1 January land on 23:59 of 30 December
    // 2001.
    EXPECT_EQ(SumText(" 1/ 1/ 2002", "0", "0", "-1", "0", "-1"), "2001-12-30 23:59");
    // Half a minute rounds to even.
    EXPECT_EQ(SumText(" 1/ 1/ 2002", "0", "0", "0", "0", "0.5"), "2002-1-1");
    // 1.5 minutes round to 2, the even neighbour, where 0.5 rounded down to 0.
    EXPECT_EQ(SumText(" 1/ 1/ 2002", "0", "0", "0", "0", "1.5"), "2002-1-1 0:02");
    // The hour and minute boxes are read as numbers: their leading number counts.
    EXPECT_EQ(SumText(" 1/ 1/ 2002", "5abc", "7", "0", "0", "0"), "2002-1-1 5:07");
    // 40 years of minutes stay exact (a single would lose them past 2^24).
    EXPECT_EQ(SumText(" 1/ 1/ 2002", "0", "0", "0", "0", "21038401"), "2042-1-1 0:01");
}

TEST(SumText, AResultThatCannotBeComputedIsEmpty) {
    // The failing cases are an hour or minute out of range, a fractional hour, an impossible date,
    // sums that leave the years 100 to 9999, and day counts too large to turn into a date-time.
    for (const auto& args : std::vector<std::array<const char*, 6>>{
             {" 1/ 1/ 2002", "25", "0", "0", "0", "0"},
             {" 1/ 1/ 2002", "0", "60", "0", "0", "0"},
             {" 1/ 1/ 2002", "1.5", "0", "0", "0", "0"},
             {"2003/02/30", "0", "0", "0", "0", "0"},
             {"12/31/9999", "0", "0", "1", "0", "0"},
             {"1/1/100", "0", "0", "-1", "0", "0"},
             {" 1/ 1/ 2002", "0", "0", "1e999", "0", "0"},
             {" 1/ 1/ 2002", "0", "0", "1e300", "-1e300", "0"},
             {" 1/ 1/ 2002", "0", "0", "1e15", "0", "0"},
         })
        EXPECT_EQ(SumText(args[0], args[1], args[2], args[3], args[4], args[5]), QString())
            << args[0] << args[3];
}

// Spin adds one when lower is true and subtracts one when it is false, after rounding the box's
// number half to even: 2.5 becomes 2 and then 3, and 3.5 becomes 4 and then 5. Going up from top
// or above gives 0, going down from 0 or below gives top, and empty or unreadable text counts as
// 0.
TEST(Spin, WrapsHoursAndMinutesAndMovesOutOfRangeValuesByOne) {
    const struct {
        const char* box;
        int top;
        bool lower;
        const char* expected;
    } cases[] = {
        {"23", 23, true, "0"},
        {"0", 23, false, "23"},
        {"59", 59, true, "0"},
        {"0", 59, false, "59"},
        {"22", 23, true, "23"},
        {"30", 23, true, "0"},
        {"30", 23, false, "29"},
        {"58", 59, true, "59"},
        {"2.5", 23, true, "3"},
        {"3.5", 23, true, "5"},
        {"", 23, true, "1"},
        {"abc", 23, false, "23"},
        {"-5", 23, true, "-4"},
        {"-5", 23, false, "23"},
        {" 7 ", 59, true, "8"},
        {"100000", 23, false, "99999"},
        {"40000.5", 59, false, "39999"},
        {"1e20", 23, false, "1E+20"},
        {"1e20", 23, true, "0"},
    };
    // Downward, "100000" gives 99999, while "1e20" prints as 1E+20 because subtracting one is lost
    // at that size.
    for (const auto& c : cases)
        EXPECT_EQ(Spin(c.box, c.top, c.lower), c.expected) << c.box << (c.lower ? " lower" : " upper");
    // A value that is no finite number stays.
    EXPECT_EQ(Spin("1e999", 23, true), "1e999");
    EXPECT_EQ(Spin("-1e999", 59, false), "-1e999");
}

TEST(TimeCalcFile, TwelveLinesInTheBoxesOrderAndAShortFileRepeatsItsLastLine) {
    // The temporary directory and its file are removed when dir goes out of scope.
    QTemporaryDir dir;
    const QString path = dir.filePath("d.txt");
    // The file holds dayText(0) to dayText(2), then Text1 to Text9.
    TimeCalcBoxes boxes;
    boxes.baseDate = "a";
    boxes.firstDate = "b";
    boxes.secondDate = "c";
    boxes.baseMinute = "1";
    boxes.firstHour = "2";
    boxes.firstMinute = "3";
    boxes.baseHour = "4";
    boxes.secondHour = "5";
    boxes.secondMinute = "6";
    boxes.addDays = "7";
    boxes.addHours = "8";
    boxes.addMinutes = "9";
    // Each box gets a distinct value, so a swapped pair in the saved order would show.
    ASSERT_TRUE(SaveTimeCalcFile(path, boxes));
    // The saved order puts baseMinute before baseHour, between the three dates and the first hour.
    EXPECT_EQ(platform::readGbkLines(path),
              QStringList({"a", "b", "c", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    TimeCalcBoxes loaded;
    ASSERT_TRUE(LoadTimeCalcFile(path, loaded));
    // TimeCalcFileOrder holds member pointers into TimeCalcBoxes, so the round trip compares every
    // box the file covers.
    for (const auto box : TimeCalcFileOrder)
        EXPECT_EQ(loaded.*box, boxes.*box);

    // In a file of two lines, the first two boxes take those lines and every later box, as far as
    // addMinutes, repeats the last one, "x".
    ASSERT_TRUE(platform::writeGbkLines(path, {" 2/ 3/ 2004", "x"}));
    ASSERT_TRUE(LoadTimeCalcFile(path, loaded));
    EXPECT_EQ(loaded.baseDate, " 2/ 3/ 2004");
    EXPECT_EQ(loaded.firstDate, "x");
    EXPECT_EQ(loaded.addMinutes, "x");
    TimeCalcBoxes untouched;
    // A missing file returns false and leaves the boxes at their defaults, with baseDate " 1/ 1/
    // 2002".
    EXPECT_FALSE(LoadTimeCalcFile(dir.filePath("missing.txt"), untouched));
    EXPECT_EQ(untouched.baseDate, " 1/ 1/ 2002");
}

TEST(PrintDifference, ClearsThePictureAndPrintsTheFiveLinesFromTheUpperBoxes) {
    platform::RecordingPicture picture(120, 90);
    TimeCalcBoxes boxes;
    boxes.secondDate = " 1/ 8/ 2002";
    boxes.baseDate = "garbage"; // the sum's base plays no part
    // Text printed before the call must not survive it.
    picture.Print("old");
    PrintDifference(picture, boxes);
    const auto ops = picture.ops();
    // Only five operations remain, so PrintDifference cleared the picture before printing.
    ASSERT_EQ(ops.size(), 5u);
    // With the default first date-time the span is one week, giving the same counts as the first
    // difference test.
    EXPECT_EQ(ops[0].text, "分:   10080");
    EXPECT_EQ(ops[3].text, "星期: 1");
    EXPECT_TRUE(ops[4].persistent);
    EXPECT_GT(ops[4].y1, ops[0].y1); // one below the other
    // An hour of 25 makes the difference fail; the picture is then cleared and left empty.
    boxes.secondHour = "25";
    PrintDifference(picture, boxes);
    EXPECT_TRUE(picture.ops().empty());
}

TEST(SumText, ReadsTheLowerBoxes) {
    TimeCalcBoxes boxes;
    boxes.baseDate = " 1/ 31/ 2002";
    // firstDate belongs to the difference, so garbage there does not affect the sum.
    boxes.firstDate = "garbage";
    boxes.baseHour = "22";
    boxes.baseMinute = "30";
    boxes.addHours = "2";
    // Base 22:30 on 31 January plus two hours gives the same result as the string form of SumText.
    EXPECT_EQ(SumText(boxes), "2002-2-1 0:30");
    // Adding one day and one minute moves the result to 0:31 on 2 February.
    boxes.addDays = "1";
    boxes.addMinutes = "1";
    EXPECT_EQ(SumText(boxes), "2002-2-2 0:31");
}
