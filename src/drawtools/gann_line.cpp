// Tool 1 "江恩线": Gann angle fans in three modes. Mode 1 fans from the press point to the eighths and thirds
// of the dragged box, with its diagonal's price per bar beside the press; modes 2 and 3 draw the nine
// standard rays rising or falling from the release point, one price unit per slot being the view's.
#include "chart/fan_line.h"
#include "drawtools/tool_table.h"
#include "platform/number_text.h"
#include "platform/picture.h"
#include "platform/rounding.h"

namespace drawtools {

namespace {

enum Mode : qint16 { BoxFan = 1, RisingFan = 2, FallingFan = 3 };

// What one drawing needs besides the pane: the points, the mode, the unit of modes 2 and 3, and the
// price range the rays are labelled on.
struct GannLine {
    float StarX, StarY, NowX, NowY;
    qint16 mode;
    float unit;
    float slot;
    float cHight;
    float PriceBottom, PriceTop;
};

// The diagonal's price change per bar slot, to three decimals (thousandths rounded half to even); 0 when it
// cannot be formed: no slot width, or thousandths beyond 32 bits (a nearly vertical box).
float rateOf(float dx, float dy, float slot) {
    if (!(slot > 0))
        return 0;
    const float perBar = dy / (dx / slot);
    const auto thousandths = platform::toInt32(double(perBar * 1000.f));
    return thousandths ? float(*thousandths) / 1000.f : 0.f;
}

void drawBoxFan(const GannLine& g, platform::Picture& pane) {
    float rate = 0;
    if (g.NowX > g.StarX) {
        const float dx = g.NowX - g.StarX;
        const float dy = g.NowY - g.StarY;
        rate = rateOf(dx, dy, g.slot);
        auto ray = [&](float x, float y, qint16 code) {
            chart::DrawFanLine(g.StarX, g.StarY, x, y, g.PriceBottom, g.PriceTop, code, QString(), pane);
        };
        // Codes 1, 2, 4 towards the eighths of the time and the price side; code 8, the diagonal, solid.
        for (const int u : {1, 2, 4, 8}) {
            if (u == 8)
                pane.setDrawStyle(platform::Solid);
            ray(g.NowX, g.StarY + dy * float(u) / 8.f, qint16(u));
            ray(g.StarX + dx * float(u) / 8.f, g.NowY, qint16(u));
        }
        pane.setDrawStyle(platform::Dot);
        ray(g.NowX, g.StarY + dy / 3.f, 3);
        ray(g.StarX + dx / 3.f, g.NowY, 3);
    }
    pane.setDrawStyle(platform::Solid);
    // The digits end at the press x (a positive rate one blank further right), the text's top at its price.
    pane.setCurrentX(double(g.StarX) - pane.TextWidth(platform::numText(rate, platform::NumberForm::Plain)));
    pane.setCurrentY(g.StarY);
    pane.Print(platform::numText(rate, platform::NumberForm::Pane));
}

void drawStandardFan(const GannLine& g, platform::Picture& pane) {
    const bool rising = g.mode == RisingFan;
    chart::DrawGannFan(chart::SimpleGannRays(), g.NowX, g.NowY, g.slot, g.unit, rising, g.PriceBottom,
                       g.PriceTop, pane);
    pane.Line(g.NowX, g.NowY, pane.ScaleWidth(), g.NowY);
    // The vertical guide runs off the pane: up past the top (twice the top price), or up from price 0.
    if (rising)
        pane.Line(g.NowX, g.NowY, g.NowX, 2.f * g.cHight);
    else
        pane.Line(g.NowX, 0, g.NowX, g.NowY);
}

// The mode's drawing, dotted but for the box's diagonal; ends with the solid pen. A mode outside 1 to 3
// draws nothing.
void drawGannLine(const GannLine& g, platform::Picture& pane) {
    pane.setDrawStyle(platform::Dot);
    switch (g.mode) {
    case BoxFan:
        drawBoxFan(g, pane);
        break;
    case RisingFan:
    case FallingFan:
        drawStandardFan(g, pane);
        break;
    default:
        break;
    }
    pane.setDrawStyle(platform::Solid);
}

void previewGannLine(Preview& p) {
    const MouseFunArgs& a = p.a;
    const chart::ToolOptions& t = p.window.Tools;
    drawGannLine({a.StarX, a.StarY, a.NowX, a.NowY, t.GannSetKind, t.GannUnit, p.slot, a.cHight,
                  p.window.PriceBottom, p.window.PriceTop},
                 p.pane);
}

void finalGannLine(Final& f) {
    const DrawMyLineArgs& a = f.a;
    drawGannLine({a.StarX, a.StarY, a.NowX, a.NowY, a.Tools.GannSetKind, a.Tools.GannUnit, f.slot, a.cHight,
                  f.window.PriceBottom, f.window.PriceTop},
                 f.pane);
}

} // namespace

const ToolBlocks GannLineBlocks{previewGannLine, nullptr, finalGannLine, nullptr};

} // namespace drawtools
