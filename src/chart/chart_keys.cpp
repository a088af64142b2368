// The catalogue of style and sub-chart keys.
#include "chart/chart_keys.h"

#include <iterator>

namespace chart {

namespace {

// A price-pane key carries its drawing routine; its subChart stays Clear.
ChartKey style(const char16_t* key, chartdraw::KLineStyleRoutine routine) {
    return ChartKey{QStringView(key), ChartPane::Price, routine};
}
// A sub-pane key has no routine.
ChartKey sub(const char16_t* key, SubChart chart) {
    return ChartKey{QStringView(key), ChartPane::Sub, nullptr, chart};
}

// The order is menu order: seven styles, then twelve sub charts. The keys view string literals, so
// the views stay valid for the program's life.
const ChartKey catalogue[] = {
    style(u"蜡烛线", chartdraw::DrawCandles),
    style(u"价格线", chartdraw::DrawCloseLine),
    style(u"美国线", chartdraw::DrawUsBars),
    style(u"江恩柱", chartdraw::DrawGannColumns),
    style(u"混沌K线", chartdraw::DrawChaosBars),
    style(u"高低价线", chartdraw::DrawHighLowBars),
    style(u"江恩蜡烛线", chartdraw::DrawGannCandles),
    sub(u"不显示", SubChart::Clear),
    sub(u"Vol--量线", SubChart::Volume),
    sub(u"Kdj--随机指标", SubChart::Kdj),
    sub(u"Rsi--相对强弱指标", SubChart::Rsi),
    sub(u"乖离率", SubChart::Bias),
    sub(u"Macd--指数平滑均线", SubChart::Macd),
    sub(u"VekADD--指示灯", SubChart::IndicatorLamps),
    sub(u"VekAD--信号灯", SubChart::SignalLamps),
    sub(u"Bns--买卖指示", SubChart::Bns),
    sub(u"Pbns--短期波动", SubChart::Pbns),
    sub(u"Chadd--混沌加法震荡器", SubChart::ChaosAdd),
    sub(u"Chad--混沌加减震荡器", SubChart::ChaosAddSub),
};

// A name that is not in the catalogue is on neither pane.
bool isOn(const QString& name, ChartPane pane) {
    const ChartKey* k = findChartKey(name);
    return k && k->pane == pane;
}

} // namespace

std::span<const ChartKey> chartKeys() {
    return {std::begin(catalogue), std::end(catalogue)};
}

// A linear search that returns the first exact match.
const ChartKey* findChartKey(QStringView key) {
    for (const ChartKey& k : catalogue)
        if (k.key == key)
            return &k;
    return nullptr;
}

bool isKLineStyleName(const QString& name) {
    return isOn(name, ChartPane::Price);
}
bool isSubChartName(const QString& name) {
    return isOn(name, ChartPane::Sub);
}

} // namespace chart
