// The splash window aboutform: the program's picture under an hourglass pointer while its timer counts
// 38 ticks; then it closes and hands over to the main window.
#pragma once

#include <QWidget>
#include <functional>

class QTimer;

namespace shell {

class aboutform : public QWidget {
    Q_OBJECT
public:
    static constexpr int LastTick = 38;

    // `onLastTick` runs once the splash has closed after its 38th tick. Tests shorten the wait with a
    // smaller tick interval.
    explicit aboutform(std::function<void()> onLastTick, int tickIntervalMs = 100, QWidget* parent = nullptr);

    QTimer* Timer1 = nullptr;
    int tickCount() const { return ticks_; }
    void Timer1_Timer();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<void()> onLastTick_;
    qint16 ticks_ = 0;
};

} // namespace shell
