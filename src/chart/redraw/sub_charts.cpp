// The key → procedure table of the sub charts: each draws with its settings and says the range its
// procedure scaled the pane to.
#include "chart/redraw/sub_charts.h"

#include "chart/chart_state.h"
#include "indicators/indicators.h"

namespace chart {

// Every indicator procedure below gets this view built fresh from the state, with the bars, their
// count, the bars shown, the scroll and the margin; the last field is passed as 1 for every view.
indicators::IndicatorView indicatorViewOf(const ChartState& s) {
    return indicators::IndicatorView{s.Bars, s.BarCount(), s.BarsShown, s.ScrollPos, s.BarsMargin, 1};
}

// The five line colours go in table order, ColorLine1 first, so each indicator's first line takes
// ColorLine1.
indicators::IndicatorColours lineColoursOf(const ColorTable& c) {
    return indicators::IndicatorColours{c[ColorLine1], c[ColorLine2], c[ColorLine3], c[ColorLine4],
                                        c[ColorLine5]};
}

namespace {

using platform::Picture;

// A range the pane takes; a flat one it refuses.
SubRange scaledTo(float top, float bottom) {
    // A range is valid only when its ends differ: a volume pane whose VolMax is 0 gives
    // scaledTo(0, 0), which is refused, so no grid is drawn over it.
    return SubRange{top, bottom, top != bottom};
}

// Clearing the pane scales it to nothing, so the default SubRange (valid false) keeps the grid off
// the empty pane.
SubRange clearPane(Picture& pPic2, const ChartState&, const SysSet&, const ColorTable&) {
    pPic2.Cls();
    return {};
}

// The volume columns scaled from VolMax down to 0, and their two averages.
SubRange volumeBars(Picture& pPic2, const ChartState& s, const SysSet&, const ColorTable& c) {
    // The columns run from VolMax at the top down to 0, coloured with the up and down colours of
    // the colour table.
    chartdraw::DrawVolumeBars(s.Bars, s.VolMax, 0.f,
                              chartdraw::KLineView{s.BarsShown, s.ScrollPos, s.BarsMargin}, pPic2, c[ColorUp],
                              c[ColorDown]);
    // Both averages use the same VolMax-to-0 range as the columns, so the lines sit on the
    // columns' scale.
    const indicators::ValueRange volume{s.VolMax, 0};
    // The two averages have fixed periods of 5 and 10, not taken from the settings.
    indicators::DrawVolMa(pPic2, indicatorViewOf(s), volume, 5, c[ColorLine1]);
    indicators::DrawVolMa(pPic2, indicatorViewOf(s), volume, 10, c[ColorLine2]);
    return scaledTo(s.VolMax, 0);
}

SubRange kdj(Picture& pPic2, const ChartState& s, const SysSet& set, const ColorTable& c) {
    // The KDJ period is the only setting used; its pane is always scaled 100 to 0, whatever the
    // values.
    indicators::DrawKdj(pPic2, indicatorViewOf(s), int(set.KdjN), lineColoursOf(c));
    return scaledTo(100, 0);
}

SubRange rsi(Picture& pPic2, const ChartState& s, const SysSet& set, const ColorTable& c) {
    // The short and long RSI periods come from the settings; the scale is fixed at 100 to 0 as for
    // KDJ.
    indicators::DrawRsi(pPic2, indicatorViewOf(s), indicators::RsiPeriods{set.RsiShort, set.RsiLong},
                        lineColoursOf(c));
    return scaledTo(100, 0);
}

// MACD scales its pane to its own values and says to which.
SubRange macd(Picture& pPic2, const ChartState& s, const SysSet& set, const ColorTable& c) {
    const indicators::MacdRange r = indicators::DrawMacd(
        pPic2, indicatorViewOf(s), indicators::MacdPeriods{set.MacdShort, set.MacdLong, set.MacdDea},
        lineColoursOf(c));
    // When DrawMacd reports that it did not scale the pane, no range is given. A scaled but flat
    // range, with max equal to min, is still refused by scaledTo.
    return r.scaled ? scaledTo(r.max, r.min) : SubRange{};
}

SubRange indicatorLamps(Picture& pPic2, const ChartState& s, const SysSet&, const ColorTable& c) {
    indicators::DrawIndicatorLamps(pPic2, indicatorViewOf(s), lineColoursOf(c));
    // Like every lamp and chaos procedure here, this one ignores the settings and returns a fixed
    // range instead of one taken from the values drawn.
    return scaledTo(10, -5);
}

SubRange signalLamps(Picture& pPic2, const ChartState& s, const SysSet&, const ColorTable& c) {
    indicators::DrawSignalLamps(pPic2, indicatorViewOf(s), lineColoursOf(c));
    return scaledTo(11, 1);
}

SubRange bns(Picture& pPic2, const ChartState& s, const SysSet&, const ColorTable& c) {
    // The argument 200 is fixed here, as is 3 for DrawPbns below; neither comes from the settings.
    indicators::DrawBns(pPic2, indicatorViewOf(s), 200, lineColoursOf(c));
    return scaledTo(3, -3);
}

SubRange pbns(Picture& pPic2, const ChartState& s, const SysSet&, const ColorTable& c) {
    indicators::DrawPbns(pPic2, indicatorViewOf(s), 3, lineColoursOf(c));
    return scaledTo(100, 0);
}

SubRange chaosAdd(Picture& pPic2, const ChartState& s, const SysSet&, const ColorTable&) {
    // The chaos procedures take neither the settings nor the colours.
    indicators::DrawChaosAdd(pPic2, indicatorViewOf(s));
    return scaledTo(6, 2);
}

SubRange chaosAddSub(Picture& pPic2, const ChartState& s, const SysSet&, const ColorTable&) {
    indicators::DrawChaosAddSub(pPic2, indicatorViewOf(s));
    return scaledTo(5, -2);
}

} // namespace

// Every key of SubChart has a case. Bias is the only one mapped to nullptr, so a caller must check
// for null before it calls the procedure.
SubChartProcedure subChartProcedure(SubChart chart) {
    switch (chart) {
    case SubChart::Clear:
        return clearPane;
    case SubChart::Volume:
        return volumeBars;
    case SubChart::Kdj:
        return kdj;
    case SubChart::Rsi:
        return rsi;
    case SubChart::Bias:
        return nullptr; // no procedure: the pane keeps its previous image
    case SubChart::Macd:
        return macd;
    case SubChart::IndicatorLamps:
        return indicatorLamps;
    case SubChart::SignalLamps:
        return signalLamps;
    case SubChart::Bns:
        return bns;
    case SubChart::Pbns:
        return pbns;
    case SubChart::ChaosAdd:
        return chaosAdd;
    case SubChart::ChaosAddSub:
        return chaosAddSub;
    }
    // A value outside the enumerators also ends here, and is treated like Bias.
    return nullptr;
}

} // namespace chart
