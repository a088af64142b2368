// The palette's logic: choosing and dropping a tool, its layout and its placement.
#include "drawtools/tool_palette.h"

#include <gtest/gtest.h>

namespace {

using drawtools::ToolPaletteState;

// After each step: the current tool and the one index shown pressed (-1 for none).
TEST(ToolPaletteState, PressPressAnotherAndPressAgain) {
    struct Step {
        const char* what;
        char event; // 'd' a press on Up(i), 'u' a release on dwn(i), 'l' a load, 'x' an unload
        int index;
        int tool;
        int pressed;
    };
    const Step steps[]{
        {"load", 'l', 0, 0, -1},
        {"press tool 5", 'd', 4, 5, 4},
        {"press tool 8: tool 5 raised", 'd', 7, 8, 7},
        {"release the pressed one: no tool", 'u', 7, 0, -1},
        {"press tool 1", 'd', 0, 1, 0},
        {"press tool 21", 'd', 20, 21, 20},
        {"indexes outside the palette change nothing", 'd', 21, 21, 20},
        {"", 'd', -1, 21, 20},
        {"", 'u', 21, 21, 20},
        {"unload", 'x', 0, 0, 20},
        {"a new load raises every tool", 'l', 0, 0, -1},
    };
    qint16 CurDrawTool = 0;
    ToolPaletteState palette(CurDrawTool);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        switch (s.event) {
        case 'd':
            palette.Up_MouseDown(s.index);
            break;
        case 'u':
            palette.dwn_MouseUp(s.index);
            break;
        case 'l':
            palette.Form_Load();
            break;
        case 'x':
            palette.Form_Unload();
            break;
        }
        EXPECT_EQ(CurDrawTool, s.tool);
        for (int i = 0; i < drawtools::PaletteButtons; ++i) {
            EXPECT_EQ(palette.dwnVisible(i), i == s.pressed) << i;
            EXPECT_EQ(palette.UpVisible(i), i != s.pressed) << i;
        }
    }
}

TEST(PaletteLayout, ThreeColumnsSevenRowsAndTheWindowAroundThem) {
    const auto layout = drawtools::LayoutPalette(375, 375, 375, 375);
    EXPECT_EQ(layout.window, QSize(1225, 2975));
    EXPECT_EQ(layout.Up[0], QPoint(10, 30));
    EXPECT_EQ(layout.Up[1], QPoint(385, 30));
    EXPECT_EQ(layout.Up[2], QPoint(760, 30));
    EXPECT_EQ(layout.Up[3], QPoint(10, 405));
    EXPECT_EQ(layout.Up[17], QPoint(760, 30 + 5 * 375));
    EXPECT_EQ(layout.Up[20], QPoint(760, 30 + 6 * 375));
    // Columns follow the widths of the first three pictures.
    const auto uneven = drawtools::LayoutPalette(300, 100, 200, 400);
    EXPECT_EQ(uneven.window, QSize(800, 2450));
    EXPECT_EQ(uneven.Up[4], QPoint(110, 330));
    EXPECT_EQ(uneven.Up[5], QPoint(310, 330));
}

// The layout's outer size (82 x 198) less the frame, but room for every button (77 x 178) whatever frame.
TEST(PaletteInnerSize, TheOuterSizeLessTheFrameButEveryButtonWhole) {
    const QSize outer(82, 198), least(77, 178);
    EXPECT_EQ(drawtools::PaletteInnerSize(outer, QSize(0, 0), least), QSize(82, 198)) << "no frame";
    EXPECT_EQ(drawtools::PaletteInnerSize(outer, QSize(2, 14), least), QSize(80, 184));
    EXPECT_EQ(drawtools::PaletteInnerSize(outer, QSize(2, 21), least), QSize(80, 178)) << "a tall title";
    EXPECT_EQ(drawtools::PaletteInnerSize(outer, QSize(10, 40), least), QSize(77, 178)) << "a wide frame";
}

TEST(PalettePlace, XFromTheHeightsYFromTheWidthsHalvesToEven) {
    EXPECT_EQ(drawtools::PalettePlace(QSize(11235, 7380), QSize(1225, 2975)), QPoint(440, 100));
    EXPECT_EQ(drawtools::PalettePlace(QSize(11235, 7400), QSize(1225, 2975)), QPoint(442, 100));
    EXPECT_EQ(drawtools::PalettePlace(QSize(11275, 7390), QSize(1225, 2975)),
              QPoint(442, 100)); // 441.5, 100.5
    EXPECT_EQ(drawtools::PalettePlace(QSize(1000, 1000), QSize(1225, 2975)), QPoint(-198, -2));
}

} // namespace
