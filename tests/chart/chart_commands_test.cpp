// The chart window's commands against a fake main window and recording pictures.
#include "chart/chart_commands.h"
#include "chart/chart_state.h"
#include "chart/view_keys.h"
#include "common/recording_chart_window.h"
#include "common/recording_main_window.h"
#include "platform/recording_picture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <map>
#include <utility>
#include <vector>

namespace {

using namespace chart;

// ChartCommands is rebuilt on each call over the same state, shared and window, so effects carry
// from one call to the next.
struct Commands : ::testing::Test {
    ChartState state;
    ChartShared shared;
    test_fakes::RecordingMainWindow main;
    platform::RecordingPicture pPic1, pPic2, strip;
    // The fake window appends each step it runs, so the order of the redraw steps can be compared.
    QStringList calls; // the window steps the commands ran, in order
    // One strip picture serves as the remaining three pictures; these tests only look at pPic1 and
    // pPic2.
    test_fakes::RecordingChartWindow window{pPic1, strip, pPic2, strip, strip, calls, &main};

    ChartCommands commands() { return ChartCommands(state, shared, window); }
    // Choice commands are expected to run DoResize then rDrawLine; scale and view commands run
    // Form_Resize.
    const QStringList replay{"DoResize", "rDrawLine"};
    const QStringList redraw{"Form_Resize"};
};

TEST_F(Commands, ZhiBiaoSelectSortsEachNameIntoItsList) {
    // Each sub-pane name sets SubSel and turns on both TwoPanes and StartPics.
    const QStringList sub{
        "Vol--量线",          "Kdj--随机指标",         "Rsi--相对强弱指标",   "乖离率",
        "Macd--指数平滑均线", "VekADD--指示灯",        "VekAD--信号灯",       "Bns--买卖指示",
        "Pbns--短期波动",     "Chadd--混沌加法震荡器", "Chad--混沌加减震荡器"};
    for (const QString& name : sub) {
        SCOPED_TRACE(name.toStdString());
        state.TwoPanes = 0;
        shared.settings.StartPics = 0;
        calls.clear();
        commands().ZhiBiaoSelect(name);
        EXPECT_EQ(state.SubSel, name);
        EXPECT_EQ(state.TwoPanes, 1);
        EXPECT_EQ(shared.settings.StartPics, 1);
        EXPECT_EQ(calls, replay);
    }
    // This name turns both flags off again.
    commands().ZhiBiaoSelect("不显示");
    EXPECT_EQ(state.SubSel, "不显示");
    EXPECT_EQ(state.TwoPanes, 0);
    EXPECT_EQ(shared.settings.StartPics, 0);

    const QStringList overlays{"主图不叠加",
                               "三合线",
                               "Vek--高低通道",
                               "VekP--Vek氏通道",
                               "Expma--指数平均线",
                               "Drawp--趋势线",
                               "Ma--平均价线",
                               "买卖系统1",
                               "买卖系统2",
                               "买卖系统3",
                               "Fpri--次日阻力支持预测",
                               "zig",
                               "zighl"};
    // Main-pane names set only MainSel; the pane flags and SubSel stay as they were.
    for (const QString& name : overlays) {
        SCOPED_TRACE(name.toStdString());
        state.TwoPanes = 1;
        state.SubSel = "Kdj--随机指标";
        commands().ZhiBiaoSelect(name);
        EXPECT_EQ(state.MainSel, name);
        EXPECT_EQ(state.TwoPanes, 1);
        EXPECT_EQ(state.SubSel, "Kdj--随机指标");
    }
}

TEST_F(Commands, ZhiBiaoSelectWithAnUnknownNameOnlyRedraws) {
    state.SubSel = "Vol--量线";
    state.MainSel = "Ma--平均价线";
    state.TwoPanes = 1;
    // Names outside both lists, including a known name in the wrong case, change nothing but still
    // replay.
    for (const QString& name :
         {QStringLiteral("--"), QStringLiteral("--2"), QStringLiteral("kdj--随机指标")}) {
        calls.clear();
        commands().ZhiBiaoSelect(name);
        EXPECT_EQ(state.SubSel, "Vol--量线");
        EXPECT_EQ(state.MainSel, "Ma--平均价线");
        EXPECT_EQ(state.TwoPanes, 1);
        EXPECT_EQ(calls, replay);
    }
}

TEST_F(Commands, KLineSelectStoresAnyNameAndReplays) {
    // KLineSelect stores the name without checking it against any list.
    commands().KLineSelect("江恩柱");
    EXPECT_EQ(state.KLineSel, "江恩柱");
    EXPECT_EQ(calls, replay);
}

TEST_F(Commands, SyncMainMenusShowsTheWindowState) {
    // Marks left over from another window.
    const std::pair<MenuArray, int> items[] = {
        {MenuArray::mnuZuoBiao1, 3}, {MenuArray::mnuDrawLouXuan1, 7}, {MenuArray::mnuDrawAngle1, 12},
        {MenuArray::mnuDrawPs1, 3},  {MenuArray::mnuTimeCoor1, 2},    {MenuArray::mnuCrossCur, 1}};
    // Marks up to each count are set beforehand, so the sync must clear stale marks, not only add
    // new ones.
    for (const auto& [m, count] : items)
        for (int i = 1; i <= count; ++i)
            main.setChecked(m, i, true);
    main.setButtonDown(ButtonDay, true);

    // Period 2 presses the week button and releases the day button; period 3, below, presses the
    // month button.
    state.Period = 2;
    state.Inverted = 1;
    // AxisMode 0 is stored back as 1, and item 1 of mnuZuoBiao1 is marked.
    state.AxisMode = 0;
    state.Tools.LouXuanKind = 7;
    state.Tools.DrawAngleKind = 12;
    // UpOrDown 2 marks item 2 of mnuDrawGannZ1.
    state.Tools.UpOrDown = 2;
    state.Tools.Draw8_3Kind = 1;
    state.Tools.DrawPsKind = 9; // no such item
    state.Tools.GannSetKind = 3;
    state.Tools.InputStrMode = 2;
    // CrossCursor 0 leaves mnuCrossCur with no mark.
    state.CrossCursor = 0;
    // Lunar lines on (-1) mark item 2 of mnuTimeCoor1; solar lines on, below, mark item 1.
    state.SolarLines = 0;
    state.LunarLines = -1;
    commands().SyncMainMenus();

    EXPECT_FALSE(main.isButtonDown(ButtonDay));
    EXPECT_TRUE(main.isButtonDown(ButtonWeek));
    EXPECT_FALSE(main.isButtonDown(ButtonMonth));
    EXPECT_TRUE(main.isButtonDown(ButtonInvert));
    EXPECT_EQ(state.AxisMode, 1);
    using V = std::vector<int>;
    EXPECT_EQ(main.checkedItems(MenuArray::mnuZuoBiao1), V{1});
    EXPECT_EQ(main.checkedItems(MenuArray::mnuDrawLouXuan1), V{7});
    EXPECT_EQ(main.checkedItems(MenuArray::mnuDrawAngle1), V{12});
    EXPECT_EQ(main.checkedItems(MenuArray::mnuDrawGannZ1), V{2});
    EXPECT_EQ(main.checkedItems(MenuArray::mnuDrawEight1), V{1});
    // Item 9 is marked as asked even though the menu was given only 3 items.
    EXPECT_EQ(main.checkedItems(MenuArray::mnuDrawPs1), V{9}) << "asked for; the menu has no such item";
    EXPECT_EQ(main.checkedItems(MenuArray::mnugannset1), V{3});
    EXPECT_EQ(main.checkedItems(MenuArray::mnuinputstr1), V{2});
    EXPECT_EQ(main.checkedItems(MenuArray::mnuCrossCur), V{});
    EXPECT_EQ(main.checkedItems(MenuArray::mnuTimeCoor1), V{2});

    // Another window: upright, the month period, cross-hair and solar lines on.
    state.Period = 3;
    state.Inverted = 0;
    state.AxisMode = 3;
    state.CrossCursor = 1;
    state.SolarLines = -1;
    state.LunarLines = 0;
    commands().SyncMainMenus();
    EXPECT_TRUE(main.isButtonDown(ButtonMonth));
    EXPECT_FALSE(main.isButtonDown(ButtonWeek));
    EXPECT_FALSE(main.isButtonDown(ButtonInvert));
    EXPECT_EQ(main.checkedItems(MenuArray::mnuZuoBiao1), V{3});
    EXPECT_EQ(main.checkedItems(MenuArray::mnuCrossCur), V{1});
    EXPECT_EQ(main.checkedItems(MenuArray::mnuTimeCoor1), V{1});
}

TEST_F(Commands, SyncMainMenusLeavesThePeriodButtonsForAnotherPeriod) {
    // Period 0 matches none of the period buttons, so the week button stays down.
    main.setButtonDown(ButtonWeek, true);
    state.Period = 0;
    commands().SyncMainMenus();
    EXPECT_TRUE(main.isButtonDown(ButtonWeek));
}

TEST_F(Commands, KLineConvertTurnsTheRangeAndRedraws) {
    state.PriceTop = 20;
    state.PriceBottom = 10;
    // "1" sets Inverted and swaps the price range; "0" swaps it back, so top returns to 20.
    commands().KLineConvert("1");
    EXPECT_EQ(state.Inverted, 1);
    EXPECT_FLOAT_EQ(state.PriceTop, 10);
    EXPECT_FLOAT_EQ(state.PriceBottom, 20);
    EXPECT_EQ(calls, redraw);
    commands().KLineConvert("0");
    EXPECT_EQ(state.Inverted, 0);
    EXPECT_FLOAT_EQ(state.PriceTop, 20);
}

TEST_F(Commands, KeyBoardDownFollowsTheInvertButtonAndSetsTheRate) {
    // Each bar's prices are i/10, so bar 200 is at 20 and bar 300 at 30.
    for (int i = 1; i <= 300; ++i)
        state.Bars.append(KLineRec{20030101, 8, 8, float(i) / 10, float(i) / 10, 1, 1});
    state.BarsShown = 100;
    state.BarsMargin = 2;
    main.setButtonDown(ButtonInvert, true);
    // With the invert button down the range is stored turned over, top 20 and bottom 30, and the
    // view redraws through Form_Resize.
    commands().KeyBoardDown(KeyPageDown);
    // Bars 200 to 300 in view, turned upside down: the rate follows the low end.
    EXPECT_FLOAT_EQ(state.PriceTop, 20.0f);
    EXPECT_FLOAT_EQ(state.PriceBottom, 30.0f);
    EXPECT_FLOAT_EQ(state.Tools.BoDong, 0.1f);
    EXPECT_EQ(calls, redraw);
    calls.clear();
    // Key 65 is not a view key, so no window step runs.
    commands().KeyBoardDown(65);
    EXPECT_TRUE(calls.empty());
}

TEST_F(Commands, rCfmChkLaysOutOneOrTwoPanes) {
    state.TwoPanes = 1;
    // Choice 1 lays out one pane and 2 lays out two, each followed by DoResize and rDrawLine.
    commands().rCfmChk(1);
    EXPECT_EQ(state.TwoPanes, 0);
    EXPECT_EQ(calls, (QStringList{"LayoutPanes 0", "DoResize", "rDrawLine"}));
    calls.clear();
    commands().rCfmChk(2);
    EXPECT_EQ(state.TwoPanes, 1);
    EXPECT_EQ(calls, (QStringList{"LayoutPanes 1", "DoResize", "rDrawLine"}));
}

TEST_F(Commands, ZuoBiao1SSetsTheGridAndRedraws) {
    commands().ZuoBiao1S(3);
    EXPECT_EQ(state.AxisMode, 3);
    EXPECT_EQ(calls, redraw);
}

TEST_F(Commands, SetQCriWritesTheStartDateOfItsBox) {
    state.Mouse.UpBarDate = 20030621;
    // Boxes 1 to 5 each receive the date, and box 4 is checked.
    for (qint16 i = 1; i <= 5; ++i)
        commands().SetQCri(i);
    ASSERT_EQ(main.helixBoxes.Text1.size(), 5u);
    EXPECT_EQ(main.helixBoxes.Text1[3], "20030621");
    main.helixBoxes.Text1.clear();
    // 0, 6 and -1 lie outside the five boxes and write nothing.
    for (qint16 i : {0, 6, -1})
        commands().SetQCri(i);
    EXPECT_TRUE(main.helixBoxes.Text1.empty());
}

TEST_F(Commands, SetGannTuBiaoSendsTheLowOrHighAndDateOfTheCursorBar) {
    state.Bars.append(KLineRec{20030620, 12, 13, 14, 11, 1, 1});
    state.Bars.append(KLineRec{20030621, 12, 13, 14.25f, 12.5f, 1, 1});
    state.Mouse.LastCurBar = 2;
    // Choice 1 sends the cursor bar's low, 12.5, and choice 2 its high, 14.25. Each value and the
    // date carry a leading blank.
    commands().SetGannTuBiao(1);
    EXPECT_EQ(main.ganpicBoxes.Text2, " 12.5");
    EXPECT_EQ(main.ganpicBoxes.Text5, " 20030621");
    commands().SetGannTuBiao(2);
    EXPECT_EQ(main.ganpicBoxes.Text2, " 14.25");

    // Choice 3, a bar past the series and bar 0 must each leave the write count as it was.
    const int before = main.ganpicBoxes.writes;
    commands().SetGannTuBiao(3);
    state.Mouse.LastCurBar = 3; // past the series
    commands().SetGannTuBiao(1);
    state.Mouse.LastCurBar = 0;
    commands().SetGannTuBiao(2);
    EXPECT_EQ(main.ganpicBoxes.writes, before);
}

TEST_F(Commands, GannValuesWithoutGannWindowsGoNowhere) {
    // Without the Gann windows, both senders write nothing.
    main.haveGannWindows = false;
    state.Bars.append(KLineRec{20030620, 12, 13, 14, 11, 1, 1});
    state.Mouse.LastCurBar = 1;
    commands().SetGannTuBiao(1);
    commands().SetQCri(1);
    EXPECT_EQ(main.ganpicBoxes.writes, 0);
    EXPECT_TRUE(main.helixBoxes.Text1.empty());
}

TEST_F(Commands, Draw10OffErasesTheCrossHairOnly) {
    // Each pane gets one persistent line, drawn with AutoRedraw on, and one transient cross-hair
    // drawn with it off.
    for (platform::RecordingPicture* p : {&pPic1, &pPic2}) {
        p->setAutoRedraw(true);
        p->Line(0, 0, 10, 10);
        p->setAutoRedraw(false);
        p->Line(5, 0, 5, 10); // the cross-hair
    }
    // Turning the cross-hair on only sets the flag; the transient line stays.
    commands().Draw10(1);
    EXPECT_EQ(state.CrossCursor, 1);
    EXPECT_EQ(pPic1.transientOps().size(), 1u);

    // Turning it off erases the transient lines on both panes, keeps the persistent ones and
    // leaves AutoRedraw on.
    commands().Draw10(0);
    EXPECT_EQ(state.CrossCursor, 0);
    for (platform::RecordingPicture* p : {&pPic1, &pPic2}) {
        EXPECT_TRUE(p->transientOps().empty());
        EXPECT_EQ(p->persistentOps().size(), 1u);
        EXPECT_TRUE(p->AutoRedraw());
    }
}

TEST_F(Commands, DrawSetLineReadsTheMenuMarks) {
    // Item 1 checked turns solar lines on and lunar lines off, so the two are exclusive.
    main.setChecked(MenuArray::mnuTimeCoor1, 1, true);
    state.LunarLines = -1;
    commands().DrawSetLine1();
    EXPECT_EQ(state.SolarLines, -1);
    EXPECT_EQ(state.LunarLines, 0);
    EXPECT_EQ(calls, replay);

    main.setChecked(MenuArray::mnuTimeCoor1, 1, false);
    main.setChecked(MenuArray::mnuTimeCoor1, 2, true);
    commands().DrawSetLine2();
    EXPECT_EQ(state.SolarLines, 0);
    EXPECT_EQ(state.LunarLines, -1);
    main.setChecked(MenuArray::mnuTimeCoor1, 2, false);
    // With item 2 unchecked the lunar lines go off; the commands read the menu marks, not the
    // state.
    commands().DrawSetLine2();
    EXPECT_EQ(state.LunarLines, 0);
}

TEST_F(Commands, AutoReturnRunsTheFanOfItsKey) {
    // Only the two exact keys run a fan; "循环" and "" match neither.
    commands().AutoReturn("底循环");
    commands().AutoReturn("顶循环");
    commands().AutoReturn("循环");
    commands().AutoReturn("");
    EXPECT_EQ(calls, (QStringList{"LowFan", "HighFan"}));
}

TEST_F(Commands, ClearCommandsRedrawEvenWhenNothingIsStored) {
    // An empty list still redraws.
    commands().ClearOneDraw();
    EXPECT_EQ(calls, redraw);
    state.DrawList.store(DrawRecord{.DrawKind = 3, .MarkText = {}});
    state.DrawList.store(DrawRecord{.DrawKind = 4, .MarkText = {}});
    // Clearing one of two stored drawings keeps DrawCount at 2 and blanks entry 2 to kind 0.
    commands().ClearOneDraw();
    EXPECT_EQ(state.DrawList.DrawCount, 2);
    EXPECT_EQ(state.DrawList.at(2).DrawKind, 0);
    // ClearAllDraw leaves a count of 1 with a blank entry, and each of the three clears redrew
    // once.
    commands().ClearAllDraw();
    EXPECT_EQ(state.DrawList.DrawCount, 1);
    EXPECT_EQ(state.DrawList.at(1).DrawKind, 0);
    EXPECT_EQ(calls.size(), 3);
}

// LoadTxtForm passes the loaded code with the path of its txt/<code>.rtf under programFolder. The
// path is empty when no such file exists or the code is not a plain file name.
TEST_F(Commands, LoadTxtFormOpensTheDiaryOfTheCode) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    shared.programFolder = dir.path();
    ASSERT_TRUE(QDir(dir.path()).mkdir("txt"));
    QFile rtf(dir.filePath("txt/600000.rtf"));
    ASSERT_TRUE(rtf.open(QIODevice::WriteOnly));
    rtf.write("{\\rtf1 x}");
    rtf.close();

