// The raster picture drawing 20,000 candle-sized boxes and wicks into 1600x900: the floor a chart redraw
// is compared with; a line through 20,000 points drawn segment by segment and as one polyline; clearing.
#include "platform/raster_picture.h"

#include <QPointF>
#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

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

// A wavy line through `points` points across a 1600x675 pane, as an average over the bars in view is.
std::vector<QPointF> wave(int points) {
    std::vector<QPointF> line;
    for (int i = 1; i <= points; ++i)
        line.emplace_back(i, 12 + 4 * std::sin(i * 0.01) + 0.5 * std::sin(i * 0.37));
    return line;
}

void lineBySegments(benchmark::State& state) {
    const std::vector<QPointF> line = wave(int(state.range(0)));
    platform::RasterPicture pic(1600, 675);
    pic.setAutoRedraw(true);
    pic.setScaleTopBottom(double(line.size()) + 1, 20, 5);
    for (auto _ : state) {
        for (size_t i = 1; i < line.size(); ++i)
            pic.Line(line[i - 1].x(), line[i - 1].y(), line[i].x(), line[i].y(), 255);
        pic.flush();
    }
}
void lineAsPolyline(benchmark::State& state) {
    const std::vector<QPointF> line = wave(int(state.range(0)));
    platform::RasterPicture pic(1600, 675);
    pic.setAutoRedraw(true);
    pic.setScaleTopBottom(double(line.size()) + 1, 20, 5);
    for (auto _ : state) {
        pic.Polyline(line, 255);
        pic.flush();
    }
}
BENCHMARK(lineBySegments)->Arg(180)->Arg(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(lineAsPolyline)->Arg(180)->Arg(20000)->Unit(benchmark::kMicrosecond);

// Clearing a 1600x675 pane between redraws, with nothing on its transient layer.
void clear(benchmark::State& state) {
    platform::RasterPicture pic(1600, 675);
    pic.setAutoRedraw(true);
    for (auto _ : state) {
        pic.Cls();
        pic.PSet(10, 10, 255);
        pic.flush();
    }
}
BENCHMARK(clear)->Unit(benchmark::kMicrosecond);

} // namespace
