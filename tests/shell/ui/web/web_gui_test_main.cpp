// main() of the web window's test: the web engine's sandbox off for root (as Quillon's main() does), its
// shared drawing contexts, the offscreen platform and one QApplication.
#include "platform/web_sandbox.h"

#include <QApplication>
#include <gtest/gtest.h>

// In the sanitizer build, AddressSanitizer's new/delete size check fires inside the system's Qt WebEngine,
// with no frame of ours in the stack: the engine is built without the sanitizer and its sized deletes do not
// match what it allocated. The check is off for this program only (the sanitizer reads these defaults
// before ASAN_OPTIONS); every other check stays, and other builds never call this.
extern "C" const char* __asan_default_options() {
    return "new_delete_type_mismatch=0";
}

int main(int argc, char** argv) {
    platform::disableWebSandboxWhenRoot();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
