// Reads of the time tools' figures (turning days, spiral cycles, ruler): vertical lines, each with the label
// printed on it in the bottom text row when the tool labels its lines.
#pragma once

#include "tool_fixture.h"

#include <gtest/gtest.h>

#include <QString>
#include <vector>

namespace drawtools_test {

// 1200 slots of 10 units over the fixture's 12000: bar slot s at x = 10 s.
inline void tenUnitSlots(Chart& chart) {
    chart.state.BarsShown = 1180;
    chart.state.BarsMargin = 20;
}

struct TimeLine {
    double slot;   // x in slots
    QString label; // trimmed; empty for an unlabelled line
    double x = 0;  // x in pane units
};

// The vertical lines of ops in order, in slots of width w, each from `from` to `to`; a text right after a
// line is its label and must stand on it, one text line above cLow on screen.
inline std::vector<TimeLine> timeLinesOf(const std::vector<platform::RecordedOp>& ops,
                                         const platform::Picture& pane, double w, double from, double to,
                                         double cLow) {
    const double labelY = cLow - pane.TextHeight(QStringLiteral("1"));
    std::vector<TimeLine> out;
    for (const platform::RecordedOp& op : ops) {
        if (op.kind == platform::RecordedOp::Line) {
            EXPECT_EQ(op.x2, op.x1);
            EXPECT_FLOAT_EQ(float(op.y1), float(from));
            EXPECT_FLOAT_EQ(float(op.y2), float(to));
            out.push_back(TimeLine{op.x1 / w, QString(), op.x1});
        } else if (op.kind == platform::RecordedOp::Text) {
            EXPECT_FALSE(out.empty());
            if (out.empty())
                continue;
            EXPECT_EQ(op.x1, out.back().x);
            EXPECT_DOUBLE_EQ(op.y1, labelY);
            EXPECT_EQ(op.text, QLatin1Char(' ') + op.text.trimmed() + QLatin1Char(' '));
            EXPECT_TRUE(out.back().label.isEmpty()) << "one label a line";
            out.back().label = op.text.trimmed();
        }
    }
    return out;
}

} // namespace drawtools_test
