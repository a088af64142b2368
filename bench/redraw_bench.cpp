// The full chart redraw (layout, candles, volume sub chart with its averages, moving-average overlay, grids
// on both panes) into 1600x900 raster panes with 180, 2,000 and 20,000 bars in view, on screens of 100 %,
// 150 % and 200 % (the second argument, the device pixel ratio in hundredths: at 200 % four times the
// pixels), beside the styles alone and the raster's floor. The reference drawing of the same content by
// QCustomPlot, where it is installed, is in redraw_qcustomplot.cpp.
#include "bench_chart_window.h"
#include "chart/pane_layout.h"
#include "chart/redraw/do_resize.h"
#include "chart/redraw/sub_charts.h"
#include "chartdraw/chart_mapping.h"
#include "chartdraw/kline_styles.h"
#include "gui_app.h"
#include "indicators/indicators.h"
#include "platform/raster_picture.h"
#include "redraw_series.h"

#include <benchmark/benchmark.h>

#include <chrono>

using namespace chart;

namespace {

using redraw_bench::Height;
using redraw_bench::walk;
using redraw_bench::Width;

// The window's panes, laid out by LayoutPanes in 1600x900 plus the strips.
struct Window : BenchChartWindow {
    PaneRects rects = InitialPaneRects();

    void LayoutPanes(int mode) override {
        rects = chart::LayoutPanes(QSize(Width + ScaleStripWidth, Height + TimeStripHeight), mode, rects);
        pPic1.resize(rects.pPic1.width(), rects.pPic1.height());
        pScale.resize(rects.pScale.width(), rects.pScale.height());
        pPic2.resize(rects.pPic2.width(), rects.pPic2.height());
        pScale2.resize(rects.pScale2.width(), rects.pScale2.height());
        tScale.resize(rects.tScale.width(), rects.tScale.height());
    }
};

ChartState stateFor(const BarSeries& bars, int shown) {
    ChartState s;
    s.Bars = bars;
    s.BarsShown = qint16(shown);
    s.BarsMargin = 2;
    s.ScrollPos = 0;
    float top = 0, bottom = 1e30f, vol = 0;
    for (int i = bars.BarCount() - shown; i <= bars.BarCount(); ++i) {
        top = std::max(top, bars.at(i).HighPrice);
        if (bars.at(i).LowPrice > 0)
            bottom = std::min(bottom, bars.at(i).LowPrice);
        vol = std::max(vol, bars.at(i).Volume);
    }
    s.PriceTop = top, s.PriceBottom = bottom, s.VolMax = vol;
    s.TextRatio1 = 0.02f;
    s.TwoPanes = 1;
    s.KLineSel = "蜡烛线";
    s.SubSel = "Vol--量线";
    s.MainSel = "Ma--平均价线";
    s.AxisMode = 2;
    return s;
}

ColorTable colours() {
    ColorTable c{};
    for (int i = 1; i < ColorSlots; ++i)
        c[i] = defaultColor(i);
    return c;
}

// The whole redraw; the picture is flushed so that pending painting is counted.
void BM_FullRedraw(benchmark::State& st) {
    ensureWidgetApp();
    const int shown = int(st.range(0));
    const double ratio = double(st.range(1)) / 100;
    const BarSeries bars = walk(20000);
    ChartState s = stateFor(bars, shown);
    Window w;
    for (platform::RasterPicture* pic : {&w.pPic1, &w.pScale, &w.pPic2, &w.pScale2, &w.tScale})
        pic->setDevicePixelRatio(ratio);
    const SysSet settings;
    const ColorTable c = colours();
    DoResize(s, settings, c, w); // the window's first redraw allocates its images
    for (auto _ : st) {
        DoResize(s, settings, c, w);
        w.pPic1.flush();
        w.pPic2.flush();
    }
    st.counters["bars"] = shown;
}
BENCHMARK(BM_FullRedraw)
    ->ArgsProduct({{180, 2000, 20000}, {100, 150, 200}})
    ->ArgNames({"bars", "ratio%"})
    ->Unit(benchmark::kMillisecond);

// The parts of the same redraw, each called as the redraw calls it on the laid-out panes and timed apart,
// reported as counters in ms per redraw. Counters print with SI prefixes: "flush=1.2m" is 0.0012 ms
// (1.2 us), "layout=700u" 0.0007 ms, far below the drawing procedures.
void BM_FullRedrawParts(benchmark::State& st) {
    namespace ind = indicators;
    ensureWidgetApp();
    const int shown = int(st.range(0));
    const BarSeries bars = walk(20000);
    ChartState s = stateFor(bars, shown);
    Window w;
    for (platform::RasterPicture* pic : {&w.pPic1, &w.pScale, &w.pPic2, &w.pScale2, &w.tScale})
        pic->setDevicePixelRatio(double(st.range(1)) / 100);
    const SysSet settings;
    const ColorTable c = colours();
    DoResize(s, settings, c, w); // lays the panes out and allocates their images
    const ind::IndicatorView view = indicatorViewOf(s);
    const chartdraw::KLineView styleView{s.BarsShown, s.ScrollPos, s.BarsMargin};
    const ind::ValueRange padded{chartdraw::PaddedTop(s.PriceTop, s.PriceBottom, s.TextRatio1),
                                 chartdraw::PaddedBottom(s.PriceTop, s.PriceBottom, s.TextRatio1)};
    const ind::ValueRange volume{s.VolMax, 0};
    double layout = 0, candles = 0, volumeBars = 0, volMa = 0, ma = 0, grid = 0, flush = 0;
    const auto timed = [](double& total, const auto& part) {
        const auto start = std::chrono::steady_clock::now();
        part();
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    for (auto _ : st) {
        timed(layout, [&] { w.LayoutPanes(1); });
        timed(candles, [&] {
            chartdraw::DrawCandles(s.Bars, padded.TopValue, padded.BottomValue, styleView, w.pPic1,
                                   c[ColorUp], c[ColorDown]);
        });
        timed(volumeBars, [&] {
            chartdraw::DrawVolumeBars(s.Bars, s.VolMax, 0, styleView, w.pPic2, c[ColorUp], c[ColorDown]);
        });
        timed(volMa, [&] {
            ind::DrawVolMa(w.pPic2, view, volume, 5, c[ColorLine1]);
            ind::DrawVolMa(w.pPic2, view, volume, 10, c[ColorLine2]);
        });
        timed(ma, [&] {
            const int periods[] = {settings.Ma1, settings.Ma2, settings.Ma3, settings.Ma4, settings.Ma5};
            const ColorSlot lines[] = {ColorLine1, ColorLine2, ColorLine3, ColorLine4, ColorLine5};
            for (int k = 0; k < 5; ++k)
                ind::DrawMa(w.pPic1, view, padded, periods[k], c[lines[k]]);
        });
        timed(grid, [&] {
            ind::DrawPercentGrid(w.pPic1, w.pScale, {s.PriceTop, s.PriceBottom}, c[ColorGrid]);
            ind::DrawPercentGrid(w.pPic2, w.pScale2, volume, c[ColorGrid]);
        });
        timed(flush, [&] {
            w.pPic1.flush();
            w.pPic2.flush();
        });
    }
    const double n = double(st.iterations());
    st.counters["layout"] = layout / n;
    st.counters["candles"] = candles / n;
    st.counters["volume"] = volumeBars / n;
    st.counters["volMa2"] = volMa / n;
    st.counters["ma5"] = ma / n;
    st.counters["grids"] = grid / n;
    st.counters["flush"] = flush / n;
}
BENCHMARK(BM_FullRedrawParts)
    ->ArgsProduct({{180, 2000, 20000}, {100, 150, 200}})
    ->ArgNames({"bars", "ratio%"})
    ->Unit(benchmark::kMillisecond);

// One style alone into a 1600x675 pane, every bar drawn.
void styleBench(benchmark::State& st, chartdraw::KLineStyleRoutine style) {
    ensureWidgetApp();
    const int shown = int(st.range(0));
    const BarSeries bars = walk(20000);
    const ChartState s = stateFor(bars, shown);
    platform::RasterPicture pic(Width, 675);
    pic.Cls();
    // Volume bars in the volume range, as the sub chart draws them; the styles in the padded price range.
    const bool volume = style == chartdraw::DrawVolumeBars;
    const float top = volume ? s.VolMax : chartdraw::PaddedTop(s.PriceTop, s.PriceBottom, 0.02f);
    const float bottom = volume ? 0.f : chartdraw::PaddedBottom(s.PriceTop, s.PriceBottom, 0.02f);
    for (auto _ : st) {
        style(bars, top, bottom, chartdraw::KLineView{shown, 0, 2}, pic, platform::rgbColor(255, 0, 0),
              platform::rgbColor(0, 255, 255));
        pic.flush();
    }
}
void BM_Candles(benchmark::State& st) {
    styleBench(st, chartdraw::DrawCandles);
}
void BM_GannCandles(benchmark::State& st) {
    styleBench(st, chartdraw::DrawGannCandles);
}
void BM_CloseLine(benchmark::State& st) {
    styleBench(st, chartdraw::DrawCloseLine);
}
void BM_VolumeBars(benchmark::State& st) {
    styleBench(st, chartdraw::DrawVolumeBars);
}
BENCHMARK(BM_Candles)->Arg(180)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GannCandles)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CloseLine)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VolumeBars)->Arg(20000)->Unit(benchmark::kMillisecond);

