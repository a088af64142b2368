// The one mapping of bars and prices to positions on the chart pictures: slot width, the bars in view,
// a bar's horizontal position and its inverse, the price range padded by one text line, and GannUnit.
#pragma once

#include <optional>

namespace chartdraw {

// Width of one bar slot: the picture's scale width over the slots in view. 0 when there are no slots
// (every bar then lands on the left edge, nothing is divided by zero).
double SlotWidth(double scaleWidth, int barsShown, int barsMargin);

// x on the slot grid: w times x / w rounded half to even. x is kept unless w is positive and finite (a view
// without slots snaps nothing). The press on the price pane and the tools' anchors snap by this.
float SnapToSlot(float x, float w);

// First bar in view: BarCount - BarsShown - ScrollPos, raised to 1.
int FirstBar(int barCount, int barsShown, int scrollPos);
// Last bar in view: BarCount - ScrollPos. Past BarCount when ScrollPos is negative (blank slots after the
// newest bar); readers go through BarSeries::at, which gives an empty bar there.
int LastBar(int barCount, int scrollPos);

// The price range widened at each end by the fraction textRatio of its height (room for one text line).
// An upside-down range (top below bottom) is widened outside it as well.
float PaddedTop(float priceTop, float priceBottom, float textRatio);
float PaddedBottom(float priceTop, float priceBottom, float textRatio);

// Price per bar of the drawing tools: |PriceTop - PriceBottom| / BarsShown; empty when BarsShown is 0 (the
// caller keeps its previous value).
std::optional<float> GannUnit(float priceTop, float priceBottom, int barsShown);

// The bars of one picture in one redraw, computed once from the view fields and the picture's scale width.
struct BarMapping {
    double SlotWidth = 0;
    int FirstBar = 1;
    int LastBar = 0;

    // Horizontal position of bar b: one slot per bar, the first bar in view in slot 1.
    double x(int bar) const { return SlotWidth * (bar - FirstBar + 1); }
    // Slot number of bar b (1 for FirstBar).
    int slot(int bar) const { return bar - FirstBar + 1; }
    // The bar under horizontal position x: FirstBar + k - 1 with k = x / SlotWidth rounded half to even.
    // With no slot width every bar sits at the left edge, so k is 0.
    int barAt(double x) const;
    // Number of bars drawn (FirstBar..LastBar), 0 when the view holds none.
    int count() const { return LastBar >= FirstBar ? LastBar - FirstBar + 1 : 0; }
};

BarMapping MapBars(double scaleWidth, int barCount, int barsShown, int barsMargin, int scrollPos);

// Fraction of the picture height below its top edge at which price p lies; 0 for a flat range.
double PriceFraction(double price, double paddedTop, double paddedBottom);

// x on one chart picture, whose scale is fromWidth wide, taken to another whose scale is toWidth wide: the
// same fraction across, so the same bar and the same pixel column (the panes share their pixel width, but
// each keeps the scale width it took when first scaled). x itself for a fromWidth of 0 or a result that is
// not finite.
double XAcross(double x, double fromWidth, double toWidth);

} // namespace chartdraw
