// The menu bar and the right-click menus of the main window.
#include "shell/menu_table.h"

#include <QStringList>

namespace shell {

namespace {

// The node's kind and index keep MenuNode's defaults. array and arrayItem set the index
// afterwards, and collectIndices counts only Items with a non-negative index.
MenuNode item(const char* name, const QString& caption, const char* shortcut = "",
              CheckKind check = CheckKind::None, bool checkedAtStart = false) {
    MenuNode n;
    n.name = QString::fromLatin1(name);
    n.caption = caption;
    n.shortcut = QString::fromLatin1(shortcut);
    n.check = check;
    n.checkedAtStart = checkedAtStart;
    return n;
}

// A separator carries only its kind; its name, caption and shortcut stay empty.
MenuNode separator() {
    MenuNode n;
    n.kind = MenuNode::Separator;
    return n;
}

// The children are moved in; their order is the order they show in the submenu.
MenuNode submenu(const char* name, const QString& caption, std::vector<MenuNode> children) {
    MenuNode n;
    n.kind = MenuNode::Submenu;
    n.name = QString::fromLatin1(name);
    n.caption = caption;
    n.children = std::move(children);
    return n;
}

// Items firstIndex, firstIndex + 1, ... of one array with the given captions.
std::vector<MenuNode> array(const char* name, int firstIndex, const QStringList& captions,
                            CheckKind check = CheckKind::None) {
    // Every item of an array shares one name and is told apart by its index. array("mnuKline1", 1,
    // …) with six captions gives indices 1 to 6, while "mnuZhu1" starting at 0 gives 0 to 5.
    std::vector<MenuNode> items;
    int index = firstIndex;
    for (const QString& caption : captions) {
        MenuNode n = item(name, caption, "", check);
        n.index = index++;
        items.push_back(n);
    }
    return items;
}

// This places one array element on its own, so an array may have gaps: mnuCycleCalc1 holds only
// indices 1 and 3.
MenuNode arrayItem(const char* name, int index, const QString& caption, CheckKind check = CheckKind::None) {
    MenuNode n = item(name, caption, "", check);
    n.index = index;
    return n;
}

std::vector<MenuNode> join(std::vector<MenuNode> a, const std::vector<MenuNode>& b) {
    // `a` is taken by value and extended. This puts a differently named item ahead of an array:
    // mnuDrawAngle2 at 1, followed by mnuDrawAngle1 1 to 12.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<MenuNode> buildMenuBar() {
    using S = QString;
    const CheckKind T = CheckKind::Toggle;
    // The submenus follow the bar from left to right. mnuDrawTools, mnuGannChart, mnuGannCalc,
    // mnuTimeCalc, mnuTimeRound and mnuPriceRound are Toggle items whose names match
    // toggleBindings, so renaming one here breaks that binding. Only the toolbar and status-bar
    // items start checked.
    return {
        submenu("mnuFile", S("文件(&F)"),
                {item("mnuFileOpen", S("新建K线分析图(&O)..."), "Ctrl+O"), item("mnuPathSet", S("数据路径")),
                 item("mnuDataCont", S("数据管理")), item("mnuSystemSet", S("系统设置(&I)"), "Ctrl+I"),
                 item("mnuNetNuvrel", S("网络更新程序")), separator(),
                 item("mnuFilePrint", S("打印(&P)..."), "Ctrl+P"),
                 item("mnuFileExit", S("退出(&X)"), "Ctrl+X")}),
        submenu("mnuAnalyse", S("技术分析(&J)"),
                {item("mnuDrawTools", S("画线工具(&T)"), "Ctrl+T", T),
                 item("mnuGannChart", S("大师图表(F7)"), "F7", T), item("mnuCrossCur", S("十字光标"), "", T),
                 item("mnuBaseData", S("基本资料"), "F9"), separator(),
                 submenu("mnuKline", S("K线类型"),
                         array("mnuKline1", 1,
                               {S("蜡烛线"), S("价格线"), S("美国线"), S("江恩柱"), S("混沌K线"),
                                S("高低价线")})),
                 submenu("mnuZhu", S("主图指标"),
                         array("mnuZhu1", 0,
                               {S("主图不叠加"), S("Ma--平均价线"), S("Expma--指数平均线"),
                                S("Drawp--趋势线"), S("Vek--高低通道"), S("VekP--Vek氏通道")})),
                 submenu("mnuFzhibiao", S("副图指标"),
                         array("mnuFzhibiao1", 0,
                               {S("不显示"), S("Vol--量线"), S("Kdj--随机指标"), S("Rsi--相对强弱指标"),
                                S("Macd--指数平滑均线"), S("Bns--买卖指示"), S("Pbns--短期波动")})),
                 submenu("mnuBs", S("买卖系统"), array("mnuBs1", 0, {S("主图不叠加"), S("买卖系统1")})),
                 separator(),
                 submenu("mnuMaCost", S("移动成本"),
                         array("mnuMaCost1", 1, {S("按(金额/量)计算"), S("按(H+L+C)/3计算")},
                               CheckKind::FlipOther)),
                 separator(),
                 submenu("mnuShow", S("画面组合"), array("mnuShow1", 1, {S("1 图显示"), S("2 图显示")})),
                 submenu("mnuTimeCoor", S("时间坐标"),
                         array("mnuTimeCoor1", 1, {S("阳历"), S("阴历")}, CheckKind::FlipOther)),
                 submenu("mnuZuoBiao", S("显示坐标"),
                         array("mnuZuoBiao1", 1, {S("不显示坐标线"), S("百分比坐标线"), S("黄金分割坐标线")},
                               CheckKind::Radio))}),
        submenu("mnuCycleCalc", S("周期计算器(&C)"),
                {arrayItem("mnuCycleCalc1", 1, S("螺旋聚焦"), CheckKind::Radio),
                 arrayItem("mnuCycleCalc1", 3, S("数列计数"), CheckKind::Radio)}),
        submenu("mnuTools", S("小工具(&T)"),
                {item("mnuGannCalc", S("GANN化计算机"), "", T), item("mnuTimeCalc", S("时间计算器"), "", T),
                 item("mnuTimeRound", S("时间圆图"), "", T), item("mnuPriceRound", S("价格圆图"), "", T)}),
        submenu("mnuView", S("视图(&V)"),
                {item("mnuViewToolbar", S("工具栏(&T)"), "", T, true),
                 item("mnuViewStatusBar", S("状态栏(&B)"), "", T, true), separator(),
                 item("mnuViewWebBrowser", S("Web 浏览器(&W)"))}),
        submenu("mnuWindow", S("窗口(&W)"),
                {item("mnuWindowNewWindow", S("新建窗口(&N)")), separator(),
                 item("mnuWindowCascade", S("层叠(&C)")), item("mnuWindowTileHorizontal", S("横向平铺(&H)")),
                 item("mnuWindowTileVertical", S("纵向平铺(&V)")),
                 item("mnuWindowArrangeIcons", S("排列图标(&A)"))}),
        submenu("mnuHelp", S("帮助(&H)"),
                {item("mnuHelpContents", S("在线使用说明书")), separator(),
                 item("mnuHelpAbout", S("关于(&A) "))}),
    };
}

std::vector<MenuNode> buildPopups() {
    using S = QString;
    const CheckKind R = CheckKind::Radio;
    // Each top-level entry is a Submenu, one for each right-click menu. mnuDrawGannZ2, the seventh
    // name in toggleBindings, lives here as a Toggle item ahead of its array.
    return {
        submenu("mnuDrawAngle", S("画单一角度"),
                join({arrayItem("mnuDrawAngle2", 1, S("输入波动率"))},
                     array("mnuDrawAngle1", 1,
                           {S("上升 1x1"), S("上升 2x1"), S("上升 3x1"), S("上升 4x1"), S("上升 1x2"),
                            S("下降 1x1"), S("下降 2x1"), S("下降 3x1"), S("下降 4x1"), S("下降 1x2"),
                            S("上升江恩线"), S("下降江恩线")},
                           R))),
        submenu("mnuDrawGannZ", S("画江恩阻力网"),
                join({item("mnuDrawGannZ2", S("选择周期"), "", CheckKind::Toggle)},
                     array("mnuDrawGannZ1", 1, {S("上升周期"), S("下降周期")}, R))),
        submenu("mnuDrawLouXuan", S("画螺旋线"),
                array("mnuDrawLouXuan1", 1,
                      {S("螺旋历法(左)"), S("螺旋历法(右)"), S("Vek氏螺旋(左)"), S("Vek氏螺旋(右)"),
                       S("费氏级数(左)"), S("费氏级数(右)"), S("黄金级数")},
                      R)),
        submenu("mnuDrawEight", S("画8各图"), array("mnuDrawEight1", 1, {S("八各图"), S("三角形 ")}, R)),
        submenu("mnuDrawPs", S("画百分比"),
                array("mnuDrawPs1", 1, {S("33   x50 x66.7"), S("37.5 x50 x62.5"), S("38.2 x50 x61.8")}, R)),
        submenu("mnuInputBodong", S("直接输入"), {arrayItem("mnuInputBodong1", 1, S("输入增减数"))}),
        submenu("mnuInputCyc", S("输入日期"), {arrayItem("mnuInputCyc1", 1, S("输入增加日期"))}),
        submenu("mnuinputstr", S("输入字符"),
                array("mnuinputstr1", 1, {S("直接显示当前价格"), S("输入字符")}, R)),
        submenu("mnugannset", S("选择江恩阵"),
                array("mnugannset1", 1, {S("活动江恩线"), S("上升江恩线"), S("下降江恩线")}, R)),
        submenu("mnuFaSong", S("发送时间"),
                array("mnuFaSong1", 1,
                      {S("发送起始日一"), S("发送起始日二"), S("发送起始日三"), S("发送起始日四"),
                       S("发送起始日五")})),
        submenu("mnuFaTuBiao", S("发送到图表"), array("mnuFaTuBiao1", 1, {S("发送最低价"), S("发送最高价")})),
    };
}

void collectIndices(const std::vector<MenuNode>& nodes, const QString& arrayName, std::vector<int>& out) {
    // The walk is depth first, so indices come out in menu order. Separators and the Submenu nodes
    // themselves are never counted.
    for (const MenuNode& n : nodes) {
        if (n.kind == MenuNode::Submenu)
            collectIndices(n.children, arrayName, out);
        else if (n.kind == MenuNode::Item && n.index >= 0 && n.name == arrayName)
            out.push_back(n.index);
    }
}

} // namespace

const std::vector<MenuNode>& MenuBar() {
    // The table is built once, on the first call, and the returned reference stays valid for the
    // rest of the program.
    static const std::vector<MenuNode> bar = buildMenuBar();
    return bar;
}

const std::vector<MenuNode>& PopupMenus() {
    static const std::vector<MenuNode> popups = buildPopups();
    return popups;
}

std::vector<int> arrayIndices(const QString& arrayName) {
    // The menu bar is searched before the popups. For example, "mnuCycleCalc1" gives {1, 3},
    // "mnuKline1" gives 1 to 6, and an unknown name gives an empty list.
    std::vector<int> out;
    collectIndices(MenuBar(), arrayName, out);
    collectIndices(PopupMenus(), arrayName, out);
    return out;
}

} // namespace shell
