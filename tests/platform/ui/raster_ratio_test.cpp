// The raster picture on a screen of another device pixel ratio: its images have the device's pixels and
// that ratio, it draws every primitive as the painter draws it on such an image (every pen style and width,
// circles, arcs and ellipses, points and text), and a new ratio makes its images anew for drawing again.
// Positions, sizes and text measures stay in logical pixels.
#include "common/painter_picture.h"
#include "platform/raster_picture.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace platform;
using testing_pictures::differingPixels;

namespace {

constexpr Color Red = rgbColor(255, 0, 0);
constexpr Color Blue = rgbColor(0, 0, 255);
constexpr Color Green = rgbColor(0, 140, 0);

// Every primitive the picture offers in the picture's pen, on a pane scaled as a price pane in twips: lines
// along the axes, sloped and on half pixels, outlines and filled boxes of every shape (flat and of no size
// too), circles, arcs with and without their radii, ellipses of both aspects, points (in a one-pixel pen) and
// text straight and turned.
void drawEveryPrimitive(Picture& pic) {
    pic.setScale(0, 120, 2400, -120); // 15 twips to a pixel, prices upward
    const double px = 15;             // a pixel across, in units
    pic.Line(10 * px, 110, 150 * px, 110, Red);
    pic.Line(20 * px, 100, 20 * px, 60, Red);
    pic.Line(25.5 * px, 99.5, 90 * px, 64.25, Blue);
    pic.Line(30 * px, 40, 31 * px, 10, Blue);
    pic.Line(40 * px, 50, 40 * px, 50, Red); // no length
    pic.Box(50 * px, 100, 70 * px, 80, Green);
    pic.Box(75 * px, 100, 75 * px, 80, Green); // no width
    pic.Box(80 * px, 90, 95 * px, 90, Green);  // no height
    pic.FilledBox(100 * px, 100, 112 * px, 75, Blue);
    pic.FilledBox(115 * px, 100, 115 * px, 75, Blue);
    pic.FilledBox(118 * px, 80, 118 * px, 80, Blue);
    pic.Circle(40 * px, 30, 12 * px, Red);
    pic.Circle(70 * px, 30, 10 * px, Blue, 0.5, 2.5);
    pic.Circle(95 * px, 30, 10 * px, Green, -0.3, -4.0); // with a radius to each end
    pic.Circle(125 * px, 30, 14 * px, Red, NAN, NAN, 0.4);
    pic.Circle(150 * px, 50, 10, Blue, NAN, NAN, 2.5);
    const int style = pic.DrawStyle(), width = pic.DrawWidth();
    pic.setDrawStyle(Solid);
    pic.setDrawWidth(1);
    pic.PSet(60 * px, 60, Red);
    pic.PSet(61 * px, 60, Red);
    pic.setDrawStyle(style);
    pic.setDrawWidth(width);
    pic.setForeColor(Blue);
    pic.setCurrentX(5 * px);
    pic.setCurrentY(20);
    pic.Print(QStringLiteral("交:5 自:2003-6-25 12.34"));
    pic.setCurrentX(120 * px);
    pic.setCurrentY(110);
    pic.PrintRotated(QStringLiteral("45.5"), 30);
}

} // namespace

// At ratios 1, 1.5 and 2, in every drawing style and in one, two and three pixel pens, and in the bold
// face of another font size: the raster's pixels are the painter's on an image of the device's size.
TEST(RasterRatio, EveryPrimitiveInEveryPenAsThePainterDrawsIt) {
    for (const double ratio : {1.0, 1.5, 2.0}) {
        for (int style = Solid; style <= InsideSolid; ++style) {
            for (const int width : {1, 2, 3}) {
                SCOPED_TRACE("ratio " + std::to_string(ratio) + ", style " + std::to_string(style) +
                             ", width " + std::to_string(width));
                RasterPicture raster(160, 120, ratio);
                testing_pictures::PainterPicture painter(160, 120, ratio);
                for (Picture* pic : std::initializer_list<Picture*>{&raster, &painter}) {
                    pic->setAutoRedraw(true);
                    pic->setDrawStyle(style);
                    pic->setDrawWidth(width);
                    if (width == 3) {
                        pic->setFontSize(14);
                        pic->setFontBold(true);
                    }
                    drawEveryPrimitive(*pic);
                }
                ASSERT_EQ(raster.persistentImage().size(), painter.image().size());
                EXPECT_EQ(raster.persistentImage().devicePixelRatio(), ratio);
                EXPECT_EQ(differingPixels(raster.persistentImage(), painter.image()), "");
            }
        }
    }
}

// The transient layer at the device's size too: drawn over the persistent image it shows the painter's
// pixels, and its clear leaves nothing behind.
TEST(RasterRatio, TheTransientLayerDrawsAndClearsInDevicePixels) {
    for (const double ratio : {1.5, 2.0}) {
        SCOPED_TRACE("ratio " + std::to_string(ratio));
        RasterPicture raster(160, 120, ratio);
        testing_pictures::PainterPicture painter(160, 120, ratio);
        raster.setAutoRedraw(true);
        raster.FilledBox(0, 0, 30, 30, Green);
        painter.setAutoRedraw(true);
        painter.FilledBox(0, 0, 30, 30, Green);
        const QImage persistent = raster.persistentImage().copy();
        raster.setAutoRedraw(false);
        raster.setDrawStyle(Dash);
        painter.setDrawStyle(Dash);
        // Without text: the layer's antialiased glyph edges blend over the image, not straight onto it.
        for (Picture* pic : std::initializer_list<Picture*>{&raster, &painter}) {
            pic->setScale(0, 120, 2400, -120);
            pic->Line(150, 110, 2250, 110, Red);
            pic->Line(300, 100, 300, 5, Red);
            pic->Box(750, 100, 1050, 80, Blue);
            pic->FilledBox(1500, 100, 1680, 75, Blue);
            pic->Circle(600, 30, 180, Red, 0.5, 2.5);
        }
        EXPECT_TRUE(raster.hasTransient());
        EXPECT_EQ(raster.transientImage().size(), raster.persistentImage().size());
        EXPECT_EQ(differingPixels(raster.composed(), painter.image()), "");
        raster.Cls();
        EXPECT_EQ(differingPixels(raster.composed(), persistent), "") << "the clear leaves nothing";
    }
}

