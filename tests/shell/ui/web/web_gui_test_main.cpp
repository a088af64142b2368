// main() of the web window's test: the web engine's sandbox off for root (as Quillon's main() does), its
// shared drawing contexts, the offscreen platform and one QApplication.
#include "platform/web_sandbox.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    platform::disableWebSandboxWhenRoot();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
