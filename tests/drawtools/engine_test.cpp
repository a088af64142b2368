// The engine's frames: the gate of both operations, the layers of the preview, the option menus of the
// right button, the tool table's columns and store rules, and the store step's list rule.
#include "tool_fixture.h"

#include "chart/stored_drawings.h"
#include "drawtools/tool_table.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

using drawtools::DrawMyLineArgs;
using drawtools::Final;
using drawtools::Preview;
using drawtools::ToolTable;
using drawtools_test::Chart;
using platform::RecordedOp;

// A block that acted: which tool, preview or final, which button, on which pane.
struct Acted {
    // The tool number is the template argument N of the recording block that ran, so a stray call
    // from another tool's entry shows up as a wrong number.
    int tool;
    char kind; // 'P' preview, 'F' final
    int button;
    // The address of the picture the block was handed, compared by identity so a test can tell the
    // main pane from the sub pane.
    const platform::Picture* pane;
    // The defaulted equality lets EXPECT_EQ compare a whole record against an expected one in a
    // single check.
    bool operator==(const Acted&) const = default;
};
// Shared by every recording block, because plain function pointers can carry no capture; each test
// clears it before the call it checks.
std::vector<Acted> acted;

// Recording blocks that draw one line each, so the layer they drew on shows too.
template <int N> void recordPreview(Preview& p) {
    // The record is made before drawing, so a test can check both which block ran and the single
    // line it left on the pane.
    acted.push_back({N, 'P', p.a.NowBtn, &p.pane});
    p.pane.Line(p.a.StarX, p.a.StarY, p.a.NowX, p.a.NowY);
}
template <int N> void recordFinal(Final& f) {
    acted.push_back({N, 'F', f.a.NowBtn, &f.pane});
    f.pane.Line(f.a.StarX, f.a.StarY, f.a.NowX, f.a.NowY);
}

// Which buttons draw, by tool: every tool previews and draws with the left button; tools 10, 11 and 12
// also preview with the right; 5, 10, 11 and 12 draw with the right.
bool rightPreviews(int tool) {
    // Tools 10, 11 and 12 inclusive; every other number gets no right-button preview.
    return tool >= 10 && tool <= 12;
}
bool rightDraws(int tool) {
    return tool == 5 || rightPreviews(tool);
}

// Blocks follow the order in the comment above: left preview, right preview, left final, right
// final. A right-button slot is null when the tool neither previews nor draws with that button.
template <int N> drawtools::ToolBlocks recordingBlocks() {
    return {recordPreview<N>, rightPreviews(N) ? recordPreview<N> : nullptr, recordFinal<N>,
            rightDraws(N) ? recordFinal<N> : nullptr};
}

// The program's table with recording blocks in every tool: menus, gestures, flags and store rules as
// they are.
const ToolTable& recordingTable() {
    // An immediately invoked template lambda expands the index sequence into recordingBlocks<0>
    // through recordingBlocks<21>. Each index then equals its tool number, and index 0 is never
    // used.
    static const std::array<drawtools::ToolBlocks, 22> blocks = []<size_t... I>(std::index_sequence<I...>) {
        return std::array<drawtools::ToolBlocks, 22>{recordingBlocks<int(I)>()...};
    }
    (std::make_index_sequence<22>());
    // Built once and kept static, so the pointers into blocks stay valid. The table is a copy of
    // the standard one with only the block pointers swapped, so menus, gestures and flags stay as
    // the program has them.
    static const ToolTable table = [] {
        ToolTable t = drawtools::standardTools();
        // Slot 0 is left as the standard table has it; only tools 1 to ToolCount are replaced.
        for (int n = 1; n <= drawtools::ToolCount; ++n)
            t[size_t(n)].blocks = &blocks[size_t(n)];
        return t;
    }();
    return table;
}

// The tools whose entries name an option menu, matching the non-null names in the expected list
// below.
const std::set<int> MenuTools{1, 2, 3, 4, 9, 15, 17, 18, 19};

