// The settings window's fee boxes against the fee record.
#include "account_db_fixture.h"
#include "accounts/db_password.h"
#include "accounts/entry_records.h"
#include "accounts/fee_settings.h"
#include "accounts/reports.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace accounts;
using accounts_test::FreshDatabase;
using accounts_test::RawDb;

namespace {

struct FeeSettingsTest : FreshDatabase {
    RawDb raw() { return RawDb(folder.dbPath(), DefaultDbPassword); }
    FeeBoxes read() {
        FeeBoxes boxes;
        ReadA(*db, boxes);
        return boxes;
    }
};

} // namespace

TEST_F(FeeSettingsTest, NewRecordInBoxOrder) {
    EXPECT_EQ(read(), (FeeBoxes{"0.3", "0.2", "5", "1", "0.4", "0.4"}));
}

TEST_F(FeeSettingsTest, PositionsMapToBoxes) {
    ASSERT_TRUE(WriteA(*db, FeeBoxes{"0.1", "0.2", "3", "4", " 0.5 ", "6e-1"}));
    EXPECT_EQ(
        raw().exec(QStringLiteral("SELECT FeeRateA, FeeRateFund, MinFeeSz, MinFeeSh, FeeRateShB, FeeRateSzB "
                                  "FROM 税率表")),
        (QList<QStringList>{{"0.1", "0.2", "3.0", "4.0", "0.5", "0.6"}}));
    EXPECT_EQ(read(), (FeeBoxes{"0.1", "0.2", "3", "4", "0.5", "0.6"}));
    const Result<FeeRates> rates = db->readFeeRates();
    ASSERT_TRUE(rates);
    EXPECT_EQ(rates->FeeRateShB, 0.5f);
    EXPECT_EQ(rates->FeeRateSzB, 0.6f);
}

TEST_F(FeeSettingsTest, NullAndEmptyShowDashes) {
    raw().exec(QStringLiteral("UPDATE 税率表 SET MinFeeSz = NULL, FeeRateShB = ''"));
    EXPECT_EQ(read(), (FeeBoxes{"0.3", "0.2", "--", "1", "--", "0.4"}));
    raw().exec(QStringLiteral("DELETE FROM 税率表"));
    EXPECT_EQ(read(), (FeeBoxes{"--", "--", "--", "--", "--", "--"}));
}