    state.LoadedCode = "600000";
    commands().LoadTxtForm();
    state.LoadedCode = "600001"; // no diary yet
    commands().LoadTxtForm();
    state.LoadedCode = "../../etc/passwd"; // no file name
    commands().LoadTxtForm();
    state.LoadedCode = "600000"; // a second diary for the same code
    // Text in the search box does not change the code used; the fourth diary equals the first.
    state.Text1 = "6000";        // while a search is typed
    commands().LoadTxtForm();

    ASSERT_EQ(main.diaries.size(), 4u);
    EXPECT_EQ(main.diaries[0].first, "600000");
    // Comparing through QFileInfo tolerates separator differences between the two path strings.
    EXPECT_EQ(QFileInfo(main.diaries[0].second), QFileInfo(rtf.fileName()));
    EXPECT_EQ(main.diaries[1], std::make_pair(QStringLiteral("600001"), QString()));
    EXPECT_EQ(main.diaries[2].second, QString());
    EXPECT_EQ(main.diaries[3], main.diaries[0]);
}

// These setters only store into Tools and run no window step.
TEST_F(Commands, SettersOnlyStore) {
    auto c = commands();
    c.SetGannBoAndCyc(0.25f, 144);
    c.SetDrawAngle(11);
    c.SetInputStr1("顶部");
    EXPECT_FLOAT_EQ(state.Tools.GannBo, 0.25f);
    EXPECT_EQ(state.Tools.GannCyc, 144);
    EXPECT_EQ(state.Tools.DrawAngleKind, 11);
    EXPECT_EQ(state.Tools.InputStr1, "顶部");
    EXPECT_TRUE(calls.empty());
}

TEST_F(Commands, SetBoDongLvShowsTheRateInTheRateBox) {
    // The rate is stored and shown as "0.37" in Text2, with only showState run.
    commands().SetBoDongLv(0.37f);
    EXPECT_FLOAT_EQ(state.Tools.BoDong, 0.37f);
    EXPECT_EQ(state.Text2, "0.37");
    EXPECT_EQ(calls, QStringList{"showState"}) << "no redraw: the rate takes effect at the next drawing";
}

} // namespace
