// The price and volume averages on the raster picture hold exactly the pixels of drawing every segment of
// them as Line draws it: randomised series with ties, flat runs, zig-zags and jumps, 180 to 20,000 bars in
// view, several pane widths, scales in twips and in pixels, scrolled views and ranges the lines leave.
#include "common/painter_picture.h"
#include "indicators/indicators.h"
#include "platform/raster_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

using namespace indicators;
using platform::Color;
using testing_pictures::differingPixels;

namespace {

// A walk in whole cents: ties (open equal to the open before), flat runs, zig-zags of the open from one bar
// to the next, jumps, and zero volumes now and then.
BarSeries hardSeries(int count, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> kind(0, 19), step(-40, 40), runLength(3, 40), vol(0, 500000);
    BarSeries s;
    float price = 50;
    int flat = 0;
    for (int i = 0; i < count; ++i) {
        const int k = kind(rng);
        if (flat > 0)
            --flat;
        else if (k == 0)
            flat = runLength(rng);
        else if (k <= 3)
            ; // a tie
        else if (k <= 6)
            price = std::max(1.f, price + (i % 2 ? 1.f : -1.f) * float(std::abs(step(rng))) / 10); // zig-zag
        else if (k == 7)
            price = std::max(1.f, price + float(step(rng)) / 4); // a jump
        else
            price = std::max(1.f, price + float(step(rng)) / 100);
        const float volume = k == 8 ? 0.f : flat > 0 ? 250000.f : float(vol(rng));
        s.append(KLineRec{20000101 + i, price, price, price + 0.1f, std::max(0.5f, price - 0.1f), volume, 0});
    }
    return s;
}

// The averages of the chart over the pane, the price ones in `price`, the volume ones in `volume`.
template <class Pic>
void drawAverages(Pic& pic, const IndicatorView& view, const ValueRange& price, const ValueRange& volume) {
    const int periods[] = {5, 10, 20, 30, 60};
    const Color colours[] = {platform::rgbColor(200, 0, 0), platform::rgbColor(0, 150, 0),
                             platform::rgbColor(0, 0, 200), platform::rgbColor(200, 0, 200),
                             platform::rgbColor(0, 150, 150)};
    for (int k = 0; k < 5; ++k)
        DrawMa(pic, view, price, periods[k], colours[k]);
    DrawVolMa(pic, view, volume, 5, colours[0]);
    DrawVolMa(pic, view, volume, 10, colours[1]);
}

// The averages of a series over the view on a pane of the width, on the raster and on the painter at the
// ratio: the whole range, and a narrow one that the lines leave above and below.
void expectAveragesAsEverySegment(const BarSeries& s, int shown, int width, int scroll, double ratio) {
    float top = -1e30f, bottom = 1e30f, volumeTop = 0;
    for (int i = 1; i <= s.BarCount(); ++i) {
        top = std::max(top, s.at(i).HighPrice);
        bottom = std::min(bottom, s.at(i).LowPrice);
        volumeTop = std::max(volumeTop, s.at(i).Volume);
    }
    const IndicatorView view{s, s.BarCount(), shown, scroll, 2, 1};
    for (const bool narrow : {false, true}) {
        const float mid = (top + bottom) / 2, half = (top - bottom) / (narrow ? 6 : 1.9f);
        const ValueRange price{mid + half, mid - half};
        const ValueRange volume{narrow ? volumeTop / 3 : volumeTop, narrow ? volumeTop / 6 : 0};
        // The width in twips or in pixels: slot edges fall anywhere in a pixel.
        const bool twips = scroll != -7;
        SCOPED_TRACE(std::to_string(shown) + " bars, width " + std::to_string(width) + ", scroll " +
                     std::to_string(scroll) + (narrow ? ", narrow range" : ", whole range") + ", ratio " +
                     std::to_string(ratio));
        platform::RasterPicture raster(width, 675, ratio);
        testing_pictures::SegmentPainterPicture painter(width, 675, ratio);
        for (platform::Picture* pic : std::initializer_list<platform::Picture*>{&raster, &painter}) {
            pic->setAutoRedraw(true);
            pic->setScale(0, 0, twips ? width * 15.0 : double(width), 1);
        }
        drawAverages(raster, view, price, volume);
        drawAverages(painter, view, price, volume);
        EXPECT_EQ(differingPixels(raster.persistentImage(), painter.image()), "");
    }
}

} // namespace

TEST(AveragePixels, RasterEqualsEverySegmentDrawnAsALine) {
    unsigned seed = 1;
    for (const int shown : {180, 2000, 20000}) {
        const BarSeries s = hardSeries(std::min(MaxBars, shown + 80), seed++);
        for (const int width : {1600, 999, 333})
            for (const int scroll : {0, 57, -7})
                expectAveragesAsEverySegment(s, shown, width, scroll, 1);
    }
}

// On screens of 150 % and 200 %, where the images have more pixels: fewer and more bars than pixels, on two
// pane widths, in twips and in pixels.
TEST(AveragePixels, RasterEqualsEverySegmentAtTheScreensRatio) {
    for (const double ratio : {1.5, 2.0}) {
        unsigned seed = 1;
        for (const int shown : {180, 2000}) {
            const BarSeries s = hardSeries(shown + 80, seed++);
            for (const int width : {999, 333})
                for (const int scroll : {0, -7})
                    expectAveragesAsEverySegment(s, shown, width, scroll, ratio);
        }
    }
}
