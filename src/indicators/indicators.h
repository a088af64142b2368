// The indicator, overlay, grid, separator, profile and signal procedures the chart window calls. Each
// computes from the series (see indicator_values.h) and draws at once on the picture it is given.
#pragma once

#include "indicators/indicator_types.h"

#include <QString>
#include <array>
#include <functional>

class LunarCalendar;

namespace indicators {

struct CostProfile;

using platform::Color;
using platform::Picture;

// ---- Oscillators of the sub-chart pane; each clears the pane and sets its own scale.
void DrawKdj(Picture& Pic, const IndicatorView& view, int N, const IndicatorColours& colours); // 100 / 0
void DrawRsi(Picture& Pic, const IndicatorView& view, const RsiPeriods& periods,
             const IndicatorColours& colours); // 100 / 0
// DIF in Colour2, DEA in the picture's fore colour; returns the range the pane was scaled to.
MacdRange DrawMacd(Picture& Pic, const IndicatorView& view, const MacdPeriods& periods,
                   const IndicatorColours& colours);

// ---- Overlays: set the scale TopValue..BottomValue, never clear.
void DrawExpma(Picture& Pic, const IndicatorView& view, const ValueRange& range, const ExpmaPeriods& periods,
               const IndicatorColours& colours);
void DrawMa(Picture& Pic, const IndicatorView& view, const ValueRange& range, int N, Color Colour1);
void DrawVolMa(Picture& Pic, const IndicatorView& view, const ValueRange& range, int N, Color Colour1);
void DrawHighLowChannel(Picture& Pic, const IndicatorView& view, const ValueRange& range, int N,
                        const IndicatorColours& colours); // Colour1 upper, Colour2 lower
void DrawMidBands(Picture& Pic, const IndicatorView& view, const ValueRange& range, int N,
                  const IndicatorColours& colours); // Colour1 .. Colour5
void DrawTrendFit(Picture& Pic, const IndicatorView& view, const ValueRange& range, int N, Color Colour1);

// ---- Position and volume signals of the sub-chart pane; fixed scales, clear the pane.
void DrawPbns(Picture& Pic, const IndicatorView& view, int N, const IndicatorColours& colours); // 100 / 0
void DrawBns(Picture& Pic, const IndicatorView& view, int N, const IndicatorColours& colours);  // 3 / -3
void DrawChaosAdd(Picture& Pic, const IndicatorView& view);    // 6 / 2, fore colour
void DrawChaosAddSub(Picture& Pic, const IndicatorView& view); // 5 / -2, light yellow
void DrawSignalLamps(Picture& Pic, const IndicatorView& view, const IndicatorColours& colours);    // 11 / 1
void DrawIndicatorLamps(Picture& Pic, const IndicatorView& view, const IndicatorColours& colours); // 10 / -5

// ---- Level grids: dotted lines on Pic in the scale it has, labels on ScalePic scaled to the range.
void DrawPercentGrid(Picture& Pic, Picture& ScalePic, const ValueRange& range, Color Colour1,
                     int DrawFlag = 1);
void DrawGoldenGrid(Picture& Pic, Picture& ScalePic, const ValueRange& range, Color Colour1);

// ---- Month separators: dotted verticals from BottomValue to TopValue in the scale Pic has.
void DrawSolarMonthLines(Picture& Pic, const IndicatorView& view, const ValueRange& range);
void DrawLunarMonthLines(Picture& Pic, const IndicatorView& view, const ValueRange& range,
                         const LunarCalendar& calendar);

// ---- Moving-cost profile, transient over the price pane; Mode 1 amount / volume, 2 (H + L + C) / 3.
// `range` is the unpadded price range; DrawFlag and BarsMargin of the view are not read.
void DrawMovingCost(Picture& Pic, Picture& ScalePic, const IndicatorView& view, const ValueRange& range,
                    int CurBar, int Mode, Color Colour1);
// Its four lines in the scale strip, top to bottom: "最大累加值", the longest row (Max), "目前累加值", the
// sum of the rows (Sum). A total shows in its own form (single precision for Max, double for Sum) where that
// fits the strip's width, else as the same number rounded to as many significant digits as fit (seven at
// most), in the single-precision form (exponent form from 1E+07 on): "2.810533E+08" becomes "2.8105E+08"
// in the 49-pixel strip.
std::array<QString, 4> MovingCostLabels(const Picture& ScalePic, const CostProfile& profile);

// ---- Buy/sell system 1: "▲" / "▼" marks in the scale Pic has, then the caption of Command1.
void DrawBuySell1(Picture& Pic, const IndicatorView& view, int N,
                  const std::function<void(const QString&)>& setCommand1Caption);

// ---- Series extremes over bars LastBar - N + 1 .. LastBar of the field "open", "close", "high" or "low"
// (any letter case); -1 when the window starts before bar 1, 0 for another field name.
float SeriesLow(const BarSeries& Bars, int LastBar, int N, const QString& Field);
float SeriesHigh(const BarSeries& Bars, int LastBar, int N, const QString& Field);
int SeriesLowBar(const BarSeries& Bars, int LastBar, int N, const QString& Field);
int SeriesHighBar(const BarSeries& Bars, int LastBar, int N, const QString& Field);

} // namespace indicators
