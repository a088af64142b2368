// A chart for the drawing-tool tests: a recording price pane at 15 units a pixel (so the tools' twips
// thresholds are that many units), the chart state with its view, and a main window that says whether
// the drawing tools are on and records the menus popped.
#pragma once

#include "chart/chart_commands.h"
#include "chart/chart_state.h"
#include "chart/chart_window_interface.h"
#include "common/recording_chart_window.h"
#include "common/recording_main_window.h"
#include "drawtools/engine.h"
#include "platform/recording_picture.h"

#include <QStringList>
#include <vector>

namespace drawtools_test {

// 800 x 600 pixels, x from 0 to 12000 units; prices 8 (bottom) to 14 (top) padded by 0.5 each way;
// 100 bars shown and 20 margin slots: a slot of 100 units.
struct Chart {
    static constexpr double Width = 12000;
    platform::RecordingPicture pane{800, 600};
    platform::RecordingPicture subPane{800, 200};
    chart::ChartState state;
    test_fakes::RecordingMainWindow main; // the drawing tools on
    qint16 CurDrawTool = 0;

    Chart();
    double slot() const { return Width / (state.BarsShown + state.BarsMargin); }

    // A release on the price pane: DrawMyLine with the window's own options, storing.
    void release(qint16 tool, float StarX, float StarY, float NowX, float NowY, qint16 button = 1,
                 const drawtools::ToolTable& table = drawtools::standardTools());
    // A move with a button held: MouseFun with CurDrawTool.
    void move(float StarX, float StarY, float NowX, float NowY, qint16 button = 1,
              platform::Picture* on = nullptr,
              const drawtools::ToolTable& table = drawtools::standardTools());
    // The stored drawings drawn again on the price pane, as the chart window's replay does.
    void replay();
};

// The chart window as the replay, the commands and the cycle toolbar reach it: every picture is the chart's
// price pane, which a redraw clears; the replay draws the stored drawings on it again, and DrawMyLine and
// MouseFun go through the engine.
class EngineWindow : public test_fakes::RecordingChartWindow {
public:
    explicit EngineWindow(Chart& chart) : RecordingChartWindow(chart.pane, &chart.main), chart_(chart) {}
    void DoResize() override;
    void rDrawLine() override;
    void DrawMyLine(const chart::DrawMyLineArgs& args, platform::Picture& FrmNameObj) override;
    void MouseFun(const chart::MouseFunArgs& args, platform::Picture& FrmNameObj) override;

private:
    Chart& chart_;
};

// The commands of the chart's window (the option setters), as the main window's menus and the parameter
// dialogs reach them.
struct WindowCommands {
    explicit WindowCommands(Chart& chart) : window(chart), commands(chart.state, shared, window) {}
    EngineWindow window;
    chart::ChartShared shared;
    chart::ChartCommands commands;
};

// The lines of a list of ops.
std::vector<platform::RecordedOp> linesOf(const std::vector<platform::RecordedOp>& ops);

} // namespace drawtools_test
