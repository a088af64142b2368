// The raster picture: the layer rules as they show in pixels, pen widths and styles, and bad coordinates.
#include "platform/raster_picture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <gtest/gtest.h>

#include <limits>
#include <random>

using namespace platform;

namespace {

// White is what the tests below expect wherever nothing has been drawn, and what a clearing leaves
// on the persistent layer unless the back colour was changed.
constexpr Color Red = rgbColor(255, 0, 0);
constexpr Color Blue = rgbColor(0, 0, 255);
constexpr Color White = rgbColor(255, 255, 255);

// Reads a pixel and packs it again with rgbColor, dropping alpha, so it compares directly with the
// Color constants: a pixel of QColor(255, 0, 0) gives Red.
Color at(const QImage& image, int x, int y) {
    const QColor c = image.pixelColor(x, y);
    return rgbColor(c.red(), c.green(), c.blue());
}

// Counts exact matches over the whole image, so a test can check an area: an 8 by 6 box of Red
// gives 48.
int countColour(const QImage& image, Color colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += at(image, x, y) == colour;
    return n;
}

// Drawing with AutoRedraw on goes to the persistent layer and with it off to the transient one;
// Cls with AutoRedraw off clears only the transient layer, so row 10 stays red and row 30 shows
// white again.
TEST(RasterPicture, PersistentLineSurvivesATransientCls) {
    RasterPicture pic(100, 50);
    pic.setAutoRedraw(true);
    pic.Line(0, 10, 99, 10, Red);
    pic.setAutoRedraw(false);
    pic.Line(0, 30, 99, 30, Blue);
    // Before the clearing, composed() shows the transient layer over the persistent one.
    EXPECT_EQ(at(pic.composed(), 50, 30), Blue);
    pic.Cls();
    const QImage shown = pic.composed();
    EXPECT_EQ(at(shown, 50, 10), Red);
    EXPECT_EQ(at(shown, 50, 30), White);
}

// With AutoRedraw on, Cls clears both layers to the back colour: 40 × 40 = 1600 black pixels means
// neither the red persistent line nor the blue transient one survived.
TEST(RasterPicture, ClsWithAutoRedrawOnClearsToTheBackColour) {
    RasterPicture pic(40, 40);
    pic.setBackColor(rgbColor(0, 0, 0));
    pic.setAutoRedraw(true);
    pic.Line(0, 5, 39, 5, Red);
    pic.setAutoRedraw(false);
    pic.Line(0, 7, 39, 7, Blue);
    pic.setAutoRedraw(true);
    pic.Cls();
    EXPECT_EQ(countColour(pic.composed(), rgbColor(0, 0, 0)), 40 * 40);
}

// Refresh empties the transient layer but keeps the persistent one, so the red box stays and the
// blue row goes back to white.
TEST(RasterPicture, RefreshDropsTheTransientLayer) {
    RasterPicture pic(60, 60);
    pic.setAutoRedraw(true);
    pic.FilledBox(10, 10, 20, 20, Red);
    pic.setAutoRedraw(false);
    pic.Line(0, 40, 59, 40, Blue);
    ASSERT_TRUE(pic.hasTransient());
    pic.Refresh();
    EXPECT_FALSE(pic.hasTransient());
    const QImage shown = pic.composed();
    EXPECT_EQ(at(shown, 15, 15), Red);
    EXPECT_EQ(at(shown, 30, 40), White);
    // Alpha 0 shows the transient pixel was made transparent, not painted white over the
    // persistent layer.
    EXPECT_EQ(pic.transientImage().pixelColor(30, 40).alpha(), 0);
}

// Setting the back colour it already has (White) leaves the drawing alone; a different one
// repaints the whole persistent image, so the red point becomes blue.
TEST(RasterPicture, SameBackColourClearsNothing) {
    RasterPicture pic(20, 20);
    pic.setAutoRedraw(true);
    pic.PSet(5, 5, Red);
    pic.setBackColor(White);
    EXPECT_EQ(at(pic.composed(), 5, 5), Red);
    pic.setBackColor(Blue);
    EXPECT_EQ(at(pic.composed(), 5, 5), Blue);
}

TEST(RasterPicture, UserScaleMapsToPixels) {
    RasterPicture pic(200, 100);
    // 200 pixels over 20 slots gives 10 pixels a slot, and 100 pixels over the span 12 to 8 gives
    // 25 pixels a unit; price 10 is (12 − 10) × 25 = row 50 from the top.
    ASSERT_TRUE(pic.setScaleTopBottom(20, 12, 8)); // 10 pixels a slot, 25 pixels a unit of price
    pic.setAutoRedraw(true);
    pic.Line(0, 10, 20, 10, Red); // price 10 is pixel row 50
    const QImage img = pic.persistentImage();
    EXPECT_EQ(at(img, 100, 50), Red);
    // White rows 49 and 51 show the one-pixel pen sets a single row.
    EXPECT_EQ(at(img, 100, 49), White);
    EXPECT_EQ(at(img, 100, 51), White);
}

TEST(RasterPicture, FilledBoxCoversBothCorners) {
    RasterPicture pic(30, 30);
    pic.setAutoRedraw(true);
    // Both corners are included: columns 5 to 12 are 8 and rows 3 to 8 are 6, so 48 red pixels,
    // and column 13 stays white.
    pic.FilledBox(12, 8, 5, 3, Red); // corners in any order
    const QImage img = pic.persistentImage();
    EXPECT_EQ(countColour(img, Red), 8 * 6);
    EXPECT_EQ(at(img, 5, 3), Red);
    EXPECT_EQ(at(img, 12, 8), Red);
    EXPECT_EQ(at(img, 13, 8), White);
}

TEST(RasterPicture, WidePenIsSolidAndDottedPenLeavesGaps) {
    RasterPicture pic(200, 40);
    pic.setAutoRedraw(true);
    // The Dot style stays set when the width goes to 3, yet at least 198 of the 200 columns must
    // be blue on all three rows 29 to 31, so the wide pen draws solid.
    pic.setDrawStyle(Dot);
    pic.Line(0, 10, 199, 10, Red);
    pic.setDrawWidth(3);
    pic.Line(0, 30, 199, 30, Blue);
    const QImage img = pic.persistentImage();
    int dotted = 0, wide = 0;
    for (int x = 0; x < 200; ++x) {
        dotted += at(img, x, 10) == Red;
        wide += at(img, x, 29) == Blue && at(img, x, 30) == Blue && at(img, x, 31) == Blue;
    }
    // A dotted row has gaps and dots, so its red count falls between a quarter and three quarters
    // of 200.
    EXPECT_GT(dotted, 50);
    EXPECT_LT(dotted, 150);
    EXPECT_GE(wide, 198);
}

TEST(RasterPicture, CircleStaysRoundOnADistortedScale) {
    RasterPicture pic(200, 200);
    // 200 pixels over 20 units is 10 pixels a unit across, and 200 over 400 is half a pixel a unit
    // down, values growing upward; the centre (10, −200) lands on pixel (100, 100).
    ASSERT_TRUE(pic.setScale(0, 0, 20, -400)); // 10 pixels a unit across, half a pixel down
    pic.setAutoRedraw(true);
    // The radius is taken in horizontal units, 5 × 10 = 50 pixels, and drawn as that many pixels
    // vertically too, so points 50 pixels right, up and down are red and the centre stays white.
    pic.Circle(10, -200, 5, Red); // 50 pixels both ways
    const QImage img = pic.persistentImage();
    EXPECT_EQ(at(img, 150, 100), Red);
    EXPECT_EQ(at(img, 100, 50), Red);
    EXPECT_EQ(at(img, 100, 150), Red);
    EXPECT_EQ(at(img, 100, 100), White);
}

TEST(RasterPicture, ArcDrawsOnlyItsPart) {
    RasterPicture pic(200, 200);
    pic.setAutoRedraw(true);
    // The angles run from the right-hand point upward, so the top point (100, 50) is drawn while
    // the bottom and the left point stay white.
    pic.Circle(100, 100, 50, Red, 0, M_PI / 2); // upper right quarter
    const QImage img = pic.persistentImage();
    EXPECT_EQ(at(img, 100, 50), Red);
    EXPECT_EQ(at(img, 100, 150), White);
    EXPECT_EQ(at(img, 50, 100), White);
}

TEST(RasterPicture, TextIsDrawnInTheForeColour) {
    RasterPicture pic(100, 40);
    pic.setAutoRedraw(true);
    pic.setForeColor(Red);
    pic.setCurrentX(2);
    pic.setCurrentY(2);
    pic.Print(QStringLiteral("涨88"));
    // Glyph edges are smoothed: count the pixels that are clearly red.
    const QImage img = pic.persistentImage();
    int reddish = 0, other = 0;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c == Qt::white)
                continue;
            (c.red() > 200 && c.green() == c.blue() ? reddish : other)++;
        }
    }
    EXPECT_GT(reddish, 20);
    EXPECT_EQ(other, 0);
}

