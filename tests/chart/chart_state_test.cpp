// The chart window's state: view reset, default rate, settings, gp.dat, and the loads with their captions.
#include "chart/chart_state.h"

#include "chart/chart_commands.h"
#include "common/recording_chart_window.h"
#include "common/recording_main_window.h"
#include "quote_files_fixture.h"

#include "marketdata/stock_list.h"
#include "platform/recording_picture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

using namespace chart;

namespace {

// A chart window of recording pictures around the state, logging what the loads ask of it.
struct Window {
    // The one picture other is passed for all four slots after pPic1, so only pPic1 can be told
    // apart in the tests.
    platform::RecordingPicture pPic1, other;
    QStringList log;
    test_fakes::RecordingMainWindow main;
    // window takes references to the members above it. It must stay declared after them so that
    // they are built first.
    test_fakes::RecordingChartWindow window{pPic1, other, other, other, other, log, &main};
};

// A record with only its kind set, enough to see whether a list slot was kept or emptied.
DrawRecord drawing(qint16 kind) {
    DrawRecord r;
    r.DrawKind = kind;
    return r;
}

// A program folder and a GET data folder, with the stock list of a text source.
struct LoadFixture : ::testing::Test {
    QTemporaryDir dir;
    ChartShared shared;
    ChartState state;
    Window w;

    // The program and quote folders are created under the temporary folder. The stock list is then
    // loaded from that GET text source; the captions in the load tests come from it.
    void SetUp() override {
        shared.programFolder = dir.path() + QStringLiteral("/program");
        QDir().mkpath(shared.programFolder);
        shared.source.DataKind = 12; // GET text
        shared.source.DataPath = dir.path() + QStringLiteral("/quotes");
        QDir().mkpath(shared.source.DataPath);
        marketdata::LoadStockList(shared.source, shared.programFolder, shared.stockList);
    }
    // The expectations below derive prices and volume from these rising bars, for example PriceTop
    // 10 + 49 * 0.5 + 1 for 50 bars starting at 10.
    void writeStock(const QString& code, int count, float firstClose = 10) {
        chart_test::writeGetFile(shared.source.DataPath, code, chart_test::risingBars(count, firstClose));
    }
};

} // namespace

TEST(DefaultBoDong, RateFollowsThePriceLevel) {
    struct Case {
        float top;
        float rate;
        const char* text;
    };
    // Bands pinned by the cases: below 5 gives 0.01; 5 to 10 gives 0.05; above 10 to 20 gives 0.1;
    // above 20 to 50 gives 0.2; above 50 to 499 gives 0.5. 1000 gives 1 and 1600 gives 2. A NaN
    // top falls through to 0.01.
    const Case cases[] = {
        {0, 0.01f, "0.01"},  {4.99f, 0.01f, "0.01"}, {5, 0.05f, "0.05"}, {7.5f, 0.05f, "0.05"},
        {10, 0.05f, "0.05"}, {10.01f, 0.1f, "0.1"},  {20, 0.1f, "0.1"},  {20.5f, 0.2f, "0.2"},
        {50, 0.2f, "0.2"},   {50.5f, 0.5f, "0.5"},   {200, 0.5f, "0.5"}, {300, 0.5f, "0.5"},
        {499, 0.5f, "0.5"},  {1000, 1, "1"},         {1600, 2, "2"},     {NAN, 0.01f, "0.01"}};
    for (const Case& c : cases) {
        // A fresh state for each case, so no earlier rate carries over.
        ChartState s;
        s.PriceTop = c.top;
        s.DefaultBoDong();
        EXPECT_EQ(s.Tools.BoDong, c.rate) << c.top;
        EXPECT_EQ(s.Tools.GannBo, c.rate) << c.top;
        // Text2 shows the same rate as short text, such as "0.1" rather than "0.10".
        EXPECT_EQ(s.Text2, QString::fromLatin1(c.text)) << c.top;
    }
}

