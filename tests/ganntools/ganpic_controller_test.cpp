// The Gann chart window's logic without the window: input checks and their messages, chart kinds, the
// automatic step, the wheel's start and stop, scrolling and drag panning, and saving the picture.
#include "ganntools/chart_fixture.h"
#include "ganntools/ganpic_controller.h"
#include "platform/messages.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ganntools;
using ganntools_test::RecordingGannPicture;

namespace {

// Each test gets a fresh recording message sink, a recording picture and a controller that draws
// on that picture. The members are declared in this order so the picture exists before the
// controller is built on it.
class Ganpic : public ::testing::Test {
protected:
    // Every message the controller raises lands in messages.texts, which the tests compare with
    // the expected message strings.
    void SetUp() override { platform::setMessageSink(&messages); }
    // The sink is reset to null before the fixture's recorder is destroyed.
    void TearDown() override { platform::setMessageSink(nullptr); }

    // Clicks "开始" and runs the wheel to its end.
    void drawAll() {
        c.Command1_Click();
        int turns = 0;
        // stepJob is called at most 100 times. The loop ends as soon as stepJob reports no further
        // step.
        while (c.stepJob() && ++turns < 100) {
        }
    }
    // Only persistent operations are counted, so anything drawn into the transient layer does not
    // count as drawn.
    size_t drawn() const { return picture.pic.persistentOps().size(); }

