// The replay of 100 stored drawings on a 1600x900 raster price pane, beside its floor: the same primitives,
// recorded once, drawn straight into an image with QPainter in the same run. Each tool adds its figures to
// the list below when it is built. Tool 6's preview beside the floor of its visible lines; tool 8 at radii
// up to far beyond the pane; tool 15's 15,000 levels beside 900 full-width lines, and tool 14 over 20,000
// bars beside its primitives drawn straight.
#include "bench_chart_window.h"
#include "chart/chart_commands.h"
#include "chart/chart_state.h"
#include "chart/stored_drawings.h"
#include "drawtools/engine.h"
#include "gui_app.h"
#include "platform/recording_picture.h"

#include <benchmark/benchmark.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <vector>

namespace {

constexpr int Width = 1600;
constexpr int Height = 900;

// One gesture: tool, button, press and release in slots and prices, the first click of tools 6 and 7, and
// the tool's option kind (Gann-line mode, net direction, shape, angle choice, ...).
struct Figure {
    qint16 tool, button;
    float slot1, price1, slot2, price2;
    float slot3 = 0, price3 = 0;
    qint16 option = 1;
};

// What the built tools store, one gesture or more each; figures() spreads them over the list.
// Tool 5: rising and falling lines, flat ones, vertical ones, clicks and parallels. Tools 1 to 4: box fans,
// rising and falling Gann fans, nets up and down, squares and triangles, single angles and fans. Tools 6
// to 12: a net, a fork, arcs, bands, and the level lines of both buttons. Tools 13 to 21: a statistics box,
// natural-day marks, odd-square levels, turning days, spirals right, left and golden, a ruler and the two
// distances (a value mark replays only with the palette on).
std::vector<Figure> gestures() {
    return {
        {5, 1, 0, 10, 40, 13},
        {5, 1, 0, 13, 60, 10},
        {5, 1, 0, 10, 30, 10},
        {5, 1, 0, 10, 0, 12},
        {5, 2, 0, 10, 20, 11},
        {1, 1, 0, 10, 24, 12, 0, 0, 1},
        {1, 1, 0, 10, 10, 11, 0, 0, 2},
        {1, 1, 0, 10, 10, 11, 0, 0, 3},
        {2, 1, 0, 10, 3, 10, 0, 0, 1},
        {2, 1, 0, 10, 3, 10, 0, 0, 2},
        {3, 1, 0, 12, 0, 10, 0, 0, 1},
        {3, 1, 0, 12, 0, 10, 0, 0, 2},
        {4, 1, 0, 10, 0, 10, 0, 0, 3},
        {4, 1, 0, 10, 0, 10, 0, 0, 12},
        {6, 1, 30, 11, 50, 10, 10, 12},
        {7, 1, 40, 12, 45, 10, 10, 13},
        {8, 1, 20, 10, 30, 10.5f},
        {9, 1, 10, 13, 50, 10},
        {10, 1, 10, 10, 50, 13},
        {10, 2, 10, 10, 50, 3},
        {11, 1, 10, 13, 50, 10},
        {11, 2, 10, 10, 50, 2.5f},
        {12, 1, 10, 10, 50, 6},
        {12, 2, 10, 10, 50, 16},
        {13, 1, 10, 11, 40, 13},
        {14, 1, 0, 10, 20, 10},
        {15, 1, 0, 10, 30, 10},
        {16, 1, 10, 10, 25, 10},
        {17, 1, 0, 10, 30, 10, 0, 0, 1},
        {17, 1, 0, 10, 150, 10, 0, 0, 4},
        {17, 1, 10, 10, 30, 10, 0, 0, 7},
        {18, 1, 0, 10, 20, 10},
        {20, 1, 30, 10, 30, 12.5f},
        {21, 1, 30, 10, 60, 10},
    };
}

// 100 figures, the gestures in turn, each moved by a few slots and a little in price.
std::vector<Figure> figures() {
    const std::vector<Figure> g = gestures();
    std::vector<Figure> out;
    for (int i = 0; i < 100; ++i) {
        Figure f = g[size_t(i) % g.size()];
        const float a = float(i % 17) * 9, b = float(i % 11) * 0.7f;
        f.slot1 += a;
        f.slot2 += a;
        f.price1 += b;
        f.price2 += b;
        if (f.slot3 != 0) {
            f.slot3 += a;
            f.price3 += b;
        }
        out.push_back(f);
    }
    return out;
}

// A chart of 180 bars in view over prices 8 to 20 whose DrawMyLine is the engine's.
struct ReplayWindow : BenchChartWindow {
    chart::ChartState state;
    platform::Picture* pane = &pPic1;

