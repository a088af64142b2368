// The ratio calculator Calculator: the display above a grid of keys, a thin layer over CalcEngine. A
// top-level window, centred, of a fixed size.
#pragma once

#include "ganntools/calc_engine.h"

#include <QHash>
#include <QWidget>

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

    QLabel* lblDisplay = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    CalcEngine engine_;
    QHash<QString, QPushButton*> keys_;
    bool placed_ = false;
};

} // namespace ganntools
