// A polyline holds exactly the pixels of Line from each point to the next, however many of its points share
// a pixel column: the raster's column strokes and the pictures' default drawing of them against the
// painter drawing every segment, on random lines with ties, flat runs, zig-zags within a column, points on
// pixel edges, x falling back and spikes far off the pane.
#include "common/painter_picture.h"
#include "platform/raster_picture.h"

#include <gtest/gtest.h>

#include <QPointF>
#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

using platform::Color;
using platform::Picture;
using testing_pictures::differingPixels;

namespace {

// The raster drawing a polyline as its own Line draws each segment: the reference where a segment reaches
// so far off the image that the raster cuts it before snapping its ends, which the painter alone does not.
class SegmentRasterPicture : public platform::RasterPicture {
public:
    using RasterPicture::RasterPicture;

protected:
    void drawPolyline(const QPointF* points, qsizetype count, const Pen& pen, bool persistent) override {
        for (qsizetype i = 1; i < count; ++i)
            drawLine(points[i - 1].x(), points[i - 1].y(), points[i].x(), points[i].y(), pen, persistent);
    }
};

struct Pane {
    int width, height;
    bool twips; // x in twips and prices upward; else the pixel scale
};

void scaleTo(Picture& pic, const Pane& pane) {
    if (pane.twips)
        pic.setScale(0, 60, pane.width * 15.0, -20);
    else
        pic.setPixelScale();
    pic.setAutoRedraw(true);
}

// `count` points across the pane and a little past both edges (shifted by `scroll` columns), made in pixels
// and given in the pane's units. `far` is how many pixels a spike may reach past the pane.
std::vector<QPointF> wander(const Picture& pic, int count, double scroll, double far, std::mt19937& rng) {
    const double w = pic.pixelWidth(), h = pic.pixelHeight();
    std::uniform_int_distribution<int> kind(0, 39), runLength(2, 30), pixel(0, int(h) - 1);
    std::normal_distribution<double> step(0, 1.5);
    std::uniform_real_distribution<double> unit(0, 1);
    const double dx = w * 1.2 / count;
    double x = -0.1 * w - scroll, y = h / 2;
    int flat = 0;
    std::vector<QPointF> points;
    for (int i = 0; i < count; ++i) {
        x += dx;
        double px = x, py = y;
        const int k = kind(rng);
        if (flat > 0) {
            --flat; // a flat run: the same value again
        } else if (k < 20) {
            py = y = std::clamp(y + step(rng) * (k < 4 ? 20 : 1), -h, 2 * h); // a walk, now and then a jump
        } else if (k < 24) {
            // a tie with the point before
        } else if (k == 24) {
            flat = runLength(rng);
        } else if (k < 28) {
            py = y + (i % 2 ? 1 : -1) * (1 + 8 * unit(rng)); // a zig-zag about the walk
        } else if (k == 28) {
            py = (unit(rng) < 0.5 ? -1 : 1) * far * unit(rng) + (unit(rng) < 0.5 ? 0 : h); // a spike
        } else if (k < 31) {
            py = y = pixel(rng) + 0.5; // on the edge between two rows
        } else if (k == 31) {
            px = std::floor(x) + 0.5; // on the edge between two columns
        } else if (k == 32 && !points.empty()) {
            px = pic.toPixelX(points.back().x()); // straight up or down
        } else if (k == 33) {
            px = x - dx * 40 * unit(rng); // x falls back
        }
        points.emplace_back(pic.fromPixelX(px), pic.fromPixelY(py));
    }
    return points;
}

// Two polylines and a line between, the same on every picture.
template <class Pic> void drawLines(Pic& pic, const std::vector<QPointF>& a, const std::vector<QPointF>& b) {
    pic.Polyline(a, platform::rgbColor(200, 0, 0));
    pic.Line(pic.fromPixelX(-5), pic.fromPixelY(20), pic.fromPixelX(pic.pixelWidth() + 5),
             pic.fromPixelY(pic.pixelHeight() - 20), platform::rgbColor(0, 0, 200));
    pic.Polyline(b, platform::rgbColor(0, 150, 0));
}

} // namespace

