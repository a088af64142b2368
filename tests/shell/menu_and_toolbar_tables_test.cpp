// The menu and toolbar tables: names, captions, shortcuts, arrays, and the two toolbar lists.
#include "chart/chart_keys.h"
#include "shell/menu_table.h"
#include "shell/system_settings.h"
#include "shell/toolbar_table.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace shell;

namespace {

// Depth-first search that returns the first node whose name and index both match, in table order.
// Index -1 selects an item that is not part of an array. The search goes into the children of
// Submenu nodes only, and returns nullptr when nothing matches.
const MenuNode* find(const std::vector<MenuNode>& nodes, const QString& name, int index = -1) {
    for (const MenuNode& n : nodes) {
        if (n.name == name && n.index == index)
            return &n;
        if (n.kind == MenuNode::Submenu) {
            if (const MenuNode* inner = find(n.children, name, index))
                return inner;
        }
    }
    return nullptr;
}

} // namespace

// The captions keep the "&" access-key markers, so the comparison checks the access letters too.
TEST(MenuTable, TopMenusInOrder) {
    QStringList captions;
    for (const MenuNode& m : MenuBar())
        captions << m.caption;
    EXPECT_EQ(captions, (QStringList{"文件(&F)", "技术分析(&J)", "周期计算器(&C)", "小工具(&T)", "视图(&V)",
                                     "窗口(&W)", "帮助(&H)"}));
    EXPECT_EQ(MenuBar()[1].name, QStringLiteral("mnuAnalyse"));
}

TEST(MenuTable, ItemsWithCaptionsAndShortcuts) {
    struct Case {
        const char* name;
        int index;
        const char* caption;
        const char* shortcut;
    };
    // Index -1 marks a single item, and any other index is that item's place in its array. An
    // empty shortcut means the item has none.
    const Case cases[] = {
        {"mnuFileOpen", -1, "新建K线分析图(&O)...", "Ctrl+O"},
        {"mnuSystemSet", -1, "系统设置(&I)", "Ctrl+I"},
        {"mnuFilePrint", -1, "打印(&P)...", "Ctrl+P"},
        {"mnuFileExit", -1, "退出(&X)", "Ctrl+X"},
        {"mnuDrawTools", -1, "画线工具(&T)", "Ctrl+T"},
        {"mnuGannChart", -1, "大师图表(F7)", "F7"},
        {"mnuBaseData", -1, "基本资料", "F9"},
        {"mnuKline1", 5, "混沌K线", ""},
        {"mnuZhu1", 0, "主图不叠加", ""},
        {"mnuFzhibiao1", 6, "Pbns--短期波动", ""},
        {"mnuBs1", 1, "买卖系统1", ""},
        {"mnuCycleCalc1", 3, "数列计数", ""},
        {"mnuGannCalc", -1, "GANN化计算机", ""},
        {"mnuHelpAbout", -1, "关于(&A) ", ""},
    };
    for (const Case& c : cases) {
        const MenuNode* n = find(MenuBar(), QString::fromLatin1(c.name), c.index);
        ASSERT_NE(n, nullptr) << c.name << c.index;
        EXPECT_EQ(n->caption, QString::fromUtf8(c.caption)) << c.name;
        EXPECT_EQ(n->shortcut, QString::fromLatin1(c.shortcut)) << c.name;
    }
    // The array has holes: indices 1 and 3 exist but 2 does not, so lookups must use the real
    // indices and not a count.
    EXPECT_EQ(find(MenuBar(), QStringLiteral("mnuCycleCalc1"), 2), nullptr)
        << "the menu offers items 1 and 3 only";
}