TEST(ToolTable, NumbersTooltipsGesturesAndMenus) {
    // Entry n-1 belongs to tool n; a null menu name means the tool has no right-button menu.
    const std::vector<std::pair<const char16_t*, const char*>> expected{
        {u"江恩线", "mnugannset"},
        {u"江恩阻力网", "mnuDrawGannZ"},
        {u"八格图", "mnuDrawEight"},
        {u"角度线", "mnuDrawAngle"},
        {u"直线", nullptr},
        {u"平行阻力网", nullptr},
        {u"平衡叉", nullptr},
        {u"江恩圆弧", nullptr},
        {u"份数回调带", "mnuDrawPs"},
        {u"黄金分割", nullptr},
        {u"百份比", nullptr},
        {u"七份图", nullptr},
        {u"统计", nullptr},
        {u"置位", nullptr},
        {u"图显图表", "mnuInputBodong"},
        {u"转折日", nullptr},
        {u"螺旋周期", "mnuDrawLouXuan"},
        {u"江恩尺", "mnuInputCyc"},
        {u"标数值", "mnuinputstr"},
        {u"价格距离", nullptr},
        {u"时间距离", nullptr},
    };
    // The program's own table is used here, not the recording one, so the block checks below look
    // at the real blocks.
    const ToolTable& table = drawtools::standardTools();
    for (int n = 1; n <= 21; ++n) {
        SCOPED_TRACE(n);
        const drawtools::ToolEntry* e = drawtools::toolEntry(table, n);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->number, n);
        // Both sides are turned into QString so the tooltips are compared by their text, not by
        // pointer.
        EXPECT_EQ(QString::fromUtf16(e->toolTip), QString::fromUtf16(expected[size_t(n - 1)].first));
        EXPECT_EQ(QString::fromLatin1(e->optionMenu), QString::fromLatin1(expected[size_t(n - 1)].second));
        // Only tools 6 and 7 use the click-then-drag gesture; every other tool must use a
        // different one.
        EXPECT_EQ(e->gesture == drawtools::Gesture::ClickThenDrag, n == 6 || n == 7);
        // Only tool 19's left final block needs the tools switched on.
        EXPECT_EQ(e->finalLeftNeedsToolsOn, n == 19);
        // A tool's right button either opens its menu or draws, never both; tools that do neither have no
        // right-button block (tools filled in later keep to this).
        if (e->blocks) {
            if (e->optionMenu) {
                EXPECT_EQ(e->blocks->finalRight, nullptr);
            }
            if (!rightDraws(n)) {
                EXPECT_EQ(e->blocks->finalRight, nullptr);
            }
            if (!rightPreviews(n)) {
                EXPECT_EQ(e->blocks->previewRight, nullptr);
            }
        }
    }
    // Numbers outside 1 to 21, at either end, give no entry.
    EXPECT_EQ(drawtools::toolEntry(table, 0), nullptr);
    EXPECT_EQ(drawtools::toolEntry(table, 22), nullptr);
    // Tool 5 keeps the program's real straight-line blocks.
    EXPECT_EQ(table[5].blocks, &drawtools::StraightLineBlocks);
}

