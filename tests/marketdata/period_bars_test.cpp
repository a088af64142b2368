// Week and month keys, civil dates from day counts, the building of weekly and monthly bars, and the
// collector of the last items of a long file.
#include "marketdata/period_bars.h"

#include <gtest/gtest.h>

using namespace marketdata;

TEST(PeriodKey, WeeksStartOnSundayAndWeekOneHoldsNewYear) {
    const struct {
        qint32 date;
        int period;
        bool valid;
        int year;
        int number;
    } cases[] = {
        {20021230, 2, true, 2002, 53}, {20021231, 2, true, 2002, 53}, {20030101, 2, true, 2003, 1},
        {20030104, 2, true, 2003, 1},  {20030105, 2, true, 2003, 2},  {20030616, 2, true, 2003, 25},
        {20030615, 2, true, 2003, 25}, {20030614, 2, true, 2003, 24}, {20030616, 3, true, 2003, 6},
        {20030230, 2, false, 0, 0},    {20031301, 3, false, 0, 0},    {20030100, 3, false, 0, 0},
        {0, 2, false, 0, 0},           {-20030616, 2, false, 0, 0},   {36, 3, false, 0, 0},
        {20000229, 3, true, 2000, 2},  {19000229, 3, false, 0, 0},
    };
    for (const auto& c : cases) {
        int year = 0, number = 0;
        EXPECT_EQ(periodKey(c.date, c.period, year, number), c.valid) << c.date;
        if (c.valid) {
            EXPECT_EQ(year, c.year) << c.date;
            EXPECT_EQ(number, c.number) << c.date;
        }
    }
}

TEST(BuildPeriodBars, JoinsDaysOfOneMonthAndSkipsImpossibleDates) {
    const std::vector<KLineRec> days{
        {20030102, 10, 11, 12, 9, 100, 1000},
        {20030131, 11, 13, 15, 10, 200, 2000},
        {20030132, 1, 1, 99, 0.1f, 1, 1},
        {20030203, 13, 12, 14, 11, 300, 3000},
    };
    const std::vector<KLineRec> months = buildPeriodBars(days, 3);
    ASSERT_EQ(months.size(), 2u);
    EXPECT_EQ(months[0].DateNum, 20030131);
    EXPECT_FLOAT_EQ(months[0].OpenPrice, 10);
    EXPECT_FLOAT_EQ(months[0].ClosePrice, 13);
    EXPECT_FLOAT_EQ(months[0].HighPrice, 15);
    EXPECT_FLOAT_EQ(months[0].LowPrice, 9);
    EXPECT_FLOAT_EQ(months[0].Volume, 300);
    EXPECT_FLOAT_EQ(months[0].Amount, 3000);
    EXPECT_EQ(months[1].DateNum, 20030203);
    EXPECT_TRUE(buildPeriodBars({}, 2).empty());
}

// Finite days can sum past the float range: such a bar is passed over as a read one would be, the bars
// around it kept; sums that stay inside the range are kept to the precision of a double. The volume's check
// alone stops the first case and the amount's alone the second: as floats their sums would be infinite.
TEST(BuildPeriodBars, BarsWhoseSumsLeaveTheFloatRangeArePassedOver) {
    const float big = 3e38f;
    const struct {
        const char* what;
        float volume1, amount1, volume2, amount2;
        bool kept;
        float volume, amount;
    } cases[] = {
        {"volume past the top", big, 1, big, 1, false, 0, 0},
        {"amount past the bottom", 1, -big, 1, -big, false, 0, 0},
        {"a cancelling pair", big, 1, -big, 1, true, 0, 2},
        {"up to the top", big, 1, 4e37f, 1, true, 3.4e38f, 2},
    };
    for (const auto& c : cases) {
        const std::vector<KLineRec> days{
            {20030609, 1, 2, 3, 1, 5, 6},                 // the week before
            {20030616, 1, 2, 3, 1, c.volume1, c.amount1}, // this week, twice
            {20030617, 1, 2, 3, 1, c.volume2, c.amount2},
            {20030623, 1, 2, 3, 1, 7, 8}, // the week after
        };
        const std::vector<KLineRec> weeks = buildPeriodBars(days, 2);
        ASSERT_EQ(weeks.size(), c.kept ? 3u : 2u) << c.what;
        EXPECT_EQ(weeks.front().DateNum, 20030609) << c.what;
        EXPECT_EQ(weeks.back().DateNum, 20030623) << c.what;
        EXPECT_FLOAT_EQ(weeks.back().Volume, 7) << c.what;
        for (const KLineRec& w : weeks)
            EXPECT_TRUE(isFiniteBar(w)) << c.what;
        if (c.kept) {
            EXPECT_EQ(weeks[1].DateNum, 20030617) << c.what;
            EXPECT_FLOAT_EQ(weeks[1].Volume, c.volume) << c.what;
            EXPECT_FLOAT_EQ(weeks[1].Amount, c.amount) << c.what;
        }
    }
    // In single precision each 1 added to 2^24 would be lost.
    const std::vector<KLineRec> days{
        {20030616, 1, 2, 3, 1, 16777216, 0}, {20030617, 1, 2, 3, 1, 1, 0}, {20030618, 1, 2, 3, 1, 1, 0}};
    EXPECT_EQ(buildPeriodBars(days, 2).at(0).Volume, 16777218.0f);
}

TEST(LastItems, KeepsTheLastItemsInOrderInTheCallersBuffer) {
    std::vector<int> buffer{99, 98};
    LastItems<int> kept(buffer, 10);
    for (int i = 0; i < MaxBars + 7; ++i)
        kept.push(i);
    kept.finish();
    ASSERT_EQ(buffer.size(), size_t(MaxBars));
    EXPECT_EQ(buffer.front(), 7);
    EXPECT_EQ(buffer.back(), MaxBars + 6);

    LastItems<int> few(buffer);
    for (int i = 0; i < 3; ++i)
        few.push(i);
    few.finish();
    EXPECT_EQ(buffer, (std::vector<int>{0, 1, 2}));
}

TEST(DateNumFromDays, CivilDates) {
    const struct {
        qint64 days;
        qint32 date;
    } cases[] = {{0, 19700101},      {12222, 20030619}, {-1, 19691231},     {11016, 20000229},
                 {-25567, 19000101}, {24855, 20380119}, {2932896, 99991231}};
    for (const auto& c : cases)
        EXPECT_EQ(dateNumFromDays(c.days), c.date) << c.days;
}
