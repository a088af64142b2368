// The fan line on a recording picture at 15 units a pixel (its 10-twip threshold is 10 units), its labels
// and the Gann ray table.
#include "chart/fan_line.h"

#include "platform/recording_picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

using namespace chart;
using platform::RecordedOp;
using platform::RecordingPicture;

namespace {

// 800 x 600 pixels; x 0 to 12000 (15 units a pixel), prices 20 at the top to 10 at the bottom. A text line
// is 12 pixels: -0.2 in price; "1000" is 32 pixels: 480 units.
constexpr double W = 12000;
// The price scale runs from 20 at the top down to 10 at the bottom, so y grows upward. A text line
// of 12 of the 600 pixels, over a span of 10, is therefore 0.2 in price, which is why LineHeight
// is negative and a label at the top bound is expected at 20.2.
constexpr float Top = 20, Bottom = 10;
constexpr double LineHeight = -0.2;
// Every right-edge label is expected 480 units left of W, at 11520, whatever the length of the
// label itself.
constexpr double Width1000 = 480;

// With AutoRedraw on, the fan's texts and line are recorded as persistent operations.
struct Pane : RecordingPicture {
    Pane() : RecordingPicture(800, 600) {
        setScaleTopBottom(W, Top, Bottom);
        setAutoRedraw(true);
    }
};

struct Text {
    QString text;
    double x, y;
};
struct Segment {
    double x1, y1, x2, y2;
};

// One table row holds the pivot, the point the ray passes through, the code and the label. It also
// holds the three expected primitives in drawing order: the label where the ray meets the top or
// bottom bound, the label at the right edge, then the line.
struct Case {
    const char* name;
    float PivotX, PivotY, ThroughX, ThroughY;
    qint16 code;
    QString label;
    // Empty when nothing is drawn.
    std::optional<Text> atBound;
    std::optional<Text> atRightEdge;
    std::optional<Segment> line;
};

std::vector<Case> cases() {
    // The next float above 1.005f, so this rise is one step larger than the single-precision rise
    // of the first row. That row draws nothing and this one draws.
    const float justPastRise = std::nextafter(1.005f, 2.0f);
    // Take "run just past 10 units": a run of 10.5 and a rise of 0.65625 give k = 1/16. The ray
    // meets the top at 1010.5 + (20 - 12.65625) × 16 = 1128 and the right edge at y = (12000 -
    // 1010.5) / 16 + 12.65625 = 699.5. A falling ray is labelled at the bottom instead: 1712 + (17
    // - 10) × 512 = 5296, at y 10.2.
    return {
        {"rise of 0.005 in single precision", 1000, 1, 2000, 1.005f, 1, "1x1", {}, {}, {}},
        {"rise just past 0.005", 1000, 1, 1512, justPastRise, 1, "1x1",
         Text{"1x1", 1512 + (Top - justPastRise) / ((justPastRise - 1) / 512), Top - LineHeight},
         Text{"1x1", W - Width1000, (W - 1512) * ((justPastRise - 1) / 512) + justPastRise},
         Segment{W, (W - 1512) * ((justPastRise - 1) / 512) + justPastRise, 1000, 1}},
        {"run of 10 units", 1000, 12, 1010, 13, 1, "1x1", {}, {}, {}},
        // k = 1/16.
        {"run just past 10 units", 1000, 12, 1010.5f, 12.65625f, 1, "1x1",
         Text{"1x1", 1128, Top - LineHeight}, Text{"1x1", W - Width1000, 699.5}, Segment{W, 699.5, 1000, 12}},
        // k = 1/512: reaches the top at 6064, the right edge at 31.59375, above the range.
        {"rising ray from near the bottom", 1200, 10.5f, 1712, 11.5f, 1, "2x1",
         Text{"2x1", 6064, Top - LineHeight}, Text{"2x1", W - Width1000, 31.59375},
         Segment{W, 31.59375, 1200, 10.5}},
        // k = 1/2048: would reach the top right of the picture; ends inside the range at 17.2734375.
        {"flat ray", 1200, 12, 1712, 12.25f, 1, "4x1", Text{"4x1", 17584, Top - LineHeight},
         Text{"4x1", W - Width1000, 17.2734375}, Segment{W, 17.2734375, 1200, 12}},
        {"falling ray", 1200, 18, 1712, 17, 1, "1x1", Text{"1x1", 5296, Bottom - LineHeight},
         Text{"1x1", W - Width1000, -3.09375}, Segment{W, -3.09375, 1200, 18}},
        {"empty label, code 1", 1200, 10.5f, 1712, 11.5f, 1, "", Text{"1x8", 6064, Top - LineHeight},
         Text{"8x1", W - Width1000, 31.59375}, Segment{W, 31.59375, 1200, 10.5}},
        {"empty label, code 3", 1200, 10.5f, 1712, 11.5f, 3, "", Text{"1x3", 6064, Top - LineHeight},
         Text{"3x1", W - Width1000, 31.59375}, Segment{W, 31.59375, 1200, 10.5}},
        {"empty label, code 8", 1200, 10.5f, 1712, 11.5f, 8, "", Text{"1x1", 6064, Top - LineHeight},
         Text{"1x1", W - Width1000, 31.59375}, Segment{W, 31.59375, 1200, 10.5}},
        {"empty label, code 5", 1200, 10.5f, 1712, 11.5f, 5, "", Text{"1x1.6", 6064, Top - LineHeight},
         Text{"1.6x1", W - Width1000, 31.59375}, Segment{W, 31.59375, 1200, 10.5}},
        {"a label makes the code unused", 1200, 10.5f, 1712, 11.5f, 0, "1x2",
         Text{"1x2", 6064, Top - LineHeight}, Text{"1x2", W - Width1000, 31.59375},
         Segment{W, 31.59375, 1200, 10.5}},
        {"code 0 with an empty label", 1200, 10.5f, 1712, 11.5f, 0, "", {}, {}, {}},
        // The line runs from the pivot to the right edge along the continuation, k = 1/512.
        {"second point left of the pivot", 6000, 12, 5488, 11, 1, "1x1",
         Text{"1x1", 5488 + 9 * 512, Top - LineHeight}, Text{"1x1", W - Width1000, 23.71875},
         Segment{W, 23.71875, 6000, 12}},
        {"pivot right of the right edge", 13000, 12, 13512, 13, 1, "1x1",
         Text{"1x1", 13512 + 7 * 512, Top - LineHeight}, Text{"1x1", W - Width1000, 10.046875},
         Segment{W, 10.046875, 13000, 12}},
        // A price step that overflows single precision at the right edge.
        {"huge price step", 1200, 0, 1712, 1e38f, 1, "1x1", {}, {}, {}},
        {"non-finite second point", 1200, 12, 1712, INFINITY, 1, "1x1", {}, {}, {}},
    };
}

class FanLineCases : public ::testing::TestWithParam<Case> {};

TEST_P(FanLineCases, DrawsTheLabelsAndTheLine) {
    const Case& c = GetParam();
    Pane pane;
    DrawFanLine(c.PivotX, c.PivotY, c.ThroughX, c.ThroughY, Bottom, Top, c.code, c.label, pane);
    const std::vector<RecordedOp> ops = pane.ops();
    if (!c.line) {
        EXPECT_TRUE(ops.empty()) << ops.size() << " primitives";
        return;
    }
    ASSERT_EQ(ops.size(), 3u);
    const double tolerance = 1e-3;
    // Only reached when a line is expected, and every such row also holds both texts, so both
    // optionals have values here.
    const Text* texts[] = {&*c.atBound, &*c.atRightEdge};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ops[size_t(i)].kind, RecordedOp::Text);
        EXPECT_EQ(ops[size_t(i)].text, texts[i]->text);
        // Label x values can be large (17584 for the flat ray), so the tolerance grows with x on
        // top of the fixed 1e-3.
        EXPECT_NEAR(ops[size_t(i)].x1, texts[i]->x, std::fabs(texts[i]->x) * 1e-6 + tolerance);
        EXPECT_NEAR(ops[size_t(i)].y1, texts[i]->y, tolerance);
    }
    // The line runs from the right edge back to the pivot: x1 is W and x2 is the pivot's x.
    const RecordedOp& line = ops[2];
    EXPECT_EQ(line.kind, RecordedOp::Line);
    EXPECT_NEAR(line.x1, c.line->x1, tolerance);
    EXPECT_NEAR(line.y1, c.line->y1, tolerance);
    EXPECT_NEAR(line.x2, c.line->x2, tolerance);
    EXPECT_NEAR(line.y2, c.line->y2, tolerance);
}