    ReplayWindow() {
        pPic1.resize(Width, Height);
        state.BarsShown = 180;
        state.BarsMargin = 2;
        state.PriceTop = 20;
        state.PriceBottom = 8;
        pPic1.setScaleTopBottom(Width, 20.5, 7.5);
        pPic1.setAutoRedraw(true);
        const float slot = float(Width) / 182;
        state.Tools.BoDong = 0.1f;
        state.Tools.GannCyc = 52;
        state.Tools.GannBo = 0.05f;
        state.Tools.GannUnit = 12.f / 180;
        for (const Figure& f : figures()) {
            state.Tools.LastSlope = 0.002f;
            for (qint16* kind : {&state.Tools.GannSetKind, &state.Tools.UpOrDown, &state.Tools.Draw8_3Kind,
                                 &state.Tools.DrawAngleKind, &state.Tools.DrawPsKind,
                                 &state.Tools.LouXuanKind, &state.Tools.InputStrMode})
                *kind = f.option;
            drawtools::DrawMyLine(drawtools::releaseArgs(state, f.tool, f.slot1 * slot, f.price1,
                                                         f.slot2 * slot, f.price2, f.slot3 * slot, f.price3,
                                                         f.button, 0, 0),
                                  pPic1, state, nullptr);
        }
    }
    void DrawMyLine(const chart::DrawMyLineArgs& args, platform::Picture& FrmNameObj) override {
        drawtools::DrawMyLine(args, FrmNameObj, state, nullptr);
    }
    void replayOn(platform::Picture& picture) {
        chart::rDrawLine(state.DrawList, chart::replayViewOf(state, picture.ScaleWidth()), *this);
    }
    platform::Picture& picture(chart::ChartPicture) override { return *pane; }
};

void BM_ReplayHundredFigures(benchmark::State& st) {
    ensureGuiApp();
    ReplayWindow window;
    for (auto _ : st) {
        window.pPic1.Cls();
        window.replayOn(window.pPic1);
        window.pPic1.flush();
        benchmark::DoNotOptimize(window.pPic1.persistentImage().constBits());
    }
    st.counters["figures"] = double(window.state.DrawList.DrawCount);
}
BENCHMARK(BM_ReplayHundredFigures)->Unit(benchmark::kMicrosecond);

// The primitives of a recording drawn straight with QPainter: lines, whole circles, texts in the pane's
// font. The floor a raster picture's drawing of the same is compared with.
struct Straight {
    std::vector<QLineF> lines;
    std::vector<QRectF> circles;
    std::vector<std::pair<QPointF, QString>> texts;
    QFont font;
    double ascent = 0;