// Metrics of a font freshly made, on a device of the picture's 96 dots an inch.
double freshWidth(const QString& name, double points, bool bold, const QString& text) {
    QImage device(1, 1, QImage::Format_RGB32);
    // 3780 dots a metre is 96 dots an inch, since an inch is 0.0254 m.
    device.setDotsPerMeterX(3780);
    device.setDotsPerMeterY(3780);
    QFont f(name);
    f.setPointSizeF(points);
    f.setBold(bold);
    return QFontMetricsF(f, &device).horizontalAdvance(text);
}

TEST(RasterPicture, FontsSwitchedBackAndForthMeasureAsFreshOnes) {
    RasterPicture pic(200, 50);
    const struct {
        const char* name;
        double points;
        bool bold;
        const char* text;
    } fonts[] = {{"宋体", 9, false, "2003-6-21"}, {"arial", 8.25, false, " 12.5"},
                 {"arial", 8.25, true, " 12.5"},  {"arial", 11.25, false, "WWW"},
                 {"宋体", 11, false, "涨 88"},    {"arial", 9, false, " 12.5"}};
    // More fonts than the picture keeps, in turn, several times; each text measured twice.
    for (int round = 0; round < 3; ++round) {
        for (const auto& f : fonts) {
            pic.setFontName(QString::fromUtf8(f.name));
            pic.setFontSize(f.points);
            pic.setFontBold(f.bold);
            const QString text = QString::fromUtf8(f.text);
            const double expected = freshWidth(QString::fromUtf8(f.name), f.points, f.bold, text);
            // EXPECT_DOUBLE_EQ asks for the fresh font's exact advance, and the second measurement
            // checks that a font picked up again gives the same width as before.
            EXPECT_DOUBLE_EQ(pic.TextWidth(text), expected) << f.name << " " << f.points << " " << f.bold;
            EXPECT_DOUBLE_EQ(pic.TextWidth(text), expected);
        }
    }
}

