// The mouse-move path over the price pane (cross-hair, cursor read-out with its lunar date, moving-cost
// profile) with its repaint (each pane composed where it changed, as its widget paints it) beside the full
// redraw of the same bars with its repaint, in the same run, with 180 and 20,000 bars in view in 1600x900
// raster panes.
#include "bench_chart_window.h"
#include "chart/chart_commands.h"
#include "chart/chart_state.h"
#include "chart/interaction/pane_mouse.h"
#include "chart/pane_layout.h"
#include "chart/redraw/do_resize.h"
#include "chartdraw/chart_mapping.h"
#include "gui_app.h"
#include "marketdata/quote_readers.h"

#include <benchmark/benchmark.h>

#include <QDate>
#include <QPainter>
#include <array>
#include <random>

using namespace chart;

namespace {

constexpr int Width = 1600;
constexpr int Height = 900;

// The main window with the profile by amount / volume ticked.
struct ProfileMain : ChartMainWindow {
    bool isChecked(MenuArray menu, int item) const override {
        return menu == MenuArray::mnuMaCost1 && item == 1;
    }
    void setChecked(MenuArray, int, bool) override {}
    void checkOnly(MenuArray, int) override {}
    bool isButtonDown(int) const override { return false; }
    void setButtonDown(int, bool) override {}
    void PopupMenu(const QString&) override {}
    void setStatusText(const QString& text) override { status = text; }
    GannChartBoxes* ganpic() override { return nullptr; }
    HelixBoxes* FrmHelix() override { return nullptr; }
    void openDiary(const QString&, const QString&) override {}
    QString status;
};

struct Window : BenchChartWindow {
    PaneRects rects = InitialPaneRects();
    mutable ProfileMain main;
    int redraws = 0;
    ChartState* state = nullptr;
    const ColorTable* colours = nullptr;

    ChartMainWindow* MdiName() const override { return &main; }
    void LayoutPanes(int mode) override {
        rects = chart::LayoutPanes(QSize(Width + ScaleStripWidth, Height + TimeStripHeight), mode, rects);
        pPic1.resize(rects.pPic1.width(), rects.pPic1.height());
        pScale.resize(rects.pScale.width(), rects.pScale.height());
        pPic2.resize(rects.pPic2.width(), rects.pPic2.height());
        pScale2.resize(rects.pScale2.width(), rects.pScale2.height());
        tScale.resize(rects.tScale.width(), rects.tScale.height());
    }
    void DoResize() override {
        ++redraws;
        chart::DoResize(*state, SysSet{}, *colours, *this);
    }
};

// Daily bars on consecutive calendar days from 1950 (every date has a lunar date), a random walk near 50.
BarSeries dailyWalk(int count) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> step(-0.5f, 0.5f), wick(0.f, 0.6f), vol(1e5f, 5e6f);
    BarSeries s;
    s.reserve(count);
    QDate day(1950, 1, 2);
    float price = 50;
    for (int i = 0; i < count; ++i, day = day.addDays(1)) {
        const float o = price, c = std::max(1.f, price + step(rng));
        KLineRec b;
        b.DateNum = day.year() * 10000 + day.month() * 100 + day.day();
        b.OpenPrice = o, b.ClosePrice = c;
        b.HighPrice = std::max(o, c) + wick(rng), b.LowPrice = std::max(0.5f, std::min(o, c) - wick(rng));
        b.Volume = vol(rng);
        b.Amount = b.Volume * (b.HighPrice + b.LowPrice) / 20; // priced near the bar by amount / volume x 10
        s.append(b);
        price = c;
    }
    return s;
}

struct Chart {
    ChartState state;
    ChartShared shared;
    ColorTable colours{};
    Window window;

