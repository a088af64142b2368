// The full redraw of one chart window: layout, K-line style, sub chart, overlay, price grids, GannUnit and
// month separators, as a function over the window's state, its pictures, the settings and the colours.
#pragma once

#include "chart/chart_settings.h"
#include "chart/chart_state.h"
#include "chart/chart_window_interface.h"
#include "chart/kline_styles.h"
#include "indicators/indicators.h"

#include <QString>
#include <functional>

namespace chart {

// The style routines and indicator procedures the redraw calls, so that a test can log the calls.
struct RedrawProcedures {
    using Style = std::function<void(const BarSeries&, float, float, const KLineView&, platform::Picture&,
                                     platform::Color, platform::Color)>;
    using View = indicators::IndicatorView;
    using Range = indicators::ValueRange;
    using Colours = indicators::IndicatorColours;
    using Picture = platform::Picture;
    using Color = platform::Color;

    Style DrawCandles, DrawCloseLine, DrawUsBars, DrawGannColumns, DrawChaosBars, DrawHighLowBars,
        DrawGannCandles, DrawVolumeBars;

    std::function<void(Picture&, const View&, int, const Colours&)> DrawKdj;
    std::function<void(Picture&, const View&, const indicators::RsiPeriods&, const Colours&)> DrawRsi;
    std::function<indicators::MacdRange(Picture&, const View&, const indicators::MacdPeriods&,
                                        const Colours&)>
        DrawMacd;
    std::function<void(Picture&, const View&, const Range&, const indicators::ExpmaPeriods&, const Colours&)>
        DrawExpma;
    std::function<void(Picture&, const View&, const Range&, int, Color)> DrawMa, DrawVolMa, DrawTrendFit;
    std::function<void(Picture&, const View&, const Range&, int, const Colours&)> DrawHighLowChannel,
        DrawMidBands;
    std::function<void(Picture&, const View&, int, const Colours&)> DrawPbns, DrawBns;
    std::function<void(Picture&, const View&)> DrawChaosAdd, DrawChaosAddSub;
    std::function<void(Picture&, const View&, const Colours&)> DrawSignalLamps, DrawIndicatorLamps;
    std::function<void(Picture&, Picture&, const Range&, Color)> DrawPercentGrid, DrawGoldenGrid;
    std::function<void(Picture&, const View&, const Range&)> DrawSolarMonthLines;
    std::function<void(Picture&, const View&, const Range&, const LunarCalendar&)> DrawLunarMonthLines;
    std::function<void(Picture&, const View&, int, const std::function<void(const QString&)>&)> DrawBuySell1;

    // The real routines.
    static const RedrawProcedures& standard();
};

// The fixed range a sub chart scales its pane to, or none (no sub chart, or a flat range the pane refused):
// the sub-pane grid is drawn only over a range the pane really has.
struct SubRange {
    float SubRangeTop = 0;
    float SubRangeBottom = 0;
    bool valid = false;
};

// Redraws the window from its state: the window lays its pictures out first, then they are drawn. Writes
// only state.Tools.GannUnit (kept when BarsShown is 0). Processes no window events: the caller repaints
// its widgets afterwards.
void DoResize(ChartState& state, const SysSet& settings, const ColorTable& ColorSet, ChartWindow& window,
              const RedrawProcedures& procedures = RedrawProcedures::standard());

// Step 3 alone: the sub chart for SubSel on pPic2, and the range it recorded.
SubRange DrawSubChart(const ChartState& state, const SysSet& settings, const ColorTable& ColorSet,
                      platform::Picture& pPic2, const RedrawProcedures& procedures);

} // namespace chart
