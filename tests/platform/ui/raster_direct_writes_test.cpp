// The raster picture writes solid one-pixel strokes, boxes and points straight into its image: those writes
// must set exactly the pixels the painter sets for the same primitives, in any order and mix with the
// primitives the painter draws itself, at the screen's device pixel ratio as at 1: the screens of 100 %,
// 125 %, 150 %, 175 % and 200 %, and one of 120 %, whose strokes the painter draws alone.
#include "common/painter_picture.h"
#include "platform/raster_picture.h"

#include <gtest/gtest.h>

#include <QPointF>
#include <random>
#include <string>
#include <vector>

using platform::Color;

using testing_pictures::differingPixels;

namespace {

// Draws the same primitives on both pictures (every random choice is made before).
template <class Draw> void onBoth(platform::Picture& a, platform::Picture& b, Draw draw) {
    draw(a);
    draw(b);
}

const double Ratios[] = {1, 1.25, 1.5, 1.75, 2, 1.2};

std::string ratioName(double ratio) {
    return "ratio " + std::to_string(ratio);
}

} // namespace

TEST(RasterDirectWrites, SamePixelsAsThePainter) {
    for (const double ratio : Ratios) {
        SCOPED_TRACE(ratioName(ratio));
        std::mt19937 rng(11);
        struct Scale {
            int w, h;
            double left, top, width, height;
        };
        const Scale scales[] = {
            {200, 120, 0, 0, 200, 120},        // pixels
            {199, 121, 0, 100, 2985, -100},    // twips wide, prices upward
            {333, 97, -3.5, 7, 20001, -13.25}, // many units to a pixel
            {64, 50, 0, 1, 6.4, -1},           // ten pixels to a unit
        };
        for (const Scale& sc : scales) {
            for (int trial = 0; trial < (ratio == 1 ? 40 : 15); ++trial) {
                platform::RasterPicture raster(sc.w, sc.h, ratio);
                testing_pictures::PainterPicture painter(sc.w, sc.h, ratio);
                for (platform::Picture* p :
                     {static_cast<platform::Picture*>(&raster), static_cast<platform::Picture*>(&painter)}) {
                    p->setScale(sc.left, sc.top, sc.width, sc.height);
                    p->setAutoRedraw(true);
                }
                // Pixel positions on the grid, on half pixels, and anywhere, a little past the edges too.
                std::uniform_int_distribution<int> pick(0, 2), kind(0, 13), colour(0, 0xffffff);
                std::uniform_real_distribution<double> fx(-3, sc.w + 3), fy(-3, sc.h + 3), small(-2.6, 2.6);
                auto px = [&](double v) {
                    const int k = pick(rng);
                    return k == 0 ? std::floor(v) : k == 1 ? std::floor(v) + 0.5 : v;
                };
                auto ux = [&](double pixel) { return raster.fromPixelX(pixel); };
                auto uy = [&](double pixel) { return raster.fromPixelY(pixel); };
                for (int n = 0; n < 60; ++n) {
                    const Color c = colour(rng);
                    const double x1 = px(fx(rng)), y1 = px(fy(rng));
                    const int k = kind(rng);
                    // Lines vertical, horizontal, of no length, one column over and anywhere; boxes of every
                    // shape; points; polylines.
                    const double x2 = k == 0   ? x1
                                      : k == 2 ? x1
                                      : k == 3 ? x1 + (pick(rng) ? 1 : -1)
                                               : x1 + small(rng) * 20;
                    const double y2 = k == 1   ? y1
                                      : k == 2 ? y1
                                      : k == 3 ? y1 + small(rng) * 4
                                               : y1 + small(rng) * 20;
                    std::vector<QPointF> line;
                    for (int i = 0; i < 12; ++i)
                        line.emplace_back(ux(x1 + i * 0.3), uy(y1 + small(rng) * 3));
                    const char* names[] = {"line",
                                           "line",
                                           "line",
                                           "line",
                                           "box",
                                           "box",
                                           "filled box",
                                           "filled box",
                                           "point",
                                           "polyline",
                                           "line",
                                           "filled box and its outline",
                                           "filled box, clear, outline",
                                           "filled box, line across, outline"};
                    const std::string what = std::string(names[k]) + " from " + std::to_string(x1) + "," +
                                             std::to_string(y1) + " to " + std::to_string(x2) + "," +
                                             std::to_string(y2) + " (pixels)";
                    onBoth(raster, painter, [&](platform::Picture& p) {
                        switch (k) {
                        case 4:
                        case 5:
                            p.Box(ux(x1), uy(y1), ux(k == 4 ? x1 : x2), uy(y2), c);
                            break;
                        case 6:
                        case 7:
                            p.FilledBox(ux(x1), uy(y1), ux(k == 6 ? x1 : x2), uy(y2), c);
                            break;
                        case 8:
                            p.PSet(ux(x1), uy(y1), c);
                            break;
                        case 9:
                            p.Polyline(line, c);
                            break;
                        case 11:
                        case 12:
                        case 13:
                            // An outline after a fill of the same box adds nothing, unless something came
                            // between.
                            p.FilledBox(ux(x1), uy(y1), ux(k == 11 ? x1 : x2), uy(y2), c);
                            if (k == 12)
                                p.Cls();
                            if (k == 13)
                                p.Line(ux(x1 - 2), uy(y1), ux(x2 + 2), uy(y2), c ^ 0x808080);
                            p.Box(ux(x1), uy(y1), ux(k == 11 ? x1 : x2), uy(y2), c);
                            break;
                        default:
                            p.Line(ux(x1), uy(y1), ux(x2), uy(y2), c);
                        }
                    });
                    // Each primitive is checked as it is drawn, so that a failure names it.
                    ASSERT_EQ(differingPixels(raster.persistentImage(), painter.image()), "")
                        << "scale " << sc.w << "x" << sc.h << " trial " << trial << ": " << what;
                }
            }
        }
    }
}

