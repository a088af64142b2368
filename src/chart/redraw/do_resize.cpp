// The full redraw of one chart window, in the fixed order: layout, style, sub chart, overlay, grids,
// GannUnit, month separators.
#include "chart/redraw/do_resize.h"

#include "chart/chart_keys.h"
#include "chartdraw/chart_mapping.h"
#include "indicators/indicators.h"
#include "marketdata/lunar.h"

namespace chart {

using indicators::IndicatorColours;
using indicators::IndicatorView;
using indicators::ValueRange;
using platform::Picture;

namespace {

// The overlay for MainSel over the bars, in the padded range.
void drawOverlay(const ChartState& s, const SysSet& set, const ColorTable& c, const ValueRange& padded,
                 ChartWindow& window) {
    namespace ind = indicators;
    const QString& key = s.MainSel;
    const IndicatorView view = indicatorViewOf(s);
    Picture& pic = window.picture(ChartPicture::pPic1);
    if (key == u"Ma--平均价线") {
        const int periods[] = {set.Ma1, set.Ma2, set.Ma3, set.Ma4, set.Ma5};
        const ColorSlot lineSlots[] = {ColorLine1, ColorLine2, ColorLine3, ColorLine4, ColorLine5};
        for (int k = 0; k < 5; ++k)
            ind::DrawMa(pic, view, padded, periods[k], c[lineSlots[k]]);
    } else if (key == u"Vek--高低通道") {
        ind::DrawHighLowChannel(pic, view, padded, 5, lineColoursOf(c));
    } else if (key == u"VekP--Vek氏通道") {
        ind::DrawMidBands(pic, view, padded, 13, lineColoursOf(c));
    } else if (key == u"Expma--指数平均线") {
        ind::DrawExpma(pic, view, padded, ind::ExpmaPeriods{set.ExpmaShort, set.ExpmaLong}, lineColoursOf(c));
    } else if (key == u"Drawp--趋势线") {
        const int periods[] = {set.Drawp1, set.Drawp2, set.Drawp3};
        const ColorSlot lineSlots[] = {ColorLine1, ColorLine2, ColorLine3};
        for (int k = 0; k < 3; ++k)
            ind::DrawTrendFit(pic, view, padded, periods[k], c[lineSlots[k]]);
    } else if (key == u"买卖系统1") {
        ind::DrawBuySell1(pic, view, 9,
                          [&window](const QString& caption) { window.setCommand1Caption(caption); });
    }
}

} // namespace

SubRange DrawSubChart(const ChartState& s, const SysSet& set, const ColorTable& c, Picture& pPic2) {
    const ChartKey* key = findChartKey(s.SubSel);
    // Keys of no sub chart ("中价线", the comparison lines, any other) and "乖离率": the pane keeps its
    // previous image.
    if (!key || key->pane != ChartPane::Sub)
        return {};
    const SubChartProcedure procedure = subChartProcedure(key->subChart);
    return procedure ? procedure(pPic2, s, set, c) : SubRange{};
}

void DoResize(ChartState& s, const SysSet& set, const ColorTable& c, ChartWindow& window) {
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

    const float paddedTop = chartdraw::PaddedTop(s.PriceTop, s.PriceBottom, s.TextRatio1);
    const float paddedBottom = chartdraw::PaddedBottom(s.PriceTop, s.PriceBottom, s.TextRatio1);

    // 2. K-line style on the price pane, scaled to the padded range; a key that matches none leaves the
    // pane as it was.
    if (const ChartKey* style = findChartKey(s.KLineSel); style && style->pane == ChartPane::Price)
        style->style(s.Bars, paddedTop, paddedBottom,
                     chartdraw::KLineView{s.BarsShown, s.ScrollPos, s.BarsMargin}, pPic1, c[ColorUp],
                     c[ColorDown]);

    // 3. Sub chart, two panes only.
    SubRange sub;
    if (twoPanes)
        sub = DrawSubChart(s, set, c, pPic2);

    // 4. Overlay.
    drawOverlay(s, set, c, ValueRange{paddedTop, paddedBottom}, window);

    // 5. Price grid on the price pane, then on the sub pane over the range it was scaled to.
    const ValueRange unpadded{s.PriceTop, s.PriceBottom};
    if (s.AxisMode == 2 || s.AxisMode == 3) {
        const auto grid = [&](Picture& pic, Picture& strip, const ValueRange& range) {
            if (s.AxisMode == 2)
                indicators::DrawPercentGrid(pic, strip, range, c[ColorGrid]);
            else
                indicators::DrawGoldenGrid(pic, strip, range, c[ColorGrid]);
        };
        grid(pPic1, pScale, unpadded);
        if (twoPanes && sub.valid)
            grid(pPic2, pScale2, ValueRange{sub.SubRangeTop, sub.SubRangeBottom});
    }

    // 6. Price per bar of the drawing tools.
    if (const auto unit = chartdraw::GannUnit(s.PriceTop, s.PriceBottom, s.BarsShown))
        s.Tools.GannUnit = *unit;

    // 7. Month separators in the scale the style left.
    const IndicatorView view = indicatorViewOf(s);
    if (s.SolarLines != 0)
        indicators::DrawSolarMonthLines(pPic1, view, unpadded);
    if (s.LunarLines != 0)
        indicators::DrawLunarMonthLines(pPic1, view, unpadded, window.CalendarX1());
}

} // namespace chart
