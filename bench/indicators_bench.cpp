// Every indicator procedure over 20,000 bars in view, and the moving-cost profile on one mouse move.
// Drawn on a picture that only counts, so the time is the procedure's own, not a rasteriser's.
#include "indicators/indicators.h"
#include "marketdata/lunar.h"

#include <QDate>
#include <benchmark/benchmark.h>
#include <cmath>

using namespace indicators;

namespace {

// Every draw primitive adds one to count and paints nothing, and clearing and layer changes do
// nothing. Text measures 8 pixels a character and 12 high, so procedures that place labels run
// without fonts.
class CountingPicture : public platform::Picture {
public:
    // The scale is set once. count is never reset, so it grows over all iterations and serves only
    // as the value kept by DoNotOptimize.
    CountingPicture() { setScaleTopBottom(2000, 200, 0); }
    int pixelWidth() const override { return 2000; }
    int pixelHeight() const override { return 600; }
    long count = 0;

protected:
    void drawLine(double, double, double, double, const Pen&, bool) override { ++count; }
    void drawBox(double, double, double, double, const Pen&, bool, bool) override { ++count; }
    void drawCircle(double, double, double, const Pen&, double, double, double, bool) override { ++count; }
    void drawPoint(double, double, const Pen&, bool) override { ++count; }
    void drawText(double, double, const QString&, double, platform::Color, bool) override { ++count; }
    void clearLayers(bool) override {}
    void showPersistentOnly() override {}
    // For example, a two-character label measures 16 pixels wide.
    double textWidthPixels(const QString& text) const override { return 8.0 * text.size(); }
    double textHeightPixels() const override { return 12; }
};

// Built once, on the first call to series(), and shared by every benchmark after that.
const BarSeries& series() {
    static const BarSeries s = [] {
        BarSeries b;
        // 1950-01-02 is a Monday. A Friday steps three days to the Monday after, so every bar
        // falls on a weekday.
        QDate d(1950, 1, 2);
        double price = 50;
        for (int i = 1; i <= MaxBars; ++i) {
            // Each step multiplies the price by a factor between 0.98 and 1.02.
            price *= 1 + 0.02 * std::sin(i * 0.37) * std::cos(i * 0.011);
            // The open stays within 1% of the close.
            const float c = float(price), o = float(price * (1 + 0.01 * std::sin(i * 1.3)));
            // The date is YYYYMMDD, so 1950-01-02 gives 19500102. The next two values bracket open
            // and close by 1% above and below, and volume stays within 500 to 1500.
            b.append(KLineRec{d.year() * 10000 + d.month() * 100 + d.day(), o, c, std::max(o, c) * 1.01f,
                              std::min(o, c) * 0.99f, float(1000 + 500 * std::sin(i * 0.7)),
                              float(price * 10000)});
            d = d.addDays(d.dayOfWeek() == 5 ? 3 : 1);
        }
        return b;
    }();
    return s;
}

// view() is called inside each draw lambda, so making the view is part of every timed iteration.
IndicatorView view() {
    return IndicatorView{series(), MaxBars, MaxBars, 0, 3, 1};
}
const IndicatorColours colours{1, 2, 3, 4, 5};
const ValueRange priceRange{250, 0};

// One picture serves all iterations of a benchmark, and draw runs once an iteration.
template <typename Draw> void run(benchmark::State& state, Draw draw) {
    CountingPicture pic;
    for (auto _ : state) {
        draw(pic);
        benchmark::DoNotOptimize(pic.count);
    }
}

} // namespace

