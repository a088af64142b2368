// Tool 4, the angle line: the twelve choices, the step that scales them, the thresholds that drop rays,
// what is stored and how a stored line keeps its choice and step.
#include "fan_fixture.h"
#include "tool_fixture.h"

#include "chart/chart_commands.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using drawtools_test::Chart;
using drawtools_test::expectRayThrough;
using drawtools_test::fanOpsOf;
using platform::RecordedOp;

struct Ray {
    const char* label;
    int across, steps;
};
const std::vector<Ray> Fan{{"1x1", 3, 3}, {"2x1", 6, 3}, {"3x1", 9, 3},  {"4x1", 12, 3}, {"8x1", 24, 3},
                           {"1x2", 3, 6}, {"1x3", 3, 9}, {"1x4", 3, 12}, {"1x8", 3, 24}};

// The rays of a choice, and whether they rise.
std::pair<std::vector<Ray>, bool> raysOf(qint16 choice) {
    if (choice == 11 || choice == 12)
        return {Fan, choice == 11};
    const std::vector<Ray> singles{Fan[0], Fan[1], Fan[2], Fan[3], Fan[5]};
    return {{singles[size_t((choice - 1) % 5)]}, choice <= 5};
}

void expectAngle(const std::vector<RecordedOp>& ops, qint16 choice, float step, float x0, float y0,
                 double slot = 100) {
    const auto [rays, rising] = raysOf(choice);
    const auto fan = fanOpsOf(ops);
    ASSERT_EQ(fan.rays.size(), rays.size());
    EXPECT_TRUE(fan.otherLines.empty());
    EXPECT_TRUE(fan.otherTexts.empty());
    const double sign = (rising ? 1 : -1) * (step < 0 ? -1 : 1);
    for (size_t i = 0; i < rays.size(); ++i) {
        SCOPED_TRACE(rays[i].label);
        expectRayThrough(fan.rays[i], x0, y0, x0 + rays[i].across * slot,
                         y0 + sign * rays[i].steps * std::fabs(double(step)));
        EXPECT_EQ(fan.rays[i].atBound.text, QString::fromLatin1(rays[i].label));
        EXPECT_EQ(fan.rays[i].atEdge.text, QString::fromLatin1(rays[i].label));
        // On the bound it leaves through: the top when it rises, the bottom when it falls.
        EXPECT_NEAR(fan.rays[i].atBound.y1, (sign > 0 ? 14 : 8) + 0.14, 1e-4);
    }
}

TEST(AngleLine, TheTwelveChoicesInPreviewFinalAndReplay) {
    for (qint16 choice = 1; choice <= 12; ++choice) {
        SCOPED_TRACE(choice);
        Chart chart;
        chart.CurDrawTool = 4;
        chart.state.Tools.DrawAngleKind = choice;
        chart.state.Tools.BoDong = 0.05f;
        // The pivot is the current point; the press plays no part.
        chart.move(500, 13, 2000, 10);
        EXPECT_TRUE(chart.pane.persistentOps().empty());
        expectAngle(chart.pane.transientOps(), choice, 0.05f, 2000, 10);
        chart.release(4, 500, 13, 2000, 10);
        expectAngle(chart.pane.persistentOps(), choice, 0.05f, 2000, 10);
        EXPECT_EQ(chart.pane.DrawStyle(), platform::Solid);
        const chart::DrawRecord& r = chart.state.DrawList.at(1);
        EXPECT_EQ(r.DrawKind, 4);
        EXPECT_EQ(r.X2, 2000);
        EXPECT_EQ(r.Y2, 10);
        EXPECT_EQ(r.SubKind, choice);
        EXPECT_EQ(r.ParamValue, 0.05f);
        chart.pane.Cls();
        chart.replay();
        expectAngle(chart.pane.persistentOps(), choice, 0.05f, 2000, 10);
    }
}

// Choice 1, step 0.5, pivot 10: through 11.5 three slots right, labelled "1x1" where it meets the top.
TEST(AngleLine, OneByOneWithAStepOfAHalf) {
    Chart chart;
    chart.state.Tools.BoDong = 0.5f;
    chart.release(4, 0, 0, 2000, 10);
    const auto fan = fanOpsOf(chart.pane.persistentOps());
    ASSERT_EQ(fan.rays.size(), 1u);
    expectRayThrough(fan.rays[0], 2000, 10, 2300, 11.5);
    EXPECT_EQ(fan.rays[0].atBound.text, QStringLiteral("1x1"));
    // The top 14 is 2.5 above 11.5: 500 units further right; the text stands on it.
    EXPECT_NEAR(fan.rays[0].atBound.x1, 2800, 1e-2);
    EXPECT_NEAR(fan.rays[0].atBound.y1, 14.14, 1e-4);
}

