// The mouse over the two chart panes: the bar under the pointer, the press snap, the cross-hair, the
// cursor read-out and the moving-cost profile, the rubber band of the two-click tools, the drawing tools'
// preview and final drawing, the sub pane's value, and the context menus of the main window.
#pragma once

#include "chart/chart_window_interface.h"

#include <QString>
#include <QtGlobal>

namespace platform {
class Picture;
}

namespace chart {

struct ChartState;
struct ChartShared;
class ChartWindow;
class ChartMainWindow;

// The bar under horizontal position x of the price pane (scale width `scaleWidth`): the bar the K-line
// styles draw in slot x / SlotWidth (rounded half to even). May lie before bar 1 or past the newest bar.
int BarUnder(const ChartState& state, double scaleWidth, double x);
// x moved to the centre of its slot.
float SnappedX(const ChartState& state, double scaleWidth, float x);

// The context menu a right-button release opens, by name; empty while the drawing tools are on (or
// without a main window): "mnuFaSong" while the spiral projection is open in mode 1 or 3, else
// "mnuFaTuBiao" while the Gann chart window is open, else "mnuAnalyse".
QString ContextMenuFor(const ChartMainWindow* main);

// The tools whose first click fixes a point and whose drag starts at the second press.
constexpr bool isTwoClickTool(int tool) {
    return tool == 6 || tool == 7;
}

// The mouse events of one chart window's panes. Holds references only; cheap to make for each event.
// x and y are in the pane's user scale; Button is 1 left, 2 right, 4 middle (in a move, the set held).
class PaneMouse {
public:
    PaneMouse(ChartState& state, const ChartShared& shared, ChartWindow& window);

    void pPic1_MouseDown(int Button, float x, float y);
    void pPic1_MouseMove(int Button, float x, float y);
    void pPic1_MouseUp(int Button, float x, float y);
    void pPic2_MouseDown(int Button, float x, float y);
    void pPic2_MouseMove(int Button, float x, float y);
    void pPic2_MouseUp(int Button, float x, float y);

private:
    // The preview's arguments from a press point and the pointer, with the buttons held.
    MouseFunArgs previewArgs(float StarX, float StarY, float x, float y, int Button, qint16 NowCur) const;
    void crossHair(float x, float y);
    // The end of a tool's drag on `pane`: its transient layer goes with the preview on it.
    void endDrag(platform::Picture& pane);
    void openContextMenu(int Button);
    qint16 tool() const;

    ChartState& s_;
    const ChartShared& shared_;
    ChartWindow& window_;
};

} // namespace chart
