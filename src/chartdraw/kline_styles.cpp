// The seven K-line styles and the volume bars, drawn bar by bar, oldest first, so that every bar shows with
// the pixels and stacking of the bars in order; their strokes go to the picture thousands at a time.
#include "chartdraw/kline_styles.h"

#include "chartdraw/chart_mapping.h"
#include "platform/stroke_batch.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace chartdraw {

using platform::Color;
using platform::Picture;
using platform::StrokeBatch;

namespace {

// A body, column or full tick is 0.6 slot wide: w is half of it.
constexpr double HalfBodyOfSlot = 0.5 * 0.6;

struct Frame {
    BarMapping map;
    double w = 0; // half the body width
};

// The common start of every style: scale, persistent image on, clear, the bars in view.
Frame beginFrame(const BarSeries& bars, float top, float bottom, const KLineView& view, Picture& pic) {
    // A flat range is refused by the picture; the bars then go into the scale it had.
    pic.setScaleTopBottom(pic.ScaleWidth(), top, bottom);
    pic.setAutoRedraw(true);
    pic.Cls();
    Frame f;
    f.map = MapBars(pic.ScaleWidth(), bars.BarCount(), view.BarsShown, view.BarsMargin, view.ScrollPos);
    f.w = f.map.SlotWidth * HalfBodyOfSlot;
    return f;
}

// ---- Bar by bar.

void candle(StrokeBatch& pic, double x, double w, const KLineRec& b, Color up, Color down) {
    const double o = b.OpenPrice, c = b.ClosePrice;
    Color col;
    if (o > c) {
        col = down;
        pic.FilledBox(x - w, o, x + w, c, col);
    } else {
        col = up;
        pic.Box(x - w, o, x + w, c, col);
    }
    const double bodyTop = std::max(o, c), bodyBottom = std::min(o, c);
    if (b.HighPrice > bodyTop)
        pic.Line(x, bodyTop, x, b.HighPrice, col);
    if (b.LowPrice < bodyBottom)
        pic.Line(x, bodyBottom, x, b.LowPrice, col);
}

// The bar styles that show an open equal to the close as falling.
Color fallingOnTie(const KLineRec& b, Color up, Color down) {
    return b.OpenPrice >= b.ClosePrice ? down : up;
}

void gannColumn(StrokeBatch& pic, double x, double w, const KLineRec& b, Color up, Color down) {
    const Color col = fallingOnTie(b, up, down);
    pic.Line(x + w, b.HighPrice, x + w, b.LowPrice, col);
    pic.Line(x - w, b.HighPrice, x + w, b.HighPrice, col);
    pic.Line(x - w, b.LowPrice, x + w, b.LowPrice, col);
    pic.Line(x - w, b.ClosePrice, x + w, b.ClosePrice, col);
    pic.Circle(x, b.OpenPrice, w / 2, col);
}

void chaosBar(StrokeBatch& pic, double x, double w, const KLineRec& b, Color up, Color down) {
    const Color col = fallingOnTie(b, up, down);
    pic.Line(x, b.HighPrice, x, b.LowPrice, col);
    pic.Line(x - w, b.OpenPrice, x, b.OpenPrice, col);
    pic.Line(x + w, b.ClosePrice, x, b.ClosePrice, col);
}

void highLowBar(StrokeBatch& pic, double x, double w, const KLineRec& b, Color up, Color down) {
    const Color col = fallingOnTie(b, up, down);
    pic.Box(x + w, b.LowPrice, x + w, b.HighPrice, col);
    pic.Line(x - w, b.HighPrice, x + w, b.HighPrice, col);
    pic.Line(x - w, b.LowPrice, x + w, b.LowPrice, col);
}

void usBar(StrokeBatch& pic, double x, double w, const KLineRec& b, Color up, Color down) {
    pic.Line(x - w, b.HighPrice, x - w, b.LowPrice, fallingOnTie(b, up, down));
}

// The wick colours of a Gann candle: lit only where the bar passes the previous bar of the series.
struct GannWicks {
    Color high, low;
};
GannWicks gannWicks(const BarSeries& bars, int i, Color up, Color down) {
    if (i <= 1)
        return {GannGrey, GannGrey};
    const KLineRec& b = bars.at(i);
    const KLineRec& prev = bars.at(i - 1);
    return {b.HighPrice > prev.HighPrice ? up : GannGrey, b.LowPrice < prev.LowPrice ? down : GannGrey};
}

void gannCandle(StrokeBatch& pic, double x, double w, const KLineRec& b, GannWicks wicks) {
    const double o = b.OpenPrice, c = b.ClosePrice;
    if (o > c)
        pic.FilledBox(x - w, o, x + w, c, GannGrey);
    else
        pic.Box(x - w, o, x + w, c, GannGrey);
    const double bodyTop = std::max(o, c), bodyBottom = std::min(o, c);
    if (b.HighPrice > bodyTop)
        pic.Line(x, bodyTop, x, b.HighPrice, wicks.high);
    pic.Line(x - w, b.HighPrice, x, b.HighPrice, wicks.high);
    if (b.LowPrice < bodyBottom)
        pic.Line(x, bodyBottom, x, b.LowPrice, wicks.low);
    pic.Line(x - w, b.LowPrice, x, b.LowPrice, wicks.low);
}

void volumeBar(StrokeBatch& pic, double x, double w, const KLineRec& b, Color up, Color down) {
    if (b.OpenPrice >= b.ClosePrice) {
        pic.FilledBox(x - w, b.Volume, x + w, 0, down);
        pic.Box(x - w, b.Volume, x + w, 0, down);
    } else {
        pic.Box(x - w, b.Volume, x + w, 0, up);
    }
}

void closeLine(StrokeBatch& pic, const Frame& f, const BarSeries& bars, Color up) {
    const BarMapping& m = f.map;
    for (int i = m.FirstBar; i <= m.LastBar; ++i)
        pic.Circle(m.x(i), bars.at(i).ClosePrice, m.SlotWidth / 4, up);
    // No segment runs into the empty slots after the newest bar.
    for (int i = m.FirstBar; i < m.LastBar && i + 1 <= bars.BarCount(); ++i)
        pic.Line(m.x(i), bars.at(i).ClosePrice, m.x(i + 1), bars.at(i + 1).ClosePrice, up);
}

// Every style but the close line: the frame, then each bar in view drawn by `bar`, oldest first.
template <typename DrawBar>
void drawEachBar(const BarSeries& bars, float top, float bottom, const KLineView& view, Picture& picture,
                 DrawBar bar) {
    const Frame f = beginFrame(bars, top, bottom, view, picture);
    StrokeBatch batch(picture);
    for (int i = f.map.FirstBar; i <= f.map.LastBar; ++i)
        bar(batch, f.map.x(i), f.w, i, bars.at(i));
}

} // namespace

