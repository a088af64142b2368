// main() of the web window's test: the web engine's sandbox off for root (as Quillon's main() does), the
// offscreen platform and one QApplication; the web plugin's loading shares the drawing contexts.
#include "platform/web_sandbox.h"

#include <QApplication>
#include <gtest/gtest.h>

// The sanitizer build meets faults in system libraries here, with no frame of ours in their stacks: Qt
// WebEngine is built without the sanitizer and its sized deletes do not match what it allocated; at exit its
// threads leave memory behind (some through libudev), and so does fontconfig from the font configuration Qt
// read, which only this program, with the engine loaded, reports. For this program only, the new/delete size
// check is off and leaks whose stacks pass through those three libraries are not reported; every other check
// stays. The sanitizer reads these defaults itself (before ASAN_OPTIONS); other builds never call them.
extern "C" const char* __asan_default_options() {
    return "new_delete_type_mismatch=0";
}
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libQt6WebEngineCore.so\n"
           "leak:libudev.so\n"
           "leak:libfontconfig.so\n";
}

int main(int argc, char** argv) {
    platform::disableWebSandboxWhenRoot();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
