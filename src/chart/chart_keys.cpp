// The catalogue of style and sub-chart keys, and the sub charts as the redraw calls them.
#include "chart/chart_keys.h"

#include "chart/chart_state.h"
#include "indicators/indicators.h"

#include <iterator>

namespace chart {

indicators::IndicatorView indicatorViewOf(const ChartState& s) {
    return indicators::IndicatorView{s.Bars, s.BarCount(), s.BarsShown, s.ScrollPos, s.BarsMargin, 1};
}

indicators::IndicatorColours lineColoursOf(const ColorTable& c) {
    return indicators::IndicatorColours{c[ColorLine1], c[ColorLine2], c[ColorLine3], c[ColorLine4],
                                        c[ColorLine5]};
}

namespace {

using platform::Picture;

// A range the pane takes; a flat one it refuses.
SubRange scaledTo(float top, float bottom) {
    return SubRange{top, bottom, top != bottom};
}

// ---- The sub charts. Each draws with its settings and says the range its procedure scales the pane to.

SubRange clearPane(Picture& pPic2, const ChartState&, const SysSet&, const ColorTable&) {
    pPic2.Cls();
    return {};
}

// The volume columns scaled from VolMax down to 0, and their two averages.
SubRange volumeBars(Picture& pPic2, const ChartState& s, const SysSet&, const ColorTable& c) {
    chartdraw::DrawKLine(chartdraw::KLineKind::VolumeBars, s.Bars, s.VolMax, 0.f,
                         chartdraw::KLineView{s.BarsShown, s.ScrollPos, s.BarsMargin}, pPic2, c[ColorUp],
                         c[ColorDown]);
    const indicators::ValueRange volume{s.VolMax, 0};
    indicators::DrawVolMa(pPic2, indicatorViewOf(s), volume, 5, c[ColorLine1]);
    indicators::DrawVolMa(pPic2, indicatorViewOf(s), volume, 10, c[ColorLine2]);
    return scaledTo(s.VolMax, 0);
}

SubRange kdj(Picture& pPic2, const ChartState& s, const SysSet& set, const ColorTable& c) {
    indicators::DrawKdj(pPic2, indicatorViewOf(s), int(set.KdjN), lineColoursOf(c));
    return scaledTo(100, 0);
}

SubRange rsi(Picture& pPic2, const ChartState& s, const SysSet& set, const ColorTable& c) {
    indicators::DrawRsi(pPic2, indicatorViewOf(s), indicators::RsiPeriods{set.RsiShort, set.RsiLong},
                        lineColoursOf(c));
    return scaledTo(100, 0);
}

// MACD scales its pane to its own values and says to which.
SubRange macd(Picture& pPic2, const ChartState& s, const SysSet& set, const ColorTable& c) {
    const indicators::MacdRange r = indicators::DrawMacd(
        pPic2, indicatorViewOf(s), indicators::MacdPeriods{set.MacdShort, set.MacdLong, set.MacdDea},
        lineColoursOf(c));
    return r.scaled ? scaledTo(r.max, r.min) : SubRange{};
}

SubRange indicatorLamps(Picture& pPic2, const ChartState& s, const SysSet&, const ColorTable& c) {
    indicators::DrawIndicatorLamps(pPic2, indicatorViewOf(s), lineColoursOf(c));
    return scaledTo(10, -5);
}

SubRange signalLamps(Picture& pPic2, const ChartState& s, const SysSet&, const ColorTable& c) {
    indicators::DrawSignalLamps(pPic2, indicatorViewOf(s), lineColoursOf(c));
    return scaledTo(11, 1);
}

SubRange bns(Picture& pPic2, const ChartState& s, const SysSet&, const ColorTable& c) {
    indicators::DrawBns(pPic2, indicatorViewOf(s), 200, lineColoursOf(c));
    return scaledTo(3, -3);
}

SubRange pbns(Picture& pPic2, const ChartState& s, const SysSet&, const ColorTable& c) {
    indicators::DrawPbns(pPic2, indicatorViewOf(s), 3, lineColoursOf(c));
    return scaledTo(100, 0);
}

SubRange chaosAdd(Picture& pPic2, const ChartState& s, const SysSet&, const ColorTable&) {
    indicators::DrawChaosAdd(pPic2, indicatorViewOf(s));
    return scaledTo(6, 2);
}

SubRange chaosAddSub(Picture& pPic2, const ChartState& s, const SysSet&, const ColorTable&) {
    indicators::DrawChaosAddSub(pPic2, indicatorViewOf(s));
    return scaledTo(5, -2);
}

ChartKey style(const char16_t* key, chartdraw::KLineKind kind) {
    return ChartKey{QStringView(key), ChartPane::Price, kind, nullptr};
}
ChartKey sub(const char16_t* key, SubChartProcedure procedure) {
    return ChartKey{QStringView(key), ChartPane::Sub, chartdraw::KLineKind::Candles, procedure};
}

const ChartKey catalogue[] = {
    style(u"蜡烛线", chartdraw::KLineKind::Candles),
    style(u"价格线", chartdraw::KLineKind::CloseLine),
    style(u"美国线", chartdraw::KLineKind::UsBars),
    style(u"江恩柱", chartdraw::KLineKind::GannColumns),
    style(u"混沌K线", chartdraw::KLineKind::ChaosBars),
    style(u"高低价线", chartdraw::KLineKind::HighLowBars),
    style(u"江恩蜡烛线", chartdraw::KLineKind::GannCandles),
    sub(u"不显示", clearPane),
    sub(u"Vol--量线", volumeBars),
    sub(u"Kdj--随机指标", kdj),
    sub(u"Rsi--相对强弱指标", rsi),
    sub(u"乖离率", nullptr), // no procedure: the pane keeps its previous image
    sub(u"Macd--指数平滑均线", macd),
    sub(u"VekADD--指示灯", indicatorLamps),
    sub(u"VekAD--信号灯", signalLamps),
    sub(u"Bns--买卖指示", bns),
    sub(u"Pbns--短期波动", pbns),
    sub(u"Chadd--混沌加法震荡器", chaosAdd),
    sub(u"Chad--混沌加减震荡器", chaosAddSub),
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