// The preview's gate: tool x button x mnuDrawTools x pane. The pane always ends solid and persistent.
TEST(EngineGate, PreviewActsOnlyForTheCurrentToolItsButtonsAndWithTheToolsOn) {
    // 21 tools × 3 buttons × tools on/off × main/sub pane gives 252 cases. Button 4 never previews
    // in any of them.
    for (int tool = 1; tool <= 21; ++tool)
        for (int button : {1, 2, 4})
            for (bool on : {false, true})
                for (bool sub : {false, true}) {
                    SCOPED_TRACE(testing::Message() << "tool " << tool << " button " << button << " on " << on
                                                    << " sub " << sub);
                    Chart c;
                    c.CurDrawTool = qint16(tool);
                    c.main.setToolsOn(on);
                    platform::RecordingPicture& pane = sub ? c.subPane : c.pane;
                    // The pane starts dash-dot and transient, so the checks after the move show
                    // that the engine puts back a solid, persistent pane whether or not it acted.
                    pane.setDrawStyle(platform::DashDot);
                    pane.setAutoRedraw(false);
                    acted.clear();
                    // A move from (1000, 10) to (3000, 12) on the chosen pane with the current
                    // tool.
                    c.move(1000, 10, 3000, 12, qint16(button), &pane, recordingTable());
                    // For example, tool 11 with button 2 and the tools on previews, while tool 5
                    // with button 2 does not, since rightPreviews(5) is false.
                    const bool expected = on && (button == 1 || (button == 2 && rightPreviews(tool)));
                    if (expected) {
                        ASSERT_EQ(acted.size(), 1u);
                        EXPECT_EQ(acted[0], (Acted{tool, 'P', button, &pane}));
                        // Exactly one clear and then one transient line: the preview wipes the
                        // last frame before it draws.
                        EXPECT_EQ(pane.transientOps().size(), 1u);
                        EXPECT_EQ(pane.clsCount(), 1);
                    } else {
                        EXPECT_TRUE(acted.empty());
                        EXPECT_EQ(pane.clsCount(), 0) << "a preview that does not act erases nothing";
                    }
                    EXPECT_TRUE(pane.persistentOps().empty());
                    EXPECT_TRUE(pane.AutoRedraw());
                    EXPECT_EQ(pane.DrawStyle(), platform::Solid);
                    // DrawCount starts at 1 and a preview never stores, acting or not.
                    EXPECT_EQ(c.state.DrawList.DrawCount, 1);
                }
}

TEST(EngineGate, NoToolOrAnUnknownToolPreviewsNothing) {
    // 0 is no tool, and 22 and -1 lie outside the table. Because no block runs, the null pane
    // passed below is never touched.
    for (qint16 tool : {qint16(0), qint16(22), qint16(-1)}) {
        Chart c;
        c.CurDrawTool = tool;
        acted.clear();
        c.move(1000, 10, 3000, 12, 1, nullptr, recordingTable());
        EXPECT_TRUE(acted.empty());
        // The main pane's redraw flag is left as it was.
        EXPECT_TRUE(c.pane.AutoRedraw());
    }
}

// The final drawing's gate: drawing blocks ignore mnuDrawTools but for tool 19's left block; the right
// button of a tool with options opens its menu only while the tools are on, and draws and stores nothing.
TEST(EngineGate, FinalDrawsWhateverTheMenuSaysButToolNineteenAndMenusNeedTheToolsOn) {
    const ToolTable& table = recordingTable();
    for (int tool = 1; tool <= 21; ++tool)
        for (int button : {1, 2})
            for (bool on : {false, true}) {
                SCOPED_TRACE(testing::Message() << "tool " << tool << " button " << button << " on " << on);
                Chart c;
                c.main.setToolsOn(on);
                acted.clear();
                c.release(qint16(tool), 1000, 10, 3000, 12, qint16(button), table);
                // A menu is only possible with the right button on a tool that has one.
                const bool menu = button == 2 && MenuTools.count(tool);
                // For example, tool 19 with the left button and the tools off does not draw, tool
                // 5 with the right button draws, and tool 9 with the right button opens its menu
                // (when the tools are on) but never draws.
                const bool draws = button == 1 ? (tool != 19 || on) : (!menu && rightDraws(tool));
                if (menu && on)
                    EXPECT_EQ(c.main.popups,
                              QStringList{QString::fromLatin1(table[size_t(tool)].optionMenu)});
                else
                    EXPECT_TRUE(c.main.popups.isEmpty());
                if (draws) {
                    ASSERT_EQ(acted.size(), 1u);
                    EXPECT_EQ(acted[0], (Acted{tool, 'F', button, &c.pane}));
                    EXPECT_EQ(c.pane.persistentOps().size(), 1u);
                    // A stored drawing takes the next slot, moving DrawCount from 1 to 2.
                    EXPECT_EQ(c.state.DrawList.DrawCount, 2);
                } else {
                    EXPECT_TRUE(acted.empty());
                    EXPECT_TRUE(c.pane.ops().empty());
                    EXPECT_EQ(c.state.DrawList.DrawCount, 1);
                }
            }
}

