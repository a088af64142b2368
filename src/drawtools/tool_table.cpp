// The table of the 21 drawing tools: number, palette tooltip, gesture, option menu, blocks and what the
// store step keeps of each. A tool joins by its blocks object in its own file and the `blocks` of its line
// (the line holds its store rule already; a block that stores otherwise changes Final::record).
#include "drawtools/tool_table.h"

namespace drawtools {

namespace {

using A = DrawMyLineArgs;
using T = chart::ToolOptions;

float boDong(const A& a) {
    return a.Tools.BoDong;
}
float gannBo(const A& a) {
    return a.Tools.GannBo;
}
float gannUnit(const A& a) {
    return a.Tools.GannUnit;
}
float inputCyc(const A& a) {
    return float(a.Tools.InputCyc);
}
// Tool 11 keeps the step only for its left-button levels.
float boDongOfLeft(const A& a) {
    return a.NowBtn == 1 ? a.Tools.BoDong : 0.f;
}
qint16 nowCur(const A& a) {
    return a.NowCur;
}
qint16 gannCyc(const A& a) {
    return a.Tools.GannCyc;
}

constexpr Gesture Drag = Gesture::Drag;
constexpr Gesture ClickThenDrag = Gesture::ClickThenDrag;

// Per-tool fields of the record: BarA, IntParam, SubKind, ParamValue, MarkText.
constexpr StoreRule Plain{};
constexpr StoreRule BarRange{&A::StarCur, nowCur, nullptr, nullptr, false}; // tools 13, 14
constexpr StoreRule Option(qint16 T::*kind, float (*value)(const A&) = nullptr) {
    return StoreRule{&A::NowCur, nullptr, kind, value, false};
}

} // namespace

const ToolTable& standardTools() {
    static const ToolTable table{{
        {},
        // {number, tooltip, gesture, option menu, blocks, store rule (, left final needs the tools on)}
        // Gann line, Gann resistance net, eight-part square, angle line.
        {1, u"江恩线", Drag, "mnugannset", &GannLineBlocks, Option(&T::GannSetKind, gannUnit)},
        {2, u"江恩阻力网", Drag, "mnuDrawGannZ", &GannNetBlocks,
         StoreRule{&A::NowCur, gannCyc, &T::UpOrDown, gannBo, false}},
        {3, u"八格图", Drag, "mnuDrawEight", &EightSquareBlocks, Option(&T::Draw8_3Kind)},
        {4, u"角度线", Drag, "mnuDrawAngle", &AngleLineBlocks, Option(&T::DrawAngleKind, boDong)},
        // Straight line.
        {5, u"直线", Drag, nullptr, &StraightLineBlocks, Plain},
        // Parallel net, balance fork, Gann arc, fraction bands, level lines.
        {6, u"平行阻力网", ClickThenDrag, nullptr, &ParallelNetBlocks, Plain},
        {7, u"平衡叉", ClickThenDrag, nullptr, &BalanceForkBlocks, Plain},
        {8, u"江恩圆弧", Drag, nullptr, &GannArcBlocks, Plain},
        {9, u"份数回调带", Drag, "mnuDrawPs", &FractionBandsBlocks, Option(&T::DrawPsKind)},
        {10, u"黄金分割", Drag, nullptr, &GoldenLevelsBlocks, Plain},
        {11, u"百份比", Drag, nullptr, &PercentLevelsBlocks, Option(nullptr, boDongOfLeft)},
        {12, u"七份图", Drag, nullptr, &SeventhLevelsBlocks, Plain},
        // Statistics, natural days, odd squares, turning days, spiral cycles, ruler, marks.
        {13, u"统计", Drag, nullptr, &StatisticsBlocks, BarRange},
        {14, u"置位", Drag, nullptr, &NaturalDaysBlocks, BarRange},
        {15, u"图显图表", Drag, "mnuInputBodong", &OddSquareLevelsBlocks,
         StoreRule{&A::StarCur, nowCur, nullptr, boDong, false}},
        {16, u"转折日", Drag, nullptr, &TurningDaysBlocks, Plain},
        {17, u"螺旋周期", Drag, "mnuDrawLouXuan", &SpiralCyclesBlocks, Option(&T::LouXuanKind)},
        {18, u"江恩尺", Drag, "mnuInputCyc", &GannRulerBlocks, Option(nullptr, inputCyc)},
        {19, u"标数值", Drag, "mnuinputstr", &ValueMarkBlocks,
         StoreRule{&A::NowCur, nullptr, nullptr, inputCyc, true}, true},
        {20, u"价格距离", Drag, nullptr, &PriceDistanceBlocks, Plain},
        {21, u"时间距离", Drag, nullptr, &TimeDistanceBlocks, Plain},
    }};
    return table;
}

} // namespace drawtools
