// Tools 19 to 21, the value and distance marks: the value's text read as one number and printed to
// thousandths, the price distance at mid-height, the bar count (and in the preview the calendar days), the
// texts that print nothing, what they store and replay, and tool 19's need of the drawing tools.
#include "chart/chart_commands.h"
#include "figure_calls.h"

#include <gtest/gtest.h>

namespace {

using drawtools_test::Chart;
using drawtools_test::linesOf;
using drawtools_test::textsOf;
using platform::RecordedOp;

// Each case runs on a fresh chart: the text goes into InputStr1 and tool 19 is released at (3000,
// 12.5). The text must be a single number, with only surrounding spaces allowed. Its value times
// 1000 must fit in 32 bits. The boundary case 2147483.647 is exactly 2147483647 thousandths and
// still prints, while 3000000 would need 3e9 and prints nothing.
TEST(ValueMark, PrintsTheNumberOfItsTextToThousandthsAtTheRelease) {
    struct Case {
        const char* text;
        const char* printed; // null: nothing
    };
    // Rounding is to thousandths with no leading zero, so 0.0015 prints " .002 " and -0.0005
    // prints " 0 ". An exponent form is accepted when the result fits, as 1.234568E+03 printing "
    // 1234.568 " shows.
    const std::vector<Case> cases{
        {"12.3456", " 12.346 "},
        {"8.5", " 8.5 "},
        {" .95 ", " .95 "},
        {"-0.0005", " 0 "},
        {"0.0015", " .002 "},
        {"1.234568E+07", nullptr},
        {"2147483.647", " 2147483.647 "},
        {"abc", nullptr},
        {"", nullptr},
        {"1e400", nullptr},
        {"3000000", nullptr},
        {"12 元", nullptr},
        {"1 5", nullptr},
        {"1.234568E+03", " 1234.568 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Chart chart;
        chart.state.Tools.InputStr1 = QString::fromUtf8(c.text);
        chart.release(19, 1000, 9, 3000, 12.5f);
        const auto texts = textsOf(chart.pane.persistentOps());
        // Tool 19 draws only text, never a line.
        EXPECT_TRUE(linesOf(chart.pane.ops()).empty());
        if (c.printed) {
            ASSERT_EQ(texts.size(), 1u);
            EXPECT_EQ(texts[0].text, QString::fromLatin1(c.printed));
            EXPECT_EQ(texts[0].x1, 3000);
            EXPECT_EQ(texts[0].y1, 12.5);
        } else {
            EXPECT_TRUE(texts.empty());
        }
        // Stored whatever the text, with the text and the window's ruler interval.
        ASSERT_EQ(chart.state.DrawList.DrawCount, 2);
        // With DrawCount 2, the new mark is the record at index 1.
        const chart::DrawRecord& r = chart.state.DrawList.at(1);
        EXPECT_EQ(r.DrawKind, 19);
        EXPECT_EQ(r.MarkText, QString::fromUtf8(c.text));
        EXPECT_EQ(r.ParamValue, 3.f);
        EXPECT_EQ(r.X2, 3000);

        // A move with tool 19 selected previews the same text on the transient layer, and prints
        // nothing exactly where the release printed nothing.
        chart.CurDrawTool = 19;
        chart.move(1000, 9, 3000, 12.5f);
        const auto preview = textsOf(chart.pane.transientOps());
        ASSERT_EQ(preview.size(), c.printed ? 1u : 0u);
        if (c.printed) {
            EXPECT_EQ(preview[0].text, QString::fromLatin1(c.printed));
        }
    }
}

// Mode 1: the chart writes the cursor's price into the text at every move; the mark keeps the text of the
// release. Mode 2: the typed text, wherever the mark is laid. Marks replay only while the tools are on.
TEST(ValueMark, KeepsItsTextAndShowsOnlyWhileTheToolsAreOn) {
    Chart chart;
    drawtools_test::WindowCommands window(chart);
    window.commands.SetInputStr1(QStringLiteral("12.3456"));
    // In the default mode the text is 12.3456, matching the cursor price passed here.
    chart.release(19, 0, 0, 3000, 12.3456f);
    // After switching to mode 2, both later marks print the typed " 8.5 " even though they are
    // laid at prices 9 and 13.
    window.commands.SetInputStr(2);
    window.commands.SetInputStr1(QStringLiteral("8.5"));
    chart.release(19, 0, 0, 5000, 9);
    chart.release(19, 0, 0, 7000, 13);
    chart.pane.Cls();
    chart.replay();
    QStringList printed;
    for (const RecordedOp& t : textsOf(chart.pane.persistentOps()))
        printed << t.text;
    EXPECT_EQ(printed, QStringList({" 12.346 ", " 8.5 ", " 8.5 "}));

    // With the tools off, replay draws nothing and a release neither draws nor stores, so the
    // count stays at 1 plus the 3 marks stored so far.
    chart.main.setToolsOn(false);
    chart.pane.Cls();
    chart.replay();
    EXPECT_TRUE(chart.pane.ops().empty());
    chart.release(19, 0, 0, 7000, 13);
    EXPECT_TRUE(chart.pane.ops().empty());
    EXPECT_EQ(chart.state.DrawList.DrawCount, 4) << "the final drawing is skipped, store and all";

    chart.main.setToolsOn(true);
    // The trailing 2 is the right button. For tool 19 it opens the "mnuinputstr" menu and stores
    // no figure.
    chart.release(19, 0, 0, 7000, 13, 2);
    EXPECT_EQ(chart.main.popups, QStringList{"mnuinputstr"});
    EXPECT_EQ(chart.state.DrawList.DrawCount, 4);
}

// Tool 20 draws a vertical line at StarX from StarY to NowY. It labels the line with the absolute
// price difference, so both orders of 10.20 and 11.45 print " 1.25 ".
TEST(PriceDistance, TheDifferenceToThousandthsAtMidHeightOfTheLine) {
    struct Case {
        float StarY, NowY;
        const char* printed;
    };
    const std::vector<Case> cases{
        {10.20f, 11.45f, " 1.25 "}, {11.45f, 10.20f, " 1.25 "}, {10, 10.5f, " .5 "}, {10, 10, " 0 "},
        {0, 3e6f, nullptr}, // a thousandfold beyond 32 bits
    };
    for (const Case& c : cases) {
        // The trace label just combines both prices into one number to tell the cases apart.
        SCOPED_TRACE(c.StarY * 100 + c.NowY);
        Chart chart;
        chart.release(20, 2000, c.StarY, 6000, c.NowY);
        const auto& ops = chart.pane.persistentOps();
        const auto lines = linesOf(ops);
        // The line is drawn even when the difference is too large to print.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].x1, 2000);
        EXPECT_EQ(lines[0].x2, 2000);
        EXPECT_EQ(lines[0].y1, c.StarY);
        EXPECT_EQ(lines[0].y2, c.NowY);
        const auto texts = textsOf(ops);
        ASSERT_EQ(texts.size(), c.printed ? 1u : 0u);
        if (c.printed) {
            EXPECT_EQ(texts[0].text, QString::fromLatin1(c.printed));
            EXPECT_EQ(texts[0].x1, 2000);
            EXPECT_FLOAT_EQ(float(texts[0].y1), c.NowY + (c.StarY - c.NowY) / 2);
        }
        const chart::DrawRecord& r = chart.state.DrawList.at(1);
        EXPECT_EQ(r.DrawKind, 20);
        // Unlike tool 19, tool 20 stores no text and no parameter.
        EXPECT_EQ(r.MarkText, QString());
        EXPECT_EQ(r.ParamValue, 0.f);

        chart.CurDrawTool = 20;
        chart.move(2000, c.StarY, 6000, c.NowY);
        EXPECT_EQ(textsOf(chart.pane.transientOps()).size(), texts.size());
        EXPECT_EQ(linesOf(chart.pane.transientOps()).size(), 1u);
    }
}

// Tool 21 draws a horizontal line at StarY and labels its midpoint with the absolute slot count,
// rounded half to even. For example -7.5 rounds to 8, while both -6.5 and 6.5 round to 6.
TEST(TimeDistance, TheSlotsBetweenTheEndsRoundedHalfToEven) {
    struct Case {
        float drag; // the drag, in slots (negative: to the left)
        const char* printed;
    };
    for (const Case& c : {Case{-7.4f, " 7 "}, Case{-7.5f, " 8 "}, Case{-6.5f, " 6 "}, Case{6.5f, " 6 "},
                          Case{12, " 12 "}, Case{0, " 0 "}}) {
        SCOPED_TRACE(c.drag);
        Chart chart;
        // The drag is turned into chart units through the slot width, so NowX lands a fractional
        // number of slots away.
        const float NowX = 3000 + c.drag * float(chart.slot());
        chart.release(21, 3000, 11, NowX, 9);
        const auto& ops = chart.pane.persistentOps();
        const auto lines = linesOf(ops);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].x1, 3000);
        EXPECT_EQ(lines[0].x2, NowX);
        EXPECT_EQ(lines[0].y1, 11);
        EXPECT_EQ(lines[0].y2, 11);
        const auto texts = textsOf(ops);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, QString::fromLatin1(c.printed));
        EXPECT_FLOAT_EQ(float(texts[0].x1), NowX + (3000 - NowX) / 2);
        EXPECT_EQ(texts[0].y1, 11);
    }
}

