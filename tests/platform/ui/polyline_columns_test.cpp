// The raster's drawing of a polyline by pixel columns on the cases its split must get right: many points to
// a column with x falling back now and then, a column of one point, and a fall whose last row the stroke
// leaves out. The reference is the painter drawing every segment.
#include "common/painter_picture.h"
#include "platform/raster_picture.h"

#include <gtest/gtest.h>

#include <QPointF>
#include <cmath>
#include <vector>

using testing_pictures::differingPixels;

namespace {

// The same polyline on the raster and on the painter, compared pixel by pixel.
// At ratios 1, 1.5 and 2: the first difference met, with its ratio.
std::string drawnDifferently(int w, int h, double left, double top, double width, double height,
                             const std::vector<QPointF>& points) {
    for (const double ratio : {1.0, 1.5, 2.0}) {
        platform::RasterPicture raster(w, h, ratio);
        testing_pictures::SegmentPainterPicture painter(w, h, ratio);
        for (platform::Picture* p : std::initializer_list<platform::Picture*>{&raster, &painter}) {
            if (width != 0)
                p->setScale(left, top, width, height);
            p->setAutoRedraw(true);
            p->Polyline(points, platform::rgbColor(200, 0, 0));
        }
        if (const std::string d = differingPixels(raster.persistentImage(), painter.image()); !d.empty())
            return "ratio " + std::to_string(ratio) + ": " + d;
    }
    return {};
}

} // namespace

TEST(PolylineColumns, AHundredPointsAColumnWithRunsOfEqualValuesAndXFallingBack) {
    for (const bool fallBack : {false, true}) {
        std::vector<QPointF> points;
        for (int i = 0; i < 2000; ++i) {
            const double x = fallBack && i % 170 == 169 ? i - 150.0 : i + 0.25;
            const double y = i % 9 < 3 && i > 0 ? points.back().y() : 50 + 40 * std::sin(i * 0.37);
            points.emplace_back(x, y);
        }
        EXPECT_EQ(drawnDifferently(20, 100, 0, 100, 2000, -100, points), "") << fallBack;
    }
}

TEST(PolylineColumns, AColumnOfOnePointAndAFallLeavingOutItsLastRow) {
    // Pixel scale: column 0 falls from row 10 to row 20 (rows 10..19), column 1 holds one point, column 2
    // holds row 30 twice (the one row 30); then the same upside down on a price scale.
    const std::vector<QPointF> points{{0.1, 10}, {0.2, 20}, {1, 40}, {2, 30}, {2.2, 30}};
    EXPECT_EQ(drawnDifferently(10, 100, 0, 0, 0, 0, points), "");
    EXPECT_EQ(drawnDifferently(10, 100, 0, 100, 10, -100, points), "");
}
