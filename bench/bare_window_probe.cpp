// A bare Qt Widgets window for the start benchmark: a label in a window, shown; at its first paint it
// prints the time since the steady-clock nanoseconds given with --t0 and the peak memory so far (VmHWM),
// as quillon_start_probe --first-paint does for Quillon's first chart.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

qint64 nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

qint64 vmHwmKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

class Window : public QLabel {
public:
    qint64 t0 = 0;
    bool painted = false;

protected:
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        if (std::exchange(painted, true))
            return;
        std::printf("first_paint_ms=%.3f vmhwm_kb=%lld\n", double(nowNs() - t0) / 1e6, vmHwmKb());
        std::fflush(stdout);
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
};

} // namespace

int main(int argc, char** argv) {
    qint64 t0 = nowNs();
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--t0") == 0)
            t0 = QByteArray(argv[i + 1]).toLongLong();
    }
    QApplication app(argc, argv);
    Window window;
    window.t0 = t0;
    window.setText(QStringLiteral("Hello"));
    window.resize(800, 600);
    window.show();
    return QApplication::exec();
}
