// The K-line styles and the volume bars on the raster picture hold exactly the pixels, colours and stacking
// of drawing every bar in order with the painter alone, at every slot width: randomised series with ties,
// flat bars and equal neighbours, 180 to 20,000 bars in view, several pane widths and scrolled views; on
// screens of 100 %, 150 % and 200 %, where the painter draws on an image of the device's size.
#include "chartdraw/chart_mapping.h"
#include "chartdraw/kline_styles.h"
#include "common/painter_picture.h"
#include "platform/raster_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

using namespace chartdraw;
using platform::Color;

using testing_pictures::differingPixels;

namespace {

constexpr Color Up = platform::rgbColor(255, 0, 0);
constexpr Color Down = platform::rgbColor(0, 255, 255);

// A random walk in whole cents with the cases that order and ties decide: open equal to close, bars with
// no range at all, a bar equal to the one before, zero volume, and now and then a jump.
BarSeries hardSeries(int count, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> kind(0, 19), step(-40, 40), wick(0, 50), vol(0, 500000);
    BarSeries s;
    float price = 50;
    KLineRec previous;
    for (int i = 0; i < count; ++i) {
        const int k = kind(rng);
        KLineRec b;
        b.DateNum = 20000101 + i;
        if (k == 0 && i > 0) {
            b = previous; // equal neighbours
        } else {
            const float o = price;
            float c = std::max(1.f, price + float(step(rng)) / 100);
            if (k <= 3)
                c = o; // a tie
            if (k == 4)
                c = std::max(1.f, price + float(step(rng)) / 10); // a jump
            b.OpenPrice = o;
            b.ClosePrice = c;
            if (k == 5) {
                b.HighPrice = b.LowPrice = b.OpenPrice = b.ClosePrice = c; // flat
            } else {
                b.HighPrice = std::max(o, c) + float(wick(rng)) / 100;
                b.LowPrice = std::max(0.5f, std::min(o, c) - float(wick(rng)) / 100);
            }
            b.Volume = k == 6 ? 0.f : float(vol(rng));
        }
        s.append(b);
        previous = b;
        price = b.ClosePrice;
    }
    return s;
}

struct Range {
    float top, bottom;
};
Range rangeOf(const BarSeries& s, const BarMapping& m, bool volume) {
    float top = -1e30f, bottom = 1e30f;
    for (int i = m.FirstBar; i <= std::min(m.LastBar, s.BarCount()); ++i) {
        const KLineRec& b = s.at(i);
        top = std::max(top, volume ? b.Volume : b.HighPrice);
        bottom = std::min(bottom, volume ? 0.f : b.LowPrice);
    }
    if (top <= bottom)
        return {bottom + 1, bottom};
    const float pad = volume ? 0 : (top - bottom) * 0.02f;
    return {top + pad, bottom - pad};
}

struct Style {
    const char* name;
    KLineStyleRoutine routine;
};
const Style Styles[] = {{"candles", DrawCandles},      {"Gann columns", DrawGannColumns},
                        {"chaos bars", DrawChaosBars}, {"high-low bars", DrawHighLowBars},
                        {"US bars", DrawUsBars},       {"Gann candles", DrawGannCandles},
                        {"close line", DrawCloseLine}, {"volume bars", DrawVolumeBars}};

// Every style over the view on a pane of the width, on the raster and on the painter at the ratio.
void expectEveryStyleAsThePainter(const BarSeries& s, int shown, int width, int scroll, double ratio) {
    const KLineView view{shown, scroll, 2};
    for (const Style& style : Styles) {
        const bool volume = style.routine == DrawVolumeBars;
        const int height = volume ? 225 : 675;
        // The user width in twips or in pixels: slot edges fall anywhere in a pixel.
        const double userWidth = scroll == 0 ? width * 15.0 : double(width);
        const BarMapping m = MapBars(userWidth, s.BarCount(), shown, 2, scroll);
        const Range r = rangeOf(s, m, volume);
        SCOPED_TRACE(std::string(style.name) + ", " + std::to_string(shown) + " bars, width " +
                     std::to_string(width) + ", scroll " + std::to_string(scroll) + ", ratio " +
                     std::to_string(ratio));
        platform::RasterPicture raster(width, height, ratio);
        testing_pictures::PainterPicture painter(width, height, ratio);
        raster.setScale(0, 0, userWidth, 1);
        painter.setScale(0, 0, userWidth, 1);
        style.routine(s, r.top, r.bottom, view, raster, Up, Down);
        style.routine(s, r.top, r.bottom, view, painter, Up, Down);
        ASSERT_EQ(differingPixels(raster.persistentImage(), painter.image()), "");
    }
}

} // namespace

TEST(KLinePixels, RasterEqualsThePainterDrawingEveryBarInOrder) {
    const int shownCounts[] = {180, 2000, 20000};
    const int widths[] = {1600, 999, 333};
    const int scrolls[] = {0, 57, -7};
    unsigned seed = 1;
    for (const int shown : shownCounts) {
        // Bars hidden left of the view, and past its right edge for the scrolled view.
        const BarSeries s = hardSeries(std::min(MaxBars, shown + 80), seed++);
        for (const int width : widths) {
            for (const int scroll : scrolls) {
                // The biggest view scrolls only one way, and only the widest pane: the painter's bar by bar
                // drawing is slow.
                if (shown == 20000 && (scroll == 57 || width == 999))
                    continue;
                expectEveryStyleAsThePainter(s, shown, width, scroll, 1);
            }
        }
    }
}

// On screens of 150 % and 200 %, where the images have more pixels: 180 bars on the narrower panes, and
// 2,000 (more than a bar a pixel) on the widest.
TEST(KLinePixels, RasterEqualsThePainterAtTheScreensRatio) {
    for (const double ratio : {1.5, 2.0}) {
        unsigned seed = 1;
        for (const int shown : {180, 2000}) {
            const BarSeries s = hardSeries(shown + 80, seed++);
            for (const int width : {1600, 999, 333}) {
                for (const int scroll : {0, 57, -7}) {
                    if (shown == 180 ? width == 1600 : width != 1600 || scroll != 0)
                        continue;
                    expectEveryStyleAsThePainter(s, shown, width, scroll, ratio);
                }
            }
        }
    }
}
