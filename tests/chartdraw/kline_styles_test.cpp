// The K-line styles and the volume bars on the recording picture: primitives, colours and fills per style
// for a rising, a flat and a falling bar, the view's edge cases, and narrow bars drawn one by one.
#include "chartdraw/kline_styles.h"

#include "chartdraw/chart_mapping.h"
#include "platform/recording_picture.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <map>
#include <random>

using namespace chartdraw;
using platform::Color;
using platform::RecordedOp;
using platform::RecordingPicture;

namespace {

// The up and down colours passed to every routine; colourName turns them back into "up" and "down"
// in the expected lists.
constexpr Color Up = platform::rgbColor(255, 0, 0);
constexpr Color Down = platform::rgbColor(0, 0, 255);

// Builds one bar from open, close, high and low. Volume defaults to 0 and the date to a fixed day,
// so only the prices a case sets matter.
KLineRec bar(float o, float c, float h, float l, float v = 0, qint32 date = 20030102) {
    KLineRec b;
    b.DateNum = date;
    b.OpenPrice = o;
    b.ClosePrice = c;
    b.HighPrice = h;
    b.LowPrice = l;
    b.Volume = v;
    return b;
}

BarSeries seriesOf(std::initializer_list<KLineRec> bars) {
    BarSeries s;
    for (const KLineRec& b : bars)
        s.append(b);
    return s;
}

// Any colour other than Up, Down and GannGrey is printed as its number, so an unexpected colour
// shows in a failing list instead of matching a name.
QString colourName(Color c) {
    if (c == Up)
        return "up";
    if (c == Down)
        return "down";
    if (c == GannGrey)
        return "grey";
    return QString::number(c);
}

// One primitive as text: kind, coordinates (circle: centre and radius), colour.
QString describe(const RecordedOp& op) {
    // Indexed directly by op.kind, so the order of these names has to follow the RecordedOp kinds.
    static const char* kinds[] = {"Line", "Box", "FilledBox", "Circle", "Point", "Text"};
    QStringList parts{kinds[op.kind]};
    if (op.kind == RecordedOp::Circle)
        parts << QString::number(op.x1) << QString::number(op.y1) << "r" + QString::number(op.radius);
    else
        parts << QString::number(op.x1) << QString::number(op.y1) << QString::number(op.x2)
              << QString::number(op.y2);
    parts << colourName(op.color);
    return parts.join(' ');
}

QStringList describeAll(const RecordingPicture& pic) {
    QStringList out;
    for (const RecordedOp& op : pic.ops())
        out << describe(op);
    return out;
}

// A picture 300 units wide: one bar shown with the margin 2 gives slots of 100, the bar at x = 100 and a
// half body w of 30.
RecordingPicture pictureOf300() {
    // The device size (600 by 200) differs from the scale (300 by 100), so recorded coordinates
    // are in scale units. For example, the body half width is 0.3 of a slot: 30 for slots of 100.
    RecordingPicture pic(600, 200);
    pic.setScale(0, 0, 300, 100);
    return pic;
}

// Fields are bars shown, scroll and margin, as the later views {4, -2, 2} and {2, -1, 1} confirm.
// One bar plus two margin slots gives 300 / 3 = 100 per slot.
const KLineView OneBar{1, 0, 2};

} // namespace

