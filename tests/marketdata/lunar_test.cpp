// The lunar service against known dates, the generated sample table and the continuity of every day.
#include "marketdata/lunar.h"
#include "marketdata/lunar_samples_fixture.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

LunarDate lunar(int y, int m, int d, bool leap = false) {
    return LunarDate{y, m, d, leap};
}

} // namespace

// Checks LunarCalendar's conversion of solar dates to lunar ones against chosen dates, a generated
// sample table and every day the table covers, and checks the day count it is built on.
// fromDateNum takes a yyyymmdd number and fromSolar takes separate fields; both give an empty
// result for a date they cannot map. The helper above builds an expected LunarDate that is not a
// leap month unless asked.
TEST(Lunar, KnownLeapMonthsAndNewYears) {
    const struct {
        qint32 solar;
        LunarDate expected;
    } cases[] = {
        {20230322, lunar(2023, 2, 1, true)}, {20230321, lunar(2023, 2, 30)},
        {20230420, lunar(2023, 3, 1)},       {20250725, lunar(2025, 6, 1, true)},
        {20250724, lunar(2025, 6, 30)},      {20200523, lunar(2020, 4, 1, true)},
        {20240210, lunar(2024, 1, 1)},       {20240209, lunar(2023, 12, 30)},
        {20270206, lunar(2027, 1, 1)},       {20270205, lunar(2026, 12, 29)},
        {20300203, lunar(2030, 1, 1)},       {20030621, lunar(2003, 5, 22)},
        {19000131, lunar(1900, 1, 1)},       {21010128, lunar(2100, 12, 29)},
    };
    // Each first day of a leap month or lunar year is paired with the day before it. 2023-03-21 is
    // day 30 of month 2, and the next day opens leap month 2, so only the leap flag tells those
    // two months apart. 19000131 and 21010128 are the first and last days covered.
    for (const auto& c : cases)
        EXPECT_EQ(LunarCalendar::instance().fromDateNum(c.solar), c.expected) << c.solar;
}

TEST(Lunar, MatchesTheGeneratedSamples) {
    const auto& calendar = LunarCalendar::instance();
    for (const auto& s : LunarSamples)
        EXPECT_EQ(calendar.fromDateNum(s.dateNum), lunar(s.year, s.month, s.day, s.leap)) << s.dateNum;
}

TEST(Lunar, DatesOutsideTheTableOrImpossibleHaveNoLunarDate) {
    const auto& calendar = LunarCalendar::instance();
    // Dates one day outside the covered range, a six-digit number, a negative, 29 February of a
    // common year, 31 February, month 13, days 0 and 32, and numbers of other lengths must all
    // give no result.
    for (qint32 date : {19000130, 21010129, 0, 200306, -20030621, 20230229, 20230231, 20031301, 20030600,
                        20030632, 99991231, 10000101, 123456789})
        EXPECT_FALSE(calendar.fromDateNum(date)) << date;
    EXPECT_FALSE(calendar.fromSolar(2024, 2, 30));
    EXPECT_FALSE(calendar.fromSolar(-2147483647, 1, 1));
    // 2024 is a leap year, so its 29 February converts while 30 February does not.
    EXPECT_TRUE(calendar.fromSolar(2024, 2, 29));
}

TEST(Lunar, EveryDayFollowsTheDayBefore) {
    // From the first to the last day of the table: the day grows by one, or a new month begins on day 1;
    // the months of a year run 1 to 12 with the leap month after its namesake, and month lengths are 29
    // or 30.
    const auto& calendar = LunarCalendar::instance();
    const auto first = LunarCalendar::dayNumber(1900, 1, 31);
    const auto end = LunarCalendar::dayNumber(2101, 1, 29);
    // dayNumber returns an optional. The end value is one day past the last covered day, so the
    // loop stops on 2101-01-28.
    ASSERT_TRUE(first && end);
    QDate date(1900, 1, 31);
    LunarDate previous = *calendar.fromSolar(1900, 1, 31);
    int leapMonths = 0;
    for (qint64 day = *first + 1; day < *end; ++day) {
        date = date.addDays(1);
        const auto current = calendar.fromSolar(date.year(), date.month(), date.day());
        ASSERT_TRUE(current) << date.toString().toStdString();
        if (current->day != 1) {
            ASSERT_EQ(*current, lunar(previous.year, previous.month, previous.day + 1, previous.leap));
            previous = *current;
            continue;
        }
        // A new month can only start once the month before it has reached day 29.
        ASSERT_GE(previous.day, 29);
        // A leap month repeats the number of the month just ended and can never follow another
        // leap month.
        if (current->leap) {
            ++leapMonths;
            ASSERT_EQ(current->month, previous.month);
            ASSERT_FALSE(previous.leap);
        } else if (current->month == 1) {
            ASSERT_EQ(current->year, previous.year + 1);
            ASSERT_EQ(previous.month, 12);
        } else {
            ASSERT_EQ(current->year, previous.year);
            ASSERT_EQ(current->month, previous.month + 1);
        }
        previous = *current;
    }
    EXPECT_EQ(previous, lunar(2100, 12, 29));
    // 201 lunar years hold 74 leap months (7 in every 19 years, near enough).
    EXPECT_GT(leapMonths, 70);
    EXPECT_LT(leapMonths, 78);
}

// 2000-03-01 is 11017 days after the epoch, and 1900-03-01 is checked against QDate's Julian days
// to cover a date before the epoch. 1900 has no 29 February because it is a century year not
// divisible by 400, while 2000 has one.
TEST(Lunar, DayNumbersCountFromTheUnixEpoch) {
    EXPECT_EQ(LunarCalendar::dayNumber(1970, 1, 1), 0);
    EXPECT_EQ(LunarCalendar::dayNumber(2000, 3, 1), 11017);
    EXPECT_EQ(LunarCalendar::dayNumber(1900, 3, 1),
              QDate(1900, 3, 1).toJulianDay() - QDate(1970, 1, 1).toJulianDay());
    EXPECT_FALSE(LunarCalendar::dayNumber(1900, 2, 29));
    EXPECT_TRUE(LunarCalendar::dayNumber(2000, 2, 29));
}
