// The settings window's fee boxes against the fee record.
#include "account_db_fixture.h"
#include "accounts/db_password.h"
#include "accounts/entry_records.h"
#include "accounts/fee_settings.h"
#include "accounts/reports.h"

#include <cmath>
#include <gtest/gtest.h>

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
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readFeeBoxes(c.boxes).badBox, c.bad);
        EXPECT_EQ(WriteA(*db, c.boxes).message(), InvalidNumberMessage);
        EXPECT_EQ(read(), (FeeBoxes{"0.3", "0.2", "5", "1", "0.4", "0.4"}));
    }
    EXPECT_EQ(readFeeBoxes(FeeBoxes{"-0", "+2", ".5", "7.", "1E2", " 0 "}).badBox, -1);
    // The largest values a single holds are kept.
    ASSERT_TRUE(WriteA(*db, FeeBoxes{"3.4e38", "0", "-0", "1e-40", "3.40282e38", "1"}));
    const Result<FeeRates> rates = db->readFeeRates();
    ASSERT_TRUE(rates);
    EXPECT_EQ(rates->FeeRateA, 3.4e38f);
    EXPECT_EQ(rates->MinFeeSz, 0.0f);
    EXPECT_FALSE(std::signbit(*rates->MinFeeSz));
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

    TradeTexts texts;
    texts.code = QStringLiteral("600000");
    texts.price = QStringLiteral("10");
    texts.quantity = QStringLiteral("100");
    EXPECT_EQ(buildTradeRecord(texts, TradeSide::Buy, QStringLiteral("WANG"), *rates).message(),
              NoFeeRecordMessage);
    texts.code = QStringLiteral("184688");
    EXPECT_TRUE(buildTradeRecord(texts, TradeSide::Buy, QStringLiteral("WANG"), *rates).ok());
}
