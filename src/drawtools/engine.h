// The drawing-tool engine: the live preview MouseFun and the final drawing DrawMyLine of a chart window,
// with their gate, the preview and final frames, the option menus of the right button, and the store
// step. The tools plug in through the table of tool_table.h; each tool's blocks live in its own file.
#pragma once

#include "chart/chart_state.h"
#include "chart/chart_window_interface.h"
#include "chart/draw_list.h"

#include <QtGlobal>
#include <array>

namespace chart {
class ChartMainWindow;
}

namespace platform {
class Picture;
}

namespace drawtools {

using chart::DrawMyLineArgs;
using chart::MouseFunArgs;

// One preview of a tool, as its block sees it. The frame has switched the pane to transient mode and
// erased the previous preview before the block runs, and ends solid and persistent after it.
struct Preview {
    const MouseFunArgs& a;
    platform::Picture& pane; // FrmNameObj: the price pane, or the sub pane
    float slot;              // ScaleWidth / (BarsShown + BarsMargin); 0 when it cannot be formed
    // The chart window's fields: the view, the series, the mouse block, and the tool options, which the
    // preview reads here (not from arguments). Tool 5 writes Tools.LastSlope.
    chart::ChartState& window;
};

// One final drawing of a tool, as its block sees it. The pane is in persistent mode; the block sets its
// own pen. After the block the engine stores `record` when ReDrawBit is 1.
struct Final {
    const DrawMyLineArgs& a; // the tool options come from here, so a replayed figure keeps its own
    platform::Picture& pane;
    float slot;
    const chart::ChartState& window; // the view and the series only
    // What the store step writes: filled from the arguments by the tool's store rule before the block
    // runs. A block that draws from other points than it was given (tool 5's parallel), or stores a
    // value of its own, changes it here.
    chart::DrawRecord record;
};

using PreviewBlock = void (*)(Preview&);
using FinalBlock = void (*)(Final&);

// The blocks of one tool, by mouse button; a null block does nothing on that button.
struct ToolBlocks {
    PreviewBlock previewLeft = nullptr;
    PreviewBlock previewRight = nullptr;
    FinalBlock finalLeft = nullptr;
    FinalBlock finalRight = nullptr;
};

enum class Gesture {
    Drag,          // press, drag, release
    ClickThenDrag, // tools 6 and 7: a click fixes point 3, then a drag
};

// Which arguments a tool keeps in the stored record's per-tool fields; the replay reads its options back
// from them by chart::StoredOptions. X1..Y2, the saved view, DrawButton and DrawKind are the same for every
// tool; X3/Y3 keep point 3 for the click-then-drag tools.
struct StoreRule {
    qint16 DrawMyLineArgs::*BarA = &DrawMyLineArgs::NowCur;
    qint16 (*IntParam)(const DrawMyLineArgs&) = nullptr;  // null: 0
    qint16 chart::ToolOptions::*SubKind = nullptr;        // null: 0
    float (*ParamValue)(const DrawMyLineArgs&) = nullptr; // null: 0
    bool MarkText = false;                                // the option InputStr1; else ""
};

// One line of the tool table.
struct ToolEntry {
    qint16 number = 0;             // 1 to 21: CurDrawTool, DrawNum, DrawKind
    const char16_t* toolTip = u""; // the palette's tooltip
    Gesture gesture = Gesture::Drag;
    // The main window's menu the right button opens instead of drawing, by name; null for none.
    const char* optionMenu = nullptr;
    const ToolBlocks* blocks = nullptr; // null until the tool is built: it draws nothing
    StoreRule store;
    // The left-button final drawing runs only while the drawing tools are on, replay included (tool 19).
    bool finalLeftNeedsToolsOn = false;
};

constexpr int ToolCount = 21;

// Entries 1 to 21 by tool number; entry 0 is unused.
using ToolTable = std::array<ToolEntry, ToolCount + 1>;

// The 21 tools of the program.
const ToolTable& standardTools();
// The entry of tool n; null outside 1 to 21.
const ToolEntry* toolEntry(const ToolTable& table, int n);

// The slot width every block gets: ScaleWidth of the pane over BarsShown + BarsMargin of the window, as a
// float; 0 when there are no slots or the quotient is not finite.
float slotWidthOf(const platform::Picture& pane, const chart::ChartState& window);

// Whether the drawing tools are on: the main window's mnuDrawTools is checked. Off without a main window.
bool drawToolsOn(const chart::ChartMainWindow* MdiName);

// The live preview. The block of CurDrawTool for the button held acts only while the drawing tools are on;
// whether or not one acted, the pane ends with the solid pen in persistent mode.
void MouseFun(const MouseFunArgs& args, platform::Picture& FrmNameObj, chart::ChartState& window,
              qint16 CurDrawTool, chart::ChartMainWindow* MdiName, const ToolTable& table = standardTools());

// The final drawing of tool DrawNum for button NowBtn. The right button of a tool with an option menu
// opens that menu (only while the drawing tools are on) and draws and stores nothing. A drawing block
// runs whether or not the tools are on (replay and the cycle toolbar draw with the palette closed), but for
// a tool that asks for them; with ReDrawBit 1 its figure is stored in the window's list.
void DrawMyLine(const DrawMyLineArgs& args, platform::Picture& FrmNameObj, chart::ChartState& window,
                chart::ChartMainWindow* MdiName, const ToolTable& table = standardTools());

// The arguments of a release on the price pane (ReDrawBit 1) from the window's own fields: the points
// and bars given, the tool, the price range, the ratio tables and the window's tool options.
DrawMyLineArgs releaseArgs(const chart::ChartState& window, qint16 DrawNum, float StarX, float StarY,
                           float NowX, float NowY, float SecondX, float SecondY, qint16 NowBtn,
                           qint16 StarCur, qint16 NowCur);

} // namespace drawtools
