// Tool 4 "角度线": one chosen Gann angle, or the fan of nine, rising or falling from the release point; a 1x1
// angle moves one price step per bar slot.
#include "chart/fan_line.h"
#include "drawtools/tool_table.h"
#include "platform/picture.h"

#include <span>

namespace drawtools {

namespace {

// The single angles of choices 1 to 5 (rising) and 6 to 10 (falling); 11 and 12 are the whole fan.
constexpr std::array<QStringView, 5> SingleAngles{u"1x1", u"2x1", u"3x1", u"4x1", u"1x2"};
constexpr qint16 RisingFanChoice = 11;
constexpr qint16 FallingFanChoice = 12;

// The rays of `choice` from the pivot, in the pane's pen; then the solid pen. A choice outside 1 to 12
// draws nothing.
void drawAngle(platform::Picture& pane, qint16 choice, float step, float x0, float y0, float slot,
               const chart::ChartState& window) {
    const auto fan = [&](auto&& rays, bool rising) {
        chart::DrawGannFan(rays, x0, y0, slot, step, rising, window.PriceBottom, window.PriceTop, pane);
    };
    if (choice >= 1 && choice <= 10) {
        const size_t i = size_t((choice - 1) % 5);
        if (const chart::GannRay* ray = chart::findGannRay(SingleAngles[i]))
            fan(std::span<const chart::GannRay>(ray, 1), choice <= 5);
    } else if (choice == RisingFanChoice || choice == FallingFanChoice) {
        fan(chart::SimpleGannRays(), choice == RisingFanChoice);
    }
    pane.setDrawStyle(platform::Solid);
}

void previewAngle(Preview& p) {
    const chart::ToolOptions& t = p.window.Tools;
    drawAngle(p.pane, t.DrawAngleKind, t.BoDong, p.a.NowX, p.a.NowY, p.slot, p.window);
}

void finalAngle(Final& f) {
    drawAngle(f.pane, f.a.Tools.DrawAngleKind, f.a.Tools.BoDong, f.a.NowX, f.a.NowY, f.slot, f.window);
}

} // namespace

const ToolBlocks AngleLineBlocks{previewAngle, nullptr, finalAngle, nullptr};

} // namespace drawtools