    Straight(const platform::RecordingPicture& rec, const std::vector<platform::RecordedOp>& ops)
        : font(rec.FontName()) {
        font.setPointSizeF(rec.FontSize());
        QImage probe(1, 1, QImage::Format_RGB32);
        probe.setDotsPerMeterX(3780);
        probe.setDotsPerMeterY(3780);
        ascent = QFontMetricsF(font, &probe).ascent();
        for (const platform::RecordedOp& op : ops) {
            const QPointF a(rec.toPixelX(op.x1), rec.toPixelY(op.y1));
            switch (op.kind) {
            case platform::RecordedOp::Line:
                lines.emplace_back(a, QPointF(rec.toPixelX(op.x2), rec.toPixelY(op.y2)));
                break;
            case platform::RecordedOp::Circle: {
                const double r = op.radius * rec.pixelWidth() / rec.ScaleWidth();
                circles.emplace_back(a.x() - r, a.y() - r, 2 * r, 2 * r);
                break;
            }
            case platform::RecordedOp::Text:
                texts.emplace_back(a + QPointF(0, ascent), op.text);
                break;
            default:
                break;
            }
        }
    }
    void drawInto(QImage& image) const {
        QPainter painter(&image);
        painter.setPen(QPen(Qt::black, 1));
        painter.setFont(font);
        for (const QLineF& l : lines)
            painter.drawLine(l);
        for (const QRectF& c : circles)
            painter.drawEllipse(c);
        for (const auto& [at, text] : texts)
            painter.drawText(at, text);
    }
    size_t size() const { return lines.size() + circles.size() + texts.size(); }
};

// A floor's loop: the primitives drawn straight into a cleared image.
void timeStraight(benchmark::State& st, const Straight& straight) {
    QImage image(Width, Height, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    for (auto _ : st) {
        image.fill(Qt::white);
        straight.drawInto(image);
        benchmark::DoNotOptimize(image.constBits());
    }
    st.counters["primitives"] = double(straight.size());
}

// The floor: the replay's primitives, recorded once, drawn straight with QPainter.
void BM_ReplayFloor(benchmark::State& st) {
    ensureGuiApp();
    ReplayWindow window;
    platform::RecordingPicture recorder(Width, Height);
    recorder.setScaleTopBottom(Width, 20.5, 7.5);
    recorder.setAutoRedraw(true);
    window.pane = &recorder;
    window.replayOn(recorder);
    timeStraight(st, Straight(recorder, recorder.persistentOps()));
}
BENCHMARK(BM_ReplayFloor)->Unit(benchmark::kMicrosecond);

// A price pane of 1600x900 over prices 8 to 20, 180 slots.
struct Pane {
    chart::ChartState state;
    platform::RasterPicture pic{Width, Height};
    platform::RecordingPicture rec{Width, Height};
    Pane(float top = 20, float bottom = 8) {
        state.BarsShown = 180;
        state.BarsMargin = 2;
        state.PriceTop = top;
        state.PriceBottom = bottom;
        const float pad = (top - bottom) / 24;
        for (platform::Picture* p :
             {static_cast<platform::Picture*>(&pic), static_cast<platform::Picture*>(&rec)}) {
            p->setScaleTopBottom(Width, top + pad, bottom - pad);
            p->setAutoRedraw(true);
        }
    }
};

// Tool 6's preview, a net whose 402 lines all cross the pane (10 pixels apart on C's price), with the
// segment B-C and the base line: erased and drawn again as on every mouse move.
chart::MouseFunArgs netPreview(const Pane& pane) {
    chart::MouseFunArgs a;
    a.SecondX = 200, a.SecondY = 10; // A
    a.StarX = 600, a.StarY = 12;     // B: a slope of 0.005 in price a unit
    a.NowX = 580, a.NowY = 11.95f;   // C: 10 units left of where the base line reaches its price
    a.NowBtn = 1;
    a.cHight = pane.state.PriceTop;
    a.cLow = pane.state.PriceBottom;
    return a;
}

// A main window with the drawing tools on.
struct ToolsOn : chart::ChartMainWindow {
    bool isChecked(chart::MenuArray, int) const override { return true; }
    void setChecked(chart::MenuArray, int, bool) override {}
    void checkOnly(chart::MenuArray, int) override {}
    bool isButtonDown(int) const override { return false; }
    void setButtonDown(int, bool) override {}
    void PopupMenu(const QString&) override {}
    void setStatusText(const QString&) override {}
    chart::GannChartBoxes* ganpic() override { return nullptr; }
    chart::HelixBoxes* FrmHelix() override { return nullptr; }
    void openDiary(const QString&, const QString&) override {}
};

void BM_ParallelNetPreview(benchmark::State& st) {
    ensureGuiApp();
    Pane pane;
    ToolsOn main;
    const chart::MouseFunArgs a = netPreview(pane);
    for (auto _ : st) {
        drawtools::MouseFun(a, pane.pic, pane.state, 6, &main);
        pane.pic.flush();
        benchmark::DoNotOptimize(pane.pic.transientImage().constBits());
    }
}
BENCHMARK(BM_ParallelNetPreview)->Unit(benchmark::kMicrosecond);

// Its floor: the visible part of each line of the same preview, drawn straight with QPainter onto a
// cleared transparent layer.
void BM_ParallelNetPreviewFloor(benchmark::State& st) {
    ensureGuiApp();
    Pane pane;
    ToolsOn main;
    drawtools::MouseFun(netPreview(pane), pane.rec, pane.state, 6, &main);
    std::vector<QLineF> visible;
    const QRectF image(0, 0, Width, Height);
    for (const platform::RecordedOp& op : pane.rec.transientOps()) {
        QLineF l(pane.rec.toPixelX(op.x1), pane.rec.toPixelY(op.y1), pane.rec.toPixelX(op.x2),
                 pane.rec.toPixelY(op.y2));
        // Liang-Barsky against the image.
        double t0 = 0, t1 = 1;
        const double dx = l.dx(), dy = l.dy();
        const double p[4] = {-dx, dx, -dy, dy};
        const double q[4] = {l.x1() - image.left(), image.right() - l.x1(), l.y1() - image.top(),
                             image.bottom() - l.y1()};
        bool in = true;
        for (int i = 0; i < 4 && in; ++i) {
            if (p[i] == 0) {
                in = q[i] >= 0;
                continue;
            }
            const double t = q[i] / p[i];
            (p[i] < 0 ? t0 : t1) = p[i] < 0 ? std::max(t0, t) : std::min(t1, t);
            in = t0 <= t1;
        }
        if (in)
            visible.emplace_back(l.pointAt(t0), l.pointAt(t1));
    }
    QImage layer(Width, Height, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : st) {
        layer.fill(Qt::transparent);
        QPainter painter(&layer);
        painter.setPen(QPen(Qt::black, 1));
        for (const QLineF& l : visible)
            painter.drawLine(l);
        painter.end();
        benchmark::DoNotOptimize(layer.constBits());
    }
    st.counters["lines"] = double(pane.rec.transientOps().size());
    st.counters["visible"] = double(visible.size());
}
BENCHMARK(BM_ParallelNetPreviewFloor)->Unit(benchmark::kMicrosecond);

// Tool 8 replayed with a drag of 0.01 in price into a price range so narrow that its base radius is the
// argument in pixels: centred on the pane, every circle from a few hundred pixels on encloses the pane;
// centred below it (the second argument 1), the base circle's top runs across the pane's middle.
void BM_GannArcRadius(benchmark::State& st) {
    ensureGuiApp();
    const double R = double(st.range(0));
    const bool crossing = st.range(1) == 1;
    const float range = float(Width * 0.01 / R), mid = 10;
    Pane pane(mid + range / 2, mid - range / 2);
    const float slot = float(Width) / 182;
    const float centre = crossing ? mid - 0.01f : mid;
    auto args =
        drawtools::releaseArgs(pane.state, 8, 91 * slot, centre, 91 * slot, centre + 0.01f, 0, 0, 1, 0, 0);
    args.ReDrawBit = 0;
    for (auto _ : st) {
        pane.pic.Cls();
        drawtools::DrawMyLine(args, pane.pic, pane.state, nullptr);
        pane.pic.flush();
        benchmark::DoNotOptimize(pane.pic.persistentImage().constBits());
    }
    drawtools::DrawMyLine(args, pane.rec, pane.state, nullptr);
    st.counters["circles"] =
        double(std::count_if(pane.rec.persistentOps().begin(), pane.rec.persistentOps().end(),
                             [](const auto& op) { return op.kind == platform::RecordedOp::Circle; }));
}
BENCHMARK(BM_GannArcRadius)
    ->ArgsProduct({{100, 1000, 10000, 100000, 1000000, 100000000}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// Tool 15 at a step of 1e-9 from price 10: all 15,000 levels lie between 10 and 10.9, on some 60 pixel rows
// of the pane; erased and drawn again as a replay does.
void BM_OddSquareLevels(benchmark::State& st) {
    ensureGuiApp();
    Pane pane;
    pane.state.Tools.BoDong = 1e-9f;
    const float slot = float(Width) / 182;
    auto args = drawtools::releaseArgs(pane.state, 15, 20 * slot, 10, 20 * slot, 10, 0, 0, 1, 0, 0);
    args.ReDrawBit = 0;
    for (auto _ : st) {
        pane.pic.Cls();
        drawtools::DrawMyLine(args, pane.pic, pane.state, nullptr);
        pane.pic.flush();
        benchmark::DoNotOptimize(pane.pic.persistentImage().constBits());
    }
    drawtools::DrawMyLine(args, pane.rec, pane.state, nullptr);
    st.counters["levels"] = double(pane.rec.persistentOps().size());
}
BENCHMARK(BM_OddSquareLevels)->Unit(benchmark::kMicrosecond);

// Its floor: a full-width line on every pixel row of the pane, drawn straight with QPainter into a cleared
// image.
void BM_OddSquareLevelsFloor(benchmark::State& st) {
    ensureGuiApp();
    QImage image(Width, Height, QImage::Format_RGB32);
    for (auto _ : st) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(QPen(Qt::black, 1));
        for (int y = 0; y < Height; ++y)
            painter.drawLine(0, y, Width, y);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    st.counters["lines"] = Height;
}
BENCHMARK(BM_OddSquareLevelsFloor)->Unit(benchmark::kMicrosecond);

// Tool 14 anchored at the first of 20,000 bars in view: 56 cycles of fifteen bands, most of them a pixel
// or less wide.
struct NaturalDaysPane : Pane {
    chart::DrawMyLineArgs args;
    NaturalDaysPane() {
        state.BarsShown = 20000;
        state.BarsMargin = 2;
        args = drawtools::releaseArgs(state, 14, 0, 10, 0, 10, 0, 0, 1, 0, 0);
        args.ReDrawBit = 0;
    }
};

void BM_NaturalDaysTwentyThousandBars(benchmark::State& st) {
    ensureGuiApp();
    NaturalDaysPane pane;
    for (auto _ : st) {
        pane.pic.Cls();
        drawtools::DrawMyLine(pane.args, pane.pic, pane.state, nullptr);
        pane.pic.flush();
        benchmark::DoNotOptimize(pane.pic.persistentImage().constBits());
    }
    drawtools::DrawMyLine(pane.args, pane.rec, pane.state, nullptr);
    st.counters["primitives"] = double(pane.rec.persistentOps().size());
}
BENCHMARK(BM_NaturalDaysTwentyThousandBars)->Unit(benchmark::kMicrosecond);

// Its floor: the same primitives, recorded once, drawn straight with QPainter.
void BM_NaturalDaysTwentyThousandBarsFloor(benchmark::State& st) {
    ensureGuiApp();
    NaturalDaysPane pane;
    drawtools::DrawMyLine(pane.args, pane.rec, pane.state, nullptr);
    timeStraight(st, Straight(pane.rec, pane.rec.persistentOps()));
}
BENCHMARK(BM_NaturalDaysTwentyThousandBarsFloor)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    ensureGuiApp();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
