// Dotted vertical separators where a calendar month or a lunar month begins, in the scale the pane has.
#include "indicators/drawing.h"
#include "indicators/indicator_values.h"
#include "indicators/indicators.h"
#include "marketdata/lunar.h"

#include <algorithm>

namespace indicators {

namespace {

// Calls changes(i) for i = F1 .. L and draws a separator at the slot of bar i + 1 where it says so.
template <typename Changes>
void drawSeparators(Picture& Pic, const IndicatorView& view, const ValueRange& range, Color colour,
                    Changes changes) {
    Pic.setAutoRedraw(true);
    const ViewSpan s = viewSpan(view, Pic.ScaleWidth());
    if (!s.hasW)
        return;
    Pic.setDrawStyle(platform::Dot);
    const int F = s.floor1();
    // Bars past the count are empty (no date), so the pair of the last bar and the one after draws nothing.
    forEachBarInView(s, F, std::min(s.L, view.BarCount), 2, [&](int i, double x, double) {
        if (changes(i))
            segment(Pic, x, range.BottomValue, x, range.TopValue, colour);
    });
    Pic.setDrawStyle(platform::Solid);
}

} // namespace

void DrawSolarMonthLines(Picture& Pic, const IndicatorView& view, const ValueRange& range) {
    drawSeparators(Pic, view, range, fixed::White, [&](int i) {
        return solarMonthChanges(viewBar(view, i).DateNum, viewBar(view, i + 1).DateNum);
    });
}

void DrawLunarMonthLines(Picture& Pic, const IndicatorView& view, const ValueRange& range,
                         const LunarCalendar& calendar) {
    // Each date is converted once: the next bar's month becomes this bar's on the following step.
    std::optional<std::pair<int, bool>> next;
    int nextBar = -1;
    drawSeparators(Pic, view, range, fixed::LunarLine, [&](int i) {
        const qint32 a = viewBar(view, i).DateNum, b = viewBar(view, i + 1).DateNum;
        if (a == 0 || b == 0)
            return false;
        const auto ma = nextBar == i ? next : lunarMonth(calendar, a);
        next = lunarMonth(calendar, b);
        nextBar = i + 1;
        // A date without a lunar date differs from every real month, as an empty text did.
        return ma != next;
    });
}

} // namespace indicators
