// main() of the web window's test: the web engine's sandbox off for root (as Quillon's main() does), the
// offscreen platform and one QApplication; the web plugin's loading shares the drawing contexts.
#include "platform/web_sandbox.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    platform::disableWebSandboxWhenRoot();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