    platform::RecordingMessageSink messages;
    RecordingGannPicture picture;
    GanpicController c{picture};
};

// Checks the state right after construction: the wheel is selected, the inputs hold their
// defaults, the scroll bars are at their start and the picture surface is set up.
TEST_F(Ganpic, LoadsWithTheWheelAndItsDefaults) {
    EXPECT_EQ(c.Caption, QStringLiteral("圆形图"));
    EXPECT_EQ(c.F_TuXin, Wheel);
    EXPECT_EQ(c.inputs.rounds, QStringLiteral("15"));
    EXPECT_EQ(c.inputs.basePrice, QStringLiteral("1"));
    EXPECT_EQ(c.inputs.step, QStringLiteral("1"));
    EXPECT_EQ(c.inputs.startDate, QString());
    EXPECT_TRUE(c.inputs.resistance);
    EXPECT_TRUE(c.inputs.prices);
    EXPECT_EQ(c.F_StartCoun, 1);
    EXPECT_EQ(c.F_CounDist, 1);
    EXPECT_EQ(c.target.drawCaption, QStringLiteral("开始"));
    EXPECT_EQ(c.target.hScroll, (ScrollBar{0, 32767, 0, 1, 1, 1}));
    EXPECT_EQ(c.target.vScroll.Max, 32767);
    // The picture fills the frame, in twips, persistent, on its light grey.
    EXPECT_EQ(picture.pic.pixelWidth(), 641);
    EXPECT_EQ(picture.pic.pixelHeight(), 481);
    EXPECT_EQ(picture.pic.ScaleWidth(), 9615);
    EXPECT_TRUE(picture.pic.AutoRedraw());
    EXPECT_EQ(picture.pic.BackColor(), platform::rgbColor(242, 242, 242));
    EXPECT_EQ(picture.pic.FontName(), QStringLiteral("宋体"));
    EXPECT_EQ(picture.pic.FontSize(), 9);
}

// The accepted rounds depend on the kind. For the square of nine, 13 and 49 draw but 14, 51, 0 and
// -1 do not. The hexagon stops at 34, the wheel at 35 and the matrix at 49. Empty text, text that
// is no number and numbers too large ("70001", "1e300") get the same refusal.
TEST_F(Ganpic, RoundsOutsideTheKindsRangeGiveItsMessageAndAnEmptyPicture) {
    const struct {
        int kind;
        const char* rounds;
        bool draws;
    } cases[] = {
        {SquareOfNine, "13", true}, {SquareOfNine, "14", false}, {SquareOfNine, "51", false},
        {SquareOfNine, "0", false}, {SquareOfNine, "-1", false}, {SquareOfNine, "70001", false},
        {SquareOfNine, "", false},  {SquareOfNine, "49", true},  {Hexagon, "1", true},
        {Hexagon, "34", true},      {Hexagon, "35", false},      {Wheel, "35", true},
        {Wheel, "36", false},       {Matrix, "49", true},        {Matrix, "50", false},
        {Matrix, "abc", false},     {Matrix, "1e300", false},
    };
    for (const auto& t : cases) {
        // Messages from the previous case are dropped so each case checks only its own.
        messages.texts.clear();
        c.stx_Click(t.kind);
        c.inputs.rounds = QString::fromLatin1(t.rounds);
        // A fixed base of 10 stays in range, so only the rounds decide whether the chart draws.
        c.inputs.basePrice = QStringLiteral("10");
        // Presetting GannDrawRun to 0 lets a refused case show that the refusal starts no run.
        c.target.GannDrawRun = 0;
        drawAll();
        if (t.draws) {
            EXPECT_TRUE(messages.texts.isEmpty()) << t.kind << " " << t.rounds;
            EXPECT_GT(drawn(), 0u) << t.kind << " " << t.rounds;
        } else {
            // A refusal shows exactly one message, the kind's own range text. It draws nothing and
            // leaves the button caption on "开始".
            EXPECT_EQ(messages.texts, QStringList{GannRoundsMessage(qint16(t.kind))})
                << t.kind << " " << t.rounds;
            EXPECT_EQ(drawn(), 0u) << t.kind << " " << t.rounds;
            EXPECT_EQ(c.target.drawCaption, QStringLiteral("开始"));
            EXPECT_EQ(c.target.GannDrawRun, 0);
            EXPECT_EQ(c.inputs.rounds, QString::fromLatin1(t.rounds)); // the inputs stay
        }
    }
    // The four texts are pinned character for character, spacing included.
    EXPECT_EQ(GannRoundsMessage(SquareOfNine), QStringLiteral("输入有错！请输入大与0 小于 51的奇数！"));
    EXPECT_EQ(GannRoundsMessage(Hexagon), QStringLiteral("输入有错！请输入大与0 小于 35的数 ！"));
    EXPECT_EQ(GannRoundsMessage(Wheel), QStringLiteral("输入有错！请输入大与0 小于 36的数 ！"));
    EXPECT_EQ(GannRoundsMessage(Matrix), QStringLiteral("输入有错！请重新输入！输入大与0 小于 50的数 ！"));
}

// The rounds text is read from its leading number: surrounding letters are dropped and a leading
// space is skipped. Halves round to the even neighbour, so "12.5" gives 12 and "13.5" gives 14.
// F_lun receives the value read at the click.
TEST_F(Ganpic, RoundsReadToTheNearestWholeNumberHalvesToEven) {
    c.stx_Click(Matrix);
    for (const auto& [text, rounds] : {std::pair{"12.5", 12}, {"13.5", 14}, {"3abc", 3}, {" 7", 7}}) {
        c.inputs.rounds = QString::fromLatin1(text);
        c.Command1_Click();
        EXPECT_EQ(c.F_lun, rounds) << text;
    }
}

// In time mode (prices false), text of the wrong length after trimming spaces ("", 7 or 9 digits)
// gives GannDateMessage. Eight characters that form no real date (month 13, 30 February, a letter)
// draw nothing and show no message either. Only valid dates draw, with spaces on either side
// accepted.
TEST_F(Ganpic, TimeModeChecksTheStartDate) {
    c.stx_Click(SquareOfNine);
    c.inputs.rounds = QStringLiteral("3");
    c.inputs.prices = false;
    const struct {
        const char* date;
        bool message;
        bool draws;
    } cases[] = {
        {"", true, false},          {"2003062", true, false},   {"200306211", true, false},
        {"20031321", false, false}, {"20030230", false, false}, {"2003062a", false, false},
        {"20030621", false, true},  {" 20030621", false, true}, // as the chart window writes it
        {"20000229 ", false, true},
    };
    for (const auto& t : cases) {
        messages.texts.clear();
        c.inputs.startDate = QString::fromLatin1(t.date);
        c.Command1_Click();
        EXPECT_EQ(messages.texts, t.message ? QStringList{GannDateMessage} : QStringList{}) << t.date;
        EXPECT_EQ(drawn() > 0, t.draws) << t.date;
    }
    EXPECT_EQ(GannDateMessage, QStringLiteral("输入的日期有误，请重新输入。"));
    // The date is printed as typed, leading space included, at 800,800. The cell at 1600,800 shows
    // the next day as year-month-day without leading zeros: 2003-06-21 plus one day is
    // "2003-6-22".
    c.inputs.startDate = QStringLiteral(" 20030621");
    c.Command1_Click();
    EXPECT_EQ(picture.textAt(800, 800), QStringLiteral(" 20030621"));
    EXPECT_EQ(picture.textAt(1600, 800), QStringLiteral("2003-6-22"));
}

// In price mode the date field is never parsed, so text that is no date draws normally. The cell
// at 800,800 shows the base 1 with the leading space a non-negative number is printed with.
TEST_F(Ganpic, PriceModeDoesNotReadTheStartDate) {
    c.stx_Click(SquareOfNine);
    c.inputs.rounds = QStringLiteral("3");
    c.inputs.startDate = QStringLiteral("garbage");
    c.Command1_Click();
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_EQ(picture.textAt(800, 800), QStringLiteral(" 1"));
}

// With resistance off, F_ZcOZl is 0 and the values fall from the base: the cell at 1600,1600 shows
// 2, below the base of 10.
TEST_F(Ganpic, SupportMakesTheValuesFall) {
    c.stx_Click(SquareOfNine);
    c.inputs.rounds = QStringLiteral("3");
    c.inputs.basePrice = QStringLiteral("10");
    c.inputs.resistance = false;
    c.Command1_Click();
    EXPECT_EQ(c.F_ZcOZl, 0);
    EXPECT_EQ(picture.textAt(1600, 1600), QStringLiteral(" 2"));
}

// Choosing a kind sets only F_TuXin, the caption and that kind's default rounds, and adds nothing
// to the picture. Indexes 0 and 5 leave the selected kind, here the wheel, unchanged.
TEST_F(Ganpic, ChoosingAKindSetsItsCaptionAndRoundsWithoutDrawing) {
    c.stx_Click(SquareOfNine);
    c.inputs.rounds = QStringLiteral("3");
    // A first drawing gives a nonzero op count, so the loop can show that changing the kind
    // neither adds ops nor clears them.
    c.Command1_Click();
    const size_t before = drawn();
    const struct {
        int kind;
        const char* caption;
        const char* rounds;
    } kinds[] = {{Matrix, "方阵图", "9"},
                 {SquareOfNine, "四方图", "13"},
                 {Hexagon, "六角图", "5"},
                 {Wheel, "圆形图", "15"}};
    for (const auto& k : kinds) {
        c.stx_Click(k.kind);
        EXPECT_EQ(c.F_TuXin, k.kind);
        EXPECT_EQ(c.Caption, QString::fromUtf8(k.caption));
        EXPECT_EQ(c.inputs.rounds, QString::fromLatin1(k.rounds));
        EXPECT_EQ(drawn(), before);
    }
    c.stx_Click(0);
    c.stx_Click(5);
    EXPECT_EQ(c.F_TuXin, Wheel);
}

// Command2 rounds the base half to even and divides it by 100. A non-negative result is printed
// with a leading space and no leading zero. So 12.5 → 12 → " .12", 13.5 → 14 → " .14", 0.4 → 0 → "
// 0" and -250 → "-2.5". Nothing is drawn.
TEST_F(Ganpic, TheAutomaticStepIsAHundredthOfTheRoundedBase) {
    const struct {
        const char* base;
        const char* step;
    } cases[] = {{"12.5", " .12"}, {"13.5", " .14"}, {"1234", " 12.34"}, {"0.4", " 0"}, {"-250", "-2.5"}};
    for (const auto& t : cases) {
        c.inputs.step = QStringLiteral("1");
        c.inputs.basePrice = QString::fromLatin1(t.base);
        c.Command2_Click();
        EXPECT_EQ(c.inputs.step, QString::fromLatin1(t.step)) << t.base;
        EXPECT_EQ(drawn(), 0u);
    }
    // A base beyond a single changes nothing.
    c.inputs.basePrice = QStringLiteral("1e39");
    c.inputs.step = QStringLiteral("7");
    // F_CounDist is set away from its default so the check shows the out-of-range base leaves it
    // untouched as well as the text.
    c.F_CounDist = 7;
    c.Command2_Click();
    EXPECT_EQ(c.inputs.step, QStringLiteral("7"));
    EXPECT_EQ(c.F_CounDist, 7);
}

// A base or step outside the single-precision range (±1e39, and 1e999, which overflows even a
// double) is refused silently. Nothing is drawn, no message is shown and the caption stays "开始".
TEST_F(Ganpic, ABaseOrStepBeyondASingleDrawsNothingWithoutAMessage) {
    for (const char* field : {"base", "step"}) {
        for (const char* value : {"1e39", "-1e39", "1e999"}) {
            c.stx_Click(SquareOfNine);
            c.inputs.rounds = QStringLiteral("3");
            c.inputs.basePrice = QStringLiteral("1");
            c.inputs.step = QStringLiteral("1");
            (QByteArray(field) == "base" ? c.inputs.basePrice : c.inputs.step) = QString::fromLatin1(value);
            c.Command1_Click();
            EXPECT_EQ(drawn(), 0u) << field << " " << value;
            EXPECT_TRUE(messages.texts.isEmpty());
            EXPECT_EQ(c.target.drawCaption, QStringLiteral("开始"));
        }
    }
    // In time mode the base is not used.
    c.inputs.step = QStringLiteral("1");
    c.inputs.prices = false;
    c.inputs.basePrice = QStringLiteral("1e39");
    c.inputs.startDate = QStringLiteral("20030621");
    c.Command1_Click();
    EXPECT_GT(drawn(), 0u);
}

// The first click starts a job that stepJob advances ring by ring. While it runs, the caption
// reads "停止" and GannDrawRun is -1.
TEST_F(Ganpic, ThreeClicksGiveAWheelTheFrameOnlyAndAWheel) {
    c.inputs.rounds = QStringLiteral("3");
    c.Command1_Click();
    EXPECT_EQ(c.target.drawCaption, QStringLiteral("停止"));
    EXPECT_EQ(c.target.GannDrawRun, -1);
    ASSERT_TRUE(c.jobRunning());
    EXPECT_TRUE(c.stepJob()); // ring 1 drawn, two to come
    EXPECT_FALSE(picture.texts().empty());

    // Second click while the wheel draws: it stops, and the new drawing ends at its first ring.
    c.Command1_Click();
    EXPECT_EQ(c.target.drawCaption, QStringLiteral("开始"));
    EXPECT_EQ(c.target.GannDrawRun, 0);
    while (c.stepJob()) {
    }
    EXPECT_TRUE(picture.texts().empty()); // the frame only
    // The frame alone is exactly 365 persistent operations, none of them text.
    EXPECT_EQ(picture.pic.persistentOps().size(), 360u + 4 + 1);

    // Third: the whole wheel.
    drawAll();
    // A whole 3-round wheel prints 24 texts a ring plus 16 more: 3 × 24 + 16 = 88.
    EXPECT_EQ(picture.texts().size(), 3u * 24 + 16);
    EXPECT_EQ(c.target.drawCaption, QStringLiteral("开始"));
    EXPECT_EQ(c.target.GannDrawRun, 0);
    EXPECT_FALSE(c.jobRunning());
}

// Drawing another kind while the wheel job runs ends the job. Only the square's 9 texts remain, so
// the wheel's first ring was cleared as well.
TEST_F(Ganpic, AnotherKindDrawnWhileTheWheelRunsEndsIt) {
    c.inputs.rounds = QStringLiteral("35");
    c.Command1_Click();
    c.stepJob();
    c.stx_Click(SquareOfNine);
    c.inputs.rounds = QStringLiteral("3");
    c.Command1_Click();
    EXPECT_FALSE(c.jobRunning());
    EXPECT_EQ(c.target.GannDrawRun, 0);
    EXPECT_EQ(c.target.drawCaption, QStringLiteral("开始"));
    EXPECT_EQ(picture.texts().size(), 9u);
}

// Form_Unload ends a running wheel: no job is left, stepJob returns false and GannDrawRun is back
// to 0.
TEST_F(Ganpic, ClosingEndsTheWheel) {
    c.Command1_Click();
    c.stepJob();
    c.Form_Unload();
    EXPECT_FALSE(c.jobRunning());
    EXPECT_FALSE(c.stepJob());
    EXPECT_EQ(c.target.GannDrawRun, 0);
}

// A 49-round square narrows the vertical bar's Max from 32767 to 32085 and sets two further fields
// to 7860 and 1965. A later, smaller chart keeps both that range and the scrolled value of 4000.
TEST_F(Ganpic, ScrollBarsAfterA49SquareAndASmallerChartKeepingThem) {
    c.stx_Click(SquareOfNine);
    c.inputs.rounds = QStringLiteral("49");
    c.Command1_Click();
    EXPECT_EQ(c.target.vScroll, (ScrollBar{0, 32085, 0, 7860, 1965, 1}));
    c.VScroll1_Change(4000);
    c.inputs.rounds = QStringLiteral("5");
    c.Command1_Click();
    EXPECT_EQ(c.target.vScroll.Max, 32085);
    EXPECT_EQ(c.target.vScroll.Value, 4000);
}

// Drawing with AutoRedraw off puts the op into the transient layer. A scroll change empties that
// layer and stores the new bar value.
TEST_F(Ganpic, AScrollChangeClearsTheTransientLayer) {
    picture.pic.setAutoRedraw(false);
    picture.pic.Line(0, 0, 100, 100);
    picture.pic.setAutoRedraw(true);
    ASSERT_FALSE(picture.pic.transientOps().empty());
    c.HScroll1_Change(10);
    EXPECT_TRUE(picture.pic.transientOps().empty());
    EXPECT_EQ(c.target.hScroll.Value, 10);
}

// While button 1 is held, a move at least 10 twips up or down, or 50 twips sideways, from the
// press point shifts that bar by a tenth of its range (100 of 1000) opposite to the move. The
// distance is measured from the press point, not from the last move, so repeating 2010 pans again.
// Buttons 2 and 3 change nothing.
TEST_F(Ganpic, DraggingStepsATenthOfTheRangeTowardsTheHand) {
    c.target.vScroll = ScrollBar{0, 1000, 500, 1, 1, 1};
    c.target.hScroll = ScrollBar{0, 1000, 500, 1, 1, 1};
    c.Picture1_MouseDown(1, 2000, 2000);
    const struct {
        int button;
        double x, y;
        int h, v;
    } moves[] = {
        {1, 2000, 2010, 500, 400}, // 10 twips down: the chart follows, the bar goes up by 100
        {1, 2000, 2010, 500, 300}, // every move event beyond the threshold pans again
        {1, 2000, 2009, 500, 300}, // under 10 twips: nothing
        {1, 2000, 1990, 500, 400}, // 10 above
        {1, 2049, 2000, 500, 400}, // 49 to the side: not yet
        {1, 2050, 2000, 400, 400}, // 50: a step
        {1, 1950, 2000, 500, 400}, {2, 1950, 3000, 500, 400}, // another button held: nothing
        {3, 1950, 3000, 500, 400},
    };
    for (const auto& m : moves) {
        c.Picture1_MouseMove(m.button, m.x, m.y);
        EXPECT_EQ(c.target.hScroll.Value, m.h) << m.x << "," << m.y;
        EXPECT_EQ(c.target.vScroll.Value, m.v) << m.x << "," << m.y;
    }
    // Beyond the range nothing is applied.
    c.target.vScroll.Value = 50;
    // 50 − 100 = −50 lies below Min 0, so the step is skipped and the value stays 50.
    c.Picture1_MouseMove(1, 2000, 2500);
    EXPECT_EQ(c.target.vScroll.Value, 50);
    // The right button does not move the press point.
    c.Picture1_MouseDown(2, 0, 0);
    // pressX still holds 2000 from the earlier left-button press.
    EXPECT_EQ(c.pressX, 2000);
}

// What the picture shows, op by op, as text: two drawings compare equal when they drew the same.
QStringList shown(const platform::RecordingPicture& pic) {
    QStringList out;
    // One line per persistent op, listing every recorded field, so comparing two lists compares
    // the drawings field by field.
    for (const platform::RecordedOp& op : pic.persistentOps())
        out << QStringLiteral("%1 %2,%3 %4,%5 r%6 %7..%8 %9 %10 %11 %12 c%13 s%14")
                   .arg(op.kind)
                   .arg(op.x1)
                   .arg(op.y1)
                   .arg(op.x2)
                   .arg(op.y2)
                   .arg(op.radius)
                   .arg(op.startAngle)
                   .arg(op.endAngle)
                   .arg(op.text)
                   .arg(op.angle)
                   .arg(op.fontName)
                   .arg(op.fontSize)
                   .arg(op.color)
                   .arg(op.style);
    return out;
}

// Redraw (the picture made anew at another pixel ratio) draws the chart that was drawn, as it stood: the
// kinds drawn at once, a wheel whole, stopped, or still drawing, which then goes on to the whole wheel.
// What the user changed since is neither drawn nor undone, and the bars stay where they were scrolled.
TEST_F(Ganpic, RedrawDrawsTheChartShownAgainKeepingTheInputsAndTheBars) {
    // Each case draws a chart, scrolls, then changes the inputs and the kind without drawing.
    // After Cls and Redraw, the picture must match what was recorded. The inputs, bars, caption
    // and run state must keep their later values, and a wheel still drawing must still be running.
    const struct {
        const char* name;
        int kind;
        const char* rounds;
        bool prices;
        int clicks; // "开始" clicked this often
        int steps;  // then the wheel stepped this often (-1: to its end)
        bool running;
    } cases[] = {
        {"square of nine", SquareOfNine, "21", true, 1, 0, false},
        {"hexagon of dates", Hexagon, "3", false, 1, 0, false},
        {"matrix", Matrix, "4", true, 1, 0, false},
        {"whole wheel", Wheel, "3", true, 1, -1, false},
        {"whole wheel of dates", Wheel, "2", false, 1, -1, false},
        {"wheel still drawing", Wheel, "4", true, 1, 2, true},
        {"stopped wheel: its frame", Wheel, "4", true, 2, -1, false},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        RecordingGannPicture pictureHere;
        GanpicController g(pictureHere);
        g.stx_Click(t.kind);
        g.inputs.rounds = QString::fromLatin1(t.rounds);
        g.inputs.basePrice = QStringLiteral("12.5");
        g.inputs.prices = t.prices;
        g.inputs.startDate = QStringLiteral("20030621");
        for (int i = 0; i < t.clicks; ++i)
            g.Command1_Click();
        // The wheel is stepped t.steps times, or to its end when steps is -1, with a cap of 100.
        // stepJob is called only while the count allows.
        for (int i = 0; (t.steps < 0 || i < t.steps) && g.stepJob() && i < 100; ++i) {
        }
        ASSERT_EQ(g.jobRunning(), t.running);
        const QStringList drawing = shown(pictureHere.pic);
        ASSERT_FALSE(drawing.isEmpty());
        // Only a bar whose Max was narrowed below the 32767 default is scrolled, to half its
        // range, so Redraw can be seen to keep the value.
        if (g.target.vScroll.Max > 0 && g.target.vScroll.Max < 32767)
            g.VScroll1_Change(g.target.vScroll.Max / 2);
        // Typed and chosen since, not drawn.
        g.inputs.rounds = QStringLiteral("7");
        g.inputs.basePrice = QStringLiteral("99");
        // Command2 recomputes the step from the new base of 99, so the step input also differs
        // from what was drawn.
        g.Command2_Click();
        // A different kind is selected afterwards, so Redraw must draw the chart that was drawn
        // rather than the kind now chosen.
        g.stx_Click(t.kind == Matrix ? Hexagon : Matrix);
        const GannChartInputs typed = g.inputs;
        const GannChartTarget before = g.target;

        pictureHere.pic.Cls(); // the picture's images made anew
        g.Redraw();
        EXPECT_EQ(shown(pictureHere.pic), drawing);
        EXPECT_EQ(g.inputs.rounds, typed.rounds);
        EXPECT_EQ(g.inputs.basePrice, typed.basePrice);
        EXPECT_EQ(g.inputs.step, typed.step);
        EXPECT_EQ(g.target.vScroll, before.vScroll);
        EXPECT_EQ(g.target.hScroll, before.hScroll);
        EXPECT_EQ(g.target.drawCaption, before.drawCaption);
        EXPECT_EQ(g.target.GannDrawRun, before.GannDrawRun);
        EXPECT_EQ(g.jobRunning(), t.running);
        if (!t.running)
            continue;
        // The wheel goes on to its end, as if the picture had never been made anew.
        while (g.stepJob()) {
        }
        RecordingGannPicture whole;
        // A fresh controller draws the same wheel without interruption, giving the reference
        // picture the resumed wheel must equal.
        GanpicController undisturbed(whole);
        undisturbed.inputs.rounds = QString::fromLatin1(t.rounds);
        undisturbed.inputs.basePrice = QStringLiteral("12.5");
        undisturbed.Command1_Click();
        while (undisturbed.stepJob()) {
        }
        EXPECT_EQ(shown(pictureHere.pic), shown(whole.pic));
        EXPECT_EQ(g.target.drawCaption, QStringLiteral("开始"));
    }
}

// Redraw with nothing drawn adds nothing. After a refused draw (4 is even, so the square of nine
// refuses it), the earlier chart has been cleared and Redraw does not bring it back.
TEST_F(Ganpic, RedrawWithNoChartLeavesThePictureClear) {
    c.Redraw();
    EXPECT_EQ(drawn(), 0u);
    // Rounds the kind refuses: the picture was cleared and stays so.
    c.stx_Click(SquareOfNine);
    c.inputs.rounds = QStringLiteral("3");
    c.Command1_Click();
    c.inputs.rounds = QStringLiteral("4");
    c.Command1_Click();
    // Exactly one message, the refusal of 4 rounds.
    ASSERT_EQ(messages.texts.size(), 1);
    c.Redraw();
    EXPECT_EQ(drawn(), 0u);
}

// SaveTux writes Tux.bmp into the given folder as a 24-bit bitmap of every pixel. The red last
// pixel checks that the far corner survives the round trip.
TEST(SaveTux, WritesA24BitBitmapOfTheWholeImage) {
    QTemporaryDir dir;
    QImage image(2620, 90, QImage::Format_RGB32);
    image.fill(QColor(242, 242, 242));
    image.setPixelColor(2619, 89, Qt::red);
    ASSERT_TRUE(SaveTux(image, dir.path()));
    QFile file(dir.filePath(QStringLiteral("Tux.bmp")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_GE(bytes.size(), 54);
    EXPECT_EQ(bytes.left(2), QByteArray("BM"));
    // Bytes 28 and 29 of the bitmap header hold the bits per pixel as a little-endian 16-bit
    // value.
    EXPECT_EQ(quint8(bytes[28]) | quint8(bytes[29]) << 8, 24); // bits a pixel
    // 54 header bytes, then 90 rows of 2620 × 3 = 7860 bytes each. 7860 is already a multiple of
    // four.
    EXPECT_EQ(bytes.size(), 54 + 2620 * 3 * 90);               // rows of 7860 bytes need no padding
    const QImage back(dir.filePath(QStringLiteral("Tux.bmp")));
    EXPECT_EQ(back.size(), image.size());
    EXPECT_EQ(back.pixelColor(2619, 89), QColor(Qt::red));
}

TEST(SaveTux, AFolderThatCannotBeWrittenKeepsWhatIsThereAndSaysWhere) {
    platform::RecordingMessageSink messages;
    platform::setMessageSink(&messages);
    QTemporaryDir dir;
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::white);

    // A program folder that is a file: nothing can be created in it, whatever the user's rights.
    const QString notAFolder = dir.filePath(QStringLiteral("plain"));
    {
        QFile f(notAFolder);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    EXPECT_FALSE(SaveTux(image, notAFolder));
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].contains(notAFolder + QStringLiteral("/Tux.bmp")));

    // A Tux.bmp that cannot be replaced stays as it was.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Tux.bmp/kept")));
    messages.texts.clear();
    EXPECT_FALSE(SaveTux(image, dir.path()));
    EXPECT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("Tux.bmp/kept"))).exists());

    // An image that could not be made saves nothing and says so.
    messages.texts.clear();
    EXPECT_FALSE(SaveTux(QImage(), dir.path()));
    EXPECT_EQ(messages.texts.size(), 1);
    // The sink is reset by hand because this test has no fixture to do it.
    platform::setMessageSink(nullptr);
}

} // namespace
