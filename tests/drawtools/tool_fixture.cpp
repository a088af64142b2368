// The chart of the drawing-tool tests.
#include "tool_fixture.h"

#include "chart/stored_drawings.h"
#include "marketdata/lunar.h"

namespace drawtools_test {

bool FakeMain::isChecked(chart::MenuArray menu, int) const {
    return menu == chart::MenuArray::mnuDrawTools && toolsOn;
}

void FakeMain::setChecked(chart::MenuArray menu, int, bool on) {
    if (menu == chart::MenuArray::mnuDrawTools)
        toolsOn = on;
}

Chart::Chart() {
    state.BarsShown = 100;
    state.BarsMargin = 20;
    state.PriceTop = 14;
    state.PriceBottom = 8;
    pane.setScaleTopBottom(Width, 14.5, 7.5);
    pane.setAutoRedraw(true);
    subPane.setScaleTopBottom(Width, 100, 0);
    subPane.setAutoRedraw(true);
    state.Tools.BoDong = 0.05f;
    state.Tools.GannCyc = 52;
    state.Tools.GannBo = 0.01f;
    state.Tools.InputCyc = 3;
    for (qint16* kind : {&state.Tools.UpOrDown, &state.Tools.DrawAngleKind, &state.Tools.LouXuanKind,
                         &state.Tools.Draw8_3Kind, &state.Tools.DrawPsKind, &state.Tools.InputStrMode,
                         &state.Tools.GannSetKind})
        *kind = 1;
}

void Chart::release(qint16 tool, float StarX, float StarY, float NowX, float NowY, qint16 button,
                    const drawtools::ToolTable& table) {
    const auto args = drawtools::releaseArgs(state, tool, StarX, StarY, NowX, NowY, 0, 0, button, 0, 0);
    drawtools::DrawMyLine(args, pane, state, &main, table);
}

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

namespace {

// The chart window as the replay reaches it: its price pane, and DrawMyLine through the engine.
class ReplayWindow : public chart::ChartWindow {
public:
    explicit ReplayWindow(Chart& chart) : chart_(chart) {}
    platform::Picture& picture(chart::ChartPicture) override { return chart_.pane; }
    const LunarCalendar& CalendarX1() const override { return LunarCalendar::instance(); }
    chart::ChartMainWindow* MdiName() const override { return &chart_.main; }
    void LayoutPanes(int) override {}
    void setCommand1Caption(const QString&) override {}
    void showState() override {}
    void Form_Resize() override {}
    void DoResize() override {}
    void rDrawLine() override { chart::rDrawLine(chart_.state, *this); }
    void DrawMyLine(const chart::DrawMyLineArgs& args, platform::Picture& FrmNameObj) override {
        drawtools::DrawMyLine(args, FrmNameObj, chart_.state, &chart_.main);
    }
    void MouseFun(const chart::MouseFunArgs& args, platform::Picture& FrmNameObj) override {
        drawtools::MouseFun(args, FrmNameObj, chart_.state, chart_.CurDrawTool, &chart_.main);
    }
    void LowFan() override {}
    void HighFan() override {}

private:
    Chart& chart_;
};

} // namespace

void Chart::replay() {
    ReplayWindow window(*this);
    window.rDrawLine();
}

std::vector<platform::RecordedOp> linesOf(const std::vector<platform::RecordedOp>& ops) {
    std::vector<platform::RecordedOp> out;
    for (const auto& op : ops)
        if (op.kind == platform::RecordedOp::Line)
            out.push_back(op);
    return out;
}

} // namespace drawtools_test