// gtest parameter names may contain only letters, digits and underscores, so every other character
// of the row's name becomes an underscore.
INSTANTIATE_TEST_SUITE_P(Table, FanLineCases, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             QString name = QString::fromLatin1(info.param.name);
                             for (QChar& ch : name)
                                 if (!ch.isLetterOrNumber())
                                     ch = u'_';
                             return name.toStdString();
                         });

// The fan draws with the pane's current colour, style and width. With AutoRedraw off its three
// primitives are transient, and none of the pane's settings differ afterwards.
TEST(FanLine, DrawsWithThePenItFindsAndChangesNone) {
    Pane pane;
    pane.setAutoRedraw(false);
    pane.setForeColor(0x123456);
    pane.setDrawStyle(platform::Dot);
    pane.setDrawWidth(2);
    pane.setFontSize(12);
    DrawFanLine(1200, 10.5f, 1712, 11.5f, Bottom, Top, 1, "1x1", pane);
    ASSERT_EQ(pane.transientOps().size(), 3u);
    EXPECT_TRUE(pane.persistentOps().empty());
    for (const RecordedOp& op : pane.transientOps())
        EXPECT_EQ(op.color, 0x123456);
    const RecordedOp& line = pane.transientOps()[2];
    EXPECT_EQ(line.style, platform::Dot);
    EXPECT_EQ(line.width, 2);
    EXPECT_FALSE(pane.AutoRedraw());
    EXPECT_EQ(pane.ForeColor(), 0x123456);
    EXPECT_EQ(pane.DrawStyle(), platform::Dot);
    EXPECT_EQ(pane.DrawWidth(), 2);
    EXPECT_EQ(pane.FontSize(), 12);
}

