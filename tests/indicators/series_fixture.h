// Small builders for the indicator tests: bar series from a few columns, a view over them, and filters
// over what a recording picture kept.
#pragma once

#include "indicators/indicator_types.h"
#include "platform/recording_picture.h"

#include <initializer_list>
#include <vector>

namespace indicators::testing {

struct BarSpec {
    float open = 0, close = 0, high = 0, low = 0, volume = 0, amount = 0;
    qint32 date = 0;
};

// Bars 1.. from the rows, dated one day apart from 2023-01-02 unless a date is given.
BarSeries barsOf(const std::vector<BarSpec>& rows);
// Bars whose open, close, high and low all equal each close given.
BarSeries flatBars(const std::vector<float>& closes);
// Bars 1..count with close = f(i), high = close + 1, low = close - 1, open = close, volume 1000.
template <typename F> BarSeries barsFrom(int count, F f) {
    BarSeries s;
    for (int i = 1; i <= count; ++i) {
        const float c = float(f(i));
        s.append(KLineRec{20230101, c, c, c + 1, c - 1, 1000, 10000});
    }
    return s;
}

// A view of the whole series: every bar in view (BarsShown = count + 1 keeps F0 at or below 0).
IndicatorView wholeView(const BarSeries& s, int BarsShown, int BarsMargin, int ScrollPos = 0,
                        int DrawFlag = 1);

// A picture whose x runs 0..width, so that W = width / (BarsShown + BarsMargin) is a round number.
struct Pane {
    explicit Pane(double width = 240, double top = 100, double bottom = 0, int px = 480, int py = 300);
    platform::RecordingPicture pic;
};

std::vector<platform::RecordedOp> opsOf(const platform::RecordingPicture& pic,
                                        platform::RecordedOp::Kind kind, platform::Color colour);
std::vector<platform::RecordedOp> linesOf(const platform::RecordingPicture& pic, platform::Color colour);

constexpr platform::Color C1 = platform::rgbColor(1, 0, 0);
constexpr platform::Color C2 = platform::rgbColor(2, 0, 0);
constexpr platform::Color C3 = platform::rgbColor(3, 0, 0);
constexpr platform::Color C4 = platform::rgbColor(4, 0, 0);
constexpr platform::Color C5 = platform::rgbColor(5, 0, 0);
inline IndicatorColours colours() {
    return IndicatorColours{C1, C2, C3, C4, C5};
}

} // namespace indicators::testing
