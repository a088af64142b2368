// The cycle toolbar of a chart window: its eleven buttons, the seven cycles that step a button through
// its objects (percentage levels, golden section, fraction bands, spiral cycles, marks, resistance nets,
// then the plain chart), and the press itself, which draws through DrawMyLine without storing.
#pragma once

#include "chart/chart_state.h"
#include "chart/chart_window_interface.h"

#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <array>
#include <optional>

namespace chart {

struct ViewAnchors;

// One button of Toolbar1: the key the press is told apart by, and its tooltip.
struct CycleButton {
    QStringView key;
    QStringView toolTip;
};

// Top to bottom.
inline constexpr std::array<CycleButton, 11> CycleButtons{{
    {u"底循环", u"底循环"},
    {u"顶循环", u"顶循环"},
    {u"底通道循环", u"底通道循环"},
    {u"顶通道循环", u"顶通道循环"},
    {u"顶底点百份比循环", u"高低点百份比循环"},
    {u"底点百份比循环", u"低点百份比循环"},
    {u"顶点百份比循环", u"顶点百份比循环"},
    {u"底螺旋周期循环", u"底螺旋周期循环"},
    {u"顶螺旋周期循环", u"顶螺旋周期循环"},
    {u"底江恩阻力网循环", u"底江恩阻力网循环"},
    {u"顶江恩阻力网循环", u"顶江恩阻力网循环"},
}};

// The four keys that redraw nothing themselves and go to AutoReturn: the two fans and the two channels.
bool isAutoReturnKey(QStringView key);

// One object of a cycle, as DrawMyLine draws it.
struct CycleCall {
    qint16 DrawNum = 0;
    bool lowToHigh = true;         // start at the low anchor and end at the high one; false: the reverse
    qint16 NowBtn = 1;             // 1 left, 2 right
    std::optional<qint16> DrawPs;  // the fraction bands' level set; otherwise PctCycState
    std::optional<qint16> LouXuan; // spiral buttons: the button's state
    std::optional<int> NetCycle;   // net buttons: the index into NetCycles
    int BoDongSign = 0;            // net buttons: the price step is +BoDong or -BoDong; 0: GannBo

    bool operator==(const CycleCall&) const = default;
};

// What one press of a cycle button does from its state.
struct CycleStep {
    qint16 state = 0;              // the state put into the button's range (outside it, 1)
    std::optional<CycleCall> call; // empty: the plain chart
    qint16 next = 0;               // the button's state after the press
};

// The state field of a cycle key; nullptr for any other key (fans, channels, unknown).
qint16 ChartState::*CycleStateField(QStringView key);
// The press of a cycle key on a state; empty for any other key.
std::optional<CycleStep> CycleStepOf(QStringView key, qint16 state);

// DrawMyLine's arguments for a call: the anchors as its points, store flag, second point and bars 0, the
// rest the window's fields.
DrawMyLineArgs CycleArgs(const CycleCall& call, const ChartState& state, const ViewAnchors& anchors);

// One press of the button `key` (the window has given the price pane the focus): a redraw (DoResize)
// unless the key goes to AutoReturn, then the fan or nothing for those keys, and the button's cycle for
// the others. A view without loaded bars still advances the state and redraws, but draws nothing.
void Toolbar1_ButtonClick(QStringView key, ChartState& state, ChartShared& shared, ChartWindow& window);

} // namespace chart
