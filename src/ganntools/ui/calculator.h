// The ratio calculator Calculator: the display above a grid of keys, a thin layer over CalcEngine. A
// top-level window, centred, of a fixed size. Typed digits, point and operators act as their keys, Escape as
// "CA"; Enter presses the focused key, which is "=" until Tab moves the focus (a click does not).
#pragma once

#include "ganntools/calc_engine.h"

#include <QHash>
#include <QWidget>

class QKeyEvent;
class QLabel;
class QPushButton;

namespace ganntools {

class Calculator : public QWidget {
    Q_OBJECT
public:
    explicit Calculator(QWidget* parent = nullptr);

    CalcEngine& engine() { return engine_; }
    // The key of this caption ("7", "x0.618", "M+", ...), or nullptr.
    QPushButton* key(const QString& caption) const { return keys_.value(caption); }
    // A key pressed: the engine runs it and the display follows.
    void press(const QString& caption);
    // The key a typed key stands for, or an empty text.
    static QString keyTyped(const QKeyEvent& event);

    QLabel* lblDisplay = nullptr;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    CalcEngine engine_;
    QHash<QString, QPushButton*> keys_;
    bool placed_ = false;
};

} // namespace ganntools
