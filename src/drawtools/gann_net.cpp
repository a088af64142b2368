// Tool 2 "江恩阻力网": a box one cycle of bars wide and cycle times the rate high from a corner on the slot
// grid, opening up or down, cut into quarters and thirds and crossed by six diagonals, with the quarter
// labels and the rate and cycle beside the corner.
#include "chartdraw/chart_mapping.h"
#include "drawtools/tool_table.h"
#include "platform/number_text.h"
#include "platform/picture.h"

namespace drawtools {

namespace {

// One net: the corner (x0 already on the slot grid), the cycle C in bars, the rate B per bar, the
// direction (1 up, 2 down) and the slot width W.
struct GannNet {
    float x0, y0;
    qint16 cycle;
    float rate;
    qint16 direction;
    float W;
};

// Prints `text` so that it ends one blank left of x.
void printLeftOf(platform::Picture& pane, float x, double y, const QString& text) {
    pane.setCurrentX(double(x) - pane.TextWidth(text + QLatin1Char(' ')));
    pane.setCurrentY(y);
    pane.Print(text);
}

// Every loop has a fixed count, so no cycle or rate makes one run on; a cycle or rate of 0 only collapses
// the net. Other directions than 1 and 2 draw nothing.
void drawGannNet(const GannNet& n, platform::Picture& pane) {
    if (n.direction != 1 && n.direction != 2)
        return;
    const float d = n.direction == 1 ? 1.f : -1.f;
    const float C = float(n.cycle);
    const float B = n.rate;
    const float W = n.W;
    const float x0 = n.x0, y0 = n.y0;
    const float x1 = x0 + C * W;
    const float y1 = y0 + d * (C * B);
    const double h = pane.TextHeight(QStringLiteral("1"));

    pane.Line(x0, y0, x0, y1);
    pane.Line(x0, y0, x1, y0);
    pane.Line(x0, y1, x1, y1);
    pane.Line(x1, y0, x1, y1);
    for (int i = 1; i <= 4; ++i) {
        const float xi = (C / 4.f) * W * float(i) + x0;
        pane.Line(xi, y0, xi, y1);
        // Outside the box: below the anchor's side of an upward net, above that of a downward one.
        pane.setCurrentX(xi);
        pane.setCurrentY(n.direction == 1 ? double(y0) : double(y0) - h);
        pane.Print(QString::number(i) + QStringLiteral("/4"));
    }
    const float xm = (C / 4.f) * W * 2.f + x0;
    pane.Line(x0, y0, xm, y1);
    pane.Line(x0, y1, xm, y0);
    float xr = x0;
    for (int i = 1; i <= 3; ++i) {
        xr = (C / 3.f) * W * float(i) + x0;
        pane.Line(xr, y0, xr, y1);
    }
    // The horizontals and the diagonals to the far side end at the last third, which is x1 up to rounding.
    const float quarter = C * B / 4.f;
    for (int i = 1; i <= 4; ++i) {
        const float y = y0 + d * quarter * float(i);
        pane.Line(x0, y, xr, y);
    }
    const float middle = y0 + d * quarter * 2.f;
    pane.Line(x0, y0, xr, middle);
    pane.Line(x0, y0, xr, y0 + d * quarter * 4.f);
    pane.Line(x0, y1, xr, middle);
    pane.Line(x0, y1, xr, y0);
    const float third = C * B / 3.f;
    for (int i = 1; i <= 3; ++i) {
        const float y = y0 + d * third * float(i);
        pane.Line(x0, y, xr, y);
    }

    // Left of the anchor: the rate one line beyond its price, the cycle one line further, away from the box.
    const double away = n.direction == 1 ? -h : h;
    printLeftOf(pane, x0, double(y0) + away, QStringLiteral("波动:") + platform::numText(B));
    printLeftOf(pane, x0, double(y0) + 2 * away, QStringLiteral("周期:") + platform::numText(int(n.cycle)));
}

void previewGannNet(Preview& p) {
    const chart::ToolOptions& t = p.window.Tools;
    drawGannNet({chartdraw::SnapToSlot(p.a.NowX, p.slot), p.a.NowY, t.GannCyc, t.GannBo, t.UpOrDown, p.slot},
                p.pane);
}

// The record keeps the corner on the grid; the replay snaps its re-projected x again.
void finalGannNet(Final& f) {
    const DrawMyLineArgs& a = f.a;
    const float x0 = chartdraw::SnapToSlot(a.NowX, f.slot);
    drawGannNet({x0, a.NowY, a.Tools.GannCyc, a.Tools.GannBo, a.Tools.UpOrDown, f.slot}, f.pane);
    f.record.X2 = x0;
}

} // namespace

const ToolBlocks GannNetBlocks{previewGannNet, nullptr, finalGannNet, nullptr};

} // namespace drawtools