TEST(PolylinePixels, EqualLineFromEachPointToTheNext) {
    const Pane panes[] = {{1600, 300, true}, {999, 300, false}, {333, 200, true}, {1600, 225, false}};
    const int counts[] = {180, 2000, 20000};
    std::mt19937 rng(5);
    for (const Pane& pane : panes) {
        for (const int count : counts) {
            for (const double scroll : {0.0, 37.3}) {
                // Spikes within the reach the raster draws uncut, where the painter alone is the reference;
                // then a million pixels out, where Line itself is.
                for (const double far : {3000.0, 1.0e6}) {
                    SCOPED_TRACE(std::to_string(pane.width) + "x" + std::to_string(pane.height) +
                                 (pane.twips ? " twips, " : " pixels, ") + std::to_string(count) +
                                 " points, scroll " + std::to_string(scroll) + ", far " +
                                 std::to_string(far));
                    platform::RasterPicture raster(pane.width, pane.height);
                    scaleTo(raster, pane);
                    const std::vector<QPointF> a = wander(raster, count, scroll, far, rng);
                    const std::vector<QPointF> b = wander(raster, count / 3 + 2, -scroll, far, rng);
                    drawLines(raster, a, b);
                    if (far < 4000) {
                        testing_pictures::SegmentPainterPicture segments(pane.width, pane.height);
                        testing_pictures::PainterPicture columns(pane.width, pane.height);
                        scaleTo(segments, pane);
                        scaleTo(columns, pane);
                        drawLines(segments, a, b);
                        drawLines(columns, a, b);
                        EXPECT_EQ(differingPixels(raster.persistentImage(), segments.image()), "");
                        // The default drawing by columns, through user units and back.
                        EXPECT_EQ(differingPixels(columns.image(), segments.image()), "");
                    } else {
                        SegmentRasterPicture segments(pane.width, pane.height);
                        scaleTo(segments, pane);
                        drawLines(segments, a, b);
                        EXPECT_EQ(differingPixels(raster.persistentImage(), segments.persistentImage()), "");
                    }
                }
            }
        }
    }
}

// On screens of 150 % and 200 %: the raster's columns and joins against the painter drawing every segment on
// an image of the device's size.
TEST(PolylinePixels, EqualLineFromEachPointToTheNextAtTheScreensRatio) {
    const Pane panes[] = {{999, 300, false}, {333, 200, true}};
    std::mt19937 rng(7);
    for (const double ratio : {1.5, 2.0}) {
        for (const Pane& pane : panes) {
            for (const int count : {180, 2000}) {
                SCOPED_TRACE(std::to_string(pane.width) + "x" + std::to_string(pane.height) +
                             (pane.twips ? " twips, " : " pixels, ") + std::to_string(count) +
                             " points, ratio " + std::to_string(ratio));
                platform::RasterPicture raster(pane.width, pane.height, ratio);
                testing_pictures::SegmentPainterPicture segments(pane.width, pane.height, ratio);
                scaleTo(raster, pane);
                scaleTo(segments, pane);
                const std::vector<QPointF> a = wander(raster, count, 0, 3000, rng);
                const std::vector<QPointF> b = wander(raster, count / 3 + 2, 11.5, 3000, rng);
                drawLines(raster, a, b);
                drawLines(segments, a, b);
                EXPECT_EQ(differingPixels(raster.persistentImage(), segments.image()), "");
            }
        }
    }
}

TEST(PolylinePixels, ASegmentsEndSnapsToThePixelOfItsPoint) {
    // 28.499999999999996 snaps to row 28, yet 286.81 + (28.499999999999996 - 286.81) is 28.5, which snaps
    // to 29: a line whose end were taken through such a difference would leave row 28 out between the two
    // segments meeting there.
    const std::vector<QPointF> points{{10, 286.81}, {10, 28.499999999999996}, {10, 20}, {30, 40}};
    platform::RasterPicture lines(40, 300), polyline(40, 300);
    testing_pictures::SegmentPainterPicture painter(40, 300);
    for (Picture* pic : std::initializer_list<Picture*>{&lines, &polyline, &painter})
        pic->setAutoRedraw(true);
    for (size_t i = 1; i < points.size(); ++i)
        lines.Line(points[i - 1].x(), points[i - 1].y(), points[i].x(), points[i].y(), 255);
    polyline.Polyline(points, 255);
    painter.Polyline(points, 255);
    EXPECT_EQ(lines.persistentImage().pixel(10, 28) & 0xffffff, 0xff0000u); // 255 is red
    EXPECT_EQ(differingPixels(lines.persistentImage(), painter.image()), "");
    EXPECT_EQ(differingPixels(polyline.persistentImage(), painter.image()), "");
}

TEST(PolylinePixels, SlotPolylinesEqualLineFromEachPointToTheNext) {
    // Values at evenly spaced slots, as the averages draw them: rows growing downward (pixels) and upward
    // (twips and prices), slots narrower and wider than a pixel, the first slot left of the pane, values that
    // break the line; spikes within the reach drawn uncut (the painter alone the reference) and far beyond
    // (Line itself).
    const Pane panes[] = {{1600, 300, true}, {999, 300, false}, {333, 200, true}, {1600, 225, false}};
    std::mt19937 rng(8);
    for (const Pane& pane : panes) {
        for (const int count : {180, 2000, 20000}) {
            for (const double far : {3000.0, 1.0e6}) {
                SCOPED_TRACE(std::to_string(pane.width) + "x" + std::to_string(pane.height) +
                             (pane.twips ? " twips, " : " pixels, ") + std::to_string(count) +
                             " values, far " + std::to_string(far));
                platform::RasterPicture raster(pane.width, pane.height);
                testing_pictures::SegmentPainterPicture painter(pane.width, pane.height);
                SegmentRasterPicture lines(pane.width, pane.height);
                scaleTo(raster, pane);
                scaleTo(painter, pane);
                scaleTo(lines, pane);
                std::vector<float> values;
                for (const QPointF& p : wander(raster, count, 0, far, rng))
                    values.push_back(float(p.y()));
                if (count == 2000)
                    values[700] = NAN; // a break
                const double slot = raster.ScaleWidth() * 1.1 / count;
                const long long first = -count / 20;
                const platform::Color red = platform::rgbColor(200, 0, 0);
                raster.SlotPolyline(slot, first, values.data(), qsizetype(values.size()), red);
                if (far < 4000) {
                    painter.SlotPolyline(slot, first, values.data(), qsizetype(values.size()), red);
                    EXPECT_EQ(differingPixels(raster.persistentImage(), painter.image()), "");
                } else {
                    lines.SlotPolyline(slot, first, values.data(), qsizetype(values.size()), red);
                    EXPECT_EQ(differingPixels(raster.persistentImage(), lines.persistentImage()), "");
                }
                EXPECT_DOUBLE_EQ(raster.CurrentX(), slot * double(first + count - 1));
            }
        }
    }
}

