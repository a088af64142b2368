// Tool 1, the Gann line: the box fan of mode 1 with its rate, the standard fans of modes 2 and 3 with their
// guides, the thresholds that drop rays, what is stored and how a stored fan keeps its mode and unit.
#include "fan_fixture.h"
#include "tool_fixture.h"

#include "chart/chart_commands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

using drawtools_test::Chart;
using drawtools_test::DrawnRay;
using drawtools_test::expectRayThrough;
using drawtools_test::fanOpsOf;
using platform::RecordedOp;

// The press of the box fan: price 10 on the edge of slot 20.
constexpr float PressX = 2000, PressY = 10;

// Mode 1's ten rays by their order: where each passes at the box's far side (time side: x = NowX; price
// side: y = NowY), its labels at the bound and at the right edge, and its pen.
struct BoxRay {
    int order;
    double x, y;
    const char* atBound;
    const char* atEdge;
    int style;
};

std::vector<BoxRay> boxRays(float NowX, float NowY) {
    const double dx = NowX - PressX, dy = NowY - PressY;
    const int Dot = platform::Dot, Solid = platform::Solid;
    return {
        {1, NowX, PressY + dy / 8, "1x8", "8x1", Dot}, {2, PressX + dx / 8, NowY, "1x8", "8x1", Dot},
        {3, NowX, PressY + dy / 4, "1x4", "4x1", Dot}, {4, PressX + dx / 4, NowY, "1x4", "4x1", Dot},
        {5, NowX, PressY + dy / 2, "1x2", "2x1", Dot}, {6, PressX + dx / 2, NowY, "1x2", "2x1", Dot},
        {7, NowX, NowY, "1x1", "1x1", Solid},          {8, NowX, NowY, "1x1", "1x1", Solid},
        {9, NowX, PressY + dy / 3, "1x3", "3x1", Dot}, {10, PressX + dx / 3, NowY, "1x3", "3x1", Dot},
    };
}

struct BoxCase {
    const char* name;
    float NowX, NowY;
    std::set<int> drawn; // the orders of the rays drawn
    const char* rate;    // as printed
};

const std::set<int> AllRays{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

// The pane: 12000 units at 15 a pixel (the 10-twip threshold is 10 units), slots of 100 units, 8 to 14.
const std::vector<BoxCase> BoxCases{
    {"8 slots right, 2 up", 2800, 12, AllRays, " .25 "},
    // Ray 1 rises 0.00375 to the time side; 3.75 thousandths round to 4.
    {"0.03 up", 2800, 10.03f, {2, 3, 4, 5, 6, 7, 8, 9, 10}, " .004 "},
    // Within 0.005 either way: every ray passes a point at most the box's height away in price.
    {"within 0.005 up", 2800, 10.0049f, {}, " .001 "},
    {"within 0.005 down", 2800, 9.9951f, {}, "-.001 "},
    {"falling", 2800, 8, AllRays, "-.25 "},
    // At or left of the press: no ray, rate 0.
    {"release at the press x", 2000, 12, {}, " 0 "},
    {"release left of the press", 1500, 12, {}, " 0 "},
    {"click", 2000, 10, {}, " 0 "},
    // Narrow boxes lose the rays whose second point is at most 10 units across.
    {"80 units wide", 2080, 12, {1, 3, 4, 5, 6, 7, 8, 9, 10}, " 2.5 "},
    {"40 units wide", 2040, 12, {1, 3, 5, 6, 7, 8, 9, 10}, " 5 "},
    {"30 units wide", 2030, 12, {1, 3, 5, 6, 7, 8, 9}, " 6.667 "},
    {"20 units wide", 2020, 12, {1, 3, 5, 7, 8, 9}, " 10 "},
    {"10 units wide", 2010, 12, {}, " 20 "},
    // A rate whose thousandths pass 32 bits prints 0; the rays are drawn.
    {"nearly vertical", 2800, 1.0e8f, AllRays, " 0 "},
};

void expectBoxFan(const std::vector<RecordedOp>& ops, const BoxCase& c) {
    const auto fan = fanOpsOf(ops);
    std::vector<BoxRay> expected;
    for (const BoxRay& r : boxRays(c.NowX, c.NowY))
        if (c.drawn.count(r.order))
            expected.push_back(r);
    ASSERT_EQ(fan.rays.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].order);
        const DrawnRay& ray = fan.rays[i];
        EXPECT_DOUBLE_EQ(ray.line.x1, 12000);
        EXPECT_NEAR(ray.line.x2, PressX, 1e-3);
        EXPECT_NEAR(ray.line.y2, PressY, 1e-5);
        // Through its point on the box's far side (relative to the box's height, for the tall box).
        EXPECT_NEAR(ray.yAt(expected[i].x), expected[i].y, 1e-5 * std::max(1.0, std::fabs(expected[i].y)));
        EXPECT_EQ(ray.atBound.text, QString::fromLatin1(expected[i].atBound));
        EXPECT_EQ(ray.atEdge.text, QString::fromLatin1(expected[i].atEdge));
        EXPECT_EQ(ray.line.style, expected[i].style);
    }
    EXPECT_TRUE(fan.otherLines.empty());
    // The rate: the digits end at the press x (a blank further right when not negative), top at its price.
    ASSERT_EQ(fan.otherTexts.size(), 1u);
    const RecordedOp& rate = fan.otherTexts[0];
    EXPECT_EQ(rate.text, QString::fromLatin1(c.rate));
    const double digits = 120.0 * QString::fromLatin1(c.rate).trimmed().size(); // 8 pixels a character
    EXPECT_NEAR(rate.x1, PressX - digits, 1e-3);
    EXPECT_NEAR(rate.y1, PressY, 1e-6);
}

