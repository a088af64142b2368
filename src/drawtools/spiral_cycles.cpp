// Tool 17 "螺旋周期": vertical lines at growing bar offsets from an anchor bar, labelled in the bottom text
// row: the spiral calendar (square roots of Fibonacci numbers in lunar months), the Lucas spiral and plain
// Fibonacci numbers, each to the right or to the left, and the golden series from the drag's width.
#include "chartdraw/chart_mapping.h"
#include "drawtools/pane_routines.h"
#include "drawtools/tool_table.h"
#include "marketdata/number_series.h"
#include "platform/picture.h"
#include "platform/rounding.h"

#include <cmath>
#include <limits>
#include <optional>

namespace drawtools {

namespace {

// Offset of line i in bars and its label, for series 1 to 6; empty once a term leaves 32 bits, which ends
// the series.
struct SpiralLine {
    qint32 offset;
    qint32 label;
};

std::optional<SpiralLine> spiralLine(qint16 series, qint16 i) {
    switch (series) {
    case 1:
    case 2: {
        const auto F = marketdata::Fibonacci(i);
        if (!F)
            return std::nullopt;
        const auto offset = platform::toInt32(std::sqrt(double(*F)) * marketdata::SynodicMonth);
        return offset ? std::optional(SpiralLine{*offset, *F}) : std::nullopt;
    }
    case 3:
    case 4: {
        const auto L = marketdata::LucasNext(i);
        if (!L)
            return std::nullopt;
        const auto offset = platform::toInt32(std::sqrt(double(*L)) * marketdata::SynodicMonth / 2);
        return offset ? std::optional(SpiralLine{*offset, i}) : std::nullopt;
    }
    case 5:
    case 6: {
        const auto F = marketdata::Fibonacci(i);
        return F ? std::optional(SpiralLine{*F, *F}) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

// Series 1, 3, 5 run right until a line lies at or past the right edge, 2, 4, 6 left until one lies left
// of the left edge; that last line is drawn too. Without usable slots or anchor nothing is drawn.
void spiralSeries(platform::Picture& pane, qint16 series, float anchor, float w, float cHight, float cLow) {
    if (!advancesBySlots(w, anchor))
        return;
    const bool rightward = series % 2 == 1;
    const double edge = pane.ScaleWidth();
    float previous = 0;
    for (qint16 i = 0; i < std::numeric_limits<qint16>::max(); ++i) {
        if (rightward ? !(previous < edge) : !(previous >= 0))
            return;
        const auto line = spiralLine(series, i);
        if (!line)
            return;
        const double step = double(w) * double(line->offset);
        const float x = float(rightward ? double(anchor) + step : double(anchor) - step);
        pane.Line(x, 0, x, cHight);
        PrintBottomLabel(pane, x, cLow, line->label);
        previous = x;
    }
}

// The golden series: a drag more than 10 twips to the right, base lines at both ends (from `baseFrom` up),
// then lines at growing golden multiples of the drag's width past its end, labelled 0, 1, 2, ...
constexpr double MinDragTwips = 10;

void goldenSeries(platform::Picture& pane, float StarX, float NowX, float cHight, float cLow,
                  float baseFrom) {
    const float D = NowX - StarX;
    if (!(NowX > StarX) || !(double(D) > pane.twipsToUnitsX(MinDragTwips)) || !std::isfinite(D))
        return;
    pane.Line(StarX, baseFrom, StarX, cHight);
    pane.Line(NowX, baseFrom, NowX, cHight);
    const float edge = float(pane.ScaleWidth());
    float x = NowX;
    for (qint16 i = 0; x < edge && i < std::numeric_limits<qint16>::max(); ++i) {
        x = x + marketdata::FibRatio(i) * D;
        pane.Line(x, 0, x, cHight);
        PrintBottomLabel(pane, x, cLow, i);
    }
}

constexpr qint16 Golden = 7;

void spiral(platform::Picture& pane, qint16 series, float StarX, float anchor, float w, float cHight,
            float cLow, bool preview) {
    if (series == Golden)
        goldenSeries(pane, StarX, anchor, cHight, cLow, preview ? cLow : 0.f);
    else if (series >= 1 && series <= 6)
        spiralSeries(pane, series, anchor, w, cHight, cLow);
}

void previewSpiral(Preview& p) {
    const MouseFunArgs& a = p.a;
    spiral(p.pane, p.window.Tools.LouXuanKind, a.StarX, chartdraw::SnapToSlot(a.NowX, p.slot), p.slot,
           a.cHight, a.cLow, true);
}

// The record keeps the anchor on the grid and the series drawn (the table's store rule).
void finalSpiral(Final& f) {
    const DrawMyLineArgs& a = f.a;
    const float anchor = chartdraw::SnapToSlot(a.NowX, f.slot);
    spiral(f.pane, a.Tools.LouXuanKind, a.StarX, anchor, f.slot, a.cHight, a.cLow, false);
    f.record.X2 = anchor;
}

} // namespace

const ToolBlocks SpiralCyclesBlocks{previewSpiral, nullptr, finalSpiral, nullptr};

} // namespace drawtools