// arrayIndices gives the indices of a named array in ascending order, and an empty list for a name
// that is no array.
TEST(MenuTable, ArraysAndTheirCheckKinds) {
    EXPECT_EQ(arrayIndices(QStringLiteral("mnuDrawAngle1")).size(), 12u);
    EXPECT_EQ(arrayIndices(QStringLiteral("mnuZhu1")), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(arrayIndices(QStringLiteral("mnuCycleCalc1")), (std::vector<int>{1, 3}));
    EXPECT_EQ(arrayIndices(QStringLiteral("mnuDrawLouXuan1")).size(), 7u);
    EXPECT_TRUE(arrayIndices(QStringLiteral("mnuNothing")).empty());

    // Popup menus are a tree apart from the menu bar, so these items are looked up in PopupMenus.
    EXPECT_EQ(find(PopupMenus(), QStringLiteral("mnuDrawAngle1"), 12)->caption, QStringLiteral("下降江恩线"));
    EXPECT_EQ(find(PopupMenus(), QStringLiteral("mnuDrawAngle1"), 1)->check, CheckKind::Radio);
    EXPECT_EQ(find(PopupMenus(), QStringLiteral("mnuFaSong1"), 5)->check, CheckKind::None);
    EXPECT_EQ(find(MenuBar(), QStringLiteral("mnuMaCost1"), 2)->check, CheckKind::FlipOther);
    EXPECT_EQ(find(MenuBar(), QStringLiteral("mnuTimeCoor1"), 1)->check, CheckKind::FlipOther);
    EXPECT_EQ(find(MenuBar(), QStringLiteral("mnuZuoBiao1"), 3)->check, CheckKind::Radio);
    EXPECT_EQ(find(MenuBar(), QStringLiteral("mnuKline1"), 1)->check, CheckKind::None);
    EXPECT_TRUE(find(MenuBar(), QStringLiteral("mnuViewToolbar"))->checkedAtStart);
    EXPECT_TRUE(find(MenuBar(), QStringLiteral("mnuViewStatusBar"))->checkedAtStart);
    // The trailing spaces and the inner run of spaces belong to the captions and are compared
    // exactly.
    EXPECT_EQ(find(PopupMenus(), QStringLiteral("mnuDrawEight1"), 2)->caption, QStringLiteral("三角形 "));
    EXPECT_EQ(find(PopupMenus(), QStringLiteral("mnuDrawPs1"), 1)->caption, QStringLiteral("33   x50 x66.7"));
}

// A single set serves both trees, so a name and index pair may not appear in the menu bar and in a
// popup at once. Separators are left out of the check.
TEST(MenuTable, NamesAreUniquePerIndex) {
    QSet<QString> seen;
    // A std::function is used so the lambda can call itself through the captured name walk.
    std::function<void(const std::vector<MenuNode>&)> walk = [&](const std::vector<MenuNode>& nodes) {
        for (const MenuNode& n : nodes) {
            if (n.kind == MenuNode::Separator)
                continue;
            const QString key = n.name + QLatin1Char('#') + QString::number(n.index);
            EXPECT_FALSE(seen.contains(key)) << key.toStdString();
            seen.insert(key);
            // This walks the children of every node that is not a separator, not only those of
            // submenus.
            walk(n.children);
        }
    };
    walk(MenuBar());
    walk(PopupMenus());
}

// Positions start at 1, so 0 and 23 lie outside the 22 buttons. toolbarPosition turns a key back
// into its position and gives 0 for an unknown or empty key.
TEST(ToolbarTable, ButtonsByPositionAndKey) {
    ASSERT_EQ(ToolbarButtons().size(), 22u);
    EXPECT_EQ(toolbarButton(21)->key, QStringLiteral("删除最新一画线"));
    EXPECT_EQ(toolbarButton(21)->toolTip, QStringLiteral("取消上一画线"));
    EXPECT_EQ(toolbarButton(9)->toolTip, QStringLiteral("K 线类型"));
    EXPECT_EQ(toolbarButton(10)->kind, ButtonKind::Toggle);
    EXPECT_EQ(toolbarButton(6)->kind, ButtonKind::Group);
    EXPECT_EQ(toolbarButton(8)->kind, ButtonKind::DropDown);
    for (int p : {2, 4, 11, 18})
        EXPECT_EQ(toolbarButton(p)->kind, ButtonKind::Separator) << p;
    EXPECT_EQ(toolbarButton(0), nullptr);
    EXPECT_EQ(toolbarButton(23), nullptr);
    EXPECT_EQ(toolbarPosition(QStringLiteral("清除画线")), 22);
    EXPECT_EQ(toolbarPosition(QStringLiteral("GANN化计算器")), 12);
    EXPECT_EQ(toolbarPosition(QString()), 0);
}

// The text is what the list shows and the key is what it sends. The two "不显示" rows must send
// different keys, the divider rows send "--" and "--2", and row 15 shows a padded abbreviation
// that is not part of its key.
TEST(ToolbarTable, ListRowsOneAndNineShowTheSameTextWithDifferentKeys) {
    const auto& rows = IndicatorEntries();
    ASSERT_EQ(rows.size(), 16u);
    EXPECT_EQ(rows[0].text, QStringLiteral("不显示"));
    EXPECT_EQ(rows[8].text, QStringLiteral("不显示"));
    EXPECT_EQ(rows[0].key, QStringLiteral("不显示"));
    EXPECT_EQ(rows[8].key, QStringLiteral("主图不叠加"));
    EXPECT_EQ(rows[7].key, QStringLiteral("--"));
    EXPECT_EQ(rows[14].key, QStringLiteral("--2"));
    EXPECT_EQ(rows[7].text, QString(21, QLatin1Char('-')));
    EXPECT_EQ(rows[15].text, QStringLiteral("买卖系统1        (BS-1)"));
    EXPECT_EQ(rows[15].key, QStringLiteral("买卖系统1"));

    // The K-line type list shows exactly the name it sends.
    QStringList styles;
    for (const ListEntry& e : KLineTypeEntries()) {
        EXPECT_EQ(e.key, e.text);
        styles << e.key;
    }
    EXPECT_EQ(styles, (QStringList{"蜡烛线", "价格线", "美国线", "江恩柱", "混沌K线", "高低价线"}));
}

// The K-line styles the user can choose are written in three lists apart from the chart's catalogue: a
// name there that the catalogue lacks would be sent to the chart as an indicator. Each list may offer fewer
// styles than the catalogue has.
TEST(StyleLists, EveryOfferedStyleIsACatalogueStyle) {
    QStringList menu;
    for (int index : arrayIndices(QStringLiteral("mnuKline1")))
        menu << find(MenuBar(), QStringLiteral("mnuKline1"), index)->caption; // the name the item sends
    QStringList toolbar;
    for (const ListEntry& e : KLineTypeEntries())
        toolbar << e.key;
    const struct {
        const char* list;
        QStringList names;
    } lists[] = {
        {"K线类型 menu", menu},
        {"toolbar list", toolbar},
        {"settings start-up list", startupLists()[KLineList].stored},
    };
    // SCOPED_TRACE adds the list's label to every failure inside the loop.
    for (const auto& [list, names] : lists) {
        SCOPED_TRACE(list);
        EXPECT_FALSE(names.isEmpty());
        for (const QString& name : names) {
            // findChartKey can return null. Each name must exist in the catalogue and belong to
            // the price pane, otherwise it would be sent to the chart as an indicator.
            const chart::ChartKey* key = chart::findChartKey(name);
            EXPECT_TRUE(key && key->pane == chart::ChartPane::Price) << name.toStdString();
        }
    }
}
