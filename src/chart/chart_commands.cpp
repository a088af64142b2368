// The chart window's public commands and the mirror of its state in the main window's menus and toolbar.
#include "chart/chart_commands.h"

#include "chart/chart_state.h"
#include "chart/stored_drawings.h"
#include "chart/view_keys.h"
#include "platform/number_text.h"
#include "platform/paths.h"
#include "platform/picture.h"
#include "platform/val.h"

#include <QStringList>
#include <cmath>
#include <utility>

namespace chart {

namespace {

// Built once, on the first call, as a function-local static. Membership is tested by exact,
// case-sensitive string comparison, so a name with other spacing or case is not a main-chart
// overlay.
const QStringList& mainChartNames() {
    static const QStringList names{
        QStringLiteral("主图不叠加"),
        QStringLiteral("三合线"),
        QStringLiteral("Vek--高低通道"),
        QStringLiteral("VekP--Vek氏通道"),
        QStringLiteral("Expma--指数平均线"),
        QStringLiteral("Drawp--趋势线"),
        QStringLiteral("Ma--平均价线"),
        QStringLiteral("买卖系统1"),
        QStringLiteral("买卖系统2"),
        QStringLiteral("买卖系统3"),
        QStringLiteral("Fpri--次日阻力支持预测"),
        QStringLiteral("zig"),
        QStringLiteral("zighl"),
    };
    return names;
}

} // namespace

bool isMainChartName(const QString& name) {
    return mainChartNames().contains(name);
}

// The code is checked before it goes into a path, so a code that cannot be part of a path never
// reaches the file system. For code 600000 the path is the program folder's txt\600000.rtf, and
// the result is that path only if the file exists.
QString diaryFile(const QString& programFolder, const QString& code) {
    if (!platform::isValidCode(code))
        return {};
    const QString path =
        platform::resolvePath(programFolder, QStringLiteral("\\txt\\") + code + QStringLiteral(".rtf"));
    return platform::fileExists(path) ? path : QString();
}

// Only references are kept, so state, shared and window must outlive this object.
ChartCommands::ChartCommands(ChartState& state, ChartShared& shared, ChartWindow& window)
    : s_(state), shared_(shared), window_(window) {}

void ChartCommands::redraw() {
    window_.Form_Resize();
}

// Used where the style, indicator, panes or time lines change. DoResize runs before rDrawLine.
void ChartCommands::doResizeAndReplay() {
    window_.DoResize();
    window_.rDrawLine();
}

// False when the window has no main window, so the time-line commands then switch their lines off.
bool ChartCommands::checked(MenuArray menu, int item) const {
    const ChartMainWindow* main = window_.MdiName();
    return main && main->isChecked(menu, item);
}

// A text that is not finite or does not fit 16 bits becomes 0, so the qint16 conversion cannot
// overflow: "1" gives 1, "40000" gives 0. The top and bottom are swapped on every call, whatever
// the value.
void ChartCommands::KLineConvert(const QString& Index) {
    const double value = platform::Val(Index);
    s_.Inverted = std::isfinite(value) && std::abs(value) < 32768 ? qint16(value) : qint16(0);
    std::swap(s_.PriceTop, s_.PriceBottom);
    redraw();
}

// The name is stored without being checked against the style keys.
void ChartCommands::KLineSelect(const QString& KlineStr) {
    s_.KLineSel = KlineStr;
    doResizeAndReplay();
}

// A sub-chart name is tested first. "不显示" makes both the window's pane flag and the shared
// StartPics 0, and any other sub-chart name makes them 1. A name that is in neither list changes
// no selection but still resizes and replays.
void ChartCommands::ZhiBiaoSelect(const QString& ZhiBiaoStr) {
    if (isSubChartName(ZhiBiaoStr)) {
        s_.SubSel = ZhiBiaoStr;
        const qint16 shown = ZhiBiaoStr == QStringLiteral("不显示") ? 0 : 1;
        s_.TwoPanes = shown;
        shared_.settings.StartPics = shown;
    } else if (isMainChartName(ZhiBiaoStr)) {
        s_.MainSel = ZhiBiaoStr;
    }
    doResizeAndReplay();
}

// A key that applyViewKey does not handle changes nothing and draws nothing. A handled key
// recomputes the rate from the new PriceTop before the redraw.
void ChartCommands::KeyBoardDown(int AscCode) {
    const ChartMainWindow* main = window_.MdiName();
    const bool invertPressed = main && main->isButtonDown(ButtonInvert);
    if (!applyViewKey(s_, AscCode, invertPressed))
        return;
    s_.DefaultBoDong();
    redraw();
}

// Stored without a range check; SyncMainMenus raises values below 1 to 1.
void ChartCommands::ZuoBiao1S(qint16 Index) {
    s_.AxisMode = Index;
    redraw();
}

// Only 2 gives two panes; any other number gives one. The layout changes before the flag is
// stored.
void ChartCommands::rCfmChk(qint16 Num) {
    const int two = Num == 2 ? 1 : 0;
    window_.LayoutPanes(two);
    s_.TwoPanes = qint16(two);
    doResizeAndReplay();
}

// Text2 is set before showState, so the shown state already holds the new rate.
void ChartCommands::SetBoDongLv(float bDong) {
    s_.Tools.BoDong = bDong;
    // The rate box shows the rate the tools now draw with.
    s_.Text2 = platform::numText(bDong, platform::NumberForm::LeadingZero);
    window_.showState();
}
void ChartCommands::SetGannBoAndCyc(float bDong, qint16 cDong) {
    s_.Tools.GannBo = bDong;
    s_.Tools.GannCyc = cDong;
}
// This setter and the ones below only store the option, with no redraw or range check. The menus
// show it at the next SyncMainMenus.
void ChartCommands::SetLouXuan(qint16 Index) {
    s_.Tools.LouXuanKind = Index;
}
void ChartCommands::SetUpOrDown(qint16 Index) {
    s_.Tools.UpOrDown = Index;
}
void ChartCommands::SetDrawAngle(qint16 Index) {
    s_.Tools.DrawAngleKind = Index;
}
void ChartCommands::SetDraw8_3(qint16 Index) {
    s_.Tools.Draw8_3Kind = Index;
}
void ChartCommands::SetDrawPs(qint16 Index) {
    s_.Tools.DrawPsKind = Index;
}
void ChartCommands::SetInputCyc(qint16 Index) {
    s_.Tools.InputCyc = Index;
}
void ChartCommands::SetInputStr(qint16 Index) {
    s_.Tools.InputStrMode = Index;
}
void ChartCommands::SetInputStr1(const QString& IndexStr) {
    s_.Tools.InputStr1 = IndexStr;
}
void ChartCommands::SetGannSet(qint16 Index) {
    s_.Tools.GannSetKind = Index;
}

void ChartCommands::SetQCri(qint16 Index) {
    // The projection has five start dates; any other index names no box.
    ChartMainWindow* main = window_.MdiName();
    if (Index < 1 || Index > 5 || !main)
        return;
    // FrmHelix may return nullptr, and then nothing is sent.
    if (HelixBoxes* helix = main->FrmHelix())
        helix->setText1(Index, platform::numText(int(s_.Mouse.UpBarDate), platform::NumberForm::Plain));
}

void ChartCommands::SetGannTuBiao(qint16 Index) {
    // A bar past the series would send an empty slot's zeros as price and date.
    const qint16 cursorBar = s_.Mouse.LastCurBar;
    ChartMainWindow* main = window_.MdiName();
    // Index 1 sends the bar's low and index 2 its high. Bars are counted from 1, so the cursor bar
    // must lie in 1..BarCount.
    if ((Index != 1 && Index != 2) || cursorBar < 1 || cursorBar > s_.BarCount() || !main)
        return;
    GannChartBoxes* ganpic = main->ganpic();
    if (!ganpic)
        return;
    const KLineRec& bar = s_.Bars.at(cursorBar);
    ganpic->setText2(platform::numText(Index == 1 ? bar.LowPrice : bar.HighPrice));
    ganpic->setText5(platform::numText(int(bar.DateNum)));
}

void ChartCommands::LoadTxtForm() {
    // An empty file name (no valid code, or no file) opens an empty diary.
    if (ChartMainWindow* main = window_.MdiName())
        main->openDiary(s_.LoadedCode, diaryFile(shared_.programFolder, s_.LoadedCode));
}

void ChartCommands::ClearOneDraw() {
    chart::ClearOneDraw(s_.DrawList);
    redraw();
}

void ChartCommands::ClearAllDraw() {
    chart::ClearAllDraw(s_.DrawList);
    redraw();
}

// Only a value of 0 clears the layers; any other value just stores the mode. After clearing,
// AutoRedraw is left on whatever it was before.
void ChartCommands::Draw10(qint16 Index) {
    s_.CrossCursor = Index;
    if (Index != 0)
        return;
    // The cross-hair lies on the transient layers only.
    for (const ChartPicture which : {ChartPicture::pPic1, ChartPicture::pPic2}) {
        platform::Picture& picture = window_.picture(which);
        picture.setAutoRedraw(false);
        picture.Cls();
        picture.setAutoRedraw(true);
    }
}

// The solar and lunar time lines exclude each other. The line is -1 when menu item 1 is checked,
// and the other line is switched off.
void ChartCommands::DrawSetLine1() {
    s_.SolarLines = checked(MenuArray::mnuTimeCoor1, 1) ? qint16(-1) : qint16(0);
    s_.LunarLines = 0;
    doResizeAndReplay();
}

void ChartCommands::DrawSetLine2() {
    s_.LunarLines = checked(MenuArray::mnuTimeCoor1, 2) ? qint16(-1) : qint16(0);
    s_.SolarLines = 0;
    doResizeAndReplay();
}

// Any other text does nothing.
void ChartCommands::AutoReturn(const QString& sWhat) {
    if (sWhat == QStringLiteral("底循环"))
        window_.LowFan();
    else if (sWhat == QStringLiteral("顶循环"))
        window_.HighFan();
}

void ChartCommands::SyncMainMenus() {
    ChartMainWindow* main = window_.MdiName();
    if (!main)
        return;
    // The period buttons are positions 5, 6 and 7. Period 2 puts button 6 down and 5 and 7 up.
    // Other periods leave the buttons as they are.
    if (s_.Period >= 1 && s_.Period <= 3) {
        for (int p = 1; p <= 3; ++p)
            main->setButtonDown(ButtonDay + p - 1, p == s_.Period);
    }
    main->setButtonDown(ButtonInvert, s_.Inverted == 1);

    // This writes to the state itself, not only to the menu.
    if (s_.AxisMode < 1)
        s_.AxisMode = 1;
    const ToolOptions& t = s_.Tools;
    main->checkOnly(MenuArray::mnuZuoBiao1, s_.AxisMode);
    main->checkOnly(MenuArray::mnuDrawLouXuan1, t.LouXuanKind);
    main->checkOnly(MenuArray::mnuDrawAngle1, t.DrawAngleKind);
    main->checkOnly(MenuArray::mnuDrawGannZ1, t.UpOrDown);
    main->checkOnly(MenuArray::mnuDrawEight1, t.Draw8_3Kind);
    main->checkOnly(MenuArray::mnuDrawPs1, t.DrawPsKind);
    main->checkOnly(MenuArray::mnugannset1, t.GannSetKind);
    main->checkOnly(MenuArray::mnuinputstr1, t.InputStrMode);
    main->setChecked(MenuArray::mnuCrossCur, 1, s_.CrossCursor == 1);
    main->setChecked(MenuArray::mnuTimeCoor1, 1, s_.SolarLines != 0);
    main->setChecked(MenuArray::mnuTimeCoor1, 2, s_.LunarLines != 0);
}

} // namespace chart