TEST_F(FeeSettingsTest, EmptyTableGetsTheRecord) {
    raw().exec(QStringLiteral("DELETE FROM 税率表"));
    ASSERT_TRUE(WriteA(*db, FeeBoxes{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(raw().one(QStringLiteral("SELECT COUNT(*) FROM 税率表")), QStringLiteral("1"));
    EXPECT_EQ(read(), (FeeBoxes{"1", "2", "3", "4", "5", "6"}));
}

TEST_F(FeeSettingsTest, NotANumberSavesNothing) {
    const struct {
        FeeBoxes boxes;
        int bad;
    } cases[] = {
        {{"--", "0.2", "5", "1", "0.4", "0.4"}, 0},
        {{"0.3", "0.2", "5元", "1", "0.4", "0.4"}, 2},
        {{"0.3", "0.2", "5", "1", "0.4", "1e400"}, 5},
        {{"0.3", "", "5", "1", "0.4", "0.4"}, 1},
        {{"0.3", "0.2", "5", "1 5", "-", "x"}, 3},
        {{"0.3", "0.2", "5", "1", "\t0.4", "0.4"}, 4},
        // Numbers the single-precision fee columns cannot hold, or no fee can be.
        {{"1e39", "0.2", "5", "1", "0.4", "0.4"}, 0},
        {{"0.3", "0.2", "5", "3.5e38", "0.4", "0.4"}, 3},
        {{"0.3", "-0.1", "5", "1", "0.4", "0.4"}, 1},
        {{"0.3", "0.2", "-1E39", "1", "0.4", "0.4"}, 2},
        // Values no fee has: a rate above 100 percent, a minimum above MaxMinimumFee, a non-zero value a
        // single keeps as 0 or as a denormal.
        {{"3.4e38", "0.2", "5", "1", "0.4", "0.4"}, 0},
        {{"0.3", "1e20", "5", "1", "0.4", "0.4"}, 1},
        {{"0.3", "0.2", "5", "1", "150", "0.4"}, 4},
        {{"0.3", "0.2", "5", "1", "0.4", "1e-50"}, 5},
        {{"0.3", "0.2", "1e-40", "1", "0.4", "0.4"}, 2},
        {{"0.3", "0.2", "5", "10000.01", "0.4", "0.4"}, 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readFeeBoxes(c.boxes).badBox, c.bad);
        EXPECT_EQ(WriteA(*db, c.boxes).message(), InvalidNumberMessage);
        EXPECT_EQ(read(), (FeeBoxes{"0.3", "0.2", "5", "1", "0.4", "0.4"}));
    }
    EXPECT_EQ(readFeeBoxes(FeeBoxes{"-0", "+2", ".5", "7.", "1E2", " 0 "}).badBox, -1);
    // The bounds themselves are kept, and so is the smallest value a single holds whole.
    ASSERT_TRUE(WriteA(*db, FeeBoxes{"100", "0", "-0", "10000", "1.17549435e-38", "1"}));
    const Result<FeeRates> rates = db->readFeeRates();
    ASSERT_TRUE(rates);
    EXPECT_EQ(rates->FeeRateA, 100.0f);
    EXPECT_EQ(rates->MinFeeSz, 0.0f);
    EXPECT_FALSE(std::signbit(*rates->MinFeeSz));
    EXPECT_EQ(rates->MinFeeSh, 10000.0f);
    EXPECT_EQ(rates->FeeRateShB, std::numeric_limits<float>::min());
}

// One table for both kinds: the bounds, what a single keeps of a tiny value, and what no number is.
TEST(FeeValue, RatesAndMinimums) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const float smallestNormal = std::numeric_limits<float>::min();
    const struct {
        double value;
        bool rate, minimum; // taken as a rate, as a minimum fee
    } cases[] = {
        {0, true, true},
        {-0.0, true, true},
        {0.35, true, true},
        {5, true, true},
        {100, true, true},
        {100.00001, false, true},
        {150, false, true},
        {MaxMinimumFee, false, true},
        {10000.01, false, false},
        {1e20, false, false},
        {3.4e38, false, false},
        {1e39, false, false},
        {inf, false, false},
        {nan, false, false},
        {-0.01, false, false},
        {-inf, false, false},
        {double(smallestNormal), true, true},
        {1.1754942e-38, false, false}, // the largest denormal as a single
        {1e-40, false, false},         // a denormal
        {1e-46, false, false},         // 0 as a single
        {1e-50, false, false},
        {1e-300, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isFeeValue(c.value, FeeKind::Rate), c.rate) << c.value;
        EXPECT_EQ(isFeeValue(c.value, FeeKind::Minimum), c.minimum) << c.value;
    }
    // MinFeeSz and MinFeeSh are the minimums, in box and record order.
    const FeeKind kinds[] = {FeeKind::Rate,    FeeKind::Rate, FeeKind::Minimum,
                             FeeKind::Minimum, FeeKind::Rate, FeeKind::Rate};
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(feeKindAt(i), kinds[i]) << i;
}

// A stored value no fee column should hold (written by another program or an older version) counts as
// missing: the purchase and the trade details say the fee record is missing, never compute with infinity.
TEST_F(FeeSettingsTest, StoredValueOutOfRangeIsMissing) {
    raw().exec(QStringLiteral("UPDATE 税率表 SET FeeRateA = 1e39, MinFeeSz = -5, FeeRateShB = 9e999"));
    const Result<FeeRates> rates = db->readFeeRates();
    ASSERT_TRUE(rates);
    EXPECT_TRUE(rates->recordFound);
    EXPECT_FALSE(rates->FeeRateA.has_value());
    EXPECT_FALSE(rates->MinFeeSz.has_value());
    EXPECT_FALSE(rates->FeeRateShB.has_value());
    EXPECT_EQ(rates->FeeRateFund, 0.2f);
    EXPECT_EQ(rates->MinFeeSh, 1.0f);
    // Saved by an older version: a rate no fee has is not copied into new trades, 1e-50 not used as 0.
    raw().exec(
        QStringLiteral("UPDATE 税率表 SET FeeRateFund = 3.4e38, MinFeeSh = 20000, FeeRateSzB = 1e-50"));
    const Result<FeeRates> older = db->readFeeRates();
    ASSERT_TRUE(older);
    EXPECT_FALSE(older->FeeRateFund.has_value());
    EXPECT_FALSE(older->MinFeeSh.has_value());
    EXPECT_FALSE(older->FeeRateSzB.has_value());

    TradeTexts texts;
    texts.code = QStringLiteral("600000");
    texts.price = QStringLiteral("10");
    texts.quantity = QStringLiteral("100");
    EXPECT_EQ(buildTradeRecord(texts, TradeSide::Buy, QStringLiteral("WANG"), *rates).message(),
              NoFeeRecordMessage);
    texts.code = QStringLiteral("184688");
    EXPECT_TRUE(buildTradeRecord(texts, TradeSide::Buy, QStringLiteral("WANG"), *rates).ok());
    EXPECT_EQ(buildTradeRecord(texts, TradeSide::Buy, QStringLiteral("WANG"), *older).message(),
              NoFeeRecordMessage);
}
