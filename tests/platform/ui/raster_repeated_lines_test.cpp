// Full-width lines drawn again and again on the same rows, with anything between them: the image is the one
// every line drawn in turn gives.
#include "platform/raster_picture.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <functional>

using namespace platform;

namespace {

constexpr Color Red = rgbColor(255, 0, 0);
constexpr Color Blue = rgbColor(0, 0, 255);
constexpr Color Green = rgbColor(0, 128, 0);

Color at(const QImage& image, int x, int y) {
    const QColor c = image.pixelColor(x, y);
    return rgbColor(c.red(), c.green(), c.blue());
}

// Whether row y of the image is `colour` from end to end.
bool rowIs(const QImage& image, int y, Color colour) {
    for (int x = 0; x < image.width(); ++x)
        if (at(image, x, y) != colour)
            return false;
    return true;
}

// A pane of 200 x 100 pixels over prices 0 (bottom) to 10 (top): a price unit is 10 rows.
struct Pane : RasterPicture {
    Pane() : RasterPicture(200, 100) {
        setScaleTopBottom(2000, 10, 0);
        setAutoRedraw(true);
    }
};

// Thousands of full-width lines on a few dozen rows, in two colours taking turns in runs: the same image as
// QPainter drawing each line in turn.
TEST(RasterRepeatedLines, ALadderOfRepeatedRowsDrawsAsEveryLineWould) {
    Pane pic;
    QImage reference(200, 100, QImage::Format_RGB32);
    reference.fill(Qt::white);
    QPainter painter(&reference);
    for (int k = 0; k < 5000; ++k) {
        const double price = 2 + (k % 37) * 0.13 + (k % 3) * 0.001;
        const Color c = (k / 100) % 2 ? Red : Blue;
        pic.Line(0, price, 2000, price, c);
        const double y = pic.toPixelY(price);
        painter.setPen(QPen(QColor(colorRed(c), colorGreen(c), colorBlue(c)), 1, Qt::SolidLine, Qt::FlatCap));
        const int row = int(std::floor(y + 0.5));
        painter.drawLine(QLine(0, row, 200, row));
    }
    painter.end();
    const QImage drawn = pic.persistentImage();
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            ASSERT_EQ(at(drawn, x, y), at(reference, x, y)) << x << ", " << y;
}

// A full-width line, then something else over its row, then the same line again: the line shows whole.
TEST(RasterRepeatedLines, WhatIsDrawnBetweenTwoLinesOnARowIsDrawnOver) {
    const std::vector<std::pair<const char*, std::function<void(RasterPicture&)>>> between{
        {"vertical line", [](RasterPicture& p) { p.Line(500, 0, 500, 10, Green); }},
        {"short line", [](RasterPicture& p) { p.Line(400, 5, 600, 5, Green); }},
        {"sloped line", [](RasterPicture& p) { p.Line(0, 0, 2000, 10, Green); }},
        // Both ends inside the image: the raster walks this one itself rather than through the painter.
        {"sloped line inside the pane", [](RasterPicture& p) { p.Line(100, 2, 1900, 8, Green); }},
        {"steep line inside the pane", [](RasterPicture& p) { p.Line(990, 1, 1010, 9, Green); }},
        {"dashed line",
         [](RasterPicture& p) {
             p.setDrawStyle(Dash);
             p.Line(0, 5, 2000, 5, Green);
             p.setDrawStyle(Solid);
         }},
        {"wide line",
         [](RasterPicture& p) {
             p.setDrawWidth(3);
             p.Line(0, 5, 2000, 5, Green);
             p.setDrawWidth(1);
         }},
        {"filled box", [](RasterPicture& p) { p.FilledBox(300, 2, 700, 8, Green); }},
        {"box", [](RasterPicture& p) { p.Box(300, 5, 700, 8, Green); }},
        {"circle", [](RasterPicture& p) { p.Circle(1000, 5, 300, Green); }},
        {"point", [](RasterPicture& p) { p.PSet(1000, 5, Green); }},
        {"text",
         [](RasterPicture& p) {
             p.setForeColor(Green);
             p.setCurrentX(0);
             p.setCurrentY(5.5);
             p.Print(QStringLiteral("██████████"));
             p.setForeColor(0);
         }},
        {"polyline",
         [](RasterPicture& p) {
             const std::vector<QPointF> pts{{0, 5}, {2000, 5}, {1000, 0}, {1000, 10}};
             p.Polyline(pts, Green);
         }},
        {"persistent Cls", [](RasterPicture& p) { p.Cls(); }},
        {"resize", [](RasterPicture& p) { p.resize(300, 100); }},
    };
    for (const auto& [name, draw] : between) {
        SCOPED_TRACE(name);
        Pane pic;
        pic.Line(0, 5, 2000, 5, Red);
        const int row = int(std::floor(pic.toPixelY(5) + 0.5));
        ASSERT_TRUE(rowIs(pic.persistentImage(), row, Red));
        draw(pic);
        pic.Line(0, 5, pic.ScaleWidth(), 5, Red);
        EXPECT_TRUE(rowIs(pic.persistentImage(), row, Red));
    }
}

TEST(RasterRepeatedLines, AnotherColourOrTheOtherLayerIsDrawn) {
    Pane pic;
    pic.Line(0, 5, 2000, 5, Red);
    const int row = int(std::floor(pic.toPixelY(5) + 0.5));
    pic.Line(0, 5, 2000, 5, Blue);
    EXPECT_TRUE(rowIs(pic.persistentImage(), row, Blue));
    pic.setAutoRedraw(false);
    pic.Line(0, 5, 2000, 5, Blue);
    EXPECT_TRUE(rowIs(pic.transientImage(), row, Blue));
    pic.Cls(); // the transient layer only
    pic.Line(0, 5, 2000, 5, Blue);
    EXPECT_TRUE(rowIs(pic.transientImage(), row, Blue));
}

} // namespace
