// Argument types of the indicator procedures: the view of the bar series, the value range, the periods and
// the colours the chart redraw hands them. The procedures keep no state; everything comes in through these.
#pragma once

#include "marketdata/kline.h"
#include "platform/palette.h"
#include "platform/picture.h"

namespace indicators {

// The chart window's view of its series, as every procedure reads it. Bars above BarCount read as empty.
struct IndicatorView {
    const BarSeries& Bars;
    int BarCount = 0;   // bars loaded
    int BarsShown = 0;  // bar slots in view
    int ScrollPos = 0;  // bars hidden right of the view; negative: blank slots after the last bar
    int BarsMargin = 0; // empty slots kept right of the last bar
    int DrawFlag = 1;   // 1 draws; other values only compute (each procedure says what it still does)
};

// The value range a price-pane overlay scales its pane to, or a grid, separator or profile spans.
struct ValueRange {
    float TopValue = 0;
    float BottomValue = 0;
};

// Line colours in the order the chart passes them (ColorLine1 onward).
struct IndicatorColours {
    platform::Color Colour1 = 0;
    platform::Color Colour2 = 0;
    platform::Color Colour3 = 0;
    platform::Color Colour4 = 0;
    platform::Color Colour5 = 0;
};

struct RsiPeriods {
    int N1 = 6;  // RsiShort
    int N2 = 21; // RsiLong
};

struct MacdPeriods {
    int ShortN = 12; // MacdShort
    int LongN = 26;  // MacdLong
    int DeaN = 9;    // MacdDea
};

struct ExpmaPeriods {
    int ShortN = 13; // ExpmaShort
    int LongN = 55;  // ExpmaLong
};

// What DrawMacd scaled its pane to: max at the top, min at the bottom. `scaled` is false when it set no
// scale (nothing drawn, or max equal to min, which the picture refuses; the pane keeps its old scale).
struct MacdRange {
    float max = 0;
    float min = 0;
    bool scaled = false;
};

// Fixed colours the procedures draw their frames in: the classic palette's, and the lunar lines' own.
namespace fixed {
using namespace platform::palette;
constexpr platform::Color LunarLine = platform::rgbColor(132, 212, 234);
} // namespace fixed

} // namespace indicators