TEST(FanLine, TheRunThresholdIsTenTwipsAtAnyScale) {
    // One unit a pixel: 10 twips are two thirds of a unit.
    RecordingPicture pane(800, 600);
    pane.setScaleTopBottom(800, Top, Bottom);
    DrawFanLine(100, 12, 100.66f, 13, Bottom, Top, 1, "1x1", pane);
    EXPECT_TRUE(pane.ops().empty());
    DrawFanLine(100, 12, 100.67f, 13, Bottom, Top, 1, "1x1", pane);
    EXPECT_EQ(pane.ops().size(), 3u);
}

// An empty label takes its text from the code: "1xN" at the bound and "Nx1" at the edge. N is 8,
// 4, 3 and 2 for codes 1 to 4, 1.6 for code 5, 1 for code 8 and -4 for code -2; code 0 gives empty
// texts.
TEST(FanLine, LabelsOfTheCodes) {
    struct Row {
        qint16 code;
        const char* atBound;
        const char* atRightEdge;
    };
    for (const Row& r :
         {Row{1, "1x8", "8x1"}, Row{2, "1x4", "4x1"}, Row{3, "1x3", "3x1"}, Row{4, "1x2", "2x1"},
          Row{8, "1x1", "1x1"}, Row{5, "1x1.6", "1.6x1"}, Row{-2, "1x-4", "-4x1"}, Row{0, "", ""}}) {
        const FanLabels labels = fanLabelsOfCode(r.code);
        EXPECT_EQ(labels.atBound, QString::fromLatin1(r.atBound)) << r.code;
        EXPECT_EQ(labels.atRightEdge, QString::fromLatin1(r.atRightEdge)) << r.code;
    }
}

// Each label "AxB" gives barSlots 3 × A and priceSteps 3 × B, so "3x2" gives 9 and 6. findGannRay
// returns the address of the table entry itself, and nullptr for a label that is not in the table.
TEST(GannRays, TheElevenRaysInTheirOrderWithTheirPoints) {
    struct Row {
        const char16_t* label;
        int a, b; // slots to the second point, price steps
    };
    const Row rows[] = {{u"1x1", 3, 3},  {u"2x1", 6, 3},  {u"3x1", 9, 3}, {u"3x2", 9, 6},
                        {u"4x1", 12, 3}, {u"8x1", 24, 3}, {u"1x2", 3, 6}, {u"1x3", 3, 9},
                        {u"2x3", 6, 9},  {u"1x4", 3, 12}, {u"1x8", 3, 24}};
    ASSERT_EQ(GannRays.size(), std::size(rows));
    for (size_t i = 0; i < GannRays.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(GannRays[i].label, QStringView(rows[i].label));
        EXPECT_EQ(GannRays[i].barSlots(), rows[i].a);
        EXPECT_EQ(GannRays[i].priceSteps(), rows[i].b);
        EXPECT_EQ(findGannRay(rows[i].label), &GannRays[i]);
    }
    EXPECT_EQ(findGannRay(u"5x1"), nullptr);
}

// The fan records 27 primitives, three for each ray: the first is the ray's label and the third is
// its line.
TEST(GannRays, AFanDrawsEachRayThroughItsPoint) {
    Pane pane;
    const float x0 = 1200, y0 = 12, slot = 100, unit = 0.05f;
    DrawGannFan(SimpleGannRays(), x0, y0, slot, unit, false, Bottom, Top, pane);
    const std::vector<RecordedOp> ops = pane.ops();
    ASSERT_EQ(ops.size(), 27u);
    int i = 0;
    for (const GannRay& r : SimpleGannRays()) {
        SCOPED_TRACE(i);
        const RecordedOp& line = ops[size_t(3 * i + 2)];
        EXPECT_EQ(ops[size_t(3 * i)].text, r.label.toString());
        // Each line ends at the pivot with slope -(priceSteps × unit) / (barSlots × slot). For
        // "1x1" that is -(3 × 0.05) / (3 × 100) = -0.0005.
        EXPECT_EQ(line.x2, x0);
        EXPECT_EQ(line.y2, y0);
        // Falling: the slope is -b * unit over a slots.
        EXPECT_NEAR((line.y1 - y0) / (line.x1 - x0), -(r.priceSteps() * unit) / (r.barSlots() * slot), 1e-7);
        ++i;
    }
}

} // namespace