TEST(EngineGate, MenusNeedAMainWindowAndUnknownToolsOrButtonsDoNothing) {
    Chart c;
    acted.clear();
    // The arguments after the points are the button (2 here) and the two bar numbers. Tool 4 has a
    // menu, so this right-button release is a menu request.
    auto args = drawtools::releaseArgs(c.state, 4, 1000, 10, 3000, 12, 0, 0, 2, 0, 0);
    // With no main window the menu request has nowhere to go, and nothing is drawn.
    drawtools::DrawMyLine(args, c.pane, c.state, nullptr, recordingTable());
    args.NowBtn = 1;
    drawtools::DrawMyLine(args, c.pane, c.state, nullptr, recordingTable());
    // Only the left-button call drew, so exactly one record is expected.
    EXPECT_EQ(acted.size(), 1u) << "without a main window the left button still draws";
    acted.clear();
    for (qint16 n : {qint16(0), qint16(22), qint16(-3)})
        c.release(n, 1000, 10, 3000, 12, 1, recordingTable());
    // Button 4 is neither left nor right, so tool 5 does nothing with it.
    c.release(5, 1000, 10, 3000, 12, 4, recordingTable());
    EXPECT_TRUE(acted.empty());
    // Only the single left-button drawing from the start of the test was stored.
    EXPECT_EQ(c.state.DrawList.DrawCount, 2);
}

// A release always draws into the persistent image, even on a pane left transient.
TEST(EngineFrames, FinalDrawsPersistentlyAndKeepsThePenItFinds) {
    Chart c;
    // A transient, dotted pane, to show that a release writes persistently but keeps the pen style
    // it finds.
    c.pane.setAutoRedraw(false);
    c.pane.setDrawStyle(platform::Dot);
    acted.clear();
    c.release(8, 1000, 10, 3000, 12, 1, recordingTable());
    ASSERT_EQ(c.pane.persistentOps().size(), 1u);
    EXPECT_TRUE(c.pane.transientOps().empty());
    // The recording block sets no style, so the Dot set above survives into the stored op.
    EXPECT_EQ(c.pane.persistentOps()[0].style, platform::Dot);
}

