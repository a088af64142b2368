// The full redraw of one chart window, in the fixed order: layout, style, sub chart, overlay, grids,
// GannUnit, month separators.
#include "chart/redraw/do_resize.h"

#include "chart/chart_keys.h"
#include "chart/chart_mapping.h"
#include "marketdata/lunar.h"

namespace chart {

using indicators::IndicatorColours;
using indicators::IndicatorView;
using indicators::ValueRange;
using platform::Picture;

const RedrawProcedures& RedrawProcedures::standard() {
    static const RedrawProcedures procedures = [] {
        namespace ind = indicators;
        RedrawProcedures p;
        p.DrawCandles = chart::DrawCandles;
        p.DrawCloseLine = chart::DrawCloseLine;
        p.DrawUsBars = chart::DrawUsBars;
        p.DrawGannColumns = chart::DrawGannColumns;
        p.DrawChaosBars = chart::DrawChaosBars;
        p.DrawHighLowBars = chart::DrawHighLowBars;
        p.DrawGannCandles = chart::DrawGannCandles;
        p.DrawVolumeBars = chart::DrawVolumeBars;
        p.DrawKdj = ind::DrawKdj;
        p.DrawRsi = ind::DrawRsi;
        p.DrawMacd = ind::DrawMacd;
        p.DrawExpma = ind::DrawExpma;
        p.DrawMa = ind::DrawMa;
        p.DrawVolMa = ind::DrawVolMa;
        p.DrawTrendFit = ind::DrawTrendFit;
        p.DrawHighLowChannel = ind::DrawHighLowChannel;
        p.DrawMidBands = ind::DrawMidBands;
        p.DrawPbns = ind::DrawPbns;
        p.DrawBns = ind::DrawBns;
        p.DrawChaosAdd = ind::DrawChaosAdd;
        p.DrawChaosAddSub = ind::DrawChaosAddSub;
        p.DrawSignalLamps = ind::DrawSignalLamps;
        p.DrawIndicatorLamps = ind::DrawIndicatorLamps;
        p.DrawPercentGrid = [](Picture& pic, Picture& strip, const ValueRange& range,
                               platform::Color colour) { ind::DrawPercentGrid(pic, strip, range, colour); };
        p.DrawGoldenGrid = ind::DrawGoldenGrid;
        p.DrawSolarMonthLines = ind::DrawSolarMonthLines;
        p.DrawLunarMonthLines = ind::DrawLunarMonthLines;
        p.DrawBuySell1 = ind::DrawBuySell1;
        return p;
    }();
    return procedures;
}

namespace {

IndicatorView viewOf(const ChartState& s) {
    return IndicatorView{s.Bars, s.BarCount(), s.BarsShown, s.ScrollPos, s.BarsMargin, 1};
}

IndicatorColours lineColours(const ColorTable& c) {
    return IndicatorColours{c[ColorLine1], c[ColorLine2], c[ColorLine3], c[ColorLine4], c[ColorLine5]};
}

template <class Fn, class... Args> void call(const Fn& fn, Args&&... args) {
    if (fn)
        fn(std::forward<Args>(args)...);
}

// The style for KLineSel; a key that matches none leaves the price pane as it was.
const RedrawProcedures::Style* styleFor(const QString& key, const RedrawProcedures& p) {
    const ChartKey* k = findChartKey(key);
    if (!k || k->pane != ChartPane::Price)
        return nullptr;
    switch (k->procedure) {
    case KeyProcedure::DrawCandles:
        return &p.DrawCandles;
    case KeyProcedure::DrawCloseLine:
        return &p.DrawCloseLine;
    case KeyProcedure::DrawUsBars:
        return &p.DrawUsBars;
    case KeyProcedure::DrawGannColumns:
        return &p.DrawGannColumns;
    case KeyProcedure::DrawChaosBars:
        return &p.DrawChaosBars;
    case KeyProcedure::DrawHighLowBars:
        return &p.DrawHighLowBars;
    case KeyProcedure::DrawGannCandles:
        return &p.DrawGannCandles;
    default:
        return nullptr;
    }
}

// The overlay for MainSel over the bars, in the padded range.
void drawOverlay(const ChartState& s, const SysSet& set, const ColorTable& c, const ValueRange& padded,
                 ChartWindow& window, const RedrawProcedures& p) {
    const QString& key = s.MainSel;
    const IndicatorView view = viewOf(s);
    Picture& pic = window.picture(ChartPicture::pPic1);
    if (key == u"Ma--平均价线") {
        const int periods[] = {set.Ma1, set.Ma2, set.Ma3, set.Ma4, set.Ma5};
        const ColorSlot lineSlots[] = {ColorLine1, ColorLine2, ColorLine3, ColorLine4, ColorLine5};
        for (int k = 0; k < 5; ++k)
            call(p.DrawMa, pic, view, padded, periods[k], c[lineSlots[k]]);
    } else if (key == u"Vek--高低通道") {
        call(p.DrawHighLowChannel, pic, view, padded, 5, lineColours(c));
    } else if (key == u"VekP--Vek氏通道") {
        call(p.DrawMidBands, pic, view, padded, 13, lineColours(c));
    } else if (key == u"Expma--指数平均线") {
        call(p.DrawExpma, pic, view, padded, indicators::ExpmaPeriods{set.ExpmaShort, set.ExpmaLong},
             lineColours(c));
    } else if (key == u"Drawp--趋势线") {
        const int periods[] = {set.Drawp1, set.Drawp2, set.Drawp3};
        const ColorSlot lineSlots[] = {ColorLine1, ColorLine2, ColorLine3};
        for (int k = 0; k < 3; ++k)
            call(p.DrawTrendFit, pic, view, padded, periods[k], c[lineSlots[k]]);
    } else if (key == u"买卖系统1") {
        call(p.DrawBuySell1, pic, view, 9,
             [&window](const QString& caption) { window.setCommand1Caption(caption); });
    }
}

} // namespace

SubRange DrawSubChart(const ChartState& s, const SysSet& set, const ColorTable& c, Picture& pPic2,
                      const RedrawProcedures& p) {
    const ChartKey* key = findChartKey(s.SubSel);
    // Keys of no sub chart ("中价线", the comparison lines, any other): the pane keeps its previous image.
    if (!key || key->pane != ChartPane::Sub)
        return {};
    const IndicatorView view = viewOf(s);
    const IndicatorColours colours = lineColours(c);
    // The grid follows the range the procedure really scales its pane to.
    const SubRange fixed{key->rangeTop, key->rangeBottom,
                         key->fixedRange && key->rangeTop != key->rangeBottom};
    switch (key->procedure) {
    case KeyProcedure::ClearPane:
        pPic2.Cls();
        return {};
    case KeyProcedure::DrawVolumeBars: {
        const KLineView styleView{s.BarsShown, s.ScrollPos, s.BarsMargin};
        call(p.DrawVolumeBars, s.Bars, s.VolMax, 0.f, styleView, pPic2, c[ColorUp], c[ColorDown]);
        const ValueRange volume{s.VolMax, 0};
        call(p.DrawVolMa, pPic2, view, volume, 5, c[ColorLine1]);
        call(p.DrawVolMa, pPic2, view, volume, 10, c[ColorLine2]);
        return SubRange{s.VolMax, 0, s.VolMax != 0};
    }
    case KeyProcedure::DrawKdj:
        call(p.DrawKdj, pPic2, view, int(set.KdjN), colours);
        return fixed;
    case KeyProcedure::DrawRsi:
        call(p.DrawRsi, pPic2, view, indicators::RsiPeriods{set.RsiShort, set.RsiLong}, colours);
        return fixed;
    case KeyProcedure::DrawMacd: {
        // MACD scales its pane to its own values and says to which.
        if (!p.DrawMacd)
            return {};
        const indicators::MacdRange r = p.DrawMacd(
            pPic2, view, indicators::MacdPeriods{set.MacdShort, set.MacdLong, set.MacdDea}, colours);
        return r.scaled ? SubRange{r.max, r.min, r.max != r.min} : SubRange{};
    }
    case KeyProcedure::DrawIndicatorLamps:
        call(p.DrawIndicatorLamps, pPic2, view, colours);
        return fixed;
    case KeyProcedure::DrawSignalLamps:
        call(p.DrawSignalLamps, pPic2, view, colours);
        return fixed;
    case KeyProcedure::DrawBns:
        call(p.DrawBns, pPic2, view, 200, colours);
        return fixed;
    case KeyProcedure::DrawPbns:
        call(p.DrawPbns, pPic2, view, 3, colours);
        return fixed;
    case KeyProcedure::DrawChaosAdd:
        call(p.DrawChaosAdd, pPic2, view);
        return fixed;
    case KeyProcedure::DrawChaosAddSub:
        call(p.DrawChaosAddSub, pPic2, view);
        return fixed;
    default:
        return {};
    }
}

void DoResize(ChartState& s, const SysSet& set, const ColorTable& c, ChartWindow& window,
              const RedrawProcedures& p) {
    const bool twoPanes = s.TwoPanes == 1;
    Picture& pPic1 = window.picture(ChartPicture::pPic1);
    Picture& pScale = window.picture(ChartPicture::pScale);
    Picture& pPic2 = window.picture(ChartPicture::pPic2);
    Picture& pScale2 = window.picture(ChartPicture::pScale2);
    Picture& tScale = window.picture(ChartPicture::tScale);

    // 1. Layout, then the strips cleared and the five pictures in the window's colours.
    window.LayoutPanes(twoPanes ? 1 : 0);
    pScale.Cls();
    pScale2.Cls();
    for (Picture* pic : {&pPic1, &pPic2, &pScale, &pScale2, &tScale}) {
        pic->setBackColor(c[ColorBack]);
        pic->setForeColor(c[ColorText]);
    }

    const float paddedTop = PaddedTop(s.PriceTop, s.PriceBottom, s.TextRatio1);
    const float paddedBottom = PaddedBottom(s.PriceTop, s.PriceBottom, s.TextRatio1);
    const KLineView styleView{s.BarsShown, s.ScrollPos, s.BarsMargin};

    // 2. K-line style on the price pane, scaled to the padded range.
    if (const RedrawProcedures::Style* style = styleFor(s.KLineSel, p))
        call(*style, s.Bars, paddedTop, paddedBottom, styleView, pPic1, c[ColorUp], c[ColorDown]);

    // 3. Sub chart, two panes only.
    SubRange sub;
    if (twoPanes)
        sub = DrawSubChart(s, set, c, pPic2, p);

    // 4. Overlay.
    drawOverlay(s, set, c, ValueRange{paddedTop, paddedBottom}, window, p);

    // 5. Price grid on the price pane, then on the sub pane over the range it was scaled to.
    const ValueRange unpadded{s.PriceTop, s.PriceBottom};
    const auto& grid = s.AxisMode == 2 ? p.DrawPercentGrid : p.DrawGoldenGrid;
    if (s.AxisMode == 2 || s.AxisMode == 3) {
        call(grid, pPic1, pScale, unpadded, c[ColorGrid]);
        if (twoPanes && sub.valid)
            call(grid, pPic2, pScale2, ValueRange{sub.SubRangeTop, sub.SubRangeBottom}, c[ColorGrid]);
    }

    // 6. Price per bar of the drawing tools.
    if (const auto unit = GannUnit(s.PriceTop, s.PriceBottom, s.BarsShown))
        s.Tools.GannUnit = *unit;

    // 7. Month separators in the scale the style left.
    const IndicatorView view = viewOf(s);
    if (s.SolarLines != 0)
        call(p.DrawSolarMonthLines, pPic1, view, unpadded);
    if (s.LunarLines != 0)
        call(p.DrawLunarMonthLines, pPic1, view, unpadded, window.CalendarX1());
}

} // namespace chart
