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

const QStringList& subChartNames() {
    static const QStringList names{
        QStringLiteral("不显示"),
        QStringLiteral("Vol--量线"),
        QStringLiteral("Kdj--随机指标"),
        QStringLiteral("Rsi--相对强弱指标"),
        QStringLiteral("乖离率"),
        QStringLiteral("Macd--指数平滑均线"),
        QStringLiteral("VekADD--指示灯"),
        QStringLiteral("VekAD--信号灯"),
        QStringLiteral("Bns--买卖指示"),
        QStringLiteral("Pbns--短期波动"),
        QStringLiteral("Chadd--混沌加法震荡器"),
        QStringLiteral("Chad--混沌加减震荡器"),
    };
    return names;
}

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

const QStringList& kLineStyleNames() {
    static const QStringList names{
        QStringLiteral("蜡烛线"),     QStringLiteral("价格线"),  QStringLiteral("美国线"),
        QStringLiteral("江恩柱"),     QStringLiteral("混沌K线"), QStringLiteral("高低价线"),
        QStringLiteral("江恩蜡烛线"),
    };
    return names;
}

void call(const std::function<void()>& f) {
    if (f)
        f();
}

} // namespace

int menuItemCount(MenuArray menu) {
    switch (menu) {
    case MenuArray::mnuZuoBiao1:
        return 3;
    case MenuArray::mnuDrawLouXuan1:
        return 7;
    case MenuArray::mnuDrawAngle1:
        return 12;
    case MenuArray::mnuDrawGannZ1:
    case MenuArray::mnuDrawEight1:
    case MenuArray::mnuinputstr1:
    case MenuArray::mnuTimeCoor1:
        return 2;
    case MenuArray::mnuDrawPs1:
    case MenuArray::mnugannset1:
        return 3;
    case MenuArray::mnuCrossCur:
        return 1;
    }
    return 0;
}

bool isSubChartName(const QString& name) {
    return subChartNames().contains(name);
}
bool isMainChartName(const QString& name) {
    return mainChartNames().contains(name);
}
bool isKLineStyleName(const QString& name) {
    return kLineStyleNames().contains(name);
}

QString diaryFile(const QString& programFolder, const QString& code) {
    if (!platform::isValidCode(code))
        return {};
    const QString path =
        platform::resolvePath(programFolder, QStringLiteral("\\txt\\") + code + QStringLiteral(".rtf"));
    return platform::fileExists(path) ? path : QString();
}

ChartCommands::ChartCommands(ChartState& state, ChartShared& shared, ChartWindowHooks hooks,
                             ChartMainWindow* main)
    : s_(state), shared_(shared), hooks_(std::move(hooks)), main_(main) {}

void ChartCommands::redraw() {
    call(hooks_.Form_Resize);
}

void ChartCommands::doResizeAndReplay() {
    call(hooks_.DoResize);
    call(hooks_.rDrawLine);
}

bool ChartCommands::checked(MenuArray menu, int item) const {
    return main_ && main_->isChecked(menu, item);
}

void ChartCommands::KLineConvert(const QString& Index) {
    const double value = platform::Val(Index);
    s_.Inverted = std::isfinite(value) && std::abs(value) < 32768 ? qint16(value) : qint16(0);
    std::swap(s_.PriceTop, s_.PriceBottom);
    redraw();
}

void ChartCommands::KLineSelect(const QString& KlineStr) {
    s_.KLineSel = KlineStr;
    doResizeAndReplay();
}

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

void ChartCommands::KeyBoardDown(int AscCode) {
    const bool invertPressed = main_ && main_->isButtonDown(ButtonInvert);
    if (!applyViewKey(s_, AscCode, invertPressed))
        return;
    s_.DefaultBoDong();
    redraw();
}

void ChartCommands::ZuoBiao1S(qint16 Index) {
    s_.AxisMode = Index;
    redraw();
}

void ChartCommands::rCfmChk(qint16 Num) {
    const int two = Num == 2 ? 1 : 0;
    if (hooks_.LayoutPanes)
        hooks_.LayoutPanes(two);
    s_.TwoPanes = qint16(two);
    doResizeAndReplay();
}

