// The drawing-tool palette and the four parameter dialogs as the main window opens them.
#pragma once

#include "shell/window_toggles.h"

#include <memory>

namespace drawtools {
class GannSet;
class Tool;
} // namespace drawtools

namespace shell {

class frmMain;
class WidgetToolWindow;

// The palette Tool (toggled by mnuDrawTools, hidden while the main window is minimised) and GannSet
// (toggled by mnuDrawGannZ2), both child windows of the main window, as their toggles show and close
// them. GannSet's confirmation goes to the active chart window.
class DrawToolWindows {
public:
    explicit DrawToolWindows(frmMain& main);
    ~DrawToolWindows();
    DrawToolWindows(const DrawToolWindows&) = delete;
    DrawToolWindows& operator=(const DrawToolWindows&) = delete;

    drawtools::Tool& palette() const { return *palette_; }
    ToolWindow& paletteWindow() const { return *paletteWindow_; }
    ToolWindow& gannSetWindow() const;

private:
    drawtools::Tool* palette_; // deleted with the main window
    std::unique_ptr<ToolWindow> paletteWindow_;
    std::unique_ptr<WidgetToolWindow> gannSetWindow_;
};

// BoDongLv, Inputcyc and InputStr, each opened modally over the main window for one use. Their
// confirmations go to the active chart window, and to none when the active child is not a chart.
void runBoDongLv(frmMain& main);
void runInputcyc(frmMain& main);
void runInputStr(frmMain& main);

} // namespace shell