// The three bars share high 13 and low 9 and differ only in open and close; the flat one has open
// equal to close at 11.
TEST(KLineStyles, EachStyleForRisingFlatAndFallingBars) {
    const KLineRec rising = bar(10, 12, 13, 9, 500);
    const KLineRec flat = bar(11, 11, 13, 9, 500);
    const KLineRec falling = bar(12, 10, 13, 9, 500);
    struct Case {
        const char* name;
        KLineStyleRoutine routine;
        KLineRec bar;
        QStringList expected;
    };
    // Candles and volume colour a flat bar differently: candles treat it as rising (hollow Box in
    // the up colour), volume as falling (filled and outlined in the down colour). Gann columns,
    // chaos, high-low and US bars also colour it down. The close line always uses the up colour
    // and circles the close with radius 25, a quarter of the slot.
    const Case cases[] = {
        {"candles rising",
         DrawCandles,
         rising,
         {"Box 70 10 130 12 up", "Line 100 12 100 13 up", "Line 100 10 100 9 up"}},
        {"candles flat",
         DrawCandles,
         flat,
         {"Box 70 11 130 11 up", "Line 100 11 100 13 up", "Line 100 11 100 9 up"}},
        {"candles falling",
         DrawCandles,
         falling,
         {"FilledBox 70 12 130 10 down", "Line 100 12 100 13 down", "Line 100 10 100 9 down"}},
        {"gann columns rising",
         DrawGannColumns,
         rising,
         {"Line 130 13 130 9 up", "Line 70 13 130 13 up", "Line 70 9 130 9 up", "Line 70 12 130 12 up",
          "Circle 100 10 r15 up"}},
        {"gann columns flat",
         DrawGannColumns,
         flat,
         {"Line 130 13 130 9 down", "Line 70 13 130 13 down", "Line 70 9 130 9 down",
          "Line 70 11 130 11 down", "Circle 100 11 r15 down"}},
        {"gann columns falling",
         DrawGannColumns,
         falling,
         {"Line 130 13 130 9 down", "Line 70 13 130 13 down", "Line 70 9 130 9 down",
          "Line 70 10 130 10 down", "Circle 100 12 r15 down"}},
        {"chaos rising",
         DrawChaosBars,
         rising,
         {"Line 100 13 100 9 up", "Line 70 10 100 10 up", "Line 130 12 100 12 up"}},
        {"chaos flat",
         DrawChaosBars,
         flat,
         {"Line 100 13 100 9 down", "Line 70 11 100 11 down", "Line 130 11 100 11 down"}},
        {"chaos falling",
         DrawChaosBars,
         falling,
         {"Line 100 13 100 9 down", "Line 70 12 100 12 down", "Line 130 10 100 10 down"}},
        {"high-low rising",
         DrawHighLowBars,
         rising,
         {"Box 130 9 130 13 up", "Line 70 13 130 13 up", "Line 70 9 130 9 up"}},
        {"high-low flat",
         DrawHighLowBars,
         flat,
         {"Box 130 9 130 13 down", "Line 70 13 130 13 down", "Line 70 9 130 9 down"}},
        {"high-low falling",
         DrawHighLowBars,
         falling,
         {"Box 130 9 130 13 down", "Line 70 13 130 13 down", "Line 70 9 130 9 down"}},
        {"us rising", DrawUsBars, rising, {"Line 70 13 70 9 up"}},
        {"us flat", DrawUsBars, flat, {"Line 70 13 70 9 down"}},
        {"us falling", DrawUsBars, falling, {"Line 70 13 70 9 down"}},
        // The first bar of the series: everything grey.
        {"gann candles rising",
         DrawGannCandles,
         rising,
         {"Box 70 10 130 12 grey", "Line 100 12 100 13 grey", "Line 70 13 100 13 grey",
          "Line 100 10 100 9 grey", "Line 70 9 100 9 grey"}},
        {"gann candles flat",
         DrawGannCandles,
         flat,
         {"Box 70 11 130 11 grey", "Line 100 11 100 13 grey", "Line 70 13 100 13 grey",
          "Line 100 11 100 9 grey", "Line 70 9 100 9 grey"}},
        {"gann candles falling",
         DrawGannCandles,
         falling,
         {"FilledBox 70 12 130 10 grey", "Line 100 12 100 13 grey", "Line 70 13 100 13 grey",
          "Line 100 10 100 9 grey", "Line 70 9 100 9 grey"}},
        {"close line rising", DrawCloseLine, rising, {"Circle 100 12 r25 up"}},
        {"close line falling", DrawCloseLine, falling, {"Circle 100 10 r25 up"}},
        {"volume rising", DrawVolumeBars, rising, {"Box 70 500 130 0 up"}},
        {"volume flat", DrawVolumeBars, flat, {"FilledBox 70 500 130 0 down", "Box 70 500 130 0 down"}},
        {"volume falling", DrawVolumeBars, falling, {"FilledBox 70 500 130 0 down", "Box 70 500 130 0 down"}},
    };
    // Each case starts with a fresh picture and one old line drawn with AutoRedraw off. That line
    // must be gone from the recorded ops, AutoRedraw must be back on, and every op must be
    // persistent.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingPicture pic = pictureOf300();
        pic.setAutoRedraw(false);
        pic.Line(0, 0, 1, 1); // something old on the transient layer
        // Arguments are the series, the top price 20, the bottom price 0, the view, the picture
        // and the up and down colours. The scale checks below show the routine sets top 20 and
        // height 0 - 20 = -20, while keeping left 0 and width 300.
        c.routine(seriesOf({c.bar}), 20, 0, OneBar, pic, Up, Down);
        EXPECT_EQ(describeAll(pic), c.expected);
        EXPECT_TRUE(pic.AutoRedraw());
        for (const RecordedOp& op : pic.ops())
            EXPECT_TRUE(op.persistent);
        EXPECT_DOUBLE_EQ(pic.ScaleLeft(), 0);
        EXPECT_DOUBLE_EQ(pic.ScaleWidth(), 300);
        EXPECT_DOUBLE_EQ(pic.ScaleTop(), 20);
        EXPECT_DOUBLE_EQ(pic.ScaleHeight(), -20);
    }
}

