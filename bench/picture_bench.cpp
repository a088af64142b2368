// The raster picture drawing 20,000 candle-sized boxes and wicks into 1600x900: the floor a chart redraw
// is compared with.
#include "platform/raster_picture.h"

#include <benchmark/benchmark.h>
#include <cmath>

namespace {

void candles(benchmark::State& state) {
    const int bars = int(state.range(0));
    platform::RasterPicture pic(1600, 900);
    pic.setAutoRedraw(true);
    pic.setScaleTopBottom(bars + 1, 20, 5); // x in bar slots, y in price
    for (auto _ : state) {
        pic.Cls();
        for (int i = 1; i <= bars; ++i) {
            const double mid = 12 + 4 * std::sin(i * 0.01);
            const double open = mid - 0.3, close = mid + 0.3 * ((i & 1) ? 1 : -1);
            const platform::Color c =
                close > open ? platform::rgbColor(255, 0, 0) : platform::rgbColor(0, 160, 0);
            pic.Line(i, mid - 1, i, mid + 1, c);
            if (close > open)
                pic.Box(i - 0.3, open, i + 0.3, close, c);
            else
                pic.FilledBox(i - 0.3, open, i + 0.3, close, c);
        }
        pic.flush();
        benchmark::DoNotOptimize(pic.persistentImage().constBits());
    }
    state.SetItemsProcessed(state.iterations() * bars);
}
BENCHMARK(candles)->Arg(180)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace
