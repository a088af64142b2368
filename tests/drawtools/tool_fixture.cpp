// The chart of the drawing-tool tests.
#include "tool_fixture.h"

#include "chart/stored_drawings.h"

namespace drawtools_test {

// Sets up the price pane at 12000 units wide and the view at 100 bars plus 20 margin slots, so
// slot() gives 12000 / 120 = 100 units. It also turns the main window's drawing tools on, so the
// tests' releases and moves reach the tools.
Chart::Chart() {
    main.setToolsOn(true);
    state.BarsShown = 100;
    state.BarsMargin = 20;
    state.PriceTop = 14;
    state.PriceBottom = 8;
    // The pane's scale pads the state's prices 8 to 14 by 0.5 each way.
    pane.setScaleTopBottom(Width, 14.5, 7.5);
    pane.setAutoRedraw(true);
    subPane.setScaleTopBottom(Width, 100, 0);
    subPane.setAutoRedraw(true);
    state.Tools.BoDong = 0.05f;
    state.Tools.GannCyc = 52;
    state.Tools.GannBo = 0.01f;
    state.Tools.InputCyc = 3;
    // Each listed option kind starts at 1; a test needing another value sets it after
    // construction, as the bounds tests do with LouXuanKind.
    for (qint16* kind : {&state.Tools.UpOrDown, &state.Tools.DrawAngleKind, &state.Tools.LouXuanKind,
                         &state.Tools.Draw8_3Kind, &state.Tools.DrawPsKind, &state.Tools.InputStrMode,
                         &state.Tools.GannSetKind})
        *kind = 1;
}

// Builds the release arguments from the state's options for this tool and the two points, then
// draws and stores through DrawMyLine on the price pane, with the given tool table.
void Chart::release(qint16 tool, float StarX, float StarY, float NowX, float NowY, qint16 button,
                    const drawtools::ToolTable& table) {
    const auto args = drawtools::releaseArgs(state, tool, StarX, StarY, NowX, NowY, 0, 0, button, 0, 0);
    drawtools::DrawMyLine(args, pane, state, &main, table);
}

// Only the points, the held button and the price range (cHight from PriceTop, cLow from
// PriceBottom) are filled in; the other fields keep MouseFunArgs' defaults.
void Chart::move(float StarX, float StarY, float NowX, float NowY, qint16 button, platform::Picture* on,
                 const drawtools::ToolTable& table) {
    chart::MouseFunArgs args;
    args.StarX = StarX;
    args.StarY = StarY;
    args.NowX = NowX;
    args.NowY = NowY;
    args.NowBtn = button;
    args.cHight = state.PriceTop;
    args.cLow = state.PriceBottom;
    drawtools::MouseFun(args, on ? *on : pane, state, CurDrawTool, &main, table);
}

// The base class's resize runs first, then the price pane is cleared, so a following redraw starts
// from an empty pane.
void EngineWindow::DoResize() {
    RecordingChartWindow::DoResize();
    chart_.pane.Cls();
}

void EngineWindow::rDrawLine() {
    RecordingChartWindow::rDrawLine();
    chart::rDrawLine(chart_.state, *this);
}

void EngineWindow::DrawMyLine(const chart::DrawMyLineArgs& args, platform::Picture& FrmNameObj) {
    drawtools::DrawMyLine(args, FrmNameObj, chart_.state, &chart_.main);
}

void EngineWindow::MouseFun(const chart::MouseFunArgs& args, platform::Picture& FrmNameObj) {
    drawtools::MouseFun(args, FrmNameObj, chart_.state, chart_.CurDrawTool, &chart_.main);
}

// A window over this chart, so chart::rDrawLine's calls back into DrawMyLine reach the engine with
// this chart's state and main window.
void Chart::replay() {
    EngineWindow window(*this);
    chart::rDrawLine(state, window);
}

// Keeps the Line ops in their order and drops every other kind.
std::vector<platform::RecordedOp> linesOf(const std::vector<platform::RecordedOp>& ops) {
    std::vector<platform::RecordedOp> out;
    for (const auto& op : ops)
        if (op.kind == platform::RecordedOp::Line)
            out.push_back(op);
    return out;
}

} // namespace drawtools_test
