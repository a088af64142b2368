// The application object a benchmark that draws text needs (fonts come with the GUI application), made once
// on the offscreen platform, with the programs' font substitutes.
#pragma once

#include "platform/fonts.h"

#include <QGuiApplication>

inline void ensureGuiApp() {
    static int argc = 1;
    static char arg0[] = "bench";
    static char* argv[] = {arg0, nullptr};
    static QGuiApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
        auto* a = new QGuiApplication(argc, argv);
        platform::installFontSubstitutes();
        return a;
    }();
    (void)app;
}
