// The Gann-net period dialog GannSet ("选择周期"): six cycle options (five presets and a typed cycle) and
// a rate; OK sends the rate and the cycle. Every opening starts from the design texts: 52, rate 0. Enter
// anywhere in it presses OK; Escape, like the close box, closes it and sends nothing.
#pragma once

#include "drawtools/parameter_dialogs.h"

#include <QDialog>
#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace drawtools {

class GannSet : public QDialog {
    Q_OBJECT
public:
    explicit GannSet(QWidget* parent = nullptr);

    std::array<QRadioButton*, 6> Option1{};
    QLabel* Label1 = nullptr; // "自定义周期数"
    QLineEdit* Text1 = nullptr;
    QLabel* Label2 = nullptr; // "波动率"
    QLineEdit* Text2 = nullptr;
    QFrame* Line1 = nullptr;
    QPushButton* Command1 = nullptr; // "确定"
    QTabWidget* SSTab1 = nullptr;

    const GannSetValues& values() const { return values_; }

    void Form_Load();
    void Option1_Click(int Index);
    void Text2_Change();
    // Sends the rate and the cycle and closes; a typed cycle beyond 16 bits keeps the dialog open.
    void Command1_Click();

signals:
    // OK: the rate (GannBo) and the cycle in bars (GannCyc), for SetGannBoAndCyc.
    void confirmed(float rate, qint16 cycle);

protected:
    void showEvent(QShowEvent* event) override;

private:
    GannSetValues values_;
};

} // namespace drawtools
