// Calls and reads shared by the tests of tools 6 to 12: a release and a move that carry the first click of
// tools 6 and 7, the texts of a list of ops, and the y of a line at an x.
#pragma once

#include "tool_fixture.h"

#include <QString>
#include <vector>

namespace drawtools_test {

// A point of a gesture: x in pane units, y a price.
struct Point {
    float x, y;
};

// A release with the window's options and point 3 (the first click), storing.
inline void releaseAt(Chart& chart, qint16 tool, float StarX, float StarY, float NowX, float NowY,
                      float SecondX = 0, float SecondY = 0, qint16 button = 1) {
    drawtools::DrawMyLine(
        drawtools::releaseArgs(chart.state, tool, StarX, StarY, NowX, NowY, SecondX, SecondY, button, 0, 0),
        chart.pane, chart.state, &chart.main);
}

// A move with CurDrawTool and point 3.
inline void moveAt(Chart& chart, float StarX, float StarY, float NowX, float NowY, float SecondX,
                   float SecondY, qint16 button = 1) {
    chart::MouseFunArgs args;
    args.StarX = StarX;
    args.StarY = StarY;
    args.NowX = NowX;
    args.NowY = NowY;
    args.SecondX = SecondX;
    args.SecondY = SecondY;
    args.NowBtn = button;
    args.cHight = chart.state.PriceTop;
    args.cLow = chart.state.PriceBottom;
    drawtools::MouseFun(args, chart.pane, chart.state, chart.CurDrawTool, &chart.main);
}

// Bars 1 to 100 between 10 and 11 but for the lowest low, 8 at bar 30, and the highest high, 12 at bar 70:
// the extremes the cycle toolbar draws from.
inline void setSwingBars(Chart& chart) {
    for (int i = 1; i <= 100; ++i) {
        KLineRec b;
        b.DateNum = 20240000 + i;
        b.LowPrice = i == 30 ? 8 : 10;
        b.HighPrice = i == 70 ? 12 : 11;
        b.OpenPrice = b.ClosePrice = 10.5f;
        chart.state.Bars.set(i, b);
    }
}

inline std::vector<platform::RecordedOp> textsOf(const std::vector<platform::RecordedOp>& ops) {
    std::vector<platform::RecordedOp> out;
    for (const auto& op : ops)
        if (op.kind == platform::RecordedOp::Text)
            out.push_back(op);
    return out;
}

inline std::vector<platform::RecordedOp> circlesOf(const std::vector<platform::RecordedOp>& ops) {
    std::vector<platform::RecordedOp> out;
    for (const auto& op : ops)
        if (op.kind == platform::RecordedOp::Circle)
            out.push_back(op);
    return out;
}

// The label texts without their blanks, in order.
inline QStringList labelsOf(const std::vector<platform::RecordedOp>& ops) {
    QStringList out;
    for (const auto& op : textsOf(ops))
        out << op.text.trimmed();
    return out;
}

// y of the line through op's two ends at x.
inline double yAt(const platform::RecordedOp& op, double x) {
    return op.y1 + (op.y2 - op.y1) * (x - op.x1) / (op.x2 - op.x1);
}

inline double slopeOf(const platform::RecordedOp& op) {
    return (op.y2 - op.y1) / (op.x2 - op.x1);
}

} // namespace drawtools_test