TEST(GannLine, BoxFanOfModeOne) {
    for (const BoxCase& c : BoxCases) {
        SCOPED_TRACE(c.name);
        Chart chart;
        chart.CurDrawTool = 1;
        chart.state.Tools.GannUnit = 0.06f;
        chart.move(PressX, PressY, c.NowX, c.NowY);
        EXPECT_TRUE(chart.pane.persistentOps().empty());
        expectBoxFan(chart.pane.transientOps(), c);

        chart.release(1, PressX, PressY, c.NowX, c.NowY);
        expectBoxFan(chart.pane.persistentOps(), c);
        EXPECT_EQ(chart.pane.DrawStyle(), platform::Solid);
        ASSERT_EQ(chart.state.DrawList.DrawCount, 2) << "stored whatever was drawn";
        const chart::DrawRecord& r = chart.state.DrawList.at(1);
        EXPECT_EQ(r.DrawKind, 1);
        EXPECT_EQ(r.SubKind, 1);
        EXPECT_EQ(r.ParamValue, 0.06f) << "the unit is kept in every mode";
        EXPECT_EQ(r.X1, PressX);
        EXPECT_EQ(r.X2, c.NowX);
        EXPECT_EQ(r.Y2, c.NowY);

        // The replay draws the same figure.
        chart.pane.Cls();
        chart.replay();
        expectBoxFan(chart.pane.persistentOps(), c);
    }
}

TEST(GannLine, TheRateFollowsTheBarsNotThePaneAfterAZoom) {
    Chart chart;
    chart.release(1, PressX, PressY, 2800, 12);
    chart.state.BarsShown = 50; // slots of 12000 / 70 units
    chart.pane.Cls();
    chart.replay();
    const auto fan = fanOpsOf(chart.pane.persistentOps());
    ASSERT_EQ(fan.otherTexts.size(), 1u);
    EXPECT_EQ(fan.otherTexts[0].text, QStringLiteral(" .25 "));
    EXPECT_EQ(fan.rays.size(), 10u);
}

TEST(GannLine, ModeOneWithoutSlotsPrintsRateZeroAndStillDrawsItsRays) {
    Chart chart;
    chart.state.BarsShown = 0;
    chart.state.BarsMargin = 0;
    chart.release(1, PressX, PressY, 2800, 12);
    const auto fan = fanOpsOf(chart.pane.persistentOps());
    EXPECT_EQ(fan.rays.size(), 10u);
    ASSERT_EQ(fan.otherTexts.size(), 1u);
    EXPECT_EQ(fan.otherTexts[0].text, QStringLiteral(" 0 "));
    EXPECT_EQ(chart.state.DrawList.DrawCount, 2);
}

// Modes 2 and 3: the nine rays from the release point, "1x1" to "8x1" climbing 3 units over 3, 6, 9, 12,
// 24 slots, "1x2" to "1x8" 6, 9, 12, 24 units over 3 slots.
struct StandardRay {
    const char* label;
    int across, units;
};
const std::vector<StandardRay> StandardRays{{"1x1", 3, 3},  {"2x1", 6, 3},  {"3x1", 9, 3},
                                            {"4x1", 12, 3}, {"8x1", 24, 3}, {"1x2", 3, 6},
                                            {"1x3", 3, 9},  {"1x4", 3, 12}, {"1x8", 3, 24}};