TEST(RasterPicture, BoldTextIsWiderAndDrawnBold) {
    // Counts pixels whose green is below 128, the ink of red text on white, and returns them with
    // the measured width; bold must beat regular on both.
    auto redPixels = [](bool bold) {
        RasterPicture pic(120, 30);
        pic.setAutoRedraw(true);
        pic.setFontName(QStringLiteral("arial"));
        pic.setFontSize(12);
        pic.setFontBold(bold);
        pic.setForeColor(Red);
        pic.setCurrentX(2);
        pic.setCurrentY(2);
        pic.PrintRotated(QStringLiteral("bdpq"), 0);
        const QImage img = pic.persistentImage();
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += img.pixelColor(x, y).green() < 128;
        return std::pair{n, pic.TextWidth(QStringLiteral("bdpq"))};
    };
    const auto regular = redPixels(false), bold = redPixels(true);
    EXPECT_GT(bold.first, regular.first);
    EXPECT_GT(bold.second, regular.second);
}

// Before anything is drawn on it, the transient layer already answers with a fully transparent
// image of the picture's size, and after a resize it follows the new size.
TEST(RasterPicture, TheTransientLayerIsEmptyAndSizedUntilDrawnOn) {
    RasterPicture pic(30, 20);
    EXPECT_FALSE(pic.hasTransient());
    EXPECT_EQ(pic.transientImage().size(), QSize(30, 20));
    EXPECT_EQ(pic.transientImage().pixelColor(5, 5).alpha(), 0);
    pic.resize(40, 25);
    pic.setAutoRedraw(false);
    pic.Line(0, 24, 39, 24, Blue);
    EXPECT_TRUE(pic.hasTransient());
    EXPECT_EQ(pic.transientImage().size(), QSize(40, 25));
    EXPECT_EQ(at(pic.composed(), 20, 24), Blue);
    // The transient line shows in composed() but leaves the persistent image white.
    EXPECT_EQ(at(pic.persistentImage(), 20, 24), White);
}