static void BM_Kdj(benchmark::State& s) {
    run(s, [](auto& p) { DrawKdj(p, view(), 9, colours); });
}
static void BM_Rsi(benchmark::State& s) {
    run(s, [](auto& p) { DrawRsi(p, view(), RsiPeriods{6, 21}, colours); });
}
static void BM_Macd(benchmark::State& s) {
    run(s, [](auto& p) { DrawMacd(p, view(), MacdPeriods{}, colours); });
}
static void BM_Expma(benchmark::State& s) {
    run(s, [](auto& p) { DrawExpma(p, view(), priceRange, ExpmaPeriods{}, colours); });
}
static void BM_Ma(benchmark::State& s) {
    // The period comes from the benchmark argument, registered as 5, 60 and 250. The lambda
    // captures the state by reference to read it.
    run(s, [&](auto& p) { DrawMa(p, view(), priceRange, int(s.range(0)), 1); });
}
static void BM_VolMa(benchmark::State& s) {
    run(s, [](auto& p) { DrawVolMa(p, view(), {1500, 0}, 10, 1); });
}
static void BM_HighLowChannel(benchmark::State& s) {
    run(s, [](auto& p) { DrawHighLowChannel(p, view(), priceRange, 5, colours); });
}
static void BM_MidBands(benchmark::State& s) {
    run(s, [](auto& p) { DrawMidBands(p, view(), priceRange, 13, colours); });
}
static void BM_TrendFit(benchmark::State& s) {
    // The fit length comes from the argument, registered as 10, 30 and 60.
    run(s, [&](auto& p) { DrawTrendFit(p, view(), priceRange, int(s.range(0)), 1); });
}
static void BM_Pbns(benchmark::State& s) {
    run(s, [](auto& p) { DrawPbns(p, view(), 3, colours); });
}
static void BM_Bns(benchmark::State& s) {
    run(s, [](auto& p) { DrawBns(p, view(), 200, colours); });
}
static void BM_ChaosAdd(benchmark::State& s) {
    run(s, [](auto& p) { DrawChaosAdd(p, view()); });
}
static void BM_ChaosAddSub(benchmark::State& s) {
    run(s, [](auto& p) { DrawChaosAddSub(p, view()); });
}
static void BM_SignalLamps(benchmark::State& s) {
    run(s, [](auto& p) { DrawSignalLamps(p, view(), colours); });
}
static void BM_IndicatorLamps(benchmark::State& s) {
    run(s, [](auto& p) { DrawIndicatorLamps(p, view(), colours); });
}
static void BM_PercentGrid(benchmark::State& s) {
    // A second count-only picture is passed beside the main one, and its count is not kept.
    CountingPicture strip;
    run(s, [&](auto& p) { DrawPercentGrid(p, strip, priceRange, 1); });
}
static void BM_GoldenGrid(benchmark::State& s) {
    CountingPicture strip;
    run(s, [&](auto& p) { DrawGoldenGrid(p, strip, priceRange, 1); });
}
static void BM_SolarMonthLines(benchmark::State& s) {
    run(s, [](auto& p) { DrawSolarMonthLines(p, view(), priceRange); });
}
static void BM_LunarMonthLines(benchmark::State& s) {
    // The shared calendar is fetched before run(), outside the timed loop, so whatever instance()
    // does on its first call is not measured.
    const LunarCalendar& cal = LunarCalendar::instance();
    run(s, [&](auto& p) { DrawLunarMonthLines(p, view(), priceRange, cal); });
}
static void BM_MovingCost(benchmark::State& s) {
    CountingPicture strip;
    run(s, [&](auto& p) { DrawMovingCost(p, strip, view(), priceRange, MaxBars, 2, 1); });
}
static void BM_BuySell1(benchmark::State& s) {
    // The procedure's QString callback is given one that does nothing.
    run(s, [](auto& p) { DrawBuySell1(p, view(), 9, [](const QString&) {}); });
}
static void BM_SeriesExtremes(benchmark::State& s) {
    // No picture here: each iteration looks up the series' low bar and high with the same MaxBars,
    // MaxBars the views use, and keeps both results.
    for (auto _ : s) {
        benchmark::DoNotOptimize(SeriesLowBar(series(), MaxBars, MaxBars, QStringLiteral("low")));
        benchmark::DoNotOptimize(SeriesHigh(series(), MaxBars, MaxBars, QStringLiteral("high")));
    }
}

BENCHMARK(BM_Kdj)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Rsi)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Macd)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Expma)->Unit(benchmark::kMicrosecond);
// Three runs, one per period, each read back through range(0).
BENCHMARK(BM_Ma)->Arg(5)->Arg(60)->Arg(250)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VolMa)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HighLowChannel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MidBands)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TrendFit)->Arg(10)->Arg(30)->Arg(60)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Pbns)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Bns)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChaosAdd)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChaosAddSub)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SignalLamps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IndicatorLamps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PercentGrid)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GoldenGrid)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SolarMonthLines)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LunarMonthLines)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MovingCost)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuySell1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SeriesExtremes)->Unit(benchmark::kMicrosecond);
