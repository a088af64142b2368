// The catalogue of style and sub-chart keys.
#include "chart/chart_keys.h"

#include <iterator>

namespace chart {

namespace {

using P = KeyProcedure;

ChartKey style(const char16_t* key, P procedure) {
    return ChartKey{QStringView(key), ChartPane::Price, procedure};
}
ChartKey sub(const char16_t* key, P procedure) {
    return ChartKey{QStringView(key), ChartPane::Sub, procedure};
}
ChartKey sub(const char16_t* key, P procedure, float top, float bottom) {
    return ChartKey{QStringView(key), ChartPane::Sub, procedure, true, top, bottom};
}

const ChartKey catalogue[] = {
    style(u"蜡烛线", P::DrawCandles),
    style(u"价格线", P::DrawCloseLine),
    style(u"美国线", P::DrawUsBars),
    style(u"江恩柱", P::DrawGannColumns),
    style(u"混沌K线", P::DrawChaosBars),
    style(u"高低价线", P::DrawHighLowBars),
    style(u"江恩蜡烛线", P::DrawGannCandles),
    sub(u"不显示", P::ClearPane),
    sub(u"Vol--量线", P::DrawVolumeBars),
    sub(u"Kdj--随机指标", P::DrawKdj, 100, 0),
    sub(u"Rsi--相对强弱指标", P::DrawRsi, 100, 0),
    sub(u"乖离率", P::KeepPane),
    sub(u"Macd--指数平滑均线", P::DrawMacd),
    sub(u"VekADD--指示灯", P::DrawIndicatorLamps, 10, -5),
    sub(u"VekAD--信号灯", P::DrawSignalLamps, 11, 1),
    sub(u"Bns--买卖指示", P::DrawBns, 3, -3),
    sub(u"Pbns--短期波动", P::DrawPbns, 100, 0),
    sub(u"Chadd--混沌加法震荡器", P::DrawChaosAdd, 6, 2),
    sub(u"Chad--混沌加减震荡器", P::DrawChaosAddSub, 5, -2),
};

bool isOn(const QString& name, ChartPane pane) {
    const ChartKey* k = findChartKey(name);
    return k && k->pane == pane;
}

} // namespace

std::span<const ChartKey> chartKeys() {
    return {std::begin(catalogue), std::end(catalogue)};
}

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