// Whatever was drawn on the transient layer, its clearing (which clears only what was drawn on) leaves no
// pixel behind: every kind of primitive, pen and position, on and off the image, a few at a time and many.
// At the ratios of screens of 100 %, 150 % and 200 %, where the layer is cleared in device pixels.
TEST(RasterPicture, ClearingTheTransientLayerLeavesNothingOfAnyDrawing) {
    for (const double ratio : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE("ratio " + std::to_string(ratio));
        RasterPicture pic(300, 200, ratio);
        // 300 pixels over 120 units is 2.5 pixels a unit across, and 200 over 50 is 4 pixels a
        // unit down, value 50 at the top row.
        ASSERT_TRUE(pic.setScale(0, 50, 120, -50));
        pic.setAutoRedraw(true);
        pic.FilledBox(10, 10, 40, 40, Red);
        const QImage persistent = pic.persistentImage().copy();
        pic.setAutoRedraw(false);
        std::mt19937 rng(5);
        // The ranges reach past 0 to 120 and 0 to 50, so some primitives fall partly or wholly off
        // the image.
        std::uniform_real_distribution<double> x(-30, 150), y(-20, 70), r(0, 60), angle(-7, 7);
        std::uniform_int_distribution<int> kind(0, 7), style(0, 4), width(1, 4), many(1, 90);
        const auto opaquePixels = [&pic] {
            const QImage t = pic.transientImage();
            int n = 0;
            for (int row = 0; row < t.height(); ++row)
                for (int col = 0; col < t.width(); ++col)
                    n += t.pixelColor(col, row).alpha() != 0;
            return n;
        };
        int drewSomething = 0;
        for (int round = 0; round < 120; ++round) {
            // Every third round draws 1 to 90 primitives, the others 1 to 4 (1 + round % 4).
            const int count = round % 3 == 0 ? many(rng) : 1 + round % 4;
            for (int i = 0; i < count; ++i) {
                pic.setDrawStyle(style(rng));
                pic.setDrawWidth(width(rng));
                switch (kind(rng)) {
                case 0:
                    pic.Line(x(rng), y(rng), x(rng), y(rng), Blue);
                    break;
                case 1:
                    pic.Box(x(rng), y(rng), x(rng), y(rng), Blue);
                    break;
                case 2:
                    pic.FilledBox(x(rng), y(rng), x(rng), y(rng), Blue);
                    break;
                case 3:
                    pic.Circle(x(rng), y(rng), r(rng), Blue, angle(rng), angle(rng), 0.5 + r(rng) / 30);
                    break;
                case 4:
                    pic.PSet(x(rng), y(rng), Blue);
                    break;
                case 5:
                    pic.setCurrentX(x(rng));
                    pic.setCurrentY(y(rng));
                    pic.Print(QStringLiteral("交:5 自:2003-6-25 WWW"));
                    break;
                case 6:
                    pic.setCurrentX(x(rng));
                    pic.setCurrentY(y(rng));
                    pic.PrintRotated(QStringLiteral("45.5"), angle(rng) * 50);
                    break;
                default: {
                    std::vector<QPointF> points;
                    for (int k = 0; k < 40; ++k)
                        points.emplace_back(x(rng), y(rng));
                    pic.Polyline(points, Blue);
                }
                }
            }
            // Counted before the clearing, so that more than 100 of the 120 rounds must really
            // have left opaque pixels for the clearing to remove.
            drewSomething += opaquePixels() > 0;
            if (round % 2)
                pic.Cls();
            else
                pic.Refresh();
            // Odd rounds clear with Cls, which with AutoRedraw off touches only the transient
            // layer, and even rounds with Refresh; both must leave no opaque pixel.
            ASSERT_EQ(opaquePixels(), 0) << "round " << round << ", " << count << " primitives";
        }
        EXPECT_GT(drewSomething, 100) << "most rounds draw on the image";
        EXPECT_EQ(pic.persistentImage(), persistent);
    }
}

