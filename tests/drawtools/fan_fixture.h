// The fan rays among a pane's recorded primitives: a ray is a line right after its two labels (at the price
// bound, then at the right edge), drawn from the right edge back to its pivot.
#pragma once

#include "platform/recording_picture.h"

#include <gtest/gtest.h>

#include <vector>

namespace drawtools_test {

struct DrawnRay {
    platform::RecordedOp line;
    platform::RecordedOp atBound, atEdge;
    // The ray's price at x.
    double yAt(double x) const { return line.y1 + (line.y2 - line.y1) * (x - line.x1) / (line.x2 - line.x1); }
};

// The rays, and apart from them the other lines, in drawing order.
struct FanOps {
    std::vector<DrawnRay> rays;
    std::vector<platform::RecordedOp> otherLines;
    std::vector<platform::RecordedOp> otherTexts;
};

inline FanOps fanOpsOf(const std::vector<platform::RecordedOp>& ops) {
    using platform::RecordedOp;
    FanOps out;
    std::vector<RecordedOp> texts;
    for (const RecordedOp& op : ops) {
        if (op.kind == RecordedOp::Text) {
            texts.push_back(op);
            continue;
        }
        if (op.kind == RecordedOp::Line && texts.size() >= 2) {
            out.rays.push_back({op, texts[texts.size() - 2], texts.back()});
            texts.resize(texts.size() - 2);
        } else if (op.kind == RecordedOp::Line) {
            out.otherLines.push_back(op);
        }
        out.otherTexts.insert(out.otherTexts.end(), texts.begin(), texts.end());
        texts.clear();
    }
    out.otherTexts.insert(out.otherTexts.end(), texts.begin(), texts.end());
    return out;
}

// A ray from the pivot through (x, y), drawn from the right edge `width` back to the pivot.
inline void expectRayThrough(const DrawnRay& ray, double pivotX, double pivotY, double x, double y,
                             double width = 12000) {
    EXPECT_DOUBLE_EQ(ray.line.x1, width);
    EXPECT_NEAR(ray.line.x2, pivotX, 1e-3);
    EXPECT_NEAR(ray.line.y2, pivotY, 1e-5);
    EXPECT_NEAR(ray.yAt(x), y, 1e-4);
}

} // namespace drawtools_test