namespace {

// Each stroke by the call of its own kind: the reference for strokes handed over in one call.
void drawOneCallEach(platform::Picture& pic, const std::vector<platform::Stroke>& strokes) {
    for (const platform::Stroke& st : strokes) {
        if (st.kind == platform::StrokeKind::Line)
            pic.Line(st.x1, st.y1, st.x2, st.y2, st.color);
        else if (st.kind == platform::StrokeKind::Box)
            pic.Box(st.x1, st.y1, st.x2, st.y2, st.color);
        else
            pic.FilledBox(st.x1, st.y1, st.x2, st.y2, st.color);
    }
}

} // namespace

// Strokes of one pixel column are held back and written once, from the last one down, when anything else is
// drawn or the image is read: many stacked strokes in a few columns, mixed with boxes across columns, sloped
// lines, circles and clears, read only at the end, give the painter's pixels.
TEST(RasterDirectWrites, StackedColumnStrokesReadOnce) {
    for (const double ratio : Ratios) {
        SCOPED_TRACE(ratioName(ratio));
        std::mt19937 rng(23);
        std::uniform_int_distribution<int> column(0, 5), row(-4, 64), kind(0, 19), colour(0, 0xffffff),
            coin(0, 1);
        std::uniform_real_distribution<double> jitter(-0.45, 0.45);
        for (int trial = 0; trial < 300; ++trial) {
            const bool pixels = coin(rng);
            platform::RasterPicture raster(6, 60, ratio);
            testing_pictures::PainterPicture painter(6, 60, ratio);
            for (platform::Picture* p :
                 {static_cast<platform::Picture*>(&raster), static_cast<platform::Picture*>(&painter)}) {
                if (!pixels)
                    p->setScale(0, 1000, 90, -1000); // twips wide, upward values
                p->setAutoRedraw(true);
            }
            auto ux = [&](double pixel) { return raster.fromPixelX(pixel); };
            auto uy = [&](double pixel) { return raster.fromPixelY(pixel); };
            std::string log;
            for (int n = 0; n < 200; ++n) {
                const Color c = colour(rng) & 0x0f0f0f; // few colours: ties between strokes matter
                const double x = column(rng) + jitter(rng), y1 = row(rng) + jitter(rng),
                             y2 = row(rng) + jitter(rng);
                const int k = kind(rng);
                log += std::to_string(k) + " ";
                onBoth(raster, painter, [&](platform::Picture& p) {
                    if (k < 8)
                        p.Line(ux(x), uy(y1), ux(x), uy(y2), c); // one column
                    else if (k < 11)
                        p.FilledBox(ux(x), uy(y1), ux(x), uy(y2), c);
                    else if (k < 13)
                        p.Box(ux(x), uy(y1), ux(x), uy(y2), c);
                    else if (k == 13)
                        p.PSet(ux(x), uy(y1), c);
                    else if (k == 14)
                        p.FilledBox(ux(x), uy(y1), ux(x + 2), uy(y2), c); // across columns
                    else if (k == 15)
                        p.Line(ux(x), uy(y1), ux(x + 3), uy(y2), c); // sloped
                    else if (k == 16)
                        p.Line(ux(-1), uy(y1), ux(7), uy(y1), c); // the whole row
                    else if (k == 17)
                        p.Circle(ux(x), uy(y1), pixels ? 2 : 30, c);
                    else if (k == 18 && n % 50 == 49)
                        p.Cls();
                    else
                        p.Box(ux(x), uy(y1), ux(x + 2), uy(y2), c); // outline across columns
                });
            }
            ASSERT_EQ(differingPixels(raster.persistentImage(), painter.image()), "")
                << "trial " << trial << (pixels ? " (pixel scale)" : " (twips)") << ", kinds " << log;
        }
    }
}

