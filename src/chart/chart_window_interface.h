// The chart window as the chart's logic reaches it: its pictures, its layout and controls, its redraw and
// replay, and the drawing tools' two entry points. Commands, loads, the replay, the redraw and the mouse
// logic reach a chart window only through ChartWindow; the window implements it, tests use a fake.
#pragma once

#include "chart/tool_options.h"

#include <QRect>
#include <QString>
#include <QtGlobal>
#include <array>

class LunarCalendar;

namespace platform {
class Picture;
}

namespace chart {

class ChartMainWindow;

// The value arguments of the drawing tools' final drawing, by the names it gives them. The pane drawn on
// (FrmNameObj) travels beside them; the chart window (FrmName) is the one called, and the main window
// (MdiName) is its MdiName().
struct DrawMyLineArgs {
    float StarX = 0, StarY = 0;
    float NowX = 0, NowY = 0;
    float SecondX = 0, SecondY = 0;
    qint16 NowBtn = 0;
    qint16 StarCur = 0;
    qint16 NowCur = 0;
    qint16 ReDrawBit = 0; // 1: draw and store; 0: draw only
    qint16 DrawNum = 0;
    float cHight = 0, cLow = 0;
    const std::array<float, 5>* gFen = nullptr; // GoldRatio
    const std::array<float, 5>* pFen = nullptr; // EighthRatio
    // The options the figure is drawn with: the window's own for a new figure, the stored ones on a replay.
    ToolOptions Tools;
};

// The value arguments of the drawing tools' live preview; the pane and the main window as for DrawMyLine.
// The preview reads the tool and its options from the chart window itself.
struct MouseFunArgs {
    float StarX = 0, StarY = 0;
    float NowX = 0, NowY = 0;
    float SecondX = 0, SecondY = 0;
    qint16 NowBtn = 0;
    qint16 NowCur = 0;
    float cHight = 0, cLow = 0;
};

// The five pictures of a chart window.
enum class ChartPicture {
    pPic1,   // price pane
    pScale,  // its scale strip
    pPic2,   // sub-chart pane
    pScale2, // its scale strip
    tScale,  // time strip
};

class ChartWindow {
public:
    virtual ~ChartWindow() = default;

    // ---- Pictures and controls.
    virtual platform::Picture& picture(ChartPicture which) = 0;
    // Lunar dates of the lunar month lines and the read-out.
    virtual const LunarCalendar& CalendarX1() const = 0;
    // The main window the chart window lives in; nullptr for a window on its own.
    virtual ChartMainWindow* MdiName() const = 0;
    // Places and sizes the pictures in the window's inner size: PaneMode 1 two panes, any other one; the
    // text-line ratio of the price pane follows its new size.
    virtual void LayoutPanes(int PaneMode) = 0;
    virtual void setCommand1Caption(const QString& caption) = 0;
    // The one path from the state to the window's own controls: caption, code box, rate box, search frame.
    virtual void showState() = 0;
    // The part of a picture the cycle toolbar panel covers, in the picture's pixels; empty while the panel
    // is hidden or lies beside the picture.
    virtual QRect coveredByToolbar(ChartPicture which) const = 0;

    // ---- Redraw and replay.
    // The redraw of every command: fan states to -2, DoResize, rDrawLine; the controls then show the state.
    virtual void Form_Resize() = 0;
    virtual void DoResize() = 0;
    // Draws the stored drawings again on the price pane.
    virtual void rDrawLine() = 0;

    // ---- Drawing tools and automatic fans.
    virtual void DrawMyLine(const DrawMyLineArgs& args, platform::Picture& FrmNameObj) = 0;
    virtual void MouseFun(const MouseFunArgs& args, platform::Picture& FrmNameObj) = 0;
    virtual void LowFan() = 0;
    virtual void HighFan() = 0;
};

} // namespace chart