// The fields the store step keeps, tool by tool, from arguments that all differ.
TEST(StoreStep, KeepsEachToolsFields) {
    Chart c;
    c.main.setToolsOn(true);
    for (int tool = 1; tool <= 21; ++tool)
        for (qint16 button : {qint16(1), qint16(2)}) {
            if (button == 2 && !rightDraws(tool))
                continue;
            SCOPED_TRACE(testing::Message() << "tool " << tool << " button " << button);
            DrawMyLineArgs a;
            // Every argument has its own value, so each stored field can be traced back to exactly
            // one source.
            a.StarX = 100, a.StarY = 10, a.NowX = 200, a.NowY = 11, a.SecondX = 300, a.SecondY = 12;
            a.NowBtn = button, a.StarCur = 41, a.NowCur = 42, a.ReDrawBit = 1, a.DrawNum = qint16(tool);
            a.Tools.BoDong = 0.5f, a.Tools.LouXuanKind = 3, a.Tools.DrawAngleKind = 4, a.Tools.UpOrDown = 2,
            a.Tools.GannCyc = 144;
            a.Tools.GannBo = 0.25f, a.Tools.Draw8_3Kind = 5, a.Tools.InputCyc = 7,
            a.Tools.InputStr1 = QStringLiteral("mark");
            a.Tools.GannSetKind = 6, a.Tools.GannUnit = 0.125f, a.Tools.LastSlope = 9, a.Tools.DrawPsKind = 8;
            // A negative scroll, to show it is stored as given in SavedScroll.
            c.state.ScrollPos = -3;
            // The record lands at index DrawCount, the slot just past the last figure stored.
            const int slot = c.state.DrawList.DrawCount;
            drawtools::DrawMyLine(a, c.pane, c.state, &c.main, recordingTable());
            const chart::DrawRecord& r = c.state.DrawList.at(slot);
            EXPECT_EQ(r.DrawKind, tool);
            EXPECT_EQ(r.X1, 100);
            EXPECT_EQ(r.Y1, 10);
            EXPECT_EQ(r.X2, 200);
            EXPECT_EQ(r.Y2, 11);
            // Only the two-click tools 6 and 7 keep a third point; all others store zeros.
            const bool twoClicks = tool == 6 || tool == 7;
            EXPECT_EQ(r.X3, twoClicks ? 300 : 0);
            EXPECT_EQ(r.Y3, twoClicks ? 12 : 0);
            EXPECT_EQ(r.SavedScaleWidth, Chart::Width);
            EXPECT_EQ(r.SavedBars, 120);
            EXPECT_EQ(r.SavedScroll, -3);
            EXPECT_EQ(r.DrawButton, button);
            const bool barRange = tool >= 13 && tool <= 15;
            // Tools 13 to 15 store StarCur (41) as BarA; every other tool stores NowCur (42).
            EXPECT_EQ(r.BarA, barRange ? 41 : 42);
            // Tool 2 stores GannCyc (144), tools 13 to 15 store NowCur (42), and the rest store 0.
            EXPECT_EQ(r.IntParam, tool == 2 ? 144 : barRange ? 42 : 0);
            // The kind kept per tool: 1 GannSetKind, 2 UpOrDown, 3 Draw8_3Kind, 4 DrawAngleKind, 9
            // DrawPsKind, 17 LouXuanKind.
            const std::map<int, int> subKind{{1, 6}, {2, 2}, {3, 5}, {4, 4}, {9, 8}, {17, 3}};
            EXPECT_EQ(r.SubKind, subKind.count(tool) ? subKind.at(tool) : 0);
            // Tool 1 keeps GannUnit, 2 GannBo, 4 and 15 BoDong, 18 and 19 InputCyc. Tool 11 keeps
            // BoDong only for a left-button drawing.
            std::map<int, float> param{{1, 0.125f}, {2, 0.25f}, {4, 0.5f}, {15, 0.5f}, {18, 7.f}, {19, 7.f}};
            if (button == 1)
                param[11] = 0.5f;
            EXPECT_EQ(r.ParamValue, param.count(tool) ? param.at(tool) : 0.f);
            EXPECT_EQ(r.MarkText, tool == 19 ? QStringLiteral("mark") : QString());
        }
}

TEST(StoreStep, TheHundredthAndLaterFiguresShareTheLastSlot) {
    Chart c;
    // Each release stores a line whose Y1 equals its index i, so a slot's Y1 shows which release
    // last wrote it.
    for (int i = 1; i <= 120; ++i)
        c.release(5, 1000, float(i), 3000, float(i) + 1);
    // The count stops at 100 and never grows past it.
    EXPECT_EQ(c.state.DrawList.DrawCount, 100);
    for (int slot = 1; slot <= 99; ++slot)
        EXPECT_EQ(c.state.DrawList.at(slot).Y1, slot);
    // Releases 100 to 120 all overwrite slot 100, leaving the last one's Y1 of 120.
    EXPECT_EQ(c.state.DrawList.at(100).Y1, 120);
}

TEST(StoreStep, ClearOneDrawFreesTheSlotTheNextReleaseTakes) {
    Chart c;
    c.release(5, 1000, 10, 3000, 12);
    c.release(5, 1000, 11, 3000, 13);
    // The last stored figure, in slot 2, is cleared, and the call reports that it removed one.
    EXPECT_TRUE(chart::ClearOneDraw(c.state.DrawList));
    EXPECT_EQ(c.state.DrawList.at(2).DrawKind, 0);
    c.release(5, 1000, 9, 3000, 8);
    EXPECT_EQ(c.state.DrawList.at(2).DrawKind, 5);
    EXPECT_EQ(c.state.DrawList.at(2).Y1, 9);
    // The new figure reuses slot 2, so the count is back to 3 and slot 1 is left untouched.
    EXPECT_EQ(c.state.DrawList.DrawCount, 3);
    EXPECT_EQ(c.state.DrawList.at(1).Y1, 10);
}

