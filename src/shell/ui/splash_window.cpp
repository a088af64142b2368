// The splash window and its 100 ms tick.
#include "shell/ui/splash_window.h"

#include "shell/ui/pictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace shell {

namespace {
constexpr QSize SplashSize{481, 302}; // 7215 x 4530 twips
}

// The flags make the splash frameless and on top, and keep it out of input and focus.
// WA_ShowWithoutActivating keeps it from taking activation when shown.
aboutform::aboutform(std::function<void()> onLastTick, int tickIntervalMs, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus),
      onLastTick_(std::move(onLastTick)) {
    setObjectName(QStringLiteral("aboutform"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    resize(SplashSize);
    // Centres the window on the primary screen; with no screen, it keeps its default place.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    Timer1 = new QTimer(this);
    Timer1->setInterval(tickIntervalMs);
    connect(Timer1, &QTimer::timeout, this, &aboutform::Timer1_Timer);
    Timer1->start();
}

void aboutform::Timer1_Timer() {
    setCursor(Qt::WaitCursor);
    ++ticks_;
    // At the default 100 ms tick, this comes after 3.8 seconds. The counter is reset and the timer
    // stopped before close and the callback, so the callback runs once.
    if (ticks_ == LastTick) {
        ticks_ = 0;
        Timer1->stop();
        close();
        if (onLastTick_)
            onLastTick_();
    }
}

void aboutform::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The picture is drawn again at the window's size on every paint.
    p.drawPixmap(0, 0, splashPicture(size()));
}

} // namespace shell
