// The number charts on the recording picture, in twips: layouts, cell values, colours, sizes and the
// scroll bars after a drawing.
#include "ganntools/chart_fixture.h"
#include "ganntools/gann_chart.h"
#include "ganntools/rotated_text.h"
#include "platform/number_text.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace ganntools;
using ganntools_test::RecordingGannPicture;
using platform::RecordedOp;

namespace {

constexpr platform::Color Red = platform::rgbColor(255, 0, 0);
constexpr platform::Color Black = 0;
constexpr platform::Color Yellow = platform::rgbColor(255, 255, 0);
constexpr platform::Color Green = platform::rgbColor(0, 255, 0);

// Keeps the persistent operations of one kind in the order they were recorded, so tests can index
// them.
std::vector<RecordedOp> opsOf(const RecordingGannPicture& owner, RecordedOp::Kind kind) {
    std::vector<RecordedOp> out;
    for (const auto& op : owner.pic.persistentOps()) {
        if (op.kind == kind)
            out.push_back(op);
    }
    return out;
}

// Cell numbers are printed in "arial" (8 points: 11 pixels, 9 points: 12 pixels).
std::vector<RecordedOp> cellTexts(const RecordingGannPicture& owner) {
    // Other texts on the picture use other fonts, so filtering by "arial" leaves the chart cells
    // in drawing order.
    std::vector<RecordedOp> out;
    for (const auto& op : owner.texts()) {
        if (op.fontName == QStringLiteral("arial"))
            out.push_back(op);
    }
    return out;
}

std::unique_ptr<GannChartJob> prices(RecordingGannPicture& owner, GannChartTarget& target, int kind, int n,
                                     float base, float step, int rising = -1) {
    // Narrows the counts to qint16 as DrawGannChart takes them. A rising of -1 gives the chart
    // that climbs, and 0 the one that counts down. An empty job means nothing remains to step.
    return DrawGannChart(qint16(n), owner, target, qint16(kind), qint16(rising), base, step, 100);
}

// Steps a job to its end; the number of steps.
int runJob(std::unique_ptr<GannChartJob>& job) {
    // The cap of 1000 steps ends the loop even if a job never reports its end.
    int steps = 0;
    while (job && steps < 1000) {
        ++steps;
        // A step that returns false has finished the drawing.
        if (!job->step())
            break;
    }
    return steps;
}

// Steps from the centre of a square of nine to the cell x right and y below it: ring j ends at its bottom
// right corner with (2j + 1)^2 - 1; it starts right of the previous corner and runs up, left, down and
// right.
qint64 spiralOffset(qint64 x, qint64 y) {
    // The ring index j is the larger of the two distances from the centre.
    const qint64 j = std::max(std::abs(x), std::abs(y));
    if (j == 0)
        return 0;
    // s is the number of cells inside ring j, so ring 1 starts at offset 1 and ring 2 at offset 9.
    const qint64 s = (2 * j - 1) * (2 * j - 1);
    // Right edge, counted upward: (1, 0) gives 1 + 0 = 1 and (1, -1) gives 1 + 1 = 2.
    if (x == j && y < j)
        return s + (j - 1 - y);
    // Top edge, counted leftward: (-1, -1) gives 1 + 1 + 2 = 4.
    if (y == -j)
        return s + 2 * j - 1 + (j - x);
    // Left edge, counted downward: (-1, 0) gives 1 + 3 + 1 = 5.
    if (x == -j)
        return s + 4 * j - 1 + (y + j);
    // Bottom edge, counted rightward to the corner: (0, 1) gives 7 and (1, 1) gives 1 + 5 + 2 = 8.
    return s + 6 * j - 1 + (x + j);
}

// ---------------------------------------------------------------------------------- square of nine

TEST(SquareOfNine, OneCellIsTheBaseInAFrameOf900Twips) {
    RecordingGannPicture owner;
    GannChartTarget target;
    // A single cell is drawn at once, so no job comes back to step.
    EXPECT_FALSE(prices(owner, target, SquareOfNine, 1, 10, 1));
    EXPECT_EQ(target.pictureTwips, QSize(900, 900));
    // The frame of 900 twips spans 60 pixels, which is 15 twips to the pixel.
    EXPECT_EQ(owner.pic.pixelWidth(), 60);
    EXPECT_EQ(owner.pic.ScaleWidth(), 900);

    const auto lines = opsOf(owner, RecordedOp::Line);
    ASSERT_EQ(lines.size(), 2u);
    // The red lines mark the cell's right and lower edges at 800 twips, each running the full 900.
    EXPECT_EQ(std::vector<double>({lines[0].x1, lines[0].y1, lines[0].x2, lines[0].y2}),
              std::vector<double>({800, 0, 800, 900}));
    EXPECT_EQ(std::vector<double>({lines[1].x1, lines[1].y1, lines[1].x2, lines[1].y2}),
              std::vector<double>({0, 800, 900, 800}));
    EXPECT_EQ(lines[0].color, Red);
    EXPECT_EQ(lines[1].color, Red);

    const auto boxes = opsOf(owner, RecordedOp::FilledBox);
    ASSERT_EQ(boxes.size(), 4u); // twice yellow, then twice green: the cell ends green
    for (const auto& b : boxes)
        EXPECT_EQ(std::vector<double>({b.x1, b.y1, b.x2, b.y2}), std::vector<double>({30, 30, 770, 770}));
    EXPECT_EQ(boxes[1].color, Yellow);
    EXPECT_EQ(boxes[3].color, Green);

    ASSERT_EQ(owner.texts().size(), 1u);
    // Numbers print with a leading blank where a sign would go.
    EXPECT_EQ(owner.textAt(0, 0), QStringLiteral(" 10"));
    // The text records the font size 8.25, while the picture reports its size as 8.
    EXPECT_DOUBLE_EQ(owner.texts()[0].fontSize, 8.25);
    EXPECT_EQ(owner.pic.FontSize(), 8);
    // 400 is the middle of the one 800-twip cell.
    EXPECT_EQ(target.GannCenterX, 400);
    EXPECT_EQ(target.GannCenterY, 400);
    EXPECT_EQ(target.GannRadius, 850);
}

TEST(SquareOfNine, ThreeCellsRiseCounterClockwiseAndFallForSupport) {
    const struct {
        int rising;
        const char* rows[3][3];
    } cases[] = {
        {-1, {{" 14", " 13", " 12"}, {" 15", " 10", " 11"}, {" 16", " 17", " 18"}}},
        {0, {{" 6", " 7", " 8"}, {" 5", " 10", " 9"}, {" 4", " 3", " 2"}}},
    };
    // With rising -1 the numbers climb counter-clockwise round the ring, starting from the cell
    // right of the centre; with rising 0 the same path counts down.
    for (const auto& c : cases) {
        RecordingGannPicture owner;
        GannChartTarget target;
        prices(owner, target, SquareOfNine, 3, 10, 1, c.rising);
        EXPECT_EQ(owner.texts().size(), 9u);
        // Cells are 800 twips apart, so row r and column col sit at 800 times their indices.
        for (int r = 0; r < 3; ++r) {
            for (int col = 0; col < 3; ++col)
                EXPECT_EQ(owner.textAt(800 * col, 800 * r), QString::fromLatin1(c.rows[r][col]))
                    << "rising " << c.rising << " cell " << col << "," << r;
        }
    }
}

TEST(SquareOfNine, FiveCellsHoldTheirOffsets) {
    const int offsets[5][5] = {
        {16, 15, 14, 13, 12}, {17, 4, 3, 2, 11}, {18, 5, 0, 1, 10}, {19, 6, 7, 8, 9}, {20, 21, 22, 23, 24}};
    RecordingGannPicture owner;
    GannChartTarget target;
    prices(owner, target, SquareOfNine, 5, 0, 1);
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 5; ++c) {
            // Base 0 and step 1 make each printed value the cell's own spiral offset.
            EXPECT_EQ(owner.textAt(800 * c, 800 * r), platform::numText(offsets[r][c])) << c << "," << r;
            EXPECT_EQ(spiralOffset(c - 2, r - 2), offsets[r][c]); // the reference the large square uses
        }
    }
}