TEST(ResetView, DefaultsForAPeriod) {
    ChartState s;
    s.PriceTop = 20;
    s.PriceBottom = 2;
    s.DrawList.store(drawing(5));
    s.Tools.DrawAngleKind = 7; // a choice already made stays
    s.ScrollPos = 30;
    s.Inverted = 1;
    SysSet settings;
    // A ScreenDays of 0 makes ResetView show 180 bars. The second call, with 250, shows that a set
    // value is used as given.
    settings.ScreenDays = 0;
    Window w;
    // The invert button starts pressed, so the reset's release of it is visible.
    w.main.buttons[ButtonInvert] = true;
    s.ResetView(2, settings, w.window);

    EXPECT_EQ(s.BarsShown, 180);
    EXPECT_EQ(s.ScrollPos, 0);
    EXPECT_EQ(s.Period, 2);
    EXPECT_EQ(s.DrawList.DrawCount, 1);
    EXPECT_EQ(s.DrawList.at(1).DrawKind, 5) << "the reset does not empty the list";
    EXPECT_EQ(s.KLineSel, QStringLiteral("蜡烛线"));
    EXPECT_EQ(s.SubSel, QStringLiteral("Vol--量线"));
    EXPECT_EQ(s.Tools.UpOrDown, 1);
    EXPECT_EQ(s.Tools.DrawAngleKind, 7);
    EXPECT_EQ(s.Tools.LouXuanKind, 1);
    EXPECT_EQ(s.Tools.Draw8_3Kind, 1);
    EXPECT_EQ(s.Tools.DrawPsKind, 1);
    EXPECT_EQ(s.Tools.InputStrMode, 1);
    EXPECT_EQ(s.Tools.GannSetKind, 1);
    EXPECT_EQ(s.Tools.InputCyc, 3);
    EXPECT_FLOAT_EQ(s.Tools.GannUnit, 0.1f);
    EXPECT_EQ(s.Tools.GannCyc, 52);
    EXPECT_EQ(s.Tools.GannBo, 0.01f);
    EXPECT_EQ(s.Inverted, 0) << "upright, as the released button shows";
    EXPECT_FALSE(w.main.isButtonDown(ButtonInvert));
    EXPECT_TRUE(w.log.isEmpty()) << "the reset draws nothing";

    settings.ScreenDays = 250;
    s.ResetView(1, settings, w.window);
    EXPECT_EQ(s.BarsShown, 250);
}

// Empty KLineType and SubIndex fall back to "蜡烛线" and "Vol--量线". BarsMargin is ReservedDays + 2 (4
// gives 6), TwoPanes is StartPics, and AxisMode is AxisType + 1 (2 gives 3).
TEST(ApplySettings, WindowCopiesOfTheSettings) {
    SysSet settings;
    settings.KLineType.clear();
    settings.SubIndex.clear();
    settings.MainIndex = QStringLiteral("Ma--平均价线");
    settings.ReservedDays = 4;
    settings.MoveDays = 0;
    settings.StartPics = 1;
    settings.AxisType = 2;
    ChartState s;
    s.ApplySettings(settings);
    EXPECT_EQ(s.KLineSel, QStringLiteral("蜡烛线"));
    EXPECT_EQ(s.SubSel, QStringLiteral("Vol--量线"));
    EXPECT_EQ(s.MainSel, QStringLiteral("Ma--平均价线"));
    EXPECT_EQ(s.BarsMargin, 6);
    EXPECT_EQ(s.ScrollStep, 0);
    EXPECT_EQ(s.TwoPanes, 1);
    EXPECT_EQ(s.AxisMode, 3);

    // 32767 + 2 would overflow 16 bits, so BarsMargin stops at 32767.
    settings.ReservedDays = 32767;
    s.ApplySettings(settings);
    EXPECT_EQ(s.BarsMargin, 32767) << "kept within 16 bits";
}

TEST(LastCode, MissingEmptyAndStoredFile) {
    QTemporaryDir dir;
    // A missing file and an empty first line both give "1a0001".
    EXPECT_EQ(ReadLastCode(dir.path()), QStringLiteral("1a0001"));
    chart_test::writeLines(lastCodePath(dir.path()), {QString()});
    EXPECT_EQ(ReadLastCode(dir.path()), QStringLiteral("1a0001"));
    chart_test::writeLines(lastCodePath(dir.path()), {QStringLiteral("600000")});
    EXPECT_EQ(ReadLastCode(dir.path()), QStringLiteral("600000"));
}

// Only a code the paths accept is taken: a damaged or foreign file's first value (two million characters
// once) would otherwise become the chart window's caption.
TEST(LastCode, AValueThatIsNoCodeGivesTheFallback) {
    QTemporaryDir dir;
    const struct {
        QByteArray file;
        QString code;
    } cases[] = {
        {"  600000  \r\n", "600000"}, {"\"1a0002\",600001\r\n", "1a0002"},  {"abcdEFGH\r\n", "abcdEFGH"},
        {"123456789\r\n", "1a0001"},  {QByteArray(2000000, '6'), "1a0001"}, {"60 0000\r\n", "1a0001"},
        {"..\\600000\r\n", "1a0001"}, {"\xc6\xd6\xb7\xa2\r\n", "1a0001"},   {"\r\n600000\r\n", "1a0001"},
    };
    for (const auto& c : cases) {
        QFile f(lastCodePath(dir.path()));
        // Truncating makes each case replace the previous file completely.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.file);
        f.close();
        EXPECT_EQ(ReadLastCode(dir.path()), c.code) << c.file.left(40).toStdString();
    }
}

