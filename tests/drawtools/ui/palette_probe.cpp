// The palette on a real window system, run by the palette's window test on an X server with a window
// manager. `palette_probe` opens a main window maximised, then opens and closes the palette three times,
// the main window restored after the first, and prints a line for each opening once the window manager
// has framed the palette: "opening=1 inner=80x178 outer=82x199 whole=1" (its inner and outer sizes, and
// whether every button shows whole). Exits 2 when the window manager frames no window.
#include "drawtools/ui/tool_palette_window.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTest>
#include <cstdio>

namespace {

bool framed(const QWidget& window) {
    return window.frameGeometry() != window.geometry();
}

// Whether a window has been painted in a frame since the watch began.
struct PaintWatch : QObject {
    explicit PaintWatch(QWidget& window) : window(window) { window.installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window && event->type() == QEvent::Paint && framed(window))
            seenFramed = true;
        return false;
    }
    QWidget& window;
    bool seenFramed = false;
};

} // namespace

// Under the sanitizer build, D-Bus (which Qt's X platform plugin loads) leaves memory at exit with no frame
// of ours in its stack; the sanitizer reads this itself, and other builds never call it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    QMainWindow main;
    main.setCentralWidget(new QWidget);
    main.resize(700, 500);
    main.showMaximized();
    constexpr int waitMs = 10000;
    if (!QTest::qWaitFor([&] { return main.isMaximized() && framed(main); }, waitMs)) {
        std::puts("the main window was not framed");
        return 2;
    }
    qint16 CurDrawTool = 0;
    drawtools::Tool palette(CurDrawTool, &main);
    for (int opening = 1; opening <= 3; ++opening) {
        if (opening == 2) {
            main.showNormal();
            if (!QTest::qWaitFor([&] { return !main.isMaximized() && framed(main); }, waitMs)) {
                std::puts("the main window was not restored");
                return 2;
            }
        }
        // Shown and framed, then painted in its frame (the window manager may frame it only after its
        // first paint; the next paint, as a hover over a button makes, finds the frame); then whatever
        // that paint set going has run, and the frame is there still.
        palette.show();
        if (!QTest::qWaitFor([&] { return framed(palette); }, waitMs)) {
            std::puts("the palette was not framed");
            return 2;
        }
        PaintWatch painted(palette);
        palette.update();
        if (!QTest::qWaitFor([&] { return painted.seenFramed; }, waitMs)) {
            std::puts("the palette was not painted in its frame");
            return 2;
        }
        QCoreApplication::processEvents();
        if (!QTest::qWaitFor([&] { return framed(palette); }, waitMs))
            return 2;
        const QSize inner = palette.size(), outer = palette.frameGeometry().size();
        std::printf("opening=%d inner=%dx%d outer=%dx%d whole=%d\n", opening, inner.width(), inner.height(),
                    outer.width(), outer.height(), int(palette.rect().contains(palette.Up[20]->geometry())));
        palette.close();
        if (!QTest::qWaitFor([&] { return !palette.isVisible(); }, waitMs))
            return 2;
    }
    return 0;
}