// A cross-hair cleared and drawn again at the same place, as the pointer resting between two moves does.
TEST(RasterPicture, TheSameTransientLineAfterAClearingShowsAgain) {
    RasterPicture pic(200, 100);
    pic.setAutoRedraw(false);
    for (int move = 0; move < 3; ++move) {
        // Each move clears, then draws the very same two lines; they must show in every move, not
        // only the first.
        pic.Cls();
        pic.Line(0, 40, 200, 40, Blue);
        pic.Line(70, 0, 70, 100, Blue);
        const QImage shown = pic.composed();
        EXPECT_EQ(at(shown, 150, 40), Blue) << move;
        EXPECT_EQ(at(shown, 70, 80), Blue) << move;
    }
}

TEST(RasterPicture, ExtremeCoordinatesDoNotHangOrCrash) {
    RasterPicture pic(100, 100);
    // Units of 1e-300 make the coordinates below map to pixel positions far beyond any integer;
    // the test only asks that the calls return and the image keeps its width of 100.
    ASSERT_TRUE(pic.setScale(0, 1e-300, 1e-300, -1e-300));
    pic.setAutoRedraw(true);
    pic.Line(-1e300, -1e300, 1e300, 1e300, Red);
    pic.Box(-1e300, 0, 1e300, 1e-301, Red);
    pic.FilledBox(-1e300, -1e300, 1e300, 1e300, Blue);
    pic.Circle(0, 0, 1e300, Red);
    pic.PSet(1e300, 0, Red);
    pic.setCurrentX(1e300);
    pic.Print(QStringLiteral("x"));
    EXPECT_EQ(pic.persistentImage().width(), 100);
}

TEST(RasterPicture, ResizeKeepsWhatFitsAndTheScale) {
    RasterPicture pic(50, 50);
    // 50 pixels over 10 units is 5 pixels a unit, so the box from 0 to 1 covers pixels 0 to 5.
    ASSERT_TRUE(pic.setScale(0, 0, 10, 10));
    pic.setAutoRedraw(true);
    pic.FilledBox(0, 0, 1, 1, Red);
    pic.resize(100, 80);
    // ScaleWidth stays 10 across the resize, so a unit becomes 10 pixels wide; the drawn pixels
    // are kept where they were and the new area is background.
    EXPECT_EQ(pic.ScaleWidth(), 10);
    const QImage img = pic.persistentImage();
    EXPECT_EQ(img.size(), QSize(100, 80));
    EXPECT_EQ(at(img, 2, 2), Red);
    EXPECT_EQ(at(img, 90, 70), White);
}

TEST(RasterPicture, ZeroSizeDrawsNothingAndDoesNotCrash) {
    // A picture of no size takes drawing, printing and clearing without effect, and composed()
    // gives a null image.
    RasterPicture pic(0, 0);
    pic.Line(0, 0, 10, 10);
    pic.Print(QStringLiteral("x"));
    pic.Cls();
    EXPECT_TRUE(pic.composed().isNull());
    EXPECT_EQ(pic.ScaleWidth(), 0);
}