TEST(LastCode, WrittenOnlyWhenTheWindowHoldsBars) {
    QTemporaryDir dir;
    ChartState s;
    s.Text1 = QStringLiteral("600001");
    // With no bars, nothing is written and false comes back, even though Text1 holds a code.
    EXPECT_FALSE(s.SaveLastCode(dir.path()));
    EXPECT_FALSE(QFile::exists(lastCodePath(dir.path())));

    chart_test::writeLines(lastCodePath(dir.path()), {QStringLiteral("000002")});
    EXPECT_FALSE(s.SaveLastCode(dir.path()));
    EXPECT_EQ(ReadLastCode(dir.path()), QStringLiteral("000002")) << "an empty window keeps the old file";

    s.Bars.append(KLineRec{.DateNum = 20030621});
    EXPECT_TRUE(s.SaveLastCode(dir.path()));
    QFile f(lastCodePath(dir.path()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file holds Text1 alone, ended with CRLF.
    EXPECT_EQ(f.readAll(), QByteArray("600001\r\n"));

    EXPECT_FALSE(s.SaveLastCode(dir.path() + QStringLiteral("/missing/folder")));
}

TEST_F(LoadFixture, FirstInitialisationWithoutGpDatOpensTheIndex) {
    // With no last-code file, Text1 opens on "1a0001", and the caption takes its name from the
    // stock list. The settings copies shown come from a default SysSet: BarsMargin 0 + 2, AxisMode
    // 0 + 1.
    state.InitialiseFromFiles(shared);
    EXPECT_EQ(state.Text1, QStringLiteral("1a0001"));
    EXPECT_EQ(state.Text4, QStringLiteral("1a0001 上证指数"));
    EXPECT_EQ(state.KLineSel, QStringLiteral("蜡烛线"));
    EXPECT_EQ(state.BarsMargin, 2);
    EXPECT_EQ(state.TwoPanes, 0);
    EXPECT_EQ(state.AxisMode, 1);

    chart_test::writeLines(lastCodePath(shared.programFolder), {QStringLiteral("600000")});
    ChartState other;
    other.InitialiseFromFiles(shared);
    EXPECT_EQ(other.Text1, QStringLiteral("600000"));
    // 600000 is not in the fixture's stock list, so Text4 is just the code.
    EXPECT_EQ(other.Text4, QStringLiteral("600000"))
        << "a code the list does not hold heads the caption itself";
}

TEST_F(LoadFixture, LoadStockCaptionShowsScreenDaysAndGetMainTheLength) {
    writeStock(QStringLiteral("600000"), 50);
    state.Text1 = QStringLiteral("600000");
    state.Text4 = QStringLiteral("600000 浦发银行");
    state.ResetView(1, shared.settings, w.window);
    state.LoadStock(shared, w.window);
    EXPECT_EQ(state.BarCount(), 50);
    EXPECT_EQ(state.BarsShown, 50);
    // After LoadStock the caption ends with ScreenDays (180) and "日", even though only 50 bars
    // exist.
    EXPECT_EQ(state.Caption, QStringLiteral("600000 浦发银行 180 日"));
    EXPECT_FLOAT_EQ(state.PriceTop, 10 + 49 * 0.5f + 1);
    EXPECT_FLOAT_EQ(state.PriceBottom, 9);
    EXPECT_FLOAT_EQ(state.VolMax, 1049);
    // The top is 10 + 49 * 0.5 + 1 = 35.5, which falls in the band above 20 to 50, so the rate is
    // 0.2.
    EXPECT_EQ(state.Tools.BoDong, 0.2f) << "top 35.5";
    EXPECT_EQ(state.Text2, QStringLiteral("0.2"));

    state.GetMain(shared, 1, w.window);
    EXPECT_EQ(state.BarsShown, 50);
    // After GetMain the caption shows BarsShown (50) instead of ScreenDays.
    EXPECT_EQ(state.Caption, QStringLiteral("600000 浦发银行 50 日"));
    EXPECT_EQ(state.Period, 1);
}

TEST_F(LoadFixture, GetMainTakesThePeriodAndZeroMeansDailyWithoutWord) {
    writeStock(QStringLiteral("600000"), 300);
    state.LoadedCode = QStringLiteral("600000");
    state.Text4 = QStringLiteral("600000");
    // Period 0 is stored as 1. The caption then has no period word, giving "600000 180".
    state.GetMain(shared, 0, w.window);
    EXPECT_EQ(state.Period, 1);
    EXPECT_EQ(state.BarCount(), 300);
    EXPECT_EQ(state.BarsShown, 180);
    EXPECT_EQ(state.Caption, QStringLiteral("600000 180"));

    state.GetMain(shared, 2, w.window);
    EXPECT_EQ(state.Period, 2);
    EXPECT_GT(state.BarCount(), 40);
    EXPECT_LT(state.BarCount(), 50) << "300 days make about 43 weeks";
    EXPECT_TRUE(state.Caption.endsWith(QStringLiteral(" 周")));
    // The view covers only the newest bars: the range is theirs.
    EXPECT_FLOAT_EQ(state.PriceTop, 10 + 299 * 0.5f + 1);
}

TEST_F(LoadFixture, UnreadableStockGivesAnEmptyUprightFrame) {
    writeStock(QStringLiteral("600000"), 50);
    state.LoadedCode = QStringLiteral("600000");
    state.GetMain(shared, 1, w.window);
    ASSERT_EQ(state.BarCount(), 50);

    // An unknown code, a path-like code and an empty code each give the empty frame. That frame is
    // top 1, bottom 0, no volume and one bar shown; its top of 1 gives the 0.01 rate.
    for (const QString& code : {QStringLiteral("999999"), QStringLiteral("../x"), QString()}) {
        state.LoadedCode = code;
        state.GetMain(shared, 1, w.window);
        EXPECT_EQ(state.BarCount(), 0) << code.toStdString();
        EXPECT_EQ(state.PriceTop, 1);
        EXPECT_EQ(state.PriceBottom, 0);
        EXPECT_EQ(state.VolMax, 0);
        EXPECT_EQ(state.BarsShown, 1);
        EXPECT_EQ(state.Tools.BoDong, 0.01f);
    }
    // LoadStock with a code that has no file gives the same empty frame.
    state.Text1 = QStringLiteral("999999");
    state.LoadStock(shared, w.window);
    EXPECT_EQ(state.BarCount(), 0);
    EXPECT_EQ(state.BarsShown, 1);
    EXPECT_EQ(state.PriceTop, 1);
}

TEST_F(LoadFixture, LoadEmptiesTheDrawingsRedrawsAndStandsTheChartUpright) {
    // What the window holds each time the emptied list is redrawn.
    struct SeeingWindow : test_fakes::RecordingChartWindow {
        using RecordingChartWindow::RecordingChartWindow;
        const ChartState* state = nullptr;
        std::vector<std::pair<int, int>> seen; // BarCount and slot 1's kind
        // Records, at each redraw, the bar count and the kind held in drawing slot 1.
        void DoResize() override {
            RecordingChartWindow::DoResize();
            seen.emplace_back(state->BarCount(), state->DrawList.at(1).DrawKind);
        }
    };
    SeeingWindow window(w.pPic1, w.other, w.other, w.other, w.other, w.log, &w.main);
    window.state = &state;

    writeStock(QStringLiteral("000002"), 20);
    state.LoadedCode = QStringLiteral("000002");
    state.Period = 1;
    state.GetMain(shared, 1, window);
    state.DrawList.store(drawing(4));
    state.Frame1Visible = true;
    state.Inverted = 1;
    // Swapping top and bottom makes the range inverted, so the load must restore top above bottom.
    std::swap(state.PriceTop, state.PriceBottom);
    w.main.buttons[ButtonInvert] = true;

    window.seen.clear();
    state.LoadStock(shared, window);
    // Exactly one redraw happens, and it already sees no bars and an empty slot 1. This shows that
    // both the series and the list are emptied before the redraw.
    EXPECT_EQ(window.seen, (std::vector<std::pair<int, int>>{{0, 0}})) << "series and list emptied first";
    EXPECT_FALSE(state.Frame1Visible);
    EXPECT_EQ(state.DrawList.DrawCount, 1);
    EXPECT_EQ(state.Inverted, 0);
    EXPECT_FALSE(w.main.isButtonDown(ButtonInvert));
    EXPECT_GT(state.PriceTop, state.PriceBottom);

    state.Frame1Visible = true;
    state.Inverted = 1;
    w.main.buttons[ButtonInvert] = true;
    // GetMain on period 3 adds one more redraw and makes the same resets.
    state.GetMain(shared, 3, window);
    EXPECT_EQ(window.seen.size(), 2u);
    EXPECT_FALSE(state.Frame1Visible) << "GetMain closes the search frame";
    EXPECT_EQ(state.Inverted, 0);
    EXPECT_FALSE(w.main.isButtonDown(ButtonInvert));
    EXPECT_GT(state.PriceTop, state.PriceBottom);
}

TEST_F(LoadFixture, NoDataFolderShowsTheSampleSeries) {
    shared.source.DataPath.clear();
    // With no data folder, LoadStock shows the series from data/000001 in the program folder,
    // while Text1 keeps the code that was asked for.
    chart_test::writeGetFile(shared.programFolder + QStringLiteral("/data"), QStringLiteral("000001"),
                             chart_test::risingBars(60));
    state.Text1 = QStringLiteral("600000");
    state.Period = 1;
    state.LoadStock(shared, w.window);
    EXPECT_EQ(state.BarCount(), 60);
    EXPECT_EQ(state.Caption, NoDataPathMessage + QStringLiteral(" 180 日"));
    EXPECT_EQ(state.Text1, QStringLiteral("600000"));

    state.GetMain(shared, 1, w.window);
    EXPECT_EQ(state.BarCount(), 0) << "GetMain has no sample fallback";
    // GetMain loads nothing, so BarsShown is 1 from the empty frame, and the caption ends " 1 日".
    EXPECT_EQ(state.Caption, NoDataPathMessage + QStringLiteral(" 1 日")) << "still no data folder";

    // A data folder chosen since: the next period key shows the chart's stock under its own name.
    shared.source.DataPath = dir.path() + QStringLiteral("/quotes");
    writeStock(QStringLiteral("600000"), 50);
    // With the data folder set, GetMain shows 600000. The caption is just the code, since the
    // stock list does not hold it.
    state.GetMain(shared, 1, w.window);
    EXPECT_EQ(state.BarCount(), 50);
    EXPECT_EQ(state.Caption, QStringLiteral("600000 50 日"));
}

// The period keys load the chart's own stock, whatever a key typed on the chart left in the code box: the
// box shows that stock again and the search frame closes.
TEST_F(LoadFixture, GetMainShowsTheLoadedStockWhateverTheSearchBoxHolds) {
    writeStock(QStringLiteral("600003"), 300);
    writeStock(QStringLiteral("600000"), 100);
    state.Text1 = QStringLiteral("600003");
    state.Text4 = QStringLiteral("600003 东北高速");
    state.LoadStock(shared, w.window);
    ASSERT_EQ(state.BarCount(), 300);
    // Three values left in the code box, each tried with periods 2, 3 and 1. The 300 daily bars
    // make 44 bars at period 2 and 10 at period 3. Each caption is Text4, then BarsShown, then the
    // period's word.
    for (const QString& typed : {QString(), QStringLiteral("600000"), QStringLiteral("60")}) {
        for (const qint16 period : {2, 3, 1}) {
            SCOPED_TRACE(typed.toStdString() + " " + std::to_string(period));
            state.Text1 = typed;
            state.Frame1Visible = true;
            state.GetMain(shared, period, w.window);
            EXPECT_EQ(state.Text1, QStringLiteral("600003"));
            EXPECT_EQ(state.LoadedCode, QStringLiteral("600003"));
            EXPECT_FALSE(state.Frame1Visible);
            EXPECT_EQ(state.Period, period);
            EXPECT_EQ(state.BarCount(), period == 1 ? 300 : period == 2 ? 44 : 10) << "600003's bars";
            EXPECT_EQ(state.Caption, QStringLiteral("600003 东北高速 ") + QString::number(state.BarsShown) +
                                         periodWord(period));
        }
    }
}

TEST(TextRatio, OneTextLineOverTheScaleHeight) {
    platform::RecordingPicture pic(300, 120);
    ChartState s;
    s.MeasureTextRatio(pic);
    // The ratio is one text line's height over the picture's height: 12 / 120 for this 300 by 120
    // picture.
    EXPECT_FLOAT_EQ(s.TextRatio1, 12.0f / 120.0f);
    // After a scale is set, the ratio is the same.
    pic.setScaleTopBottom(100, 20, 10);
    s.MeasureTextRatio(pic);
    EXPECT_FLOAT_EQ(s.TextRatio1, 12.0f / 120.0f) << "the sign of the scale cancels";
}