void ChartCommands::SetBoDongLv(float bDong) {
    s_.BoDong = bDong;
}
void ChartCommands::SetGannBoAndCyc(float bDong, qint16 cDong) {
    s_.GannBo = bDong;
    s_.GannCyc = cDong;
}
void ChartCommands::SetLouXuan(qint16 Index) {
    s_.LouXuanKind = Index;
}
void ChartCommands::SetUpOrDown(qint16 Index) {
    s_.UpOrDown = Index;
}
void ChartCommands::SetDrawAngle(qint16 Index) {
    s_.DrawAngleKind = Index;
}
void ChartCommands::SetDraw8_3(qint16 Index) {
    s_.Draw8_3Kind = Index;
}
void ChartCommands::SetDrawPs(qint16 Index) {
    s_.DrawPsKind = Index;
}
void ChartCommands::SetInputCyc(qint16 Index) {
    s_.InputCyc = Index;
}
void ChartCommands::SetInputStr(qint16 Index) {
    s_.InputStrMode = Index;
}
void ChartCommands::SetInputStr1(const QString& IndexStr) {
    s_.InputStr1 = IndexStr;
}
void ChartCommands::SetGannSet(qint16 Index) {
    s_.GannSetKind = Index;
}

void ChartCommands::SetQCri(qint16 Index) {
    // The projection has five start dates; any other index names no box.
    if (Index < 1 || Index > 5 || !main_)
        return;
    if (HelixBoxes* helix = main_->FrmHelix())
        helix->setText1(Index, platform::numText(int(s_.UpBarDate), platform::NumberForm::Plain));
}

void ChartCommands::SetGannTuBiao(qint16 Index) {
    // A bar past the series would send an empty slot's zeros as price and date.
    if ((Index != 1 && Index != 2) || s_.LastCurBar < 1 || s_.LastCurBar > s_.BarCount() || !main_)
        return;
    GannChartBoxes* ganpic = main_->ganpic();
    if (!ganpic)
        return;
    const KLineRec& bar = s_.Bars.at(s_.LastCurBar);
    ganpic->setText2(platform::numText(Index == 1 ? bar.LowPrice : bar.HighPrice));
    ganpic->setText5(platform::numText(int(bar.DateNum)));
}

void ChartCommands::LoadTxtForm() {
    if (main_)
        main_->openDiary(s_.Text1, diaryFile(shared_.programFolder, s_.Text1));
}

void ChartCommands::ClearOneDraw() {
    chart::ClearOneDraw(s_.DrawList);
    redraw();
}

void ChartCommands::ClearAllDraw() {
    chart::ClearAllDraw(s_.DrawList);
    redraw();
}

void ChartCommands::Draw10(qint16 Index) {
    s_.CrossCursor = Index;
    if (Index != 0)
        return;
    // The cross-hair lies on the transient layers only.
    for (platform::Picture* picture : {hooks_.pPic1, hooks_.pPic2}) {
        if (!picture)
            continue;
        picture->setAutoRedraw(false);
        picture->Cls();
        picture->setAutoRedraw(true);
    }
}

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

void ChartCommands::AutoReturn(const QString& sWhat) {
    if (sWhat == QStringLiteral("底循环"))
        call(hooks_.LowFan);
    else if (sWhat == QStringLiteral("顶循环"))
        call(hooks_.HighFan);
}

void ChartCommands::SyncMainMenus() {
    if (!main_)
        return;
    if (s_.Period >= 1 && s_.Period <= 3) {
        for (int p = 1; p <= 3; ++p)
            main_->setButtonDown(ButtonDay + p - 1, p == s_.Period);
    }
    main_->setButtonDown(ButtonInvert, s_.Inverted == 1);

    const auto radio = [this](MenuArray menu, int value) {
        for (int item = 1; item <= menuItemCount(menu); ++item)
            main_->setChecked(menu, item, item == value);
    };
    if (s_.AxisMode < 1)
        s_.AxisMode = 1;
    radio(MenuArray::mnuZuoBiao1, s_.AxisMode);
    radio(MenuArray::mnuDrawLouXuan1, s_.LouXuanKind);
    radio(MenuArray::mnuDrawAngle1, s_.DrawAngleKind);
    radio(MenuArray::mnuDrawGannZ1, s_.UpOrDown);
    radio(MenuArray::mnuDrawEight1, s_.Draw8_3Kind);
    radio(MenuArray::mnuDrawPs1, s_.DrawPsKind);
    radio(MenuArray::mnugannset1, s_.GannSetKind);
    radio(MenuArray::mnuinputstr1, s_.InputStrMode);
    main_->setChecked(MenuArray::mnuCrossCur, 1, s_.CrossCursor == 1);
    main_->setChecked(MenuArray::mnuTimeCoor1, 1, s_.SolarLines != 0);
    main_->setChecked(MenuArray::mnuTimeCoor1, 2, s_.LunarLines != 0);
}

} // namespace chart
