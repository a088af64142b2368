// The offscreen platform started with tests/common/two_screens.json: a screen of ratio 1 at the left and
// one of ratio 2 right of it, from x 1600. A test of its own in each folder runs the tests that need it so.
#pragma once

#include <QGuiApplication>
#include <QScreen>

namespace test_fakes {

inline bool twoScreens() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    return screens.size() == 2 && screens[0]->devicePixelRatio() == 1 && screens[1]->devicePixelRatio() == 2;
}

} // namespace test_fakes