// A size in logical pixels becomes the device's pixels, a part of one counting whole; positions, scale and
// text measures read the same at every ratio.
TEST(RasterRatio, LogicalSizesAndMeasuresOverImagesOfTheDevicesPixels) {
    RasterPicture one(333, 97), half(333, 97, 1.5), two(333, 97, 2);
    EXPECT_EQ(one.persistentImage().size(), QSize(333, 97));
    EXPECT_EQ(half.persistentImage().size(), QSize(500, 146));
    EXPECT_EQ(two.persistentImage().size(), QSize(666, 194));
    for (RasterPicture* pic : {&one, &half, &two}) {
        EXPECT_EQ(pic->pixelWidth(), 333);
        EXPECT_EQ(pic->pixelHeight(), 97);
        ASSERT_TRUE(pic->setScale(0, 10, 4995, -10));
        EXPECT_DOUBLE_EQ(pic->fromPixelX(111), 1665);
        EXPECT_DOUBLE_EQ(pic->TextWidth(QStringLiteral("交:5 12.34")),
                         one.TextWidth(QStringLiteral("交:5 12.34")));
        EXPECT_DOUBLE_EQ(pic->TextHeight(QStringLiteral("12")), one.TextHeight(QStringLiteral("12")));
    }
    // A ratio that is no number, none or absurd draws at 1.
    for (const double bad : {double(NAN), 0.0, -2.0, 1e9}) {
        RasterPicture pic(10, 10, bad);
        EXPECT_EQ(pic.devicePixelRatio(), 1) << bad;
        EXPECT_EQ(pic.persistentImage().size(), QSize(10, 10)) << bad;
    }
}

// A picture whose screen changed takes the new ratio: its images have the new device size at once, show the
// old drawing stretched until it is drawn again, report a change of everything, and what is drawn next is
// drawn at the new ratio. A resize after keeps the ratio; back at 1 it draws as before.
TEST(RasterRatio, ANewRatioRedrawsAtTheNewRatio) {
    RasterPicture pic(160, 120);
    pic.setAutoRedraw(true);
    pic.FilledBox(0, 0, 79, 119, Blue);
    (void)pic.takeChanges();

    pic.setDevicePixelRatio(2);
    EXPECT_EQ(pic.devicePixelRatio(), 2);
    ASSERT_EQ(pic.persistentImage().size(), QSize(320, 240));
    EXPECT_EQ(pic.persistentImage().devicePixelRatio(), 2);
    EXPECT_EQ(pic.persistentImage().pixelColor(150, 100), QColor(0, 0, 255)) << "the old drawing, stretched";
    EXPECT_EQ(pic.persistentImage().pixelColor(170, 100), QColor(255, 255, 255));
    EXPECT_EQ(pic.takeChanges(), QRegion(0, 0, 160, 120));
    EXPECT_EQ(pic.pixelWidth(), 160);

    for (const double ratio : {2.0, 1.5, 1.0}) {
        SCOPED_TRACE("ratio " + std::to_string(ratio));
        pic.setDevicePixelRatio(ratio);
        testing_pictures::PainterPicture painter(160, 120, ratio);
        painter.setAutoRedraw(true);
        pic.setAutoRedraw(true);
        pic.Cls();
        drawEveryPrimitive(pic);
        drawEveryPrimitive(painter);
        EXPECT_EQ(differingPixels(pic.persistentImage(), painter.image()), "");
    }

    pic.setDevicePixelRatio(2);
    pic.resize(200, 100);
    EXPECT_EQ(pic.persistentImage().size(), QSize(400, 200)) << "a resize keeps the ratio";
}

// What the screen shows: a picture composed onto a device of its ratio, region by region, sets each device
// pixel to the picture's own.
TEST(RasterRatio, ComposedOntoADeviceOfTheRatioPixelForPixel) {
    for (const double ratio : {1.5, 2.0}) {
        SCOPED_TRACE("ratio " + std::to_string(ratio));
        RasterPicture pic(161, 121, ratio);
        pic.setAutoRedraw(true);
        drawEveryPrimitive(pic);
        pic.setAutoRedraw(false);
        pic.Line(0, 60, 2415, 60, Red);
        QImage screen(pic.persistentImage().size(), QImage::Format_RGB32);
        screen.setDevicePixelRatio(ratio);
        screen.fill(Qt::black);
        {
            QPainter painter(&screen);
            pic.compose(painter, QRegion(0, 0, 161, 50) + QRegion(0, 50, 70, 71) + QRegion(70, 50, 91, 71));
        }
        EXPECT_EQ(differingPixels(screen, pic.composed()), "");
    }
}