void expectStandardFan(const std::vector<RecordedOp>& ops, qint16 mode, float x0, float y0, double slot,
                       float unit, double cHight, size_t firstRay = 0) {
    const auto fan = fanOpsOf(ops);
    const double sign = mode == 2 ? 1 : -1;
    ASSERT_EQ(fan.rays.size(), StandardRays.size() - firstRay);
    for (size_t i = 0; i < fan.rays.size(); ++i) {
        const StandardRay& r = StandardRays[firstRay + i];
        SCOPED_TRACE(r.label);
        expectRayThrough(fan.rays[i], x0, y0, x0 + r.across * slot, y0 + sign * r.units * double(unit));
        EXPECT_EQ(fan.rays[i].atBound.text, QString::fromLatin1(r.label));
        EXPECT_EQ(fan.rays[i].atEdge.text, QString::fromLatin1(r.label));
        EXPECT_EQ(fan.rays[i].line.style, platform::Dot);
        // On the top bound when rising, the bottom when falling: one text line (0.14) above it.
        EXPECT_NEAR(fan.rays[i].atBound.y1, (mode == 2 ? 14 : 8) + 0.14, 1e-4);
    }
    // The guides: across to the right edge, and up past the top (mode 2) or up from price 0 (mode 3).
    ASSERT_EQ(fan.otherLines.size(), 2u);
    const RecordedOp& across = fan.otherLines[0];
    const RecordedOp& upright = fan.otherLines[1];
    EXPECT_EQ(std::vector<double>({across.x1, across.y1, across.x2, across.y2}),
              std::vector<double>({x0, y0, 12000, y0}));
    const std::vector<double> uprightEnds =
        mode == 2 ? std::vector<double>{x0, y0, x0, 2 * cHight} : std::vector<double>{x0, 0, x0, y0};
    EXPECT_EQ(std::vector<double>({upright.x1, upright.y1, upright.x2, upright.y2}), uprightEnds);
    EXPECT_EQ(across.style, platform::Dot);
    EXPECT_EQ(upright.style, platform::Dot);
    EXPECT_TRUE(fan.otherTexts.empty());
}

TEST(GannLine, StandardFansOfModesTwoAndThreeFromTheReleasePoint) {
    for (const qint16 mode : {2, 3}) {
        SCOPED_TRACE(mode);
        Chart chart;
        chart.CurDrawTool = 1;
        chart.state.Tools.GannSetKind = mode;
        chart.state.Tools.GannUnit = 0.07f;
        // The press plays no part.
        chart.move(500, 13, 3000, 11);
        expectStandardFan(chart.pane.transientOps(), mode, 3000, 11, 100, 0.07f, 14);
        chart.release(1, 500, 13, 3000, 11);
        expectStandardFan(chart.pane.persistentOps(), mode, 3000, 11, 100, 0.07f, 14);
        EXPECT_EQ(chart.pane.DrawStyle(), platform::Solid);
        EXPECT_TRUE(chart.pane.AutoRedraw());
        const chart::DrawRecord& r = chart.state.DrawList.at(1);
        EXPECT_EQ(r.SubKind, mode);
        EXPECT_EQ(r.ParamValue, 0.07f);
    }
}

// 180 bars over a range of 0.2: a unit of about 0.0011, so the five rays that climb 3 units (0.0033) are
// left out.
TEST(GannLine, ASmallUnitKeepsOnlyTheSteepRays) {
    for (const qint16 mode : {2, 3}) {
        SCOPED_TRACE(mode);
        Chart chart;
        chart.state.BarsShown = 180; // slots of 60 units
        chart.state.PriceTop = 10.1f;
        chart.state.PriceBottom = 9.9f;
        chart.pane.setScaleTopBottom(12000, 10.15, 9.85);
        chart.state.Tools.GannSetKind = mode;
        chart.state.Tools.GannUnit = 0.2f / 180;
        chart.release(1, 3000, 10, 3000, 10);
        const auto fan = fanOpsOf(chart.pane.persistentOps());
        ASSERT_EQ(fan.rays.size(), 4u);
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(fan.rays[i].atBound.text, QString::fromLatin1(StandardRays[5 + i].label));
        EXPECT_EQ(fan.otherLines.size(), 2u);
    }
}

// A click draws and stores the fan at the click; a zoom that changes GannUnit leaves the stored unit, and
// the mode chosen since leaves the stored mode; a fan drawn after uses both.
TEST(GannLine, AStoredFanKeepsItsModeAndUnit) {
    Chart chart;
    drawtools_test::WindowCommands window(chart);
    chart::ChartCommands& commands = window.commands;
    commands.SetGannSet(2);
    chart.state.Tools.GannUnit = 0.06f;
    chart.release(1, 9000, 10, 9000, 10);

    chart.state.BarsShown = 50; // 70 slots of 12000 / 70
    chart.state.Tools.GannUnit = 0.12f;
    commands.SetGannSet(3);
    chart.pane.Cls();
    chart.replay();
    const double slot = 12000.0 / 70;
    const float x0 = float((70 - 120 + 90) * slot); // the pivot stays on its bar: 70 slots now, 120 then
    expectStandardFan(chart.pane.persistentOps(), 2, x0, 10, slot, 0.06f, 14);

    chart.release(1, 4000, 11, 4000, 11);
    const chart::DrawRecord& later = chart.state.DrawList.at(2);
    EXPECT_EQ(later.SubKind, 3);
    EXPECT_EQ(later.ParamValue, 0.12f);
    chart.pane.Cls();
    chart.replay();
    const auto ops = chart.pane.persistentOps();
    const std::vector<RecordedOp> second(ops.begin() + 9 * 3 + 2, ops.end());
    expectStandardFan(second, 3, 4000, 11, slot, 0.12f, 14);
}