TEST(RasterPicture, ChangeListenerHearsTheFirstChangeAfterTheChangesWereTaken) {
    RasterPicture pic(10, 10);
    int calls = 0;
    pic.setChangeListener([&] { ++calls; });
    // Two changes before any taking call the listener only once.
    pic.Line(0, 0, 5, 5);
    pic.Line(0, 5, 5, 0);
    EXPECT_EQ(calls, 1);
    pic.flush();
    pic.PSet(1, 1, Red);
    // After flush, the PSet still makes no call, because the earlier changes have not been taken
    // yet.
    EXPECT_EQ(calls, 1) << "changes not taken yet";
    EXPECT_FALSE(pic.takeChanges().isEmpty());
    // takeChanges hands over what is pending and leaves nothing, so the second call gets an empty
    // region.
    EXPECT_TRUE(pic.takeChanges().isEmpty());
    pic.Line(100, 100, 200, 200); // off the image: nothing changes
    EXPECT_EQ(calls, 1);
    // The first change after taking calls the listener again.
    pic.PSet(1, 1, Red);
    EXPECT_EQ(calls, 2);
}

qint64 areaOf(const QRegion& region) {
    // Sums the rectangles of the region, which QRegion keeps from overlapping, so the sum is the
    // area; qint64 keeps large products from overflowing.
    qint64 area = 0;
    for (const QRect& r : region)
        area += qint64(r.width()) * r.height();
    return area;
}