    explicit Chart(int shown) {
        state.Bars = dailyWalk(20000);
        state.BarsShown = qint16(shown);
        state.BarsMargin = 2;
        const auto stats = marketdata::RangeStats(state.Bars, state.BarCount(), 0, shown);
        state.PriceTop = stats.MaxHigh, state.PriceBottom = stats.MinLow, state.VolMax = stats.MaxVol;
        state.TextRatio1 = 0.02f;
        state.TwoPanes = 1;
        state.KLineSel = "蜡烛线";
        state.SubSel = "Vol--量线";
        state.MainSel = "Ma--平均价线";
        state.AxisMode = 2;
        state.CrossCursor = 1;
        for (int i = 1; i < ColorSlots; ++i)
            colours[i] = defaultColor(i);
        shared.ColorSet = colours;
        window.state = &state;
        window.colours = &colours;
        window.DoResize();
        window.redraws = 0;
    }
};

std::array<platform::RasterPicture*, 5> panes(Window& w) {
    return {&w.pPic1, &w.pScale, &w.pPic2, &w.pScale2, &w.tScale};
}

void flushPanes(Window& w) {
    for (platform::RasterPicture* p : panes(w))
        p->flush();
}

// What each pane's widget shows, repainted as its paint does: composed where the picture changed (range 1
// of each benchmark is 1), or over the whole pane as every change repainted it before (2); 0 ends with the
// layers' painting finished. The pixels repainted are counted.
struct Screens {
    std::array<QImage, 5> images;
    double repainted = 0;

    void repaint(Window& w, int mode) {
        for (size_t k = 0; k < images.size(); ++k) {
            platform::RasterPicture& p = *panes(w)[k];
            QImage& screen = images[k];
            if (screen.size() != QSize(p.pixelWidth(), p.pixelHeight()))
                screen = QImage(p.pixelWidth(), p.pixelHeight(), QImage::Format_RGB32);
            QRegion region = p.takeChanges();
            if (mode == 2 && !region.isEmpty())
                region = QRegion(screen.rect());
            if (region.isEmpty() || screen.isNull())
                continue;
            QPainter painter(&screen);
            p.compose(painter, region);
            for (const QRect& r : region)
                repainted += double(r.width()) * r.height();
        }
    }
};

// One move per iteration, the pointer sweeping the pane.
void BM_MouseMove(benchmark::State& st) {
    ensureGuiApp();
    Chart chart(int(st.range(0)));
    Window& w = chart.window;
    const double width = w.pPic1.ScaleWidth();
    Screens screens;
    screens.repaint(w, int(st.range(1))); // the redraw's repaint, before the first move
    screens.repainted = 0;
    int step = 0;
    for (auto _ : st) {
        const float x = float(width * ((step * 37) % 1000) / 1000.0);
        const float y = chart.state.PriceBottom + (chart.state.PriceTop - chart.state.PriceBottom) * 0.37f;
        PaneMouse(chart.state, chart.shared, w).pPic1_MouseMove(0, x, y);
        flushPanes(w);
        if (st.range(1) != 0)
            screens.repaint(w, int(st.range(1)));
        ++step;
    }
    st.counters["bars"] = double(st.range(0));
    st.counters["redraws"] = w.redraws; // 0: a move never redraws the chart
    st.counters["repainted"] = screens.repainted / double(st.iterations()); // pixels a move
}
BENCHMARK(BM_MouseMove)->ArgsProduct({{180, 20000}, {0, 1, 2}})->Unit(benchmark::kMillisecond);

// The full redraw of the same chart, the reference the move is measured against.
void BM_FullRedrawOfTheSameChart(benchmark::State& st) {
    ensureGuiApp();
    Chart chart(int(st.range(0)));
    Screens screens;
    for (auto _ : st) {
        chart.window.DoResize();
        flushPanes(chart.window);
        if (st.range(1) != 0)
            screens.repaint(chart.window, int(st.range(1)));
    }
    st.counters["bars"] = double(st.range(0));
    st.counters["repainted"] = screens.repainted / double(st.iterations()); // pixels a redraw
}
BENCHMARK(BM_FullRedrawOfTheSameChart)->ArgsProduct({{180, 20000}, {0, 1}})->Unit(benchmark::kMillisecond);

} // namespace
