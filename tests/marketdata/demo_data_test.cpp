// The demo data folder that scripts/run makes, read back through the quote readers: the indices' amounts
// are their markets' turnover, not a clamped product of the index level.
#include "marketdata/quote_readers.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace marketdata;

TEST(DemoData, IndexAmountsArePlausibleTurnover) {
    QTemporaryDir demo;
    ASSERT_TRUE(demo.isValid());
    ASSERT_EQ(QProcess::execute(QStringLiteral(DEMODATA), {demo.path()}), 0);
    for (const char* code : {"1A0001", "399001"}) {
        for (qint16 period : {1, 2, 3}) {
            SCOPED_TRACE(std::string(code) + " period " + std::to_string(period));
            BarSeries bars;
            ASSERT_EQ(LoadQuotes(DataSource{0, demo.path()}, QLatin1String(code), period, bars),
                      ReadStatus::Read);
            ASSERT_GT(bars.BarCount(), 100);
            for (int i = 1; i <= bars.BarCount(); ++i) {
                const KLineRec& bar = bars[i];
                // Amounts are thousands of yuan, volumes lots of 100 shares: the mean price of a share
                // traded.
                ASSERT_GT(bar.Volume, 0) << bar.DateNum;
                const double sharePrice = double(bar.Amount) * 1000 / (double(bar.Volume) * 100);
                EXPECT_LT(bar.Amount, 2147483647.0) << bar.DateNum;
                EXPECT_GE(sharePrice, 2) << bar.DateNum;
                ASSERT_LE(sharePrice, 20) << bar.DateNum;
            }
        }
    }
}