// A screen repainted only where the picture reports changes shows what the picture holds, after any
// primitive on either layer (batches of strokes too), any clear and any refresh; a cross-hair moved over a
// chart repaints slivers. On screens of 100 %, 150 % and 200 %: the changes are in logical pixels, the
// screen has the device's.
TEST(RasterPicture, RepaintingOnlyTheChangesKeepsTheScreenRight) {
    for (const double ratio : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE("ratio " + std::to_string(ratio));
        RasterPicture pic(300, 200, ratio);
        ASSERT_TRUE(pic.setScale(0, 50, 120, -50));
        // The screen has device pixels: at ratio 1.5 it is 450 by 300 for a picture of 300 by 200.
        QImage screen(int(300 * ratio), int(200 * ratio), QImage::Format_RGB32);
        screen.setDevicePixelRatio(ratio);
        // Takes the changed region and composes only that part onto the screen, as a widget
        // repainting its dirty area would; the region is returned for the checks.
        auto repaint = [&] {
            const QRegion changed = pic.takeChanges();
            QPainter painter(&screen);
            pic.compose(painter, changed);
            return changed;
        };
        pic.setAutoRedraw(true);
        pic.FilledBox(10, 10, 40, 40, Red);
        repaint();
        // After the screen is blackened, any pixel the next change fails to report stays black and
        // breaks the comparison with composed().
        screen.fill(Qt::black); // what the first full repaint must cover
        pic.Cls();
        pic.FilledBox(10, 10, 40, 40, Red);
        EXPECT_EQ(repaint(), QRegion(0, 0, 300, 200)) << "a persistent clear changes everything";
        EXPECT_EQ(screen, pic.composed());

        // The cross-hair of a few moves: each repaints the old one and the new one, a small part of the pane.
        pic.setAutoRedraw(false);
        for (int move = 0; move < 5; ++move) {
            // Each move shifts the cross-hair 17.5 units right and 6.25 units up, so the old and
            // new lines never coincide.
            const double x = 20 + move * 17.5, y = 12 + move * 6.25;
            pic.Cls();
            pic.Line(x, 0, x, 50, Blue);
            pic.Line(0, y, 120, y, Blue);
            const QRegion changed = repaint();
            EXPECT_EQ(screen, pic.composed()) << move;
            // One fifth of the pane is 12000 logical pixels; repainting everything would be 60000.
            EXPECT_LT(areaOf(changed), 300 * 200 / 5) << move;
        }

        std::mt19937 rng(9);
        std::uniform_real_distribution<double> x(-30, 150), y(-20, 70), r(0, 60), angle(-7, 7);
        std::uniform_int_distribution<int> kind(0, 11), style(0, 4), width(1, 3), many(1, 30);
        for (int round = 0; round < 300; ++round) {
            // One round in seven draws on the persistent layer, the others on the transient one.
            pic.setAutoRedraw(round % 7 == 0);
            pic.setDrawStyle(style(rng));
            pic.setDrawWidth(width(rng));
            for (int i = many(rng); i-- > 0;) {
                switch (kind(rng)) {
                case 0:
                    pic.Box(x(rng), y(rng), x(rng), y(rng), Blue);
                    break;
                case 1:
                    // XOR with the round number changes the colour from round to round, so a box
                    // drawn over an older one differs from it.
                    pic.FilledBox(x(rng), y(rng), x(rng), y(rng), Blue ^ (round << 3));
                    break;
                case 2:
                    pic.Circle(x(rng), y(rng), r(rng), Red, angle(rng), angle(rng), 0.5 + r(rng) / 30);
                    break;
                case 3:
                    pic.PSet(x(rng), y(rng), Red);
                    break;
                case 4:
                    pic.setCurrentX(x(rng));
                    pic.setCurrentY(y(rng));
                    pic.Print(QStringLiteral("交:5 自:2003-6-25"));
                    break;
                case 5:
                    pic.setCurrentX(x(rng));
                    pic.setCurrentY(y(rng));
                    pic.PrintRotated(QStringLiteral("45.5"), angle(rng) * 50);
                    break;
                case 6: {
                    std::vector<QPointF> points;
                    for (int k = 0; k < 40; ++k)
                        points.emplace_back(x(rng), y(rng));
                    pic.Polyline(points, Blue);
                    break;
                }
                case 7: {
                    std::vector<float> values;
                    for (int k = 0; k < 300; ++k)
                        values.push_back(float(y(rng)));
                    pic.SlotPolyline(0.4, 2, values.data(), qsizetype(values.size()), Red);
                    break;
                }
                case 8:
                    if (i % 5 == 0)
                        pic.Cls();
                    else
                        pic.Refresh();
                    break;
                case 9: {
                    // A batch as bars narrower than a pixel hand it over: six strokes of every kind to a
                    // pixel column, some of no number, the columns six pixels (2.4 units) apart, so that what
                    // one column reports covers no other; in the round's pen, or in the solid one-pixel pen,
                    // which draws such a batch column by column.
                    std::vector<Stroke> strokes;
                    const double left = x(rng);
                    for (int k = 0; k < 60; ++k) {
                        const double column = left + (k / 6) * 2.4;
                        const Color colour = k % 4 == 0 ? Red : k % 4 == 1 ? Blue : Blue ^ (round << 3);
                        // k % 17 == 5 gives a top of no number for strokes 5, 22, 39 and 56, and k
                        // % 3 cycles the stroke kinds.
                        const double top = k % 17 == 5 ? std::numeric_limits<double>::quiet_NaN() : y(rng);
                        strokes.push_back(Stroke{StrokeKind(k % 3), colour, column, top, column, y(rng)});
                    }
                    // The round's pen is saved because the even i switch to the solid one-pixel
                    // pen; it is set back after the batch so later primitives keep the round's
                    // pen.
                    const int roundStyle = pic.DrawStyle(), roundWidth = pic.DrawWidth();
                    if (i % 2 == 0) {
                        pic.setDrawStyle(Solid);
                        pic.setDrawWidth(1);
                    }
                    // Shown on its own, so that no change reported before it (a rotated text changes
                    // everything) hides one it fails to report.
                    repaint();
                    pic.Strokes(strokes.data(), qsizetype(strokes.size()));
                    repaint();
                    ASSERT_EQ(screen, pic.composed()) << "a batch in round " << round;
                    pic.setDrawStyle(roundStyle);
                    pic.setDrawWidth(roundWidth);
                    break;
                }
                default:
                    pic.Line(x(rng), y(rng), x(rng), y(rng), Red);
                }
            }
            // At the round's end, one repaint of everything reported since the last must make the
            // screen equal to the composed picture.
            repaint();
            ASSERT_EQ(screen, pic.composed()) << "round " << round;
        }
    }
}

} // namespace
