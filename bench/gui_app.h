// The application object a benchmark that draws text needs (fonts come with the GUI application), made once
// on the offscreen platform, with the programs' font substitutes: a GUI application for pictures alone, a
// widget application for benchmarks that open windows. A benchmark program makes one kind only.
#pragma once

#include "platform/fonts.h"

#include <QApplication>
#include <QGuiApplication>

namespace bench_app {

template <class App> void ensure() {
    static int argc = 1;
    static char arg0[] = "bench";
    static char* argv[] = {arg0, nullptr};
    static App* app = [] {
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
        auto* a = new App(argc, argv);
        platform::installFontSubstitutes();
        return a;
    }();
    (void)app;
}

} // namespace bench_app

inline void ensureGuiApp() {
    bench_app::ensure<QGuiApplication>();
}

inline void ensureWidgetApp() {
    bench_app::ensure<QApplication>();
}
