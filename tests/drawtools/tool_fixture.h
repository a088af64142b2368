// A chart for the drawing-tool tests: a recording price pane at 15 units a pixel (so the tools' twips
// thresholds are that many units), the chart state with its view, and a main window that says whether
// the drawing tools are on and records the menus popped.
#pragma once

#include "chart/chart_commands.h"
#include "chart/chart_state.h"
#include "chart/chart_window_interface.h"
#include "drawtools/engine.h"
#include "platform/recording_picture.h"

#include <QStringList>
#include <vector>

namespace drawtools_test {

class FakeMain : public chart::ChartMainWindow {
public:
    bool toolsOn = true;
    QStringList popups; // PopupMenu calls in order

    bool isChecked(chart::MenuArray menu, int item) const override;
    void setChecked(chart::MenuArray menu, int item, bool on) override;
    void checkOnly(chart::MenuArray, int) override {}
    bool isButtonDown(int) const override { return false; }
    void setButtonDown(int, bool) override {}
    void PopupMenu(const QString& menuName) override { popups << menuName; }
    void setStatusText(const QString&) override {}
    chart::GannChartBoxes* ganpic() override { return nullptr; }
    chart::HelixBoxes* FrmHelix() override { return nullptr; }
    void openDiary(const QString&, const QString&) override {}
};

// 800 x 600 pixels, x from 0 to 12000 units; prices 8 (bottom) to 14 (top) padded by 0.5 each way;
// 100 bars shown and 20 margin slots: a slot of 100 units.
struct Chart {
    static constexpr double Width = 12000;
    platform::RecordingPicture pane{800, 600};
    platform::RecordingPicture subPane{800, 200};
    chart::ChartState state;
    FakeMain main;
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

// The chart window as the replay, the commands and the cycle toolbar reach it: its price pane (every
// picture is the price pane), its main window, and DrawMyLine and MouseFun through the engine. The resizes
// and fans do nothing.
class FixtureWindow : public chart::ChartWindow {
public:
    explicit FixtureWindow(Chart& chart) : chart_(chart) {}
    platform::Picture& picture(chart::ChartPicture) override { return chart_.pane; }
    const LunarCalendar& CalendarX1() const override;
    chart::ChartMainWindow* MdiName() const override { return &chart_.main; }
    void LayoutPanes(int) override {}
    void setCommand1Caption(const QString&) override {}
    void showState() override {}
    QRect coveredByToolbar(chart::ChartPicture) const override { return {}; }
    void Form_Resize() override {}
    void DoResize() override {}
    void rDrawLine() override;
    void DrawMyLine(const chart::DrawMyLineArgs& args, platform::Picture& FrmNameObj) override;
    void MouseFun(const chart::MouseFunArgs& args, platform::Picture& FrmNameObj) override;
    void LowFan() override {}
    void HighFan() override {}

private:
    Chart& chart_;
};

// The commands of the chart's window (the option setters), as the main window's menus and the parameter
// dialogs reach them.
struct WindowCommands {
    explicit WindowCommands(Chart& chart) : window(chart), commands(chart.state, shared, window) {}
    FixtureWindow window;
    chart::ChartShared shared;
    chart::ChartCommands commands;
};

// The lines of a list of ops.
std::vector<platform::RecordedOp> linesOf(const std::vector<platform::RecordedOp>& ops);

} // namespace drawtools_test