// High 12 and low 10 lie on the body's edges, so candles draw the body alone. Gann candles still
// draw the horizontal ticks at 12 and 10, from the body's left edge 70 to the centre 100, but no
// vertical wick.
TEST(KLineStyles, NoWickWhereHighOrLowMeetsTheBodyButTheGannTickStays) {
    RecordingPicture pic = pictureOf300();
    DrawCandles(seriesOf({bar(10, 12, 12, 10)}), 20, 0, OneBar, pic, Up, Down);
    EXPECT_EQ(describeAll(pic), QStringList{"Box 70 10 130 12 up"});
    DrawGannCandles(seriesOf({bar(10, 12, 12, 10)}), 20, 0, OneBar, pic, Up, Down);
    EXPECT_EQ(describeAll(pic),
              (QStringList{"Box 70 10 130 12 grey", "Line 70 12 100 12 grey", "Line 70 10 100 10 grey"}));
}

// View {1, 0, 1} gives 300 / 2 = 150 per slot and a first bar of 3 - 1 = 2, so bar 1 is out of
// view but still serves as the bar before bar 2. Bar 2's high 13 beats 12 (up), and its low 8
// undercuts 9 (down). Bar 3's 12.5 and 8.5 pass neither, so all its parts are grey. The bodies
// stay grey either way.
TEST(KLineStyles, GannCandlesCompareWithTheBarBeforeEvenLeftOfTheView) {
    // Bar 2 passes bar 1's high and low; bar 3 passes neither. Only bars 2 and 3 are in view.
    const BarSeries s = seriesOf({bar(10, 11, 12, 9), bar(10, 11, 13, 8), bar(10, 11, 12.5f, 8.5f)});
    RecordingPicture pic = pictureOf300();
    DrawGannCandles(s, 20, 0, KLineView{1, 0, 1}, pic, Up, Down); // slots of 150, w 45
    EXPECT_EQ(
        describeAll(pic),
        (QStringList{"Box 105 10 195 11 grey", "Line 150 11 150 13 up", "Line 105 13 150 13 up",
                     "Line 150 10 150 8 down", "Line 105 8 150 8 down", //
                     "Box 255 10 345 11 grey", "Line 300 11 300 12.5 grey", "Line 255 12.5 300 12.5 grey",
                     "Line 300 10 300 8.5 grey", "Line 255 8.5 300 8.5 grey"}));
}