void DrawCandles(const BarSeries& Bars, float TopValue, float BottomValue, const KLineView& view,
                 Picture& picture, Color UpColour, Color DownColour) {
    drawEachBar(Bars, TopValue, BottomValue, view, picture,
                [&](StrokeBatch& pic, double x, double w, int, const KLineRec& b) {
                    candle(pic, x, w, b, UpColour, DownColour);
                });
}
void DrawGannColumns(const BarSeries& Bars, float TopValue, float BottomValue, const KLineView& view,
                     Picture& picture, Color UpColour, Color DownColour) {
    drawEachBar(Bars, TopValue, BottomValue, view, picture,
                [&](StrokeBatch& pic, double x, double w, int, const KLineRec& b) {
                    gannColumn(pic, x, w, b, UpColour, DownColour);
                });
}
void DrawChaosBars(const BarSeries& Bars, float TopValue, float BottomValue, const KLineView& view,
                   Picture& picture, Color UpColour, Color DownColour) {
    drawEachBar(Bars, TopValue, BottomValue, view, picture,
                [&](StrokeBatch& pic, double x, double w, int, const KLineRec& b) {
                    chaosBar(pic, x, w, b, UpColour, DownColour);
                });
}
void DrawHighLowBars(const BarSeries& Bars, float TopValue, float BottomValue, const KLineView& view,
                     Picture& picture, Color UpColour, Color DownColour) {
    drawEachBar(Bars, TopValue, BottomValue, view, picture,
                [&](StrokeBatch& pic, double x, double w, int, const KLineRec& b) {
                    highLowBar(pic, x, w, b, UpColour, DownColour);
                });
}
void DrawUsBars(const BarSeries& Bars, float TopValue, float BottomValue, const KLineView& view,
                Picture& picture, Color UpColour, Color DownColour) {
    drawEachBar(Bars, TopValue, BottomValue, view, picture,
                [&](StrokeBatch& pic, double x, double w, int, const KLineRec& b) {
                    usBar(pic, x, w, b, UpColour, DownColour);
                });
}
void DrawGannCandles(const BarSeries& Bars, float TopValue, float BottomValue, const KLineView& view,
                     Picture& picture, Color UpColour, Color DownColour) {
    drawEachBar(Bars, TopValue, BottomValue, view, picture,
                [&](StrokeBatch& pic, double x, double w, int i, const KLineRec& b) {
                    gannCandle(pic, x, w, b, gannWicks(Bars, i, UpColour, DownColour));
                });
}
void DrawCloseLine(const BarSeries& Bars, float TopValue, float BottomValue, const KLineView& view,
                   Picture& picture, Color UpColour, Color) {
    const Frame f = beginFrame(Bars, TopValue, BottomValue, view, picture);
    StrokeBatch batch(picture);
    closeLine(batch, f, Bars, UpColour);
}
void DrawVolumeBars(const BarSeries& Bars, float TopValue, float BottomValue, const KLineView& view,
                    Picture& picture, Color UpColour, Color DownColour) {
    drawEachBar(Bars, TopValue, BottomValue, view, picture,
                [&](StrokeBatch& pic, double x, double w, int, const KLineRec& b) {
                    volumeBar(pic, x, w, b, UpColour, DownColour);
                });
}

} // namespace chartdraw
