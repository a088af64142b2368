// Names, blanks, stored dates, decimal rates and the grid's cell texts.
#include "accounts/record_set.h"
#include "accounts/records.h"

#include <QDate>
#include <gtest/gtest.h>
#include <limits>

using namespace accounts;

TEST(Records, TrimBlanksRemovesSpacesOnly) {
    EXPECT_EQ(trimBlanks(QStringLiteral("  abc  ")), QStringLiteral("abc"));
    EXPECT_EQ(trimBlanks(QStringLiteral("\tabc \n")), QStringLiteral("\tabc \n"));
    EXPECT_EQ(trimBlanks(QStringLiteral("   ")), QString());
    EXPECT_EQ(trimBlanks(QStringLiteral("a b")), QStringLiteral("a b"));
}

TEST(Records, UserIdIsTrimmedUnicodeUpperCase) {
    EXPECT_EQ(userIdFor(QStringLiteral(" abc ")), QStringLiteral("ABC"));
    EXPECT_EQ(userIdFor(QStringLiteral("äbc")), QStringLiteral("ÄBC"));
    EXPECT_EQ(userIdFor(QStringLiteral("王wang")), QStringLiteral("王WANG"));
}

TEST(Records, DecimalRateIsTheTypedDecimal) {
    EXPECT_EQ(decimalRate(0.35f), 0.35);
    EXPECT_NE(double(0.35f), 0.35); // what the single alone would store
    EXPECT_EQ(decimalRate(0.3f), 0.3);
    EXPECT_EQ(decimalRate(5.0f), 5.0);
    EXPECT_EQ(decimalRate(0.1234567f), 0.1234567);
    EXPECT_EQ(decimalRate(0.0001f), 0.0001);
    EXPECT_EQ(decimalRate(-0.25f), -0.25);
    EXPECT_TRUE(std::isinf(decimalRate(std::numeric_limits<float>::infinity())));
}

TEST(Records, DatesStoredAndShown) {
    EXPECT_EQ(storedDate(QDate(2003, 6, 5)), QStringLiteral("2003-06-05"));
    EXPECT_EQ(storedDate(QDate()), QString());
    const struct {
        const char* stored;
        const char* shown;
    } cases[] = {
        {"2003-06-25", "2003-6-25"},
        {"2002-12-20", "2002-12-20"},
        {"2003-02-30", "2003-02-30"},
        {"20021220", "20021220"},
        {"2003-6-25", "2003-6-25"},
        {"abcd-ef-gh", "abcd-ef-gh"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dateText(QString::fromUtf8(c.stored)), QString::fromUtf8(c.shown)) << c.stored;
}

TEST(Records, CellTexts) {
    EXPECT_EQ(cellText(QVariant(), false), QStringLiteral("--"));
    EXPECT_EQ(cellText(QVariant(QString()), false), QStringLiteral("--"));
    EXPECT_EQ(cellText(QVariant(QStringLiteral("0")), false), QStringLiteral("0"));
    EXPECT_EQ(cellText(QVariant(0.0), false), QStringLiteral("0"));
    EXPECT_EQ(cellText(QVariant(0.35), false), QStringLiteral("0.35"));
    EXPECT_EQ(cellText(QVariant(-0.5), false), QStringLiteral("-0.5"));
    EXPECT_EQ(cellText(QVariant(12.5), false), QStringLiteral("12.5"));
    EXPECT_EQ(cellText(QVariant(1000.0), false), QStringLiteral("1000"));
    EXPECT_EQ(cellText(QVariant(15000000.0), false), QStringLiteral("15000000"));
    EXPECT_EQ(cellText(QVariant(1.5e15), false), QStringLiteral("1.5E+15"));
    EXPECT_EQ(cellText(QVariant(10.698666666666666), false), QStringLiteral("10.6986666666667"));
    EXPECT_EQ(cellText(QVariant(qint64(32768)), false), QStringLiteral("32768"));
    EXPECT_EQ(cellText(QVariant(QStringLiteral("2003-06-25")), true), QStringLiteral("2003-6-25"));
    EXPECT_EQ(cellText(QVariant(QStringLiteral("2003-06-25")), false), QStringLiteral("2003-06-25"));
}
