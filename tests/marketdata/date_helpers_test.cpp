// The lunar date text and day arithmetic on date texts.
#include "marketdata/date_helpers.h"

#include <gtest/gtest.h>

using marketdata::AddDays;
using marketdata::SolarToLunarText;

TEST(SolarToLunarText, WritesYearMonthAndDayEachAfterABlank) {
    // Each field follows a single blank with no padding, so fields differ in width: here month 5
    // and day 22.
    EXPECT_EQ(SolarToLunarText(20030621), " 2003 5 22");
    // A leap month is written by its plain number.
    EXPECT_EQ(SolarToLunarText(20230322), " 2023 2 1");
    // The day before is day 30 of the ordinary second month, which is also written as 2, so the
    // text alone cannot tell a leap month from the month it repeats.
    EXPECT_EQ(SolarToLunarText(20230321), " 2023 2 30");
    // The lunar year turns at the lunar new year, so early February 2024 starts lunar 2024 at
    // month 1 day 1.
    EXPECT_EQ(SolarToLunarText(20240210), " 2024 1 1");
    EXPECT_EQ(SolarToLunarText(20031225), " 2003 12 3");
    // Characters 7 and 8 hold the month: the month lines compare exactly these.
    EXPECT_EQ(SolarToLunarText(20031225).mid(6, 2), "12");
    // A one-digit month leaves its trailing blank in the two characters, so "1 " and "12" stay
    // distinct when compared.
    EXPECT_EQ(SolarToLunarText(20030621).mid(6, 2), "5 ");
}

TEST(SolarToLunarText, ImpossibleOrUncoveredDatesGiveTheEmptyText) {
    // The cases are a day that does not exist, zero, a six-digit number, month 13, a negative
    // number, and the last day of 1899 and the first of 2102, which lie outside the covered years.
    for (qint32 date : {20030231, 0, 200306, 20031301, -20030621, 18991231, 21020101})
        EXPECT_EQ(SolarToLunarText(date), QString()) << date;
}

// The year is written with four digits and month and day without padding, as in "0100-1-1". An
// offset of two million days still succeeds while the result stays in range.
TEST(AddDays, ReadsTheThreeDateFormsAndWritesYearMonthDay) {
    const struct {
        const char* text;
        qint32 days;
        const char* expected;
    } cases[] = {
        {"2003-6-25", 10, "2003-7-5"},       {"2003-06-25", 0, "2003-6-25"},  {"2003/6/25", -25, "2003-5-31"},
        {"2004-2-28", 1, "2004-2-29"},       {"2003-2-28", 1, "2003-3-1"},    {"1999-12-31", 1, "2000-1-1"},
        {" 2003-6-25 ", 365, "2004-6-24"},   {"9999-12-30", 1, "9999-12-31"}, {"0100-1-2", -1, "0100-1-1"},
        {"2000-1-1", 2000000, "7475-10-25"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AddDays(c.text, c.days), QString(c.expected)) << c.text << " + " << c.days;
}

// These fail: mixed or dotted separators, no separators, trailing text, and a three-digit year.
// Results past 9999 or before 100 also fail, and offsets at the 32-bit limits fail instead of
// wrapping.
TEST(AddDays, FailsOnTextsThatAreNoDateAndOutsideTheYears100To9999) {
    const struct {
        const char* text;
        qint32 days;
    } cases[] = {
        {"", 1},
        {"abc", 1},
        {"2003-2-30", 0},
        {"2003-13-1", 0},
        {"2003-6/25", 0},
        {"2003.6.25", 0},
        {"20030625", 0},
        {"2003-6-25x", 0},
        {"9999-12-31", 1},
        {"0100-1-1", -1},
        {"099-1-1", 0},
        {"2003-6-25", 2147483647},
        {"2003-6-25", -2147483647 - 1},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(AddDays(c.text, c.days)) << c.text << " + " << c.days;
}

TEST(DateFromText, ReadsTheToolWindowsMonthDayYearFormBesideTheYearFirstForms) {
    const struct {
        const char* text;
        int y, m, d;
    } cases[] = {
        {" 1/ 1/ 2002", 2002, 1, 1},
        {" 3/ 20/ 2026", 2026, 3, 20},
        {"12/31/1999", 1999, 12, 31},
        {" 2/ 29/ 2004", 2004, 2, 29},
        {"2003-06-25", 2003, 6, 25},
        {"2003/6/25", 2003, 6, 25},
        {" 1/ 2/ 100", 100, 1, 2},
        {"0100-1-1", 100, 1, 1},
        // Years of one or two digits: 0 to 29 in this century, 30 to 99 in the last.
        {"6/21/03", 2003, 6, 21},
        {"1/1/02", 2002, 1, 1},
        {" 1/ 1/ 29", 2029, 1, 1},
        {"1/1/30", 1930, 1, 1},
        {"1/1/99", 1999, 1, 1},
        {"1/1/0", 2000, 1, 1},
        {"2/29/00", 2000, 2, 29},
        {"03-6-21", 2003, 6, 21},
        {"99-12-31", 1999, 12, 31},
    };
    for (const auto& c : cases)
        EXPECT_EQ(marketdata::DateFromText(c.text), QDate(c.y, c.m, c.d)) << c.text;
    // "2/29/30" reads as 1930, which is no leap year, and "1/1/099" fails although "1/ 2/ 100"
    // reads.
    for (const char* text : {"2003/02/30", "99999999", " 2/ 29/ 2003", "13/1/2003", "1/1/099", "1/1/10000",
                             "2/29/30", " 1/ 1/ 2002x", "1/1-2002", "1/123/2002", "", "-", "2003/6/250"})
        EXPECT_FALSE(marketdata::DateFromText(text)) << text;
}

TEST(DateFromText, TheWrittenFormsReadBack) {
    // Year 100 and year 9999 check the edges of the readable range.
    for (const QDate& date : {QDate(2002, 1, 1), QDate(100, 1, 1), QDate(9999, 12, 31), QDate(2026, 3, 20)}) {
        EXPECT_EQ(marketdata::DateFromText(marketdata::MonthDayYearText(date)), date);
        EXPECT_EQ(marketdata::DateFromText(marketdata::ShortDateText(date)), date);
    }
    // Each field after the first slash gets one leading blank, and so does the month.
    EXPECT_EQ(marketdata::MonthDayYearText(QDate(2026, 3, 20)), " 3/ 20/ 2026");
    EXPECT_EQ(marketdata::ShortDateText(QDate(2003, 6, 5)), "2003-6-5");
}
