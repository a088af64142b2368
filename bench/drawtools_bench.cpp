// The replay of 100 stored drawings on a 1600x900 raster price pane, beside its floor: the same primitives,
// recorded once, drawn straight into an image with QPainter in the same run. Each tool adds its figures to
// the list below when it is built.
#include "bench_chart_window.h"
#include "chart/chart_state.h"
#include "chart/stored_drawings.h"
#include "drawtools/engine.h"
#include "platform/recording_picture.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <vector>

namespace {

constexpr int Width = 1600;
constexpr int Height = 900;

void ensureApp() {
    if (!QGuiApplication::instance()) {
        static int argc = 1;
        static char name[] = "drawtools_bench";
        static char* argv[] = {name, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv);
    }
}

// One gesture: tool, button, press and release in slots and prices, and the tool's option kind (Gann-line
// mode, net direction, shape, angle choice, ...).
struct Figure {
    qint16 tool, button;
    float slot1, price1, slot2, price2;
    qint16 option = 1;
};

// A mix of what the tools store. Tool 5: rising and falling lines, flat ones, vertical ones, clicks and
// parallels. Tools 1 to 4: box fans, rising and falling Gann fans, nets up and down, squares and
// triangles, single angles and fans.
std::vector<Figure> figures() {
    std::vector<Figure> out;
    for (int i = 0; i < 100; ++i) {
        const float a = float(i % 17) * 9, b = 10 + float(i % 11) * 0.7f;
        const qint16 alternate = qint16(1 + i / 10 % 2);
        switch (i % 10) {
        case 0:
            out.push_back({5, 1, a, b, a + 40, b + 3});
            break;
        case 1:
            out.push_back({5, 1, a, b + 3, a + 60, b});
            break;
        case 2:
            out.push_back({5, 1, a, b, a + 30, b});
            break;
        case 3:
            out.push_back({5, 1, a, b, a, b + 2});
            break;
        case 4:
            out.push_back({5, 2, a, b, a + 20, b + 1});
            break;
        case 5:
            out.push_back({1, 1, a, b, a + 24, b + 2, 1});
            break;
        case 6:
            out.push_back({1, 1, a, b, a + 10, b + 1, qint16(1 + alternate)});
            break;
        case 7:
            out.push_back({2, 1, a, b, a + 3, b, alternate});
            break;
        case 8:
            out.push_back({3, 1, a, b + 2, a, b, alternate});
            break;
        default:
            out.push_back({4, 1, a, b, a, b, alternate == 1 ? qint16(3) : qint16(12)});
            break;
        }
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
                                                         f.slot2 * slot, f.price2, 0, 0, f.button, 0, 0),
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
    ensureApp();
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

// The floor: the replay's primitives, recorded once, drawn straight with QPainter.
void BM_ReplayFloor(benchmark::State& st) {
    ensureApp();
    ReplayWindow window;
    platform::RecordingPicture recorder(Width, Height);
    recorder.setScaleTopBottom(Width, 20.5, 7.5);
    recorder.setAutoRedraw(true);
    window.pane = &recorder;
    window.replayOn(recorder);
    const std::vector<platform::RecordedOp> ops = recorder.persistentOps();
    std::vector<QLineF> lines;
    for (const platform::RecordedOp& op : ops)
        if (op.kind == platform::RecordedOp::Line)
            lines.emplace_back(recorder.toPixelX(op.x1), recorder.toPixelY(op.y1), recorder.toPixelX(op.x2),
                               recorder.toPixelY(op.y2));
    QImage image(Width, Height, QImage::Format_RGB32);
    for (auto _ : st) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(QPen(Qt::black, 1));
        for (const QLineF& l : lines)
            painter.drawLine(l);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    st.counters["primitives"] = double(ops.size());
}
BENCHMARK(BM_ReplayFloor)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    ensureApp();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