// Long stretches of strokes in one column with rows all over it, as a column of a dense chart with jumps
// gets: the later strokes' rows fall into many runs with gaps between, merge, and outnumber what is kept run
// by run. Read at the end, the column holds the painter's pixels.
TEST(RasterDirectWrites, ManySpansInOneColumnWithGaps) {
    for (const double ratio : Ratios) {
        SCOPED_TRACE(ratioName(ratio));
        std::mt19937 rng(61);
        std::uniform_int_distribution<int> row(-3, 80), height(0, 6), kind(0, 3), colour(0, 0xffffff),
            stretch(1, 90);
        std::uniform_real_distribution<double> jitter(-0.45, 0.45);
        for (int trial = 0; trial < 200; ++trial) {
            platform::RasterPicture raster(3, 78, ratio);
            testing_pictures::PainterPicture painter(3, 78, ratio);
            for (platform::Picture* p :
                 {static_cast<platform::Picture*>(&raster), static_cast<platform::Picture*>(&painter)})
                p->setAutoRedraw(true);
            std::string log;
            for (int part = 0; part < 4; ++part) {
                const int column = int(rng() % 3);
                const int n = stretch(rng);
                // Short strokes far apart make many runs; now and then a tall one joins several.
                const int tall = trial % 4;
                for (int k = 0; k < n; ++k) {
                    const double x = column + jitter(rng);
                    const int top = row(rng);
                    const int bottom = top + (k % 9 == 8 && tall ? 20 * tall : height(rng));
                    const double y1 = top + jitter(rng), y2 = bottom + jitter(rng);
                    const Color c = colour(rng) & 0x0f0f0f;
                    const int kd = kind(rng);
                    log += std::to_string(kd);
                    onBoth(raster, painter, [&](platform::Picture& p) {
                        if (kd < 2)
                            p.Line(x, y1, x, y2, c);
                        else if (kd == 2)
                            p.FilledBox(x, y1, x, y2, c);
                        else
                            p.Box(x, y1, x, y2, c);
                    });
                }
                log += "|";
            }
            ASSERT_EQ(differingPixels(raster.persistentImage(), painter.image()), "")
                << "trial " << trial << ", kinds " << log;
        }
    }
}

// Strokes handed over in one call draw what the same lines and boxes drawn one call each draw, on either
// layer, in any pen, with corners on pixel edges, far outside the image or no number at all.
TEST(RasterDirectWrites, StrokesInOneCallDrawWhatOneCallEachDraws) {
    std::mt19937 rng(31);
    std::uniform_int_distribution<int> kind(0, 2), place(0, 5), colour(0, 0xffffff), style(0, 7);
    std::uniform_real_distribution<double> fx(-6, 70), fy(-6, 50), small(-3, 3);
    for (int trial = 0; trial < 200; ++trial) {
        platform::RasterPicture one(64, 44), many(64, 44);
        const bool persistent = trial % 5 != 4;
        const int s = style(rng);
        const int penStyle = s < 5 ? platform::Solid : s == 5 ? platform::Dot : platform::InsideSolid;
        const int penWidth = s == 7 && trial % 3 == 0 ? 2 : 1;
        for (platform::RasterPicture* p : {&one, &many}) {
            if (trial % 2)
                p->setScale(-1.5, 400, 960, -400);
            p->setAutoRedraw(persistent);
            p->setDrawStyle(penStyle);
            p->setDrawWidth(penWidth);
        }
        auto coordinate = [&](double pixel, bool horizontal) {
            switch (place(rng)) {
            case 0:
                pixel = std::floor(pixel) + 0.5; // a pixel's edge: the quotient decides
                break;
            case 1:
                pixel *= 1e4; // beyond the margin
                break;
            case 2:
                if (rng() % 8 == 0)
                    return rng() % 2 ? double(NAN) : double(INFINITY);
                break;
            default:
                break;
            }
            return horizontal ? one.fromPixelX(pixel) : one.fromPixelY(pixel);
        };
        std::vector<platform::Stroke> strokes;
        for (int n = 0; n < 120; ++n) {
            const auto k = platform::StrokeKind(kind(rng));
            const double x1 = fx(rng), y1 = fy(rng);
            const bool column = rng() % 2;
            platform::Stroke st{k,
                                colour(rng) & 0x3f3f3f,
                                coordinate(x1, true),
                                coordinate(y1, false),
                                coordinate(column ? x1 : x1 + small(rng) * 8, true),
                                coordinate(y1 + small(rng) * 10, false)};
            strokes.push_back(st);
            if (k == platform::StrokeKind::FilledBox && rng() % 2) {
                st.kind = platform::StrokeKind::Box; // a falling volume bar: filled, then outlined
                strokes.push_back(st);
            }
        }
        drawOneCallEach(one, strokes);
        many.Strokes(strokes.data(), qsizetype(strokes.size()));
        const std::string where = "trial " + std::to_string(trial);
        ASSERT_EQ(differingPixels(many.persistentImage(), one.persistentImage()), "") << where;
        ASSERT_EQ(differingPixels(many.composed(), one.composed()), "") << where;
        EXPECT_EQ(many.CurrentX(), one.CurrentX()) << where;
        EXPECT_EQ(many.CurrentY(), one.CurrentY()) << where;
    }
}