// This builds a bar carrying only a date. All four prices are 10, so the bar is finite and flat.
KLineRec dated(qint32 date) {
    KLineRec b;
    b.DateNum = date;
    b.OpenPrice = b.ClosePrice = b.HighPrice = b.LowPrice = 10;
    return b;
}

// The preview adds the calendar days from the press bar's date to the cursor bar's.
TEST(TimeDistance, ThePreviewCountsTheCalendarDaysBetweenTheBars) {
    struct Case {
        const char* name;
        qint16 down, cur;
        const char* printed;
    };
    const std::vector<Case> cases{
        {"17 days", 3, 15, "交  12  自17"},       {"back", 15, 3, "交  12  自-17"},
        {"over a leap day", 1, 2, "交  12  自2"}, {"past the series", 3, 40, "交  12  自"},
        {"before it", 0, 3, "交  12  自"},        {"no date", 3, 20, "交  12  自"},
        {"six digits", 3, 21, "交  12  自"},      {"no such day", 3, 22, "交  12  自"},
    };
    // Bar 3 (20240102) to bar 15 (20240119) is 17 days, and the reverse direction gives -17. Bar 1
    // (20240228) to bar 2 (20240301) is 2 days because 2024 has a 29 February. A missing bar, a
    // zero date, a six-digit date or the impossible date 20230229 leaves the day count blank after
    // 自.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Chart chart;
        chart.state.Bars.set(1, dated(20240228));
        chart.state.Bars.set(2, dated(20240301));
        chart.state.Bars.set(3, dated(20240102));
        chart.state.Bars.set(15, dated(20240119));
        chart.state.Bars.set(20, dated(0));
        chart.state.Bars.set(21, dated(240119));
        chart.state.Bars.set(22, dated(20230229));
        chart.state.Mouse.DownBar = c.down;
        chart.CurDrawTool = 21;
        chart::MouseFunArgs args;
        args.StarX = 3000;
        args.StarY = 11;
        // The drag is always 12 slots, so the bar count reads 12 and the text sits 6 slots to the
        // right of StarX.
        args.NowX = 3000 + 12 * float(chart.slot());
        args.NowY = 9;
        args.NowBtn = 1;
        args.NowCur = c.cur;
        args.cHight = chart.state.PriceTop;
        args.cLow = chart.state.PriceBottom;
        // MouseFun is called directly so that DownBar and NowCur can choose which bars' dates are
        // compared.
        drawtools::MouseFun(args, chart.pane, chart.state, chart.CurDrawTool, &chart.main);
        const auto texts = textsOf(chart.pane.transientOps());
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, QString::fromUtf8(c.printed));
        EXPECT_FLOAT_EQ(float(texts[0].x1), 3000 + 6 * float(chart.slot()));
    }
}