TEST(PolylinePixels, SlotsOnColumnEdgesFallInTheColumnsLineGivesThem) {
    // Slots of a half, a third and a quarter of a pixel and of nine tenths, so that many lie on or a hair
    // beside an edge between two columns, in pixels and in twips.
    std::mt19937 rng(12);
    std::uniform_real_distribution<float> value(10, 190);
    for (const bool twips : {false, true}) {
        for (const double pixelsPerSlot : {0.5, 1.0 / 3, 0.25, 0.9}) {
            SCOPED_TRACE(std::string(twips ? "twips, " : "pixels, ") + std::to_string(pixelsPerSlot));
            const Pane pane{200, 200, twips};
            platform::RasterPicture raster(pane.width, pane.height);
            testing_pictures::SegmentPainterPicture painter(pane.width, pane.height);
            scaleTo(raster, pane);
            scaleTo(painter, pane);
            std::vector<float> values(size_t(200 / pixelsPerSlot));
            for (float& v : values)
                v = value(rng);
            const double slot = raster.pixelsToUnitsX(pixelsPerSlot);
            for (Picture* pic : std::initializer_list<Picture*>{&raster, &painter})
                pic->SlotPolyline(slot, 1, values.data(), qsizetype(values.size()),
                                  platform::rgbColor(200, 0, 0));
            EXPECT_EQ(differingPixels(raster.persistentImage(), painter.image()), "");
        }
    }
}

TEST(PolylinePixels, JoinsOfNeighbouringColumnsEqualTheirLines) {
    // Every step between neighbouring columns the image holds whole: level, one row, two and more, up and
    // down, from and to the image's first and last rows, and off it; one value a column (joins alone) and two
    // or three (a stroke whose last row a fall leaves out, a join going up from it). In pixels and in twips,
    // at ratios 1, 1.5 and 2.
    const int rows[] = {0, 1, 2, 3, 7, 18, 19, 20, 37, 38, 39, 41, -2};
    for (const double ratio : {1.0, 1.5, 2.0})
        for (const bool twips : {false, true}) {
            for (const int perColumn : {1, 2, 3}) {
                const Pane pane{6, 40, twips};
                std::mt19937 rng(21 + perColumn);
                std::uniform_int_distribution<size_t> pick(0, std::size(rows) - 1);
                std::uniform_int_distribution<int> half(0, 3);
                for (int trial = 0; trial < 400; ++trial) {
                    platform::RasterPicture raster(pane.width, pane.height, ratio);
                    testing_pictures::SegmentPainterPicture painter(pane.width, pane.height, ratio);
                    scaleTo(raster, pane);
                    scaleTo(painter, pane);
                    // Four columns from column 1 (or 0 for the first trials), a value on a row's middle or
                    // its edge.
                    const int firstColumn = trial < 40 ? 0 : 1;
                    std::vector<float> values;
                    std::string trace;
                    for (int k = 0; k < 4 * perColumn; ++k) {
                        const double row = rows[pick(rng)] + (half(rng) == 0 ? 0.5 : 0.0);
                        values.push_back(float(raster.fromPixelY(row)));
                        trace += std::to_string(row) + " ";
                    }
                    SCOPED_TRACE(std::string(twips ? "twips, " : "pixels, ") + std::to_string(perColumn) +
                                 " a column, ratio " + std::to_string(ratio) + ", rows " + trace);
                    // Slots of a whole pixel divided by perColumn, the first on the column's left part.
                    const double slot = raster.pixelsToUnitsX(1.0 / perColumn);
                    const long long first = (long long)firstColumn * perColumn;
                    for (Picture* pic : std::initializer_list<Picture*>{&raster, &painter})
                        pic->SlotPolyline(slot, first, values.data(), qsizetype(values.size()),
                                          platform::rgbColor(200, 0, 0));
                    ASSERT_EQ(differingPixels(raster.persistentImage(), painter.image()), "");
                }
            }
        }
}
