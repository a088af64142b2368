// The seven K-line styles and the volume bars: routines on a picture that depend only on their arguments
// (the chart window's redraw and Pennick's holdings chart both call them).
#pragma once

#include "marketdata/kline.h"
#include "platform/picture.h"

#include <QString>

namespace chartdraw {

// The view fields a style reads; BarCount is the series' own.
struct KLineView {
    int BarsShown = 0;
    int ScrollPos = 0; // bars hidden right of the view; negative: blank slots after the newest bar
    int BarsMargin = 2;
};

// Every routine: scales the picture from 0 to its current scale width and from TopValue at the top edge to
// BottomValue at the bottom (a flat range is refused and the old scale kept), turns the persistent image
// on, clears it, and draws bars FirstBar..LastBar centred one slot apart, oldest first.
using KLineStyleRoutine = void (*)(const BarSeries& Bars, float TopValue, float BottomValue,
                                   const KLineView& view, platform::Picture& picture,
                                   platform::Color UpColour, platform::Color DownColour);

void DrawCandles(const BarSeries& Bars, float TopValue, float BottomValue, const KLineView& view,
                 platform::Picture& picture, platform::Color UpColour, platform::Color DownColour);
void DrawGannColumns(const BarSeries& Bars, float TopValue, float BottomValue, const KLineView& view,
                     platform::Picture& picture, platform::Color UpColour, platform::Color DownColour);
void DrawChaosBars(const BarSeries& Bars, float TopValue, float BottomValue, const KLineView& view,
                   platform::Picture& picture, platform::Color UpColour, platform::Color DownColour);
void DrawHighLowBars(const BarSeries& Bars, float TopValue, float BottomValue, const KLineView& view,
                     platform::Picture& picture, platform::Color UpColour, platform::Color DownColour);
void DrawUsBars(const BarSeries& Bars, float TopValue, float BottomValue, const KLineView& view,
                platform::Picture& picture, platform::Color UpColour, platform::Color DownColour);
void DrawGannCandles(const BarSeries& Bars, float TopValue, float BottomValue, const KLineView& view,
                     platform::Picture& picture, platform::Color UpColour, platform::Color DownColour);
void DrawCloseLine(const BarSeries& Bars, float TopValue, float BottomValue, const KLineView& view,
                   platform::Picture& picture, platform::Color UpColour, platform::Color DownColour);
// The volume columns of the sub chart "Vol--量线": TopValue is VolMax, BottomValue 0.
void DrawVolumeBars(const BarSeries& Bars, float TopValue, float BottomValue, const KLineView& view,
                    platform::Picture& picture, platform::Color UpColour, platform::Color DownColour);

// Fixed grey of the Gann candles: RGB(192, 192, 192).
constexpr platform::Color GannGrey = platform::rgbColor(192, 192, 192);

} // namespace chartdraw
