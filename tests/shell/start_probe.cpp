// Quillon's start in a process of its own. `quillon_start_probe FOLDER`: the second copy of the
// single-instance test (offscreen; prints the messages, exits 3 when refused). `quillon_start_probe
// --first-paint FOLDER [--t0 NS] [--open-web]`: starts as the program does (splash ticks of 0 ms) and, once
// the first chart's price pane has painted, prints the time since NS (steady clock, nanoseconds; the probe's
// own start without it), the peak memory so far (VmHWM) and whether a web-engine library is mapped; with
// --open-web it then opens a web window and prints whether one is mapped now and whether the main window
// kept its native window; with --close-key it types Ctrl+F4 on the chart and prints how many child windows
// are left. The last two mean most on an X server, whose key scheme and native windows are the user's.
#include "chart/ui/chart_window.h"
#include "platform/fonts.h"
#include "platform/messages.h"
#include "platform/settings_store.h"
#include "platform/ui/picture_box.h"
#include "platform/web_sandbox.h"
#include "shell/ui/main_commands_ui.h"
#include "shell/ui/main_window.h"
#include "shell/ui/program_start.h"
#include "shell/web_plugin.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

qint64 nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A line of /proc/self/status ("VmHWM:    41234 kB") as its number.
qint64 statusKb(const char* key) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(qsizetype(std::strlen(key))).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

bool webEngineMapped() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6WebEngine");
}

int singleInstanceProbe(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    platform::RecordingMessageSink sink;
    platform::setMessageSink(&sink);
    platform::SettingsStore store(QDir(folder).filePath(QStringLiteral("probe.ini")));
    shell::QuillonProgram program(folder, store, shell::loadWebEngineView, 1);
    const bool started = program.start();
    for (const QString& text : sink.texts)
        std::printf("%s\n", text.toUtf8().constData());
    std::fflush(stdout);
    platform::setMessageSink(nullptr);
    return started ? 0 : 3;
}

// Tells the first paint of a chart window's price pane, once it has been painted.
class ProbeApplication : public QApplication {
public:
    using QApplication::QApplication;
    std::function<void()> onFirstChartPaint;

    bool notify(QObject* receiver, QEvent* event) override {
        const bool done = QApplication::notify(receiver, event);
        if (event->type() == QEvent::Paint && onFirstChartPaint) {
            auto* box = qobject_cast<platform::PictureBox*>(receiver);
            const chart::frmDrawPic* chart = nullptr;
            for (QObject* o = box; o && !chart; o = o->parent())
                chart = qobject_cast<const chart::frmDrawPic*>(o);
            if (chart && box == chart->pPic1)
                std::exchange(onFirstChartPaint, nullptr)();
        }
        return done;
    }
};

int firstPaintProbe(int argc, char** argv) {
    qint64 t0 = nowNs();
    QString folder;
    bool openWeb = false;
    bool closeKey = false;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--t0") == 0 && i + 1 < argc)
            t0 = QByteArray(argv[++i]).toLongLong();
        else if (std::strcmp(argv[i], "--open-web") == 0)
            openWeb = true;
        else if (std::strcmp(argv[i], "--close-key") == 0)
            closeKey = true;
        else
            folder = QString::fromLocal8Bit(argv[i]);
    }
    // As the program's main() does.
    platform::disableWebSandboxWhenRoot();
    ProbeApplication app(argc, argv);
    platform::installFontSubstitutes();
    if (folder.isEmpty())
        return 2;
    platform::RecordingMessageSink sink;
    platform::setMessageSink(&sink);
    platform::SettingsStore store(QDir(folder).filePath(QStringLiteral("probe.ini")));
    shell::QuillonProgram program(folder, store, shell::loadWebEngineView, 0);
    app.onFirstChartPaint = [&] {
        const qint64 elapsed = nowNs() - t0;
        std::printf("first_paint_ms=%.3f vmhwm_kb=%lld webengine_mapped=%d\n", double(elapsed) / 1e6,
                    statusKb("VmHWM:"), int(webEngineMapped()));
        std::fflush(stdout);
        // Past the paint event before anything else happens.
        QTimer::singleShot(0, &app, [&] {
            if (openWeb) {
                shell::frmMain* main = program.mainWindow();
                const QWindow* window = main->windowHandle();
                const WId id = main->winId();
                main->showFrmBrowser(QString());
                const int webWindows = int(main->mdiArea()->subWindowList().size()) - 1;
                std::printf("web_windows=%d webengine_mapped=%d\n", webWindows, int(webEngineMapped()));
                std::fflush(stdout);
                // The page view puts its drawing surface in a moment later; the main window keeps its native
                // window (and with it its state and the windows tied to it).
                const auto* browser =
                    qobject_cast<shell::frmBrowser*>(main->mdiArea()->currentSubWindow()->widget());
                QElapsedTimer waited;
                waited.start();
                while (browser && !browser->brwWebBrowser()->focusProxy() && waited.elapsed() < 20000)
                    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
                QCoreApplication::processEvents();
                std::printf("surface=%d main_window_kept=%d\n",
                            int(browser && browser->brwWebBrowser()->focusProxy()),
                            int(main->windowHandle() == window && main->winId() == id));
                std::fflush(stdout);
            }
            if (closeKey) {
                shell::frmMain* main = program.mainWindow();
                main->activateWindow();
                QElapsedTimer waited;
                waited.start();
                while (QApplication::activeWindow() != main && waited.elapsed() < 20000)
                    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
                chart::frmDrawPic* chart = main->activeChart();
                if (chart) {
                    chart->pPic1->setFocus();
                    QTest::keyClick(chart->pPic1, Qt::Key_F4, Qt::ControlModifier);
                }
                QCoreApplication::processEvents();
                int children = 0;
                for (const QMdiSubWindow* sub : main->mdiArea()->subWindowList())
                    children += sub->isVisible() ? 1 : 0;
                std::printf("chart=%d children_left=%d\n", int(chart != nullptr), children);
                std::fflush(stdout);
            }
            program.mainWindow()->close();
        });
    };
    QObject::connect(&program, &shell::QuillonProgram::ended, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    if (!program.start())
        return 3;
    const int code = QApplication::exec();
    for (const QString& text : sink.texts)
        std::printf("message: %s\n", text.toUtf8().constData());
    platform::setMessageSink(nullptr);
    return code;
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--first-paint") == 0)
        return firstPaintProbe(argc, argv);
    return singleInstanceProbe(argc, argv);
}