// Modes 4 to 6 never come from the menus; a replayed or set one draws nothing but is stored, and the pane
// ends with the solid pen as in every mode.
TEST(GannLine, AModeOutsideOneToThreeDrawsNothingAndIsStored) {
    for (const qint16 mode : {0, 4, 6, -1}) {
        SCOPED_TRACE(mode);
        Chart chart;
        chart.CurDrawTool = 1;
        chart.state.Tools.GannSetKind = mode;
        chart.state.Tools.GannUnit = 0.06f;
        chart.move(PressX, PressY, 2800, 12);
        EXPECT_TRUE(chart.pane.ops().empty());
        chart.pane.setDrawStyle(platform::Dash);
        chart.release(1, PressX, PressY, 2800, 12);
        EXPECT_TRUE(chart.pane.ops().empty());
        EXPECT_EQ(chart.pane.DrawStyle(), platform::Solid);
        EXPECT_TRUE(chart.pane.AutoRedraw());
        EXPECT_EQ(chart.state.DrawList.at(1).SubKind, mode);
    }
}

// Points or a unit that are not finite draw what can be drawn and store the figure.
TEST(GannLine, BadNumbersDrawWhatIsFiniteAndNeverHang) {
    struct Case {
        const char* name;
        qint16 mode;
        float NowX, NowY, unit;
        size_t rays, guides;
    };
    const float inf = INFINITY, nan = NAN;
    const std::vector<Case> cases{
        {"infinite unit", 2, 3000, 11, inf, 0, 2},
        {"NaN unit", 3, 3000, 11, nan, 0, 2},
        {"huge unit", 2, 3000, 11, 3e38f, 0, 2},
        {"NaN release", 2, nan, 11, 0.05f, 0, 0},
        {"infinite release price", 1, 2800, inf, 0.05f, 0, 0},
        {"NaN box", 1, nan, nan, 0.05f, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Chart chart;
        chart.state.Tools.GannSetKind = c.mode;
        chart.state.Tools.GannUnit = c.unit;
        chart.release(1, PressX, PressY, c.NowX, c.NowY);
        const auto fan = fanOpsOf(chart.pane.persistentOps());
        EXPECT_EQ(fan.rays.size(), c.rays);
        EXPECT_EQ(fan.otherLines.size(), c.guides);
        for (const RecordedOp& op : chart.pane.persistentOps()) {
            EXPECT_TRUE(std::isfinite(op.x1) && std::isfinite(op.y1));
            EXPECT_TRUE(op.kind == RecordedOp::Text || (std::isfinite(op.x2) && std::isfinite(op.y2)));
        }
        EXPECT_EQ(chart.state.DrawList.DrawCount, 2);
    }
}

// The right button of tools 1 to 4 opens the tool's option menu: no preview, no drawing, nothing stored.
TEST(GannTools, RightButtonOpensTheOptionMenuOnly) {
    const std::vector<std::pair<qint16, const char*>> menus{
        {1, "mnugannset"}, {2, "mnuDrawGannZ"}, {3, "mnuDrawEight"}, {4, "mnuDrawAngle"}};
    for (const auto& [tool, menu] : menus) {
        SCOPED_TRACE(tool);
        Chart chart;
        chart.CurDrawTool = tool;
        chart.move(PressX, PressY, 2800, 12, 2);
        chart.release(tool, PressX, PressY, 2800, 12, 2);
        EXPECT_TRUE(chart.pane.ops().empty());
        EXPECT_EQ(chart.main.popups, QStringList{QString::fromLatin1(menu)});
        EXPECT_EQ(chart.state.DrawList.DrawCount, 1);
    }
}

// Thousandths that come out at a half go to the even neighbour: 0.02 over 8 slots is 2.5 thousandths a
// slot, 0.06 is 7.5.
TEST(GannLine, TheRateRoundsHalvesToEven) {
    for (const auto& [rise, text] : {std::pair{0.02f, " .002 "}, std::pair{0.06f, " .008 "}}) {
        Chart chart;
        chart.release(1, PressX, 0, 2800, rise);
        const auto fan = fanOpsOf(chart.pane.persistentOps());
        ASSERT_EQ(fan.otherTexts.size(), 1u);
        EXPECT_EQ(fan.otherTexts[0].text, QString::fromLatin1(text));
    }
}

} // namespace
