// The drawing-tool palette and the four parameter dialogs as the main window opens them.
#pragma once

namespace drawtools {
class Tool;
}

namespace shell {

class frmMain;

// Plugs the palette Tool (toggled by mnuDrawTools, hidden while the main window is minimised) and GannSet
// (toggled by mnuDrawGannZ2) into the main window's toggles, and gives the palette. Call once the main
// window's command layer exists.
drawtools::Tool* plugDrawTools(frmMain& main);

// BoDongLv, Inputcyc and InputStr, each opened modally over the main window for one use. Their
// confirmations, and GannSet's, go to the active chart window, and to none when the active child is not a
// chart.
void runBoDongLv(frmMain& main);
void runInputcyc(frmMain& main);
void runInputStr(frmMain& main);

} // namespace shell
