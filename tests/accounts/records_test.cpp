// Names, blanks, stored dates, decimal rates and the grid's cell texts.
#include "accounts/record_set.h"
#include "accounts/records.h"

#include <QDate>
#include <gtest/gtest.h>
#include <limits>

using namespace accounts;

// userIdFor trims and upper-cases with Unicode rules: ä becomes Ä, and Chinese characters pass
// through unchanged.
TEST(Records, UserIdIsTrimmedUnicodeUpperCase) {
    EXPECT_EQ(userIdFor(QStringLiteral(" abc ")), QStringLiteral("ABC"));
    EXPECT_EQ(userIdFor(QStringLiteral("äbc")), QStringLiteral("ÄBC"));
    EXPECT_EQ(userIdFor(QStringLiteral("王wang")), QStringLiteral("王WANG"));
}

TEST(Records, DecimalRateIsTheTypedDecimal) {
    // decimalRate gives back the decimal the float was typed as: 0.35f, whose own double differs
    // from 0.35, comes back as exactly 0.35. Seven significant digits (0.1234567) and negative
    // values keep their value, and infinity stays infinite.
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
    // storedDate writes a zero-padded year-month-day and gives an empty string for a null date.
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
    // dateText drops leading zeros only from a valid padded date, so 2003-06-25 becomes 2003-6-25.
    // An impossible day (02-30), the compact form, an unpadded date, letters and the empty string
    // all come back unchanged.
    for (const auto& c : cases)
        EXPECT_EQ(dateText(QString::fromUtf8(c.stored)), QString::fromUtf8(c.shown)) << c.stored;
}

TEST(Records, CellTexts) {
    // A null value or an empty string shows "--", while the text "0" stays "0".
    EXPECT_EQ(cellText(QVariant(), false), QStringLiteral("--"));
    EXPECT_EQ(cellText(QVariant(QString()), false), QStringLiteral("--"));
    EXPECT_EQ(cellText(QVariant(QStringLiteral("0")), false), QStringLiteral("0"));
    EXPECT_EQ(cellText(QVariant(0.0), false), QStringLiteral("0"));
    EXPECT_EQ(cellText(QVariant(0.35), false), QStringLiteral("0.35"));
    EXPECT_EQ(cellText(QVariant(-0.5), false), QStringLiteral("-0.5"));
    EXPECT_EQ(cellText(QVariant(12.5), false), QStringLiteral("12.5"));
    // Whole doubles print without a decimal point. 15000000 stays plain, 1.5e15 switches to
    // "1.5E+15", and long fractions are rounded to fifteen significant digits, so
    // 10.698666666666666 becomes 10.6986666666667.
    EXPECT_EQ(cellText(QVariant(1000.0), false), QStringLiteral("1000"));
    EXPECT_EQ(cellText(QVariant(15000000.0), false), QStringLiteral("15000000"));
    EXPECT_EQ(cellText(QVariant(1.5e15), false), QStringLiteral("1.5E+15"));
    EXPECT_EQ(cellText(QVariant(10.698666666666666), false), QStringLiteral("10.6986666666667"));
    EXPECT_EQ(cellText(QVariant(qint64(32768)), false), QStringLiteral("32768"));
    // The second argument true applies the date display and drops the leading zeros; false leaves
    // the text as stored.
    EXPECT_EQ(cellText(QVariant(QStringLiteral("2003-06-25")), true), QStringLiteral("2003-6-25"));
    EXPECT_EQ(cellText(QVariant(QStringLiteral("2003-06-25")), false), QStringLiteral("2003-06-25"));
}

// Many rows across the cell blocks, long texts among short ones across the byte blocks: every value reads
// back as it went in.
TEST(RecordSet, ValuesReadBackAcrossBlocks) {
    RecordSet set;
    // setNames fixes four columns. Each row then takes one add call per column and is closed by
    // endRow.
    set.setNames(
        {QStringLiteral("userid"), QStringLiteral("成交日期"), QStringLiteral("n"), QStringLiteral("t")});
    auto textOf = [](int r) {
        // Every 997th row gets a text of over 70000 characters among short ones, so both long and
        // short texts cross the storage blocks.
        return r % 997 == 0 ? QString(70000 + r, QChar(u'长')) : QStringLiteral("文本%1").arg(r);
    };
    const int rows = 5000;
    for (int r = 0; r < rows; ++r) {
        const QByteArray t = textOf(r).toUtf8();
        set.addText("WANG", 4);
        if (r % 3)
            set.addText("2003-06-05", 10);
        else
            set.addNull();
        if (r % 2)
            set.addReal(r + 0.25);
        else
            set.addInteger(-r);
        set.addText(t.constData(), t.size());
        set.endRow();
    }
    ASSERT_EQ(set.rowCount(), rows);
    for (int r = 0; r < rows; ++r) {
        ASSERT_EQ(set.text(r, 0), QStringLiteral("WANG")) << r;
        ASSERT_EQ(set.isNull(r, 1), r % 3 == 0) << r;
        ASSERT_EQ(set.cellText(r, 1), r % 3 ? QStringLiteral("2003-6-5") : QStringLiteral("--")) << r;
        ASSERT_EQ(set.number(r, 2), r % 2 ? r + 0.25 : double(-r)) << r;
        // value keeps each cell's stored type: addReal reads back as Double and addInteger as
        // LongLong.
        ASSERT_EQ(set.value(r, 2).typeId(), r % 2 ? QMetaType::Double : QMetaType::LongLong) << r;
        ASSERT_EQ(set.text(r, 3), textOf(r)) << r;
    }
    // Reads outside the set give an invalid QVariant, number on a text column gives no value, and
    // text on a numeric column gives an empty string.
    EXPECT_FALSE(set.value(rows, 0).isValid());
    EXPECT_FALSE(set.value(0, 4).isValid());
    EXPECT_FALSE(set.number(0, 0).has_value());
    EXPECT_EQ(set.text(0, 2), QString());
}

TEST(RecordSet, EmptyTextsBeforeAnyOther) {
    // An empty text as the set's first stored bytes, and an empty blob, then texts after them.
    RecordSet set;
    set.setNames({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    set.addText("", 0);
    set.addBlob("", 0);
    set.addText("x", 1);
    set.endRow();
    set.addText("", 0);
    set.addNull();
    set.addText("yz", 2);
    set.endRow();
    // An empty text is an empty, non-null QString, unlike addNull, even as the first bytes stored.
    EXPECT_EQ(set.value(0, 0), QVariant(QString()));
    EXPECT_FALSE(set.isNull(0, 0));
    EXPECT_EQ(set.text(0, 2), QStringLiteral("x"));
    // For display an empty text still shows "--", the same as NULL.
    EXPECT_EQ(set.cellText(1, 0), QStringLiteral("--"));
    EXPECT_EQ(set.text(1, 2), QStringLiteral("yz"));
}