TEST(StoreStep, DrawOnlyCallsStoreNothing) {
    Chart c;
    auto args = drawtools::releaseArgs(c.state, 5, 1000, 10, 3000, 12, 0, 0, 1, 0, 0);
    // releaseArgs sets ReDrawBit to 1 (the store case); clearing it asks for a drawing only.
    args.ReDrawBit = 0;
    drawtools::DrawMyLine(args, c.pane, c.state, &c.main);
    EXPECT_EQ(c.state.DrawList.DrawCount, 1);
    EXPECT_EQ(c.state.DrawList.at(1).DrawKind, 0);
    EXPECT_EQ(c.pane.persistentOps().size(), 1u) << "the figure is drawn all the same";
}

// With no bars shown the slot width is 0. The test checks that storing, drawing and replay stay
// finite instead of dividing by that width.
TEST(StoreStep, AViewWithoutSlotsStoresAndDividesNothingByZero) {
    Chart c;
    c.state.BarsShown = 0;
    c.state.BarsMargin = 0;
    EXPECT_EQ(drawtools::slotWidthOf(c.pane, c.state), 0.f);
    c.state.Tools.LastSlope = 0.5f;
    // With LastSlope set, the right-button parallel steps one slot from the press. A slot of width
    // 0 puts its second point back at the press.
    c.release(5, 1000, 10, 3000, 12, 2); // the parallel steps by a slot
    c.release(5, 1000, 10, 3000, 12, 1);
    // Both releases are still stored, taking slots 1 and 2.
    EXPECT_EQ(c.state.DrawList.DrawCount, 3);
    EXPECT_EQ(c.state.DrawList.at(1).SavedBars, 0);
    EXPECT_EQ(c.state.DrawList.at(1).X2, 1000) << "one slot of no width right of the press";
    EXPECT_EQ(c.state.DrawList.at(1).Y2, 10);
    for (const RecordedOp& op : c.pane.ops())
        for (double v : {op.x1, op.y1, op.x2, op.y2})
            EXPECT_TRUE(std::isfinite(v));
    // Nothing to project them onto: the replay draws neither.
    c.pane.Cls();
    // With SavedBars at 0 the replay has no bars to place the stored figures on, so the pane stays
    // empty.
    c.replay();
    EXPECT_TRUE(c.pane.ops().empty());
}

TEST(ReleaseArgs, CarryTheWindowsOptions) {
    Chart c;
    c.state.Tools.InputStr1 = QStringLiteral("x");
    c.state.Tools.LastSlope = 0.25f;
    c.state.Tools.GannUnit = 0.75f;
    // The arguments are tool 9; points (1,2), (3,4) and (5,6); button 2; and bar numbers 7 and 8.
    const DrawMyLineArgs a = drawtools::releaseArgs(c.state, 9, 1, 2, 3, 4, 5, 6, 2, 7, 8);
    EXPECT_EQ(a.DrawNum, 9);
    EXPECT_EQ(a.ReDrawBit, 1);
    EXPECT_EQ(a.NowBtn, 2);
    EXPECT_EQ(a.StarCur, 7);
    EXPECT_EQ(a.NowCur, 8);
    EXPECT_EQ(a.SecondY, 6);
    // The price bounds come from the chart state, not from the points.
    EXPECT_EQ(a.cHight, 14);
    EXPECT_EQ(a.cLow, 8);
    // BoDong, GannCyc and GannBo were not set above, so they carry the state's values as they
    // were.
    EXPECT_EQ(a.Tools.BoDong, 0.05f);
    EXPECT_EQ(a.Tools.GannCyc, 52);
    EXPECT_EQ(a.Tools.GannBo, 0.01f);
    EXPECT_EQ(a.Tools.InputStr1, QStringLiteral("x"));
    EXPECT_EQ(a.Tools.LastSlope, 0.25f);
    EXPECT_EQ(a.Tools.GannUnit, 0.75f);
    ASSERT_NE(a.gFen, nullptr);
    // The fraction tables are passed as pointers; one entry of each is checked to show the right
    // table was reached.
    EXPECT_EQ((*a.gFen)[0], 0.191f);
    ASSERT_NE(a.pFen, nullptr);
    EXPECT_EQ((*a.pFen)[4], 0.875f);
}

} // namespace