// Five circles are drawn: the three bars at 50, 100 and 150, then the two blank slots at 200 and
// 250, at price 0. Lines join only the real closes, so none runs down to the blank slots. The
// radius 12.5 is a quarter of the slot width 50.
TEST(KLineStyles, CloseLineSegmentsStopAtTheNewestBar) {
    const BarSeries s = seriesOf({bar(1, 5, 6, 1), bar(1, 7, 8, 1), bar(1, 6, 8, 1)});
    RecordingPicture pic = pictureOf300();
    // Three bars, two blank slots after the newest (ScrollPos -2): view of 4 with margin 2 gives slots of 50.
    DrawCloseLine(s, 20, 0, KLineView{4, -2, 2}, pic, Up, Down);
    EXPECT_EQ(describeAll(pic),
              (QStringList{"Circle 50 5 r12.5 up", "Circle 100 7 r12.5 up", "Circle 150 6 r12.5 up",
                           "Circle 200 0 r12.5 up", "Circle 250 0 r12.5 up", "Line 50 5 100 7 up",
                           "Line 100 7 150 6 up"}));
}

// Slots are 300 / (4 + 2) = 50 and the half width is 15, so bars 1 and 2 sit at 50 and 100. The US
// bar's line is drawn at x - 15, which gives 35 and 85. Slots 3 and 4 stay empty.
TEST(KLineStyles, ShortSeriesStartsInSlotOneAndLeavesTheMarginEmpty) {
    const BarSeries s = seriesOf({bar(1, 2, 2, 1), bar(1, 2, 2, 1)});
    RecordingPicture pic = pictureOf300();
    DrawUsBars(s, 20, 0, KLineView{4, 0, 2}, pic, Up, Down); // FirstBar 2 - 4 = -2 raised to 1
    EXPECT_EQ(describeAll(pic), (QStringList{"Line 35 2 35 1 up", "Line 85 2 85 1 up"}));
}

// With ScrollPos -1 the view holds bar 1 and an empty record at slot 2. The record has every price
// 0, so it draws a flat Box at 0 from 170 to 230 in the up colour and no wicks.
TEST(KLineStyles, NegativeScrollDrawsEmptyRecordsAtPriceZero) {
    const BarSeries s = seriesOf({bar(10, 12, 13, 9)});
    RecordingPicture pic = pictureOf300();
    DrawCandles(s, 20, 5, KLineView{2, -1, 1}, pic, Up, Down); // bars 1 and 2, slots of 100
    EXPECT_EQ(describeAll(pic), (QStringList{"Box 70 10 130 12 up", "Line 100 12 100 13 up",
                                             "Line 100 10 100 9 up", "Box 170 0 230 0 up"}));
}

// Every routine, given no bars, clears the line drawn beforehand, records nothing, and still sets
// the scale top to the 30 it was passed.
TEST(KLineStyles, EmptySeriesClearsAndScales) {
    RecordingPicture pic = pictureOf300();
    pic.setAutoRedraw(true);
    pic.Line(0, 0, 5, 5);
    for (KLineStyleRoutine routine : {DrawCandles, DrawGannColumns, DrawChaosBars, DrawHighLowBars,
                                      DrawUsBars, DrawGannCandles, DrawCloseLine, DrawVolumeBars}) {
        routine(BarSeries{}, 30, 10, KLineView{180, 0, 2}, pic, Up, Down);
        EXPECT_TRUE(pic.ops().empty());
        EXPECT_DOUBLE_EQ(pic.ScaleTop(), 30);
    }
}

// One clear happens, but with all volume 0 the scale stays at the top 7 and height -7 set before
// the call. The column is a flat Box at 0 in the up colour, because the bar rises.
TEST(KLineStyles, VolumeAllZeroKeepsTheOldScaleAndDrawsFlatColumns) {
    RecordingPicture pic = pictureOf300();
    pic.setScale(0, 7, 300, -7);
    const int clsBefore = pic.clsCount();
    DrawVolumeBars(seriesOf({bar(10, 12, 13, 9, 0)}), 0, 0, OneBar, pic, Up, Down);
    EXPECT_EQ(pic.clsCount(), clsBefore + 1);
    EXPECT_DOUBLE_EQ(pic.ScaleTop(), 7);
    EXPECT_DOUBLE_EQ(pic.ScaleHeight(), -7);
    EXPECT_EQ(describeAll(pic), QStringList{"Box 70 0 130 0 up"});
}

