// The series and the view the chart redraw benchmarks draw: shared by the redraw and its reference drawing.
#pragma once

#include "marketdata/kline.h"

#include <algorithm>
#include <random>

namespace redraw_bench {

// A chart's panes: 1600 pixels across, 900 high below the strips.
constexpr int Width = 1600;
constexpr int Height = 900;

// A random walk of whole-cent prices around 50 with daily volumes.
inline BarSeries walk(int count) {
    std::mt19937 rng(42);
    std::uniform_real_distribution<float> step(-0.5f, 0.5f), wick(0.f, 0.6f), vol(1e5f, 5e6f);
    BarSeries s;
    s.reserve(count);
    float price = 50;
    for (int i = 0; i < count; ++i) {
        const float o = price, c = std::max(1.f, price + step(rng));
        KLineRec b;
        b.DateNum = 19900101 + (i / 28) * 100 + i % 28; // month changes for the separators
        b.OpenPrice = o, b.ClosePrice = c;
        b.HighPrice = std::max(o, c) + wick(rng), b.LowPrice = std::max(0.5f, std::min(o, c) - wick(rng));
        b.Volume = vol(rng);
        s.append(b);
        price = c;
    }
    return s;
}

} // namespace redraw_bench