// One price average (ten bars) alone over the 1600x675 price pane, its scale in twips as the chart's.
void BM_Average(benchmark::State& st) {
    ensureWidgetApp();
    const int shown = int(st.range(0));
    const BarSeries bars = walk(20000);
    const ChartState s = stateFor(bars, shown);
    const indicators::IndicatorView view{bars, bars.BarCount(), shown, 0, 2, 1};
    const indicators::ValueRange range{chartdraw::PaddedTop(s.PriceTop, s.PriceBottom, 0.02f),
                                       chartdraw::PaddedBottom(s.PriceTop, s.PriceBottom, 0.02f)};
    platform::RasterPicture pic(Width, 675);
    pic.setAutoRedraw(true);
    pic.setScale(0, 0, Width * 15.0, 1);
    for (auto _ : st) {
        indicators::DrawMa(pic, view, range, 10, platform::rgbColor(255, 0, 0));
        pic.flush();
    }
}
BENCHMARK(BM_Average)->Arg(180)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

// The raster floor: 20,000 candle-sized boxes and lines straight into a 1600x900 picture.
void BM_RasterFloor(benchmark::State& st) {
    ensureWidgetApp();
    platform::RasterPicture pic(Width, Height);
    pic.setAutoRedraw(true);
    pic.setScale(0, 100, 20000, -100);
    for (auto _ : st) {
        pic.Cls();
        for (int i = 0; i < 20000; ++i) {
            const double y = 20 + (i % 60);
            pic.Box(i + 0.2, y, i + 0.8, y + 5, 255);
            pic.Line(i + 0.5, y - 3, i + 0.5, y + 8, 255);
        }
        pic.flush();
    }
}
BENCHMARK(BM_RasterFloor)->Unit(benchmark::kMillisecond);

} // namespace
