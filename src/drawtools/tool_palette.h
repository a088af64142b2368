// The palette's logic: which of the 21 tools shows pressed and the current tool it sets, and the layout
// and placement of its window in twips.
#pragma once

#include <QPoint>
#include <QSize>
#include <QtGlobal>
#include <array>

namespace drawtools {

constexpr int PaletteButtons = 21; // index i stands for tool i + 1

// Up(i) is the raised picture of tool i + 1, dwn(i) the pressed one over it; at most one tool is
// pressed. CurDrawTool is the program's current tool, which only the palette writes.
class ToolPaletteState {
public:
    explicit ToolPaletteState(qint16& CurDrawTool) : CurDrawTool_(CurDrawTool) {}

    // A new load: every tool raised.
    void Form_Load() { show_dwn(); }
    // A press on a raised picture chooses its tool (and raises any other).
    void Up_MouseDown(int Index);
    // The release of a click on the pressed picture drops the tool.
    void dwn_MouseUp(int Index);
    // Every tool raised.
    void show_dwn();
    // The palette goes: no tool.
    void Form_Unload() { CurDrawTool_ = 0; }

    bool UpVisible(int Index) const { return !isPressed(Index); }
    bool dwnVisible(int Index) const { return isPressed(Index); }

private:
    bool isPressed(int Index) const { return Index == pressed_; }
    qint16& CurDrawTool_;
    int pressed_ = -1;
};

// The palette's layout at load, in twips: the button grid from the sizes of its first three pictures, and
// the window's outer size.
struct PaletteLayout {
    std::array<QPoint, PaletteButtons> Up; // top-left of Up(i), where dwn(i) goes too
    QSize window;
};
// H the height of the pictures, W0..W2 the widths of the first three: three columns, seven rows, the first
// at (10, 30); the window H x 7 + 350 high and W0 + W1 + W2 + 100 wide.
PaletteLayout LayoutPalette(int H, int W0, int W1, int W2);

// The palette's inner size, in pixels: the layout's outer size `outer` less `frame`, what the window system
// puts around the window, but never less than `least`, the area that shows every button whole. The frame
// is the palette's own once the window system has framed it; so every opening after that has the one size.
QSize PaletteInnerSize(QSize outer, QSize frame, QSize least);

// Where the palette goes on the screen, in pixels: x from the heights, y from the widths of the main
// window and the palette (twips), (main - palette) / 10 and / 100, rounded half to even.
QPoint PalettePlace(QSize mainWindowTwips, QSize paletteTwips);

} // namespace drawtools
