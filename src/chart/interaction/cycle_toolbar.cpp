// The cycle toolbar's cycles and press.
#include "chart/interaction/cycle_toolbar.h"

#include "chart/chart_commands.h"
#include "chart/interaction/view_anchors.h"
#include "chart/tool_args.h"

namespace chart {

namespace {

// Tools of DrawMyLine drawn by the cycles.
constexpr qint16 GannNet = 2;        // "江恩阻力网"
constexpr qint16 FractionBands = 9;  // "份数回调带"
constexpr qint16 GoldenSection = 10; // "黄金分割"
constexpr qint16 Percentages = 11;   // "百份比"
constexpr qint16 Marks = 14;         // "置位"
constexpr qint16 Spiral = 17;        // "螺旋周期"

// The NowBtn values handed to DrawMyLine: 1 is the left button, 2 the right one.
constexpr qint16 Left = 1;
constexpr qint16 Right = 2;

using Action = std::optional<CycleCall> (*)(qint16 state);

// One cycle button: the ChartState field holding its state, the range the state is put back into,
// how far each press moves the state on, and the action that turns a state into an object to draw,
// or nullopt for the plain chart.
struct Cycle {
    QStringView key;
    qint16 ChartState::*field;
    qint16 last; // the range is 1 to last
    qint16 step;
    Action action;
};

CycleCall call(qint16 tool, bool lowToHigh, qint16 button) {
    CycleCall c;
    c.DrawNum = tool;
    c.lowToHigh = lowToHigh;
    c.NowBtn = button;
    return c;
}

// States 1 to 5 draw an object and 6, the last, shows the plain chart; the next press gives 7,
// which is outside the range and starts again at 1.
std::optional<CycleCall> percentLowHigh(qint16 s) {
    if (s == 1)
        return call(Percentages, true, Left);
    if (s == 2)
        return call(GoldenSection, true, Left);
    if (s >= 3 && s <= 5) {
        // The fraction bands draw the level sets 1 to 3.
        CycleCall c = call(FractionBands, true, Left);
        // States 3, 4 and 5 give the level sets 1, 2 and 3.
        c.DrawPs = qint16(s - 2);
        return c;
    }
    return std::nullopt;
}

// States 1 and 2 draw with the right button; state 3, the last, shows the plain chart.
template <bool lowToHigh> std::optional<CycleCall> percentOneSide(qint16 s) {
    if (s == 1)
        return call(Percentages, lowToHigh, Right);
    if (s == 2)
        return call(GoldenSection, lowToHigh, Right);
    return std::nullopt;
}

// With a step of 2 the states run 1, 3, 5, 7, 9: state 7 draws marks instead of the spiral, and 9
// or any other state shows the plain chart.
template <bool lowToHigh> std::optional<CycleCall> spiral(qint16 s) {
    if (s != 1 && s != 3 && s != 5 && s != 7)
        return std::nullopt;
    CycleCall c = call(s == 7 ? Marks : Spiral, lowToHigh, Left);
    c.LouXuan = s;
    return c;
}

// States 1 to 5 pick the net; state 6, the last, shows the plain chart.
template <bool lowToHigh> std::optional<CycleCall> net(qint16 s) {
    if (s < 1 || s > 5)
        return std::nullopt;
    CycleCall c = call(GannNet, lowToHigh, Left);
    c.NetCycle = s;
    // The low net is drawn from the high down to the low and steps up by BoDong; the high net the reverse.
    c.BoDongSign = lowToHigh ? -1 : 1;
    return c;
}

// The keys match entries 5 to 11 of CycleButtons.
constexpr std::array<Cycle, 7> Cycles{{
    {u"顶底点百份比循环", &ChartState::PctCycState, 6, 1, percentLowHigh},
    {u"底点百份比循环", &ChartState::LowPctState, 3, 1, percentOneSide<false>},
    {u"顶点百份比循环", &ChartState::HighPctState, 3, 1, percentOneSide<true>},
    {u"底螺旋周期循环", &ChartState::LowSpiralState, 9, 2, spiral<false>},
    {u"顶螺旋周期循环", &ChartState::HighSpiralState, 9, 2, spiral<true>},
    {u"底江恩阻力网循环", &ChartState::LowNetState, 6, 1, net<false>},
    {u"顶江恩阻力网循环", &ChartState::HighNetState, 6, 1, net<true>},
}};

const Cycle* cycleOf(QStringView key) {
    for (const Cycle& c : Cycles)
        if (c.key == key)
            return &c;
    return nullptr;
}

} // namespace

// This depends on the fans and the channels being the first four entries of CycleButtons.
bool isAutoReturnKey(QStringView key) {
    // The first four buttons: the two fans and the two channels.
    for (int i = 0; i < 4; ++i)
        if (CycleButtons[size_t(i)].key == key)
            return true;
    return false;
}

qint16 ChartState::*CycleStateField(QStringView key) {
    const Cycle* c = cycleOf(key);
    return c ? c->field : nullptr;
}

std::optional<CycleStep> CycleStepOf(QStringView key, qint16 state) {
    const Cycle* c = cycleOf(key);
    if (!c)
        return std::nullopt;
    CycleStep step;
    // For example, a percent-cycle state of 0 or 7 becomes 1.
    step.state = state < 1 || state > c->last ? qint16(1) : state;
    step.call = c->action(step.state);
    // next may go past last; the next press puts it back to 1.
    step.next = qint16(step.state + c->step);
    return step;
}

DrawMyLineArgs CycleArgs(const CycleCall& call, const ChartState& s, const ViewAnchors& anchors) {
    const Anchor& start = call.lowToHigh ? anchors.low : anchors.high;
    const Anchor& end = call.lowToHigh ? anchors.high : anchors.low;
    DrawMyLineArgs a = WindowToolArgs(s);
    a.StarX = start.x;
    a.StarY = start.price;
    a.NowX = end.x;
    a.NowY = end.price;
    a.NowBtn = call.NowBtn;
    a.ReDrawBit = 0;
    a.DrawNum = call.DrawNum;
    if (call.LouXuan)
        a.Tools.LouXuanKind = *call.LouXuan;
    if (call.NetCycle) {
        const int i = *call.NetCycle;
        // Index 0, or an index past the end of NetCycles, gives GannCyc 0.
        a.Tools.GannCyc = i >= 1 && i < int(s.NetCycles.size()) ? s.NetCycles[size_t(i)] : qint16(0);
        a.Tools.GannBo = call.BoDongSign < 0 ? -s.Tools.BoDong : s.Tools.BoDong;
    }
    // For percent states 1 and 2 this is PctCycState, which the press has already set to the
    // clamped state.
    a.Tools.DrawPsKind = call.DrawPs.value_or(s.PctCycState);
    return a;
}

void Toolbar1_ButtonClick(QStringView key, ChartState& s, ChartShared& shared, ChartWindow& window) {
    if (isAutoReturnKey(key)) {
        // The fans redraw for themselves; the channel buttons have no object.
        ChartCommands(s, shared, window).AutoReturn(key.toString());
        return;
    }
    // The chart is redrawn first, so the object of the last press, never stored, is gone before
    // the next one is drawn.
    window.DoResize();
    const Cycle* cycle = cycleOf(key);
    if (!cycle)
        return;
    qint16& field = s.*(cycle->field);
    // The cycle was found, so step always holds a value here.
    const std::optional<CycleStep> step = CycleStepOf(key, field);
    // This is written before drawing because CycleArgs reads PctCycState.
    field = step->state;
    platform::Picture& pPic1 = window.picture(ChartPicture::pPic1);
    if (step->call) {
        // Without anchors nothing is drawn, but the state still moves on.
        if (const auto anchors = FindViewAnchors(s, pPic1.ScaleWidth()))
            window.DrawMyLine(CycleArgs(*step->call, s, *anchors), pPic1);
    }
    field = step->next;
}

} // namespace chart
