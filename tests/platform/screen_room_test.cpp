// Keeping a window on the screen: centred in the screen's room, and the room's top-left edges winning for a
// window larger than it.
#include "platform/screen_room.h"

#include <gtest/gtest.h>

using platform::centredInRoom;

TEST(CentredInRoom, CentredThenKeptInTheRoom) {
    const QRect room(1600, 30, 1280, 994); // a second screen, below a panel
    const struct {
        const char* what;
        QSize size;
        QPoint expected;
    } cases[] = {
        {"centred", QSize(480, 200), QPoint(2000, 427)},
        {"as wide as the room", QSize(1280, 200), QPoint(1600, 427)},
        {"odd sizes: the half pixel to the right and below", QSize(481, 201), QPoint(1999, 426)},
        {"wider than the room: its left edge in sight", QSize(1400, 200), QPoint(1600, 427)},
        {"taller than the room: its title bar in sight", QSize(480, 1100), QPoint(2000, 30)},
        {"larger both ways", QSize(3000, 2000), QPoint(1600, 30)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(centredInRoom(c.size, room), c.expected) << c.what;
}