// Swapping top and bottom (0 and 20) only flips the scale's height to +20. The recorded
// coordinates and colours match the upright drawing exactly.
TEST(KLineStyles, UpsideDownKeepsCoordinatesAndColours) {
    const BarSeries s = seriesOf({bar(12, 10, 13, 9)});
    RecordingPicture upright = pictureOf300(), inverted = pictureOf300();
    DrawCandles(s, 20, 0, OneBar, upright, Up, Down);
    DrawCandles(s, 0, 20, OneBar, inverted, Up, Down);
    EXPECT_EQ(describeAll(upright), describeAll(inverted));
    EXPECT_DOUBLE_EQ(inverted.ScaleHeight(), 20);
}

// With no bars shown and no margin the slot width is 0, so both the bar's position and its half
// width are 0 and the line falls on x = 0.
TEST(KLineStyles, ZeroSlotsPutEveryBarOnTheLeftEdge) {
    RecordingPicture pic = pictureOf300();
    DrawUsBars(seriesOf({bar(1, 2, 2, 1)}), 20, 0, KLineView{0, 0, 0}, pic, Up, Down);
    EXPECT_EQ(describeAll(pic), QStringList{"Line 0 2 0 1 up"});
}

// A hundred bars alternate closes of 9 and 11 around an open of 10. A view of 80 with margin 3
// gives 830 / 83 = 10 per slot and a first bar of 100 - 80 = 20. That puts 81 bars in view, each
// with a body and two wicks, since 12 and 8 lie outside the body. The half width is 3, so bar 20
// spans 7 to 13 around x 10, and bar 100 sits at 81 * 10 = 810.
TEST(KLineStyles, PennicksMiniChart) {
    BarSeries s;
    for (int i = 0; i < 100; ++i)
        s.append(bar(10, i % 2 ? 11.f : 9.f, 12, 8));
    RecordingPicture pic(400, 120);
    pic.setScale(0, 0, 830, 100);
    DrawCandles(s, 13, 7, KLineView{80, 0, 3}, pic, platform::rgbColor(255, 0, 0),
                platform::rgbColor(0, 0, 255));
    const auto ops = pic.ops();
    ASSERT_EQ(ops.size(), 81u * 3);                   // bars 20 to 100
    EXPECT_EQ(describe(ops[0]), "Box 7 10 13 11 up"); // bar 20 (odd index 19 rises) in slot 1 of 10
    EXPECT_EQ(describe(ops[3]), "FilledBox 17 10 23 9 down");
    EXPECT_DOUBLE_EQ(ops.back().x1, 810);
}

// ---- Bars narrower than a pixel: still drawn one by one, each with all its primitives (the pixels they
// leave are held against the painter in kline_pixels_test).

TEST(KLineStyles, BarsNarrowerThanAPixelAreDrawnBarByBar) {
    // Open and close cycle with periods of 7 and 5, so rising, flat and falling bars mix. High 58
    // and low 49 always lie outside the body.
    BarSeries s;
    for (int i = 0; i < 2000; ++i)
        s.append(bar(50 + i % 7, 50 + i % 5, 58, 49, 100));
    // Slot widths are 1600 / (1598 + 2) = 1 and 1600 / (1998 + 2) = 0.8.
    for (const int shown : {1598, 1998}) { // one pixel a slot, and below
        RecordingPicture pic(1600, 400);
        pic.setScale(0, 0, 1600, 100);
        DrawCandles(s, 70, 30, KLineView{shown, 0, 2}, pic, Up, Down);
        const auto ops = pic.ops();
        const auto bodies = std::count_if(ops.begin(), ops.end(), [](const RecordedOp& op) {
            return op.kind == RecordedOp::Box || op.kind == RecordedOp::FilledBox;
        });
        // The first bar is 2000 - shown, so shown + 1 bars are in view, and each must draw exactly
        // one body even below a pixel per slot.
        EXPECT_EQ(bodies, shown + 1) << shown;
        // The newest bar is drawn last.
        const BarMapping m = MapBars(1600, s.BarCount(), shown, 2, 0);
        ASSERT_FALSE(ops.empty());
        // The last op's x1 is the newest bar's mapped position, so the bars are drawn in order up
        // to the last one.
        EXPECT_DOUBLE_EQ(ops.back().x1, m.x(m.LastBar));
    }
}