// Steps and views that drop rays: a step of 0.001 moves the flat rays 0.003, no more than 0.005; three
// slots of 10 units or less drop the five rays that run 3 slots; a step of 0 drops all. A negative step
// turns the rays over. Each is stored.
TEST(AngleLine, StepsAndSlotsThatDropOrTurnRays) {
    struct Case {
        const char* name;
        qint16 choice;
        float step;
        qint16 BarsShown;
        std::vector<const char*> labels;
        double firstThroughX, firstThroughY; // the first ray's second point
    };
    const std::vector<Case> cases{
        {"step 0.001", 11, 0.001f, 100, {"1x2", "1x3", "1x4", "1x8"}, 2300, 10.006},
        {"step 0.001, falling", 12, 0.001f, 100, {"1x2", "1x3", "1x4", "1x8"}, 2300, 9.994},
        {"step 0", 11, 0, 100, {}, 0, 0},
        {"step 0, one angle", 3, 0, 100, {}, 0, 0},
        {"negative step", 1, -0.5f, 100, {"1x1"}, 2300, 8.5},
        {"negative step, falling", 7, -0.05f, 100, {"2x1"}, 2600, 10.15},
        // 3580 + 20 slots: three of them are 10 units.
        {"narrow slots", 11, 0.05f, 3580, {"2x1", "3x1", "4x1", "8x1"}, 2000 + 20, 10.15},
        {"narrow slots, one angle", 1, 0.05f, 3580, {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Chart chart;
        chart.state.BarsShown = c.BarsShown;
        chart.state.Tools.DrawAngleKind = c.choice;
        chart.state.Tools.BoDong = c.step;
        chart.release(4, 0, 0, 2000, 10);
        const auto fan = fanOpsOf(chart.pane.persistentOps());
        ASSERT_EQ(fan.rays.size(), c.labels.size());
        for (size_t i = 0; i < c.labels.size(); ++i)
            EXPECT_EQ(fan.rays[i].atBound.text, QString::fromLatin1(c.labels[i]));
        if (!fan.rays.empty())
            expectRayThrough(fan.rays[0], 2000, 10, c.firstThroughX, c.firstThroughY);
        EXPECT_EQ(chart.state.DrawList.DrawCount, 2);
        EXPECT_EQ(chart.state.DrawList.at(1).ParamValue, c.step);
    }
}

// Choices outside 1 to 12, and steps or pivots that are not finite, draw nothing; the figure is stored.
TEST(AngleLine, UnknownChoicesAndBadNumbersDrawNothing) {
    struct Case {
        qint16 choice;
        float step, NowX, NowY;
    };
    const std::vector<Case> cases{{0, 0.05f, 2000, 10},        {13, 0.05f, 2000, 10}, {-1, 0.05f, 2000, 10},
                                  {11, INFINITY, 2000, 10},    {12, NAN, 2000, 10},   {11, 0.05f, NAN, 10},
                                  {11, 0.05f, 2000, INFINITY}, {11, 3e38f, 2000, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.choice << " " << c.step << " " << c.NowX << " " << c.NowY);
        Chart chart;
        chart.CurDrawTool = 4;
        chart.state.Tools.DrawAngleKind = c.choice;
        chart.state.Tools.BoDong = c.step;
        chart.move(0, 0, c.NowX, c.NowY);
        chart.release(4, 0, 0, c.NowX, c.NowY);
        EXPECT_TRUE(chart.pane.ops().empty());
        EXPECT_EQ(chart.pane.DrawStyle(), platform::Solid);
        EXPECT_EQ(chart.state.DrawList.DrawCount, 2);
    }
}

// A step sent by the rate dialog's setter and a choice from the menu's reach the next line only.
TEST(AngleLine, NewOptionsReachTheNextLineOnly) {
    Chart chart;
    drawtools_test::WindowCommands window(chart);
    chart::ChartCommands& commands = window.commands;
    chart.release(4, 0, 0, 2000, 10); // choice 1, step 0.05
    commands.SetBoDongLv(0.5f);
    commands.SetDrawAngle(7);
    chart.release(4, 0, 0, 3000, 11);
    chart.pane.Cls();
    chart.replay();
    const auto ops = chart.pane.persistentOps();
    ASSERT_EQ(ops.size(), 6u);
    expectAngle({ops.begin(), ops.begin() + 3}, 1, 0.05f, 2000, 10);
    expectAngle({ops.begin() + 3, ops.end()}, 7, 0.5f, 3000, 11);
}

// The final drawing takes the pen it finds (solid at a release) and leaves the solid one.
TEST(AngleLine, FinalDrawsInThePanesPenAndEndsSolid) {
    Chart chart;
    chart.pane.setDrawStyle(platform::Dash);
    chart.release(4, 0, 0, 2000, 10);
    const auto fan = fanOpsOf(chart.pane.persistentOps());
    ASSERT_EQ(fan.rays.size(), 1u);
    EXPECT_EQ(fan.rays[0].line.style, platform::Dash);
    EXPECT_EQ(chart.pane.DrawStyle(), platform::Solid);
}

} // namespace
