// The palette's choice of tool, layout and placement.
#include "drawtools/tool_palette.h"

#include "platform/rounding.h"

namespace drawtools {

void ToolPaletteState::Up_MouseDown(int Index) {
    // Indices outside 0 to 20 change neither the pressed picture nor the current tool.
    if (Index < 0 || Index >= PaletteButtons)
        return;
    // Every picture is raised before this one is marked, so at most one stays pressed; index 0
    // sets tool 1.
    show_dwn();
    pressed_ = Index;
    CurDrawTool_ = qint16(Index + 1);
}

void ToolPaletteState::dwn_MouseUp(int Index) {
    if (Index < 0 || Index >= PaletteButtons)
        return;
    // Only releasing the pressed picture raises it, but any valid release clears the current tool
    // to 0.
    if (pressed_ == Index)
        pressed_ = -1;
    CurDrawTool_ = 0;
}

void ToolPaletteState::show_dwn() {
    pressed_ = -1;
}

PaletteLayout LayoutPalette(int H, int W0, int W1, int W2) {
    PaletteLayout layout;
    const std::array<int, 3> lefts{10, 10 + W0, 10 + W0 + W1};
    for (int i = 0; i < PaletteButtons; ++i)
        layout.Up[size_t(i)] = QPoint(lefts[size_t(i % 3)], 30 + (i / 3) * H);
    layout.window = QSize(W0 + W1 + W2 + 100, H * 7 + 350);
    return layout;
}

QSize PaletteInnerSize(QSize outer, QSize frame, QSize least) {
    return (outer - frame).expandedTo(least);
}

QPoint PalettePlace(QSize mainWindowTwips, QSize paletteTwips) {
    // A main window 9000 high and a palette 4000 high give x = 500; widths 12000 and 6000 give y =
    // 60.
    return QPoint(platform::roundToInt((double(mainWindowTwips.height()) - paletteTwips.height()) / 10),
                  platform::roundToInt((double(mainWindowTwips.width()) - paletteTwips.width()) / 100));
}

} // namespace drawtools
