// The settings preview on the picture interface.
#include "shell/settings_preview.h"

namespace shell {

namespace {

using platform::Color;
using platform::Picture;

// DrawPreview and HidePreviewItem both call this first, so a hide pass draws with the same scale,
// 2-pixel width and solid style as the full paint and covers the same pixels. The header reads the
// scale as x 0 to 100 from the left and y 0 at the bottom up to 100.
void prepare(Picture& p) {
    p.setScale(0, 100, 100, -100);
    p.setDrawWidth(2);
    p.setDrawStyle(platform::Solid);
    p.setAutoRedraw(true);
}

// A vertical axis at x = 10 and a horizontal one at y = 10, both in the fixed grey rather than a
// table colour.
void drawAxes(Picture& p) {
    p.Line(10, 0, 10, 100, PreviewAxisColor);
    p.Line(0, 10, 100, 10, PreviewAxisColor);
}

void drawWord(Picture& p, Color c) {
    p.setForeColor(c);
    p.setCurrentX(0);
    p.setCurrentY(98);
    p.Print(QStringLiteral("文字"));
}

// k = 1 to 5 gives horizontal lines at y = 28, 46, 64, 82 and 100.
void drawGrid(Picture& p, Color c) {
    for (int k = 1; k <= 5; ++k)
        p.Line(0, 18 * k + 10, 100, 18 * k + 10, c);
}

// Odd k rise (outlined body 65 to 85), even k fall (filled body 60 to 70); shadows 10 above and below.
void drawBars(Picture& p, bool rising, Color c) {
    // Rising bars take k = 1, 3, 5, 7 and falling bars k = 2, 4, 6, 8, so the two sets alternate
    // without overlapping. For k = 1 the body spans x 20 to 25, the shadow is at x 22.5, and the
    // shadow ends are 95 and 55.
    for (int k = rising ? 1 : 2; k <= 8; k += 2) {
        const double left = 10 * k + 10, right = 10 * k + 15, x = 10 * k + 12.5;
        const double low = rising ? 65 : 60, high = rising ? 85 : 70;
        if (rising)
            p.Box(left, low, right, high, c);
        else
            p.FilledBox(left, low, right, high, c);
        p.Line(x, high, x, high + 10, c);
        p.Line(x, low, x, low - 10, c);
    }
}

// k = 1 to 8 puts the lines at y = 44 down to 16, four units apart.
void drawSampleLine(Picture& p, int k, Color c) {
    p.Line(20, 48 - 4 * k, 95, 48 - 4 * k, c);
}

Color slot(const chart::ColorTable& colours, int s) {
    return colours[size_t(s)];
}

} // namespace

void DrawPreview(Picture& p, const chart::ColorTable& WorkColors) {
    prepare(p);
    // The back colour clears only when it changes; the preview is painted from an empty picture each time.
    p.setBackColor(slot(WorkColors, chart::ColorBack));
    p.Cls();
    drawAxes(p);
    drawWord(p, slot(WorkColors, chart::ColorText));
    drawGrid(p, slot(WorkColors, chart::ColorGrid));
    drawBars(p, true, slot(WorkColors, chart::ColorUp));
    drawBars(p, false, slot(WorkColors, chart::ColorDown));
    // k + 6 maps k = 1 to 8 onto ColorSet slots 7 to 14. These are the slots that colour entries
    // "线条1" to "线条8" (positions 6 to 13) edit.
    for (int k = 1; k <= 8; ++k)
        drawSampleLine(p, k, slot(WorkColors, k + 6));
}

void HidePreviewItem(Picture& p, int entry) {
    prepare(p);
    drawAxes(p);
    // Whatever back colour the picture now holds, normally the one DrawPreview set, so the chosen
    // part is painted over to match the background.
    const Color back = p.BackColor();
    switch (entry) {
    case 1:
        drawWord(p, back);
        break;
    case 2:
        drawBars(p, true, back);
        break;
    case 3:
        drawBars(p, false, back);
        break;
    case 14:
        drawGrid(p, back);
        break;
    default:
        // Positions 6 to 13 are "线条1" to "线条8"; entry - 5 gives the k that drawSampleLine used for
        // that line.
        if (entry >= 6 && entry <= 13)
            drawSampleLine(p, entry - 5, back);
        break;
    }
}

} // namespace shell