// Without slots the count cannot be formed: the line is drawn, nothing printed, the figure still stored.
TEST(TimeDistance, WithoutSlotsTheCountIsNotPrinted) {
    Chart chart;
    // With no bars shown and no margin there is no slot width to divide by.
    chart.state.BarsShown = 0;
    chart.state.BarsMargin = 0;
    chart.release(21, 3000, 11, 4000, 9);
    chart.CurDrawTool = 21;
    chart.move(3000, 11, 4000, 9);
    // Two lines are recorded, one from the release and one from the move preview.
    EXPECT_EQ(linesOf(chart.pane.ops()).size(), 2u);
    EXPECT_TRUE(textsOf(chart.pane.ops()).empty());
    EXPECT_EQ(chart.state.DrawList.DrawCount, 2);
}

TEST(TimeDistance, TheReplayCountsTheSameSlotsAtAnotherZoom) {
    Chart chart;
    // A drag from 9000 to 7000 covers 20 slots at the starting zoom of 100 units per slot.
    chart.release(21, 9000, 11, 7000, 9); // 20 slots
    chart.release(20, 9000, 11, 7000, 9.5f);
    chart.pane.Cls();
    chart.state.BarsShown = 40; // 60 slots of 200 units
    chart.state.ScrollPos = 2;
    // After zooming to 200-unit slots, replay still prints " 20 ". Tool 20's difference 11 - 9.5
    // prints " 1.5 ".
    chart.replay();
    QStringList printed;
    for (const RecordedOp& t : textsOf(chart.pane.persistentOps()))
        printed << t.text;
    EXPECT_EQ(printed, QStringList({" 20 ", " 1.5 "}));
    // Tools 20 and 21 do nothing on the right button.
    chart.release(20, 9000, 11, 7000, 9.5f, 2);
    chart.release(21, 9000, 11, 7000, 9.5f, 2);
    EXPECT_TRUE(chart.main.popups.isEmpty());
    // The right-button releases of tools 20 and 21 store nothing, so the count stays at 1 plus the
    // two figures drawn above.
    EXPECT_EQ(chart.state.DrawList.DrawCount, 3);
}

} // namespace
