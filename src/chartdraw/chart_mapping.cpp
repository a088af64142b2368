// The one mapping of bars and prices to positions on the chart pictures.
#include "chartdraw/chart_mapping.h"

#include "platform/rounding.h"

#include <algorithm>
#include <cmath>

namespace chartdraw {

// Example: a scale 600 wide with 58 bars shown and a margin of 2 gives 60 slots of 10; a scale
// width that is not finite also gives 0.
double SlotWidth(double scaleWidth, int barsShown, int barsMargin) {
    const int slotCount = barsShown + barsMargin;
    if (slotCount == 0 || !std::isfinite(scaleWidth))
        return 0;
    return scaleWidth / slotCount;
}

float SnapToSlot(float x, float w) {
    if (!(w > 0) || !std::isfinite(w))
        return x;
    // With w 10, x 25 gives 2.5, rounded half to even to 2, so 20, while x 35 gives 40; a product
    // that overflows keeps x.
    const float snapped = w * float(platform::roundHalfEven(double(x / w)));
    return std::isfinite(snapped) ? snapped : x;
}

int FirstBar(int barCount, int barsShown, int scrollPos) {
    const int first = barCount - barsShown - scrollPos;
    // Example: 500 bars, 100 shown and ScrollPos 0 give 400; a view wider than the series would
    // give 0 or less.
    return first < 1 ? 1 : first;
}

int LastBar(int barCount, int scrollPos) {
    return barCount - scrollPos;
}

float PaddedTop(float priceTop, float priceBottom, float textRatio) {
    // Top 110, bottom 100 and textRatio 0.05 give 110.5, with the difference taken in double.
    return static_cast<float>(double(priceTop) + (double(priceTop) - priceBottom) * textRatio);
}

float PaddedBottom(float priceTop, float priceBottom, float textRatio) {
    return static_cast<float>(double(priceBottom) - (double(priceTop) - priceBottom) * textRatio);
}

std::optional<float> GannUnit(float priceTop, float priceBottom, int barsShown) {
    if (barsShown == 0)
        return std::nullopt;
    return static_cast<float>(std::fabs(double(priceTop) - priceBottom) / barsShown);
}

int BarMapping::barAt(double x) const {
    if (SlotWidth == 0 || !std::isfinite(x))
        return FirstBar - 1;
    // Bounded far beyond any view, so that a wild position cannot overflow the bar index.
    const double k = std::clamp(platform::roundHalfEven(x / SlotWidth), -1.0e6, 1.0e6);
    // Inverse of x(): SlotWidth 10, FirstBar 400 and x 30 give k 3 and bar 402, whose x is 10 * 3
    // = 30.
    return FirstBar + static_cast<int>(k) - 1;
}

BarMapping MapBars(double scaleWidth, int barCount, int barsShown, int barsMargin, int scrollPos) {
    BarMapping m;
    m.SlotWidth = SlotWidth(scaleWidth, barsShown, barsMargin);
    m.FirstBar = FirstBar(barCount, barsShown, scrollPos);
    m.LastBar = LastBar(barCount, scrollPos);
    return m;
}

double PriceFraction(double price, double paddedTop, double paddedBottom) {
    const double range = paddedTop - paddedBottom;
    if (range == 0 || !std::isfinite(range))
        return 0;
    // Example: a padded range of 110.5 to 99.5 puts price 105 at 5.5 / 11 = 0.5, halfway down.
    return (paddedTop - price) / range;
}

double XAcross(double x, double fromWidth, double toWidth) {
    if (fromWidth == 0)
        return x;
    const double across = x * toWidth / fromWidth;
    return std::isfinite(across) ? across : x;
}

} // namespace chartdraw