TEST(SquareOfNine, ValuesRoundToTwoDecimalsHalvesToEven) {
    RecordingGannPicture owner;
    GannChartTarget target;
    prices(owner, target, SquareOfNine, 3, 10, 0.125f);
    // The cell right of the centre has offset 1: 10.125 is 1012.5 hundredths, which rounds to the
    // even 1012.
    EXPECT_EQ(owner.textAt(1600, 800), QStringLiteral(" 10.12")); // 1012.5 hundredths
    EXPECT_EQ(owner.textAt(1600, 0), QStringLiteral(" 10.25"));
    // Offset 3 gives 10.375, which is 1037.5 hundredths and rounds to the even 1038.
    EXPECT_EQ(owner.textAt(800, 0), QStringLiteral(" 10.38")); // 1037.5
}

// Single steps of 0.1 summed cell by cell drift a hundredth off within a few hundred cells; each cell is
// its own value.
TEST(SquareOfNine, FortyNineCellsOfATenthEachShowTheirOwnValue) {
    RecordingGannPicture owner;
    GannChartTarget target;
    prices(owner, target, SquareOfNine, 49, 1, 0.1f);
    const auto placed = owner.textsByPlace();
    // Every one of the 2401 cells has a place of its own.
    ASSERT_EQ(placed.size(), 49u * 49u);
    int wrong = 0;
    for (int r = 0; r < 49; ++r) {
        for (int c = 0; c < 49; ++c) {
            // Expected values are built in whole tenths from a base of 10 tenths, so they are
            // exact; a zero tenth shows no decimal, as in " 2".
            const qint64 tenths = 10 + spiralOffset(c - 24, r - 24);
            QString expected = QStringLiteral(" ") + QString::number(tenths / 10);
            if (tenths % 10)
                expected += QLatin1Char('.') + QString::number(tenths % 10);
            const auto it = placed.find({800 * c, 800 * r});
            // Mismatches are counted, so a failure reports one number rather than up to 2401
            // messages.
            wrong += it == placed.end() || it->second != expected;
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST(SquareOfNine, FortyNineCellsSetTheScrollBarsAndASmallerChartKeepsThem) {
    RecordingGannPicture owner;
    GannChartTarget target;
    target.drawCaption = QStringLiteral("停止");
    target.GannDrawRun = -1;
    prices(owner, target, SquareOfNine, 49, 1, 1);
    // 49 cells of 800 twips plus 100 make 39300, just as one cell makes 900.
    EXPECT_EQ(target.pictureTwips, QSize(39300, 39300));
    // The picture overruns the vertical frame of 7215 twips by 32085 and the horizontal frame of
    // 9615 by 29685; the large and small changes are a fifth and a twentieth of 39300.
    EXPECT_EQ(target.vScroll, (ScrollBar{0, 32085, 0, 7860, 1965, 1}));
    EXPECT_EQ(target.hScroll, (ScrollBar{0, 39300 - 9615, 0, 7860, 1965, 1}));
    // Finishing resets the caption and the run flag.
    EXPECT_EQ(target.drawCaption, QStringLiteral("开始"));
    EXPECT_EQ(target.GannDrawRun, 0);

    target.vScroll.Value = 5000;
    target.hScroll.Value = 700;
    const GannChartTarget before = target;
    // A 2500-twip chart fits both frames, so the bars keep their earlier ranges and values.
    prices(owner, target, SquareOfNine, 3, 1, 1);
    EXPECT_EQ(target.pictureTwips, QSize(2500, 2500));
    EXPECT_EQ(target.vScroll, before.vScroll);
    EXPECT_EQ(target.hScroll, before.hScroll);
}

TEST(ScrollAfterDrawing, RangesBeyondABarCountInUnitsOfSeveralTwips) {
    const ScrollBar initial;
    // A picture no larger than the frame leaves the bar as it was.
    EXPECT_EQ(scrollAfterDrawing(7215, 7215, initial), initial); // fits: kept
    // One twip over gives a range of 1; 7216 / 5 truncates to 1443 and 7216 / 20 to 360.
    EXPECT_EQ(scrollAfterDrawing(7216, 7215, initial), (ScrollBar{0, 1, 0, 1443, 360, 1}));
    // 39982 is exactly 32767 twips past the frame, the largest range in units of one twip. For
    // 100000, units of 2 would need 46393, so units of 3 give 92785 / 3 rounded up to 30929, with
    // changes of 6666 and 1666.
    EXPECT_EQ(scrollAfterDrawing(39982, 7215, initial), (ScrollBar{0, 32767, 0, 7996, 1999, 1}));
    // 92,785 twips beyond the frame: units of 3 twips, the last step reaching past the end.
    EXPECT_EQ(scrollAfterDrawing(100000, 7215, initial), (ScrollBar{0, 30929, 0, 6666, 1666, 3}));
}

// ---------------------------------------------------------------------------------------- matrix

TEST(Matrix, FillsColumnByColumnFromTheBottom) {
    RecordingGannPicture owner;
    GannChartTarget target;
    // Base 1 and step 1 number the nine cells 1 to 9.
    prices(owner, target, Matrix, 3, 1, 1);
    const struct {
        int x, y;
        const char* text;
    } cells[] = {{0, 1600, " 1"}, {0, 800, " 2"},     {0, 0, " 3"},   {800, 1600, " 4"},
                 {800, 0, " 6"},  {1600, 1600, " 7"}, {1600, 0, " 9"}};
    // The first column runs 1 to 3 from y 1600 up to 0; the middle cell is left unchecked.
    for (const auto& c : cells)
        EXPECT_EQ(owner.textAt(c.x, c.y), QString::fromLatin1(c.text)) << c.x << "," << c.y;
    // Three cells make 3 × 800 + 100 twips.
    EXPECT_EQ(target.pictureTwips, QSize(2500, 2500));
}

TEST(Matrix, AnEvenSizePutsTheMiddleBoxesBetweenRowsAndColumns) {
    RecordingGannPicture owner;
    GannChartTarget target;
    prices(owner, target, Matrix, 10, 1, 1);
    int middle = 0;
    // With ten rows the middle falls on the 4000-twip line, and each green box straddles it from
    // 3630 to 4370 in one direction or the other.
    for (const auto& b : opsOf(owner, RecordedOp::FilledBox)) {
        if (b.color != Green)
            continue;
        ++middle;
        EXPECT_TRUE((b.y1 == 3630 && b.y2 == 4370) || (b.x1 == 3630 && b.x2 == 4370));
    }
    EXPECT_EQ(middle, 20);
    EXPECT_EQ(owner.texts().size(), 100u);
    // The top cell of the last column holds 100.
    EXPECT_EQ(owner.textAt(7200, 0), QStringLiteral(" 100"));
}

// --------------------------------------------------------------------------------------- hexagon

TEST(Hexagon, OneRingFrom12Point5HasItsCornersInRed) {
    RecordingGannPicture owner;
    GannChartTarget target;
    prices(owner, target, Hexagon, 1, 12.5f, 1);
    EXPECT_EQ(target.pictureTwips, QSize(8900, 8900)); // t = 3500: 2 x 600 + 2.2 x 3500
    EXPECT_EQ(owner.pic.FontSize(), 11);
    // The centre value sits at the middle of the 8900-twip picture.
    EXPECT_EQ(owner.textAt(4450, 4450), QStringLiteral(" 12.5"));

    const auto cells = cellTexts(owner);
    // Ring 1 has six cells, and every one of them is a corner.
    ASSERT_EQ(cells.size(), 7u); // the centre and the six corners
    const char* corners[] = {" 12.5", " 13.5", " 14.5", " 15.5", " 16.5", " 17.5"};
    for (int i = 0; i < 6; ++i) {
        // The corners start at the base and rise by the step of 1.
        EXPECT_EQ(cells[size_t(i) + 1].text, QString::fromLatin1(corners[i]));
        EXPECT_EQ(cells[size_t(i) + 1].color, Red);
        EXPECT_DOUBLE_EQ(cells[size_t(i) + 1].fontSize, 9); // 12 pixels
    }
    // The first at the lower right corner, 3500 twips out at 60 degrees below 3 o'clock, turned by -60.
    EXPECT_EQ(cells[1].x1, 6200);
    // 4450 + 3500 × sin 60° = 4450 + 3031 gives 7481, just as 4450 + 3500 × cos 60° gives 6200.
    EXPECT_EQ(cells[1].y1, 7481);
    EXPECT_EQ(cells[1].angle, -60);
    // Then clockwise: the lower left corner, the 9 o'clock corner with its offset of the left edge.
    EXPECT_LT(cells[2].x1, 4450);
    EXPECT_GT(cells[2].y1, 4450);
    // 4450 - 3500 = 950.
    EXPECT_EQ(cells[3].x1, 950);
    EXPECT_EQ(cells[3].y1, 4450);
    EXPECT_EQ(target.GannCenterX, 4450);
    EXPECT_EQ(target.GannRadius, 3500);

    int redEdges = 0;
    for (const auto& l : opsOf(owner, RecordedOp::Line))
        redEdges += l.color == Red;
    // Six red edges outline ring 1.
    EXPECT_EQ(redEdges, 6);
}

TEST(Hexagon, InnerRadiusFollowsTheBaseTextAndTheRounds) {
    const struct {
        float base;
        int n;
        int size;
    } cases[] = {
        {12.5f, 1, 8900}, // " 12.5": five characters, t = 3500
        {12.5f, 14, 15 * 600 + 7700},
        {12.5f, 15, 16 * 600 + 13200}, // t = 6000
        {12.5f, 22, 23 * 600 + 13200},
        {12.5f, 23, 24 * 600 + 17600}, // t = 8000
        {123.45f, 1, 2 * 600 + 17600}, // seven characters: t = 8000 whatever the rounds
        {-1.25f, 1, 2 * 600 + 7700},   // "-1.25": five
    };
    for (const auto& c : cases) {
        RecordingGannPicture owner;
        GannChartTarget target;
        prices(owner, target, Hexagon, c.n, c.base, 1);
        // The width is (rounds + 1) × 600 plus 2.2 × t, where t depends on the base text's length
        // and the rounds, as the cases show.
        EXPECT_EQ(target.pictureTwips.width(), c.size) << c.base << " n " << c.n;
    }
}

TEST(Hexagon, RingTwoHoldsThreeNumbersAnEdgeTheThirdOnTheCorner) {
    RecordingGannPicture owner;
    GannChartTarget target;
    prices(owner, target, Hexagon, 3, 100, 1);
    auto cells = cellTexts(owner);
    // Rings of 6, 12 and 18 cells follow the centre.
    ASSERT_EQ(cells.size(), 1u + 6 + 12 + 18);
    for (int i = 0; i < 18; ++i) {
        const RecordedOp& op = cells[1 + 6 + 12 + size_t(i)];
        // Because ring 1 starts at the base, ring 3 starts after 6 + 12 cells, at 118.
        EXPECT_EQ(op.text, platform::numText(100 + 18 + i)) << i;
        // Each edge of ring 3 holds three cells, and the third, on a corner, is red.
        EXPECT_EQ(op.color, i % 3 == 2 ? Red : Black) << i;
    }
}

// ---------------------------------------------------------------------------------------- wheel

TEST(Wheel, RingsComeOneAStepWithEveryThirdCellRed) {
    RecordingGannPicture owner;
    GannChartTarget target;
    target.GannDrawRun = -1;
    target.drawCaption = QStringLiteral("停止");
    // The run flag of -1 lets steps draw, and a job comes back because the wheel is drawn ring by
    // ring.
    auto job = prices(owner, target, Wheel, 3, 1, 1);
    ASSERT_TRUE(job);
    // Before any step only the frame is drawn.
    EXPECT_TRUE(cellTexts(owner).empty()); // the frame only so far
    EXPECT_TRUE(job->step());
    EXPECT_EQ(cellTexts(owner).size(), 24u);
    // While steps remain, the caption keeps its running text.
    EXPECT_EQ(target.drawCaption, QStringLiteral("停止"));
    EXPECT_TRUE(job->step());
    EXPECT_FALSE(job->step()); // the last ring and the end
    EXPECT_FALSE(job->step());

    const auto cells = cellTexts(owner);
    ASSERT_EQ(cells.size(), 3u * 24 + 16); // the rings, then the angle labels
    for (int w = 0; w < 3; ++w) {
        for (int k = 1; k <= 24; ++k) {
            const RecordedOp& op = cells[size_t(24 * w + k - 1)];
            // Cells 1, 4, 7 and so on in each ring of 24 are red.
            EXPECT_EQ(op.color, k % 3 == 1 ? Red : Black) << w << " " << k;
            EXPECT_EQ(op.text, platform::numText(1 + 24 * w + k - 1));
        }
    }
    EXPECT_EQ(cells[24].text, QStringLiteral(" 25")); // ring 2 begins 24 steps on
    // After the 72 ring cells come the 16 angle labels, which include " 0" and " 360".
    EXPECT_EQ(cells[72].text, QStringLiteral(" 0"));
    EXPECT_EQ(cells[80].text, QStringLiteral(" 360"));
    // The final step resets the caption and the run flag, as the square of nine does.
    EXPECT_EQ(target.drawCaption, QStringLiteral("开始"));
    EXPECT_EQ(target.GannDrawRun, 0);
}

TEST(Wheel, CellOneStandsFiveDegreesAboveThreeOClock) {
    RecordingGannPicture owner;
    GannChartTarget target;
    target.GannDrawRun = -1;
    auto job = prices(owner, target, Wheel, 2, 1, 1);
    job->step();
    // t: the width of " 49" in the picture's font, 3 x 120 twips; the picture 2 x 6 x 360 + 1000.
    EXPECT_EQ(target.pictureTwips, QSize(5320, 5320));
    // 2660 is half of the picture's 5320 twips; the centre lies 180 twips further.
    EXPECT_EQ(target.GannCenterX, 2660 + 180);
    EXPECT_EQ(target.GannRadius, 6 * 360);
    const RecordedOp cell1 = cellTexts(owner)[0];
    // Cell 1 lies 1360 twips from the picture's middle at -5 degrees; the negative angle puts it
    // above the middle because y grows downward.
    const double s = 360 + 1000, b = -5 * 3.141593 / 180;
    EXPECT_EQ(cell1.x1, std::nearbyint(2660 + s * std::cos(b)));
    EXPECT_EQ(cell1.y1, std::nearbyint(2660 + s * std::sin(b)));
    EXPECT_LT(cell1.y1, 2660);
}

TEST(Wheel, AnIdleRunFlagLeavesTheFrameOnly) {
    RecordingGannPicture owner;
    GannChartTarget target;
    target.drawCaption = QStringLiteral("停止");
    target.vScroll.Value = 77;
    auto job = prices(owner, target, Wheel, 35, 1, 1);
    ASSERT_TRUE(job);
    // Without the run flag at -1, the first step draws nothing and ends the job.
    EXPECT_FALSE(job->step());
    EXPECT_TRUE(owner.texts().empty());
    // 360 ticks plus 4 axis lines.
    EXPECT_EQ(opsOf(owner, RecordedOp::Line).size(), 360u + 4); // the ticks and the axes
    EXPECT_EQ(opsOf(owner, RecordedOp::Circle).size(), 1u);     // the outer circle
    EXPECT_EQ(target.drawCaption, QStringLiteral("停止"));      // no end steps
    // With no end steps, the scroll value stays at 77.
    EXPECT_EQ(target.vScroll.Value, 77);
    EXPECT_EQ(target.vScroll.Max, 32767);
}

TEST(Wheel, ValuesBeyondAnyPriceStillDrawAWheelOfFiniteSize) {
    RecordingGannPicture owner;
    GannChartTarget target;
    target.GannDrawRun = -1;
    // Base 3e38 and step -3e38 give values near the limits of a float.
    auto job = prices(owner, target, Wheel, 35, 3e38f, -3e38f);
    // Each ring takes one step, so 35 rings need at most 35 steps.
    EXPECT_LE(runJob(job), 35);
    // All 35 rings and the 16 labels are still printed.
    EXPECT_EQ(cellTexts(owner).size(), 35u * 24 + 16);
    EXPECT_GT(target.pictureTwips.width(), 0);
    EXPECT_LT(target.pictureTwips.width(), 200000);
    EXPECT_LE(target.vScroll.Max, 32767);
}

TEST(Charts, RoundsAKindDoesNotAcceptDrawNothing) {
    const struct {
        int kind, n;
    } cases[] = {{SquareOfNine, 0}, {SquareOfNine, 2}, {SquareOfNine, 51}, {Hexagon, 35},
                 {Wheel, 36},       {Matrix, 50},      {Matrix, -1},       {7, 3}};
    for (const auto& c : cases) {
        RecordingGannPicture owner;
        GannChartTarget target;
        // Each rejected count, and the unknown kind 7, draws nothing and returns no job.
        EXPECT_FALSE(prices(owner, target, c.kind, c.n, 1, 1));
        EXPECT_TRUE(owner.pic.persistentOps().empty()) << c.kind << " " << c.n;
        // sizeCalls staying at 0 shows the picture was not resized either.
        EXPECT_EQ(owner.sizeCalls, 0);
    }
}

// ------------------------------------------------------------------------------------ date charts

std::unique_ptr<GannChartJob> dates(RecordingGannPicture& owner, GannChartTarget& target, int kind, int n,
                                    float step, int rising = -1, qint32 start = 20030621) {
    // The start is a date written as yyyymmdd in a qint32, by default 21 June 2003.
    return DrawGannChartDates(qint16(n), owner, target, qint16(kind), qint16(rising), start, step, 100);
}

TEST(DateCharts, SquareOfNineFrom21June2003) {
    RecordingGannPicture owner;
    GannChartTarget target;
    dates(owner, target, SquareOfNine, 3, 1);
    // Offset 1, right of the centre, is one day on.
    EXPECT_EQ(owner.textAt(1600, 800), QStringLiteral("2003-6-22"));
    // The lower right cell is offset 8, which is 29 June.
    EXPECT_EQ(owner.textAt(1600, 1600), QStringLiteral("2003-6-29"));
    // The centre prints the start as its number rather than as a date.
    EXPECT_EQ(owner.textAt(800, 800), QStringLiteral(" 20030621"));

    RecordingGannPicture back;
    dates(back, target, SquareOfNine, 3, 1, 0);
    // Counting down from the start, offset 8 lies 8 days back, on 13 June.
    EXPECT_EQ(back.textAt(1600, 1600), QStringLiteral("2003-6-13"));
}

TEST(DateCharts, HexagonOfWeeksRunsClockwiseFromTheLowerRightCorner) {
    RecordingGannPicture owner;
    GannChartTarget target;
    dates(owner, target, Hexagon, 1, 7);
    // The nine-character centre text raises t to 8000: 2 × 600 + 2.2 × 8000 = 18800.
    EXPECT_EQ(target.pictureTwips, QSize(18800, 18800));
    EXPECT_EQ(owner.textAt(9400, 9400), QStringLiteral(" 20030621"));
    const auto cells = cellTexts(owner);
    ASSERT_EQ(cells.size(), 7u);
    const char* corners[] = {"2003-6-21", "2003-6-28", "2003-7-5", "2003-7-12", "2003-7-19", "2003-7-26"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(cells[size_t(i) + 1].text, QString::fromLatin1(corners[i]));
        EXPECT_EQ(cells[size_t(i) + 1].color, Red);
    }
    EXPECT_GT(cells[1].x1, 9400); // lower right
    EXPECT_GT(cells[1].y1, 9400);
}

TEST(DateCharts, MatrixOfTenDaySteps) {
    RecordingGannPicture owner;
    GannChartTarget target;
    dates(owner, target, Matrix, 2, 10);
    // The first column climbs in steps of 10 days from the start at the bottom, and the second
    // column continues from its own bottom.
    EXPECT_EQ(owner.textAt(0, 800), QStringLiteral("2003-6-21"));
    EXPECT_EQ(owner.textAt(0, 0), QStringLiteral("2003-7-1"));
    EXPECT_EQ(owner.textAt(800, 800), QStringLiteral("2003-7-11"));
    EXPECT_EQ(owner.textAt(800, 0), QStringLiteral("2003-7-21"));
}

TEST(DateCharts, StepsOfADayAndAHalfShowWholeDaysHalvesToEven) {
    RecordingGannPicture owner;
    GannChartTarget target;
    dates(owner, target, Matrix, 3, 1.5f);
    // Offsets 0, 1.5, 3, 4.5, 6, 7.5, 9, 10.5, 12 -> 0, 2, 3, 4, 6, 8, 9, 10, 12 days.
    const char* expected[] = {"2003-6-21", "2003-6-23", "2003-6-24", "2003-6-25", "2003-6-27",
                              "2003-6-29", "2003-6-30", "2003-7-1",  "2003-7-3"};
    // Cell k lies in column k / 3 and in row 2 - k % 3, counted from the top, so it climbs from
    // the bottom.
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(owner.textAt(800 * (k / 3), 800 * (2 - k % 3)), QString::fromLatin1(expected[k])) << k;
}

// The characters printed along a ring from the one at `first`, as many as `length`.
QString arcText(const RecordingGannPicture& owner, TwipPoint first, int length) {
    // Each character of a ring date is its own text operation, so consecutive ones spell out the
    // date.
    const auto texts = owner.texts();
    for (size_t i = 0; i < texts.size(); ++i) {
        // The first character is found by its exact position.
        if (texts[i].x1 == first.x && texts[i].y1 == first.y) {
            QString s;
            for (size_t j = i; j < texts.size() && j < i + size_t(length); ++j)
                s += texts[j].text;
            return s;
        }
    }
    return {};
}

TEST(DateCharts, WheelRingsAre300TwipsApartOutsideAnInnerCircleThatGrowsAt27) {
    // Each case pairs a ring count with the inner radius it gives: 26 rings give 3200 and 27 give
    // 4200.
    const struct { int n, q; } cases[] = {{26, 3200}, {27, 4200}};
    for (const auto& c : cases) {
        RecordingGannPicture owner;
        GannChartTarget target;
        target.GannDrawRun = -1;
        auto job = dates(owner, target, Wheel, c.n, 1);
        // For 26 rings: 28 × 600 + 2.2 × 3200 = 16800 + 7040 = 23840.
        const int size = (c.n + 2) * 600 + int(std::lround(2.2 * c.q));
        EXPECT_EQ(target.pictureTwips, QSize(size, size)) << c.n;
        // For 26 rings the radius is 28 × 300 + 3200 = 11600.
        EXPECT_EQ(target.GannRadius, (c.n + 2) * 300 + c.q);
        // Two steps draw rings 1 and 2.
        job->step();
        job->step();
        const int centre = size / 2;
        // Ring 1 cell 1: the start date from 10 degrees above 3 o'clock, in red.
        const TwipPoint cell1 = PolarToXY(centre, centre, 440, c.q + 300, c.q + 300);
        EXPECT_EQ(arcText(owner, cell1, 9), QStringLiteral("2003-6-21")) << c.n;
        // Ring 2 cell 1: 24 steps on.
        const TwipPoint ring2 = PolarToXY(centre, centre, 440, c.q + 600, c.q + 600);
        // 24 days after 21 June is 15 July.
        EXPECT_EQ(arcText(owner, ring2, 9), QStringLiteral("2003-7-15")) << c.n;
        for (const auto& op : owner.texts()) {
            if (op.x1 == cell1.x && op.y1 == cell1.y) {
                EXPECT_EQ(op.color, Red);
            }
        }
    }
}

TEST(DateCharts, DatesBeyondTheCalendarLeaveTheirCellsEmpty) {
    // Offsets round half to even: 0.5 goes to 0, 2.5 to 2 and -1.5 to -2.
    EXPECT_EQ(dateText(QDate(2003, 6, 21), 0.5), QStringLiteral("2003-6-21"));
    EXPECT_EQ(dateText(QDate(2003, 6, 21), 2.5), QStringLiteral("2003-6-23"));
    EXPECT_EQ(dateText(QDate(2003, 6, 21), -1.5), QStringLiteral("2003-6-19"));
    // A day past 31 December 9999, or before 1 January 100, gives an empty text.
    EXPECT_EQ(dateText(QDate(9999, 12, 31), 1), QString());
    EXPECT_EQ(dateText(QDate(100, 1, 1), -1), QString());
    EXPECT_EQ(dateText(QDate(2003, 6, 21), 3e9), QString()); // beyond 32 bits
    EXPECT_EQ(dateText(QDate(2003, 6, 21), NAN), QString());

    // Steps of 100 years: the outer cells stay empty and the drawing goes on.
    RecordingGannPicture owner;
    GannChartTarget target;
    // 49 × 49 cells, each 100 years after the last.
    dates(owner, target, Matrix, 49, 36525);
    // The bottom of the first column holds the start.
    EXPECT_EQ(owner.textAt(0, 800 * 48), QStringLiteral("2003-6-21"));
    EXPECT_EQ(owner.texts().size(), 80u); // 2003 + 79 centuries reach 9903; the next is past 9999
    // The picture still takes the full 49 cells.
    EXPECT_EQ(target.pictureTwips, QSize(39300, 39300));
}

TEST(DateCharts, AStartThatIsNoDateDrawsNothing) {
    // Month 13, 30 February, zero and a negative number are all no dates.
    for (qint32 start : {20031321, 20030230, 0, -20030621}) {
        RecordingGannPicture owner;
        GannChartTarget target;
        EXPECT_FALSE(dates(owner, target, SquareOfNine, 3, 1, -1, start));
        EXPECT_TRUE(owner.pic.persistentOps().empty()) << start;
    }
}

} // namespace
