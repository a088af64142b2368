// The key catalogue: the seven K-line style names and the sub charts, each known once and exactly, each
// style reaching its own routine and each sub chart its own entry.
#include "chart/chart_keys.h"

#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <utility>
#include <vector>

using namespace chart;
using chartdraw::KLineStyleRoutine;

TEST(ChartKeys, StylesAndSubChartsAreKnownExactlyOnce) {
    std::vector<KLineStyleRoutine> routines;
    std::vector<SubChart> subCharts;
    for (const ChartKey& k : chartKeys()) {
        const QString key = k.key.toString();
        SCOPED_TRACE(key.toStdString());
        EXPECT_EQ(findChartKey(k.key), &k); // no key twice
        EXPECT_EQ(isKLineStyleName(key), k.pane == ChartPane::Price);
        EXPECT_EQ(isSubChartName(key), k.pane == ChartPane::Sub);
        if (k.pane == ChartPane::Price)
            routines.push_back(k.style);
        else
            subCharts.push_back(k.subChart);
    }
    // Every style routine but the volume columns, each reached by its own name and by no other key. Stated
    // here apart from the catalogue, so that two names swapping their routines fails.
    const std::pair<const char16_t*, KLineStyleRoutine> styles[] = {
        {u"蜡烛线", chartdraw::DrawCandles},        {u"价格线", chartdraw::DrawCloseLine},
        {u"美国线", chartdraw::DrawUsBars},         {u"江恩柱", chartdraw::DrawGannColumns},
        {u"混沌K线", chartdraw::DrawChaosBars},     {u"高低价线", chartdraw::DrawHighLowBars},
        {u"江恩蜡烛线", chartdraw::DrawGannCandles}};
    EXPECT_EQ(routines.size(), std::size(styles));
    for (const auto& [name, routine] : styles) {
        const ChartKey* k = findChartKey(QStringView(name));
        ASSERT_NE(k, nullptr) << QString::fromUtf16(name).toStdString();
        EXPECT_EQ(k->style, routine) << QString::fromUtf16(name).toStdString();
        EXPECT_EQ(std::count(routines.begin(), routines.end(), routine), 1);
    }
    // Every sub chart, each behind one key.
    EXPECT_EQ(subCharts.size(), size_t(SubChart::ChaosAddSub) + 1);
    for (int c = 0; c <= int(SubChart::ChaosAddSub); ++c)
        EXPECT_EQ(std::count(subCharts.begin(), subCharts.end(), SubChart(c)), 1) << c;

    for (const char* none : {"混沌k线", "", "中价线", "Ma--平均价线", "kdj--随机指标", "蜡烛线 "}) {
        EXPECT_EQ(findChartKey(QString(none)), nullptr) << none; // exact, case-sensitive
        EXPECT_FALSE(isKLineStyleName(none));
        EXPECT_FALSE(isSubChartName(none));
    }
}