// Long runs of strokes in one pixel column, as bars narrower than a pixel give: the later strokes cover the
// earlier ones in many ways (inside, overlapping, apart with a gap, the same rows, one row), some reach far
// out of the image, land a hair from a pixel's edge or are no number, and now and then a stroke in another
// column or across two breaks the run. One call draws what one call each draws.
TEST(RasterDirectWrites, RunsInOneColumnDrawWhatOneCallEachDraws) {
    std::mt19937 rng(47);
    std::uniform_int_distribution<int> kind(0, 2), colour(0, 0xffffff), runLength(1, 40), rowOf(-3, 42);
    std::uniform_real_distribution<double> inside(-0.49, 0.49);
    for (int trial = 0; trial < 300; ++trial) {
        platform::RasterPicture one(8, 40), many(8, 40);
        for (platform::RasterPicture* p : {&one, &many}) {
            if (trial % 3 == 1)
                p->setScale(0, 600, 120, -600); // twips wide, upward values
            else if (trial % 3 == 2)
                p->setScale(-3.25, 7.5, 0.01, -0.002); // small units
            p->setAutoRedraw(true);
        }
        auto y = [&](int r) {
            switch (rng() % 16) {
            case 0:
                return one.fromPixelY(r + 0.5); // a pixel's edge
            case 1:
                return one.fromPixelY(r * 1e5); // far out
            case 2:
                return rng() % 4 ? one.fromPixelY(r) : double(NAN);
            default:
                return one.fromPixelY(r + inside(rng));
            }
        };
        std::vector<platform::Stroke> strokes;
        for (int run = 0; run < 6; ++run) {
            const int column = int(rng() % 8);
            const int centre = rowOf(rng);
            const int n = runLength(rng);
            for (int k = 0; k < n; ++k) {
                const auto kd = platform::StrokeKind(kind(rng));
                // Now and then on a column's edge, where the conversion alone says which column it is.
                const double edge = rng() % 10 == 0 ? (rng() % 2 ? 0.5 : -0.5) : inside(rng);
                const double x = one.fromPixelX(column + edge);
                // Rows near the run's centre, so that later strokes often cover earlier ones.
                const int r1 = centre + int(rng() % 9) - 4, r2 = centre + int(rng() % 9) - 4;
                // Half of them in one of two colours, so that spans of one colour meet, overlap or miss
                // each other by a row.
                const platform::Color c =
                    rng() % 2 ? (rng() % 2 ? 0x102030 : 0x302010) : colour(rng) & 0x3f3f3f;
                platform::Stroke st{
                    kd,
                    c,
                    x,
                    y(r1),
                    kd == platform::StrokeKind::Line ? x : one.fromPixelX(column + inside(rng)),
                    y(r2)};
                if (rng() % 20 == 0)
                    st.x2 = one.fromPixelX(column + 1 + inside(rng)); // across two columns
                strokes.push_back(st);
                if (kd == platform::StrokeKind::FilledBox && rng() % 2) {
                    st.kind = platform::StrokeKind::Box; // filled, then outlined
                    strokes.push_back(st);
                }
            }
        }
        drawOneCallEach(one, strokes);
        many.Strokes(strokes.data(), qsizetype(strokes.size()));
        ASSERT_EQ(differingPixels(many.persistentImage(), one.persistentImage()), "") << "trial " << trial;
        // A box after the call, in the last stroke's colour (passed over when it outlines the box just
        // filled), lands on top of what the call drew.
        const platform::Stroke last = strokes.back();
        one.Box(last.x1, last.y1, last.x2, last.y2, last.color);
        many.Box(last.x1, last.y1, last.x2, last.y2, last.color);
        ASSERT_EQ(differingPixels(many.persistentImage(), one.persistentImage()), "") << "trial " << trial;
    }
}
