// The chart's keys, the quick search's matching and resolution, and the volatility-rate box.
#include "chart/interaction/quick_search.h"
#include "chart/interaction/rate_box.h"

#include "chart/chart_commands.h"
#include "chart/chart_state.h"
#include "chart/quote_files_fixture.h"
#include "common/recording_chart_window.h"
#include "platform/recording_picture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace chart;

namespace {

const QStringList Entries{"000001 平安银行", "600000 浦发银行", "600036 招商银行", "1a0001 上证指数",
                          "1a0002 A股指数"};

// Each case pairs a typed text with the row QuickSearchMatch should return, or nullopt when none
// qualifies. The typed text must be a prefix of the entry, letter case aside, and the first such
// row in list order wins.
TEST(QuickSearch, ListFollowsTheStartOfTheCode) {
    struct Case {
        QString text;
        std::optional<int> row;
        const char* why;
    };
    // The long case fails even though row 2 is its start, because typed text longer than the entry
    // cannot be a prefix of it. Blanks before, after or alone, and a control character, give
    // nothing.
    const Case cases[] = {
        {"6", 1, "the first entry whose code starts with 6"},
        {"60003", 2, "five digits"},
        {"600036 招商", 2, "code and name"},
        {"1A0001", 3, "letter case aside"},
        {"1a000", 3, "the first of two"},
        {"", std::nullopt, "an empty text chooses nothing: the selection stays"},
        {" 6", std::nullopt, "a blank in front matches nothing"},
        {"6 ", std::nullopt, "a blank behind matches nothing"},
        {"  ", std::nullopt, "blanks only"},
        {"7", std::nullopt, "no code starts with 7"},
        {"600036 招商银行 and more", std::nullopt, "longer than every entry"},
        {"\r", std::nullopt, "a control character"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(QuickSearchMatch(Entries, c.text), c.row);
    }
    // An empty list gives nothing, even for text that would match a row of Entries.
    EXPECT_EQ(QuickSearchMatch({}, "6"), std::nullopt);
    // Only U+0020 is a blank here: a tab counts towards the length.
    EXPECT_EQ(QuickSearchMatch({"\t6 x"}, "\t6"), 0);
}

// ResolveSearchEntry takes the source kind, the selected entry and the typed text, and sets both
// Text4 and Text1 from them.
TEST(QuickSearch, EnterTakesTheSelectedEntryOnlyWhenItHoldsTheTypedCode) {
    struct Case {
        int DataKind;
        std::optional<QString> selected;
        QString typed, Text4, Text1;
        const char* why;
    };
    // For kinds 0 and 2, the trimmed entry is taken only when it starts with the trimmed typed
    // text, with case. So "1A0001 …" does not hold "1a0001", and the typed code stays. Kinds 9 and
    // 10 ignore the selection. Kind 11 takes the entry when the typed text appears anywhere in it.
    // Whenever the entry is taken, Text1 is its code before the blank.
    const Case cases[] = {
        {0, "600036 招商银行", "60003", "600036 招商银行", "600036", "the entry completes the code"},
        {2, "1a0001 上证指数", "1a0001", "1a0001 上证指数", "1a0001", "the index entry, lower case"},
        {0, "  600036 招商银行  ", "600036", "600036 招商银行", "600036", "blanks trimmed"},
        {0, "600036 招商银行", " 600036 ", "600036 招商银行", "600036", "typed blanks trimmed"},
        {0, "600036 招商银行", "600000", "600000", "600000", "the old selection does not hold the code"},
        {0, "1A0001 上证指数", "1a0001", "1a0001", "1a0001", "compared with case"},
        {0, std::nullopt, "600036", "600036", "600036", "nothing selected"},
        {9, "600036 招商银行", "60003", "60003", "60003", "futures source 9"},
        {10, "600036 招商银行", "600036", "600036", "600036", "futures source 10"},
        {11, "600036 招商银行", "招商", "600036 招商银行", "600036", "contained anywhere"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const SearchChoice choice = ResolveSearchEntry(c.DataKind, c.selected, c.typed);
        EXPECT_EQ(choice.Text4, c.Text4);
        EXPECT_EQ(choice.Text1, c.Text1);
    }
}

// OpensQuickSearch is given the text a key produced: any single non-blank character opens the
// search, control characters and a CJK character included.
TEST(QuickSearch, EveryCharacterButABlankOpensTheSearch) {
    for (const QString typed : {"6", "a", "\r", "\x1b", "\b", "\t", "中"})
        EXPECT_TRUE(OpensQuickSearch(typed)) << typed.toStdString();
    EXPECT_FALSE(OpensQuickSearch(" "));
    EXPECT_FALSE(OpensQuickSearch("")) << "arrow keys and other keys without a character";

    // The frame opens on a control character, but the box does not keep it.
    for (const QString typed : {"\r", "\x1b", "\b", "\t"}) {
        // A fresh state for each character, so the box text of one run cannot leak into the next.
        ChartState state;
        StartQuickSearch(state, typed);
        // The failing character is shown by its code point because a control character would print
        // unreadably.
        EXPECT_EQ(state.Text1, "") << int(typed[0].unicode());
        EXPECT_TRUE(state.Frame1Visible);
    }
    ChartState state;
    // A printable first character stays in the box, so the search starts with it already typed.
    StartQuickSearch(state, "6");
    EXPECT_EQ(state.Text1, "6");
}

// Fixture: the window records its calls into `log`, which the key test compares.
struct Keys : ::testing::Test {
    platform::RecordingPicture pPic1{800, 600}, other;
    QStringList log;
    test_fakes::RecordingChartWindow window{pPic1, other, other, other, other, log};
    ChartState state;
    ChartShared shared;

    // 300 bars with 90 shown and a margin of 7 leave room for a view key to change BarsShown.
    // PriceTop and PriceBottom match the values 11 and 9 in each bar.
    void SetUp() override {
        for (int i = 1; i <= 300; ++i)
            state.Bars.set(i, KLineRec{20030000 + i, 10, 10, 11, 9, 100, 1000});
        state.BarsShown = 90;
        state.BarsMargin = 7;
        state.Text4 = "600036 招商银行";
        state.PriceTop = 11;
        state.PriceBottom = 9;
    }
};

// However a control character got into the box, the code loaded and the caption hold none.
TEST_F(Keys, NoControlCharacterReachesTheLoad) {
    // The folder and the quote file in it are removed when the test ends.
    QTemporaryDir dir;
    shared.source.DataKind = 12; // GET text
    shared.source.DataPath = dir.path();
    // Only code 600000 exists there, so a BarCount of 20 proves the load found the file under the
    // cleaned code.
    chart_test::writeGetFile(dir.path(), "600000", chart_test::risingBars(20));
    // Control characters at the front, at the back and in the middle, plus U+0085, must each be
    // stripped to exactly "600000".
    for (const QString typed : {"\t600000", "\r600000", "600000\x1b", "60\b0000", "\u0085600000"}) {
        state.Text1 = typed;
        LoadSearchedStock(state, shared, window, std::nullopt);
        EXPECT_EQ(state.Text1, "600000") << typed.toStdString();
        EXPECT_EQ(state.Text4, "600000") << typed.toStdString();
        EXPECT_EQ(state.BarCount(), 20) << typed.toStdString();
        // Each completed load hides the search frame.
        EXPECT_FALSE(state.Frame1Visible);
    }
    // The load itself takes printable characters only, whoever wrote the code.
    state.Text1 = "\n600000";
    // Called directly, bypassing the search path, the load still strips the leading newline.
    state.LoadStock(shared, window);
    EXPECT_EQ(state.Text1, "600000");
    EXPECT_EQ(state.BarCount(), 20);
}

// With Period 1 the Down key changes BarsShown. The caption is rebuilt from Text4, the new count
// and a period word, and a resize is logged before showState.
TEST_F(Keys, ViewKeyRedrawsAndTheCaptionCountsTheBars) {
    state.Period = 1;
    pPic1_KeyDown(state, shared, window, Qt::Key_Down);
    EXPECT_NE(state.BarsShown, 90);
    EXPECT_EQ(state.Caption, "600036 招商银行 " + QString::number(state.BarsShown) + " 日");
    EXPECT_EQ(log, (QStringList{"Form_Resize", "showState"})) << "the controls show the new caption";

    log.clear();
    // With Period 3 and a key that is not a view key, BarsShown stays the same, the caption is
    // still refreshed, and only showState is logged.
    state.Period = 3;
    const qint16 shown = state.BarsShown;
    pPic1_KeyDown(state, shared, window, Qt::Key_A);
    EXPECT_EQ(state.BarsShown, shown);
    EXPECT_EQ(state.Caption, "600036 招商银行 " + QString::number(shown) + " 月");
    EXPECT_EQ(log, QStringList{"showState"}) << "no view key: no redraw";

    // Period 4 sets no caption, so a preset caption survives even a view key.
    state.Period = 4;
    state.Caption = "kept";
    pPic1_KeyDown(state, shared, window, Qt::Key_Up);
    EXPECT_EQ(state.Caption, "kept") << "no caption for another period";
}

// Text2_Change takes the number at the start of the text. Anything after it is dropped ("12abc"
// gives 12, "1,000" gives 1), and no number gives 0. A blank inside is skipped, so "1 000" gives
// 1000. In each case the box keeps the text as typed.
TEST(RateBox, TypedTextSetsTheRate) {
    struct Case {
        QString text;
        float rate;
    };
    const Case cases[] = {{"0.05", 0.05f}, {"12abc", 12}, {"abc", 0},   {"1 000", 1000},
                          {"", 0},         {"-3", -3},    {".5", 0.5f}, {"1,000", 1}};
    for (const Case& c : cases) {
        ChartState state;
        state.Tools.BoDong = 7;
        Text2_Change(state, c.text);
        EXPECT_EQ(state.Tools.BoDong, c.rate) << c.text.toStdString();
        EXPECT_EQ(state.Text2, c.text);
    }
    // Values past the float range, of either sign or even past a double, leave the earlier rate in
    // place.
    for (const QString text : {"1e40", "-1e40", "1e400"}) {
        ChartState state;
        state.Tools.BoDong = 0.2f;
        Text2_Change(state, text);
        EXPECT_EQ(state.Tools.BoDong, 0.2f) << text.toStdString() << ": beyond a float, the rate stays";
    }
}

// Each step moves the rate by 0.01 and lands on hundredths: 0.123 up gives 0.13, and 0.126 down
// gives 0.12. At 3e7 or 1e30 a hundredth is below float precision, so the rate stays the same and
// the box shows exponent form.
TEST(RateBox, SpinnerStepsByHundredths) {
    struct Case {
        float from;
        int direction;
        QString text;
        float rate;
    };
    const Case cases[] = {
        {0.01f, -1, "0", 0},          {0.05f, 1, "0.06", 0.06f},   {0, -1, "-0.01", -0.01f},
        {0.123f, 1, "0.13", 0.13f},   {0.126f, -1, "0.12", 0.12f}, {5, 1, "5.01", 5.01f},
        {3.0e7f, 1, "3E+07", 3.0e7f}, {1e30f, -1, "1E+30", 1e30f},
    };
    for (const Case& c : cases) {
        ChartState state;
        state.Tools.BoDong = c.from;
        EXPECT_TRUE(UpDown1_Click(state, c.direction));
        EXPECT_EQ(state.Text2, c.text) << c.from;
        EXPECT_FLOAT_EQ(state.Tools.BoDong, c.rate) << c.from;
    }
    // An infinite or NaN rate refuses the step: the call returns false and the box text is
    // untouched.
    for (const float bad : {std::numeric_limits<float>::infinity(), NAN}) {
        ChartState state;
        state.Tools.BoDong = bad;
        state.Text2 = "kept";
        EXPECT_FALSE(UpDown1_Click(state, 1));
        EXPECT_EQ(state.Text2, "kept");
    }
    // Stepping up from the largest float must not overflow; only finiteness is checked, not the
    // value.
    ChartState top;
    top.Tools.BoDong = std::numeric_limits<float>::max();
    UpDown1_Click(top, 1);
    EXPECT_TRUE(std::isfinite(top.Tools.BoDong)) << "the largest rate never steps to infinity";
}

} // namespace
