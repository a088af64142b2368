// Where the main window's other windows open: over its client area and on the screen, a tool child clear of
// the others.
#include "shell/window_places.h"

#include <gtest/gtest.h>

using namespace shell;

namespace {
// The screen's usable area starts at y 30, so no placement's top goes above 30.
const QRect Screen(0, 30, 1600, 970); // below a panel at the top
} // namespace

// For "centred", the area's centre is (300, 250), so a 200 by 100 window goes at (200, 200). For
// the right and bottom edges, centring gives (1450, 1000). The screen ends at 1600 and 1000, so
// the window moves in to (1300, 900).
TEST(PlaceOverArea, CentredOnTheAreaThenOntoTheScreen) {
    const struct {
        const char* what;
        QRect area;
        QSize size;
        QPoint expected;
    } cases[] = {
        {"centred", QRect(100, 100, 400, 300), QSize(200, 100), QPoint(200, 200)},
        {"larger than the area: its top-left, the main window's menus in sight", QRect(100, 100, 400, 300),
         QSize(600, 400), QPoint(100, 100)},
        {"past the screen's right and bottom edges: moved in", QRect(1400, 900, 400, 300), QSize(300, 100),
         QPoint(1300, 900)},
        {"larger than the screen: its left and top edges win", QRect(100, 100, 400, 300), QSize(2000, 1200),
         QPoint(0, 30)},
        {"an area above the screen's room: moved below the panel", QRect(100, 0, 400, 20), QSize(200, 100),
         QPoint(200, 30)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(placeOverArea(c.area, c.size, Screen), c.expected) << c.what;
}

// For "the one that shows most", the only spot below the 750 by 520 window is (0, 520), which
// shows 200 by 80 of the new window. To its right just 50 by 100 would show.
TEST(PlaceClearOf, TheFirstPlaceThatOverlapsNoneElseTheOneThatShowsMost) {
    const QSize inside(800, 600);
    const QSize size(200, 100);
    const struct {
        const char* what;
        QList<QRect> others;
        std::optional<QPoint> expected;
    } cases[] = {
        {"none open: where the area puts it", {}, std::nullopt},
        {"the corner free", {QRect(300, 300, 100, 100)}, QPoint(0, 0)},
        {"right of the open one", {QRect(0, 0, 300, 200)}, QPoint(300, 0)},
        {"no room on the right: below", {QRect(0, 0, 700, 200)}, QPoint(0, 200)},
        {"the second on the first's right: below the first",
         {QRect(0, 0, 300, 200), QRect(300, 0, 200, 150)},
         QPoint(0, 200)},
        {"no whole place: the one that shows most", {QRect(0, 0, 750, 520)}, QPoint(0, 520)},
        {"the area covered: none", {QRect(0, 0, 800, 600)}, std::nullopt},
    };
    // A nullopt result means there are no other windows, or every spot in the area is covered.
    for (const auto& c : cases)
        EXPECT_EQ(placeClearOf(inside, size, c.others), c.expected) << c.what;
}
