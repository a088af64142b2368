// Circles far larger than the raster image: nothing where the curve misses the image, the stretch it shows
// where it crosses, the same pixels (to a pixel) as the painter's own ellipse where both can draw, and arcs
// and their radii cut to the image.
#include "platform/raster_picture.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <cmath>
#include <numbers>

using namespace platform;

namespace {

constexpr Color Red = rgbColor(255, 0, 0);

bool marked(const QImage& image, int x, int y) {
    return image.pixel(x, y) != QColor(Qt::white).rgb();
}

int markedCount(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += marked(image, x, y);
    return n;
}

TEST(LargeCircle, ACurveThatMissesTheImageDrawsNothing) {
    RasterPicture pic(800, 600);
    pic.setAutoRedraw(true);
    pic.Circle(400, 300, 2e6, Red);             // the image lies inside it
    pic.Circle(400, 300, 501, Red);             // just encloses the image (corners 500 away)
    pic.Circle(400, 300 + 2e6 + 601, 2e6, Red); // passes below it
    pic.Circle(-3e9, 300, 2e9, Red);            // far to the left
    EXPECT_EQ(markedCount(pic.persistentImage()), 0);
}

TEST(LargeCircle, ACurveThatCrossesTheImageDrawsTheStretchItShows) {
    for (const double r : {2e4, 2e6, 2e9}) {
        SCOPED_TRACE(r);
        RasterPicture pic(800, 600);
        pic.setAutoRedraw(true);
        pic.Circle(400, 300 + r, r, Red); // its top at (400, 300)
        const QImage img = pic.persistentImage();
        int columns = 0, stray = 0;
        for (int x = 0; x < 800; ++x) {
            // The curve's row at x, below the top by its sagitta.
            const double y = 300 + r - std::sqrt(r * r - (x - 400.0) * (x - 400.0));
            bool near = false;
            for (int row = 0; row < 600; ++row) {
                if (!marked(img, x, row))
                    continue;
                if (std::fabs(row - y) <= 1.5)
                    near = true;
                else
                    ++stray;
            }
            columns += near;
        }
        EXPECT_GE(columns, 798);
        EXPECT_EQ(stray, 0);
    }
}

// The painter's own ellipse, drawn straight into an image.
QImage painterEllipse(double cx, double cy, double r) {
    QImage image(800, 600, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QPen(Qt::red, 1));
    p.drawEllipse(QRectF(cx - r, cy - r, 2 * r, 2 * r));
    return image;
}

// Every marked pixel of one image has a marked pixel of the other at most `reach` pixels away.
int unmatched(const QImage& a, const QImage& b, int reach) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (!marked(a, x, y))
                continue;
            bool found = false;
            for (int dy = -reach; dy <= reach && !found; ++dy)
                for (int dx = -reach; dx <= reach && !found; ++dx)
                    found = x + dx >= 0 && y + dy >= 0 && x + dx < b.width() && y + dy < b.height() &&
                            marked(b, x + dx, y + dy);
            n += !found;
        }
    }
    return n;
}

TEST(LargeCircle, DrawsThePaintersEllipseToAPixel) {
    struct Case {
        double cx, cy, r;
    };
    for (const Case& c :
         {Case{-900, 300, 1500}, Case{400, 1900, 1700}, Case{1200, -800, 1400}, Case{400, 1350, 1100}}) {
        SCOPED_TRACE(c.r);
        RasterPicture pic(800, 600);
        pic.setAutoRedraw(true);
        pic.Circle(c.cx, c.cy, c.r, Red);
        const QImage ours = pic.persistentImage();
        const QImage theirs = painterEllipse(c.cx, c.cy, c.r);
        EXPECT_GT(markedCount(ours), 300);
        EXPECT_EQ(unmatched(ours, theirs, 1), 0);
        EXPECT_EQ(unmatched(theirs, ours, 1), 0);
    }
}

TEST(LargeCircle, AnArcOfALargeCircleKeepsToItsPartAndItsRadiiAreCut) {
    constexpr double Pi = std::numbers::pi;
    RasterPicture pic(800, 600);
    pic.setAutoRedraw(true);
    // Centre 2000 left of the image, radius 2200: the curve crosses the image near x = 200. Only its upper
    // part, and the radius to its start (a negative angle), which runs along row 300.
    pic.Circle(-2000, 300, 2200, Red, -1e-9, Pi / 2);
    const QImage img = pic.persistentImage();
    int upper = 0, lower = 0, radius = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            if (marked(img, x, y)) {
                if (y >= 299 && y <= 301 && x < 195)
                    ++radius;
                else
                    (y <= 301 ? upper : lower)++;
            }
    EXPECT_GT(upper, 250);
    EXPECT_EQ(lower, 0);
    EXPECT_GT(radius, 180);
}

TEST(LargeCircle, DashesAndWidthsStillApply) {
    RasterPicture pic(800, 600);
    pic.setAutoRedraw(true);
    pic.setDrawStyle(Dash);
    pic.Circle(400, 300 + 1e5, 1e5, Red);
    int dashed = 0;
    const QImage img = pic.persistentImage();
    for (int x = 0; x < 800; ++x)
        dashed += marked(img, x, 300) || marked(img, x, 299) || marked(img, x, 301);
    EXPECT_GT(dashed, 400);
    EXPECT_LT(dashed, 750);
    pic.Cls();
    pic.setDrawStyle(Solid);
    pic.setDrawWidth(3);
    pic.Circle(400, 300 + 1e5, 1e5, Red);
    const QImage wide = pic.persistentImage();
    EXPECT_TRUE(marked(wide, 400, 299) && marked(wide, 400, 300) && marked(wide, 400, 301));
}

} // namespace
