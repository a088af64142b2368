// The key catalogue: the seven K-line style names and the sub charts, each known once and exactly.
#include "chart/chart_keys.h"

#include <gtest/gtest.h>

#include <QString>
#include <utility>

using namespace chart;
using chartdraw::KLineKind;

TEST(ChartKeys, StylesAndSubChartsAreKnownExactlyOnce) {
    const std::pair<QString, KLineKind> styles[] = {
        {"蜡烛线", KLineKind::Candles},         {"价格线", KLineKind::CloseLine},
        {"美国线", KLineKind::UsBars},          {"江恩柱", KLineKind::GannColumns},
        {"混沌K线", KLineKind::ChaosBars},      {"高低价线", KLineKind::HighLowBars},
        {"江恩蜡烛线", KLineKind::GannCandles},
    };
    for (const auto& [key, kind] : styles) {
        const ChartKey* k = findChartKey(key);
        ASSERT_NE(k, nullptr) << key.toStdString();
        EXPECT_EQ(k->pane, ChartPane::Price);
        EXPECT_EQ(k->style, kind);
        EXPECT_TRUE(isKLineStyleName(key));
        EXPECT_FALSE(isSubChartName(key));
    }
    for (const char* sub : {"不显示", "Vol--量线", "乖离率", "Chad--混沌加减震荡器"}) {
        EXPECT_TRUE(isSubChartName(sub)) << sub;
        EXPECT_FALSE(isKLineStyleName(sub)) << sub;
    }
    for (const char* none : {"混沌k线", "", "中价线", "Ma--平均价线", "kdj--随机指标"}) {
        EXPECT_EQ(findChartKey(QString(none)), nullptr) << none; // exact, case-sensitive
        EXPECT_FALSE(isKLineStyleName(none));
        EXPECT_FALSE(isSubChartName(none));
    }
    int count = 0;
    for (const ChartKey& k : chartKeys()) {
        ++count;
        EXPECT_EQ(findChartKey(k.key), &k) << k.key.toString().toStdString(); // no key twice
    }
    EXPECT_EQ(count, 7 + 12);
}
