// The three one-line parameter dialogs: BoDongLv ("输入波动率", the price step per bar), Inputcyc
// ("输入时间间隔", the ruler interval) and InputStr ("输入字符", the mark text). Enter in the box sends
// what was typed and closes; Escape and the close box close and send nothing, as does Enter on a box with
// nothing typed.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

namespace drawtools {

// A label and the text box Text1, fixed size.
class LineInputDialog : public QDialog {
    Q_OBJECT
public:
    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;

    // Enter (13) confirms; other keys edit the box as usual.
    void Text1_KeyPress(int KeyAscii);

protected:
    LineInputDialog(const char* name, const QString& caption, const QString& label, QSize size,
                    int labelWidth, QWidget* parent);
    // Sends what the box holds; false keeps the dialog open.
    virtual bool confirm() = 0;
    void showEvent(QShowEvent* event) override;
};

class BoDongLv : public LineInputDialog {
    Q_OBJECT
public:
    explicit BoDongLv(QWidget* parent = nullptr);
signals:
    void confirmed(float rate); // for SetBoDongLv
protected:
    bool confirm() override;
};

class Inputcyc : public LineInputDialog {
    Q_OBJECT
public:
    explicit Inputcyc(QWidget* parent = nullptr);
signals:
    void confirmed(qint16 interval); // for SetInputCyc
protected:
    // An interval beyond 16 bits is refused with a beep.
    bool confirm() override;
};

class InputStr : public LineInputDialog {
    Q_OBJECT
public:
    explicit InputStr(QWidget* parent = nullptr);
signals:
    void confirmed(const QString& mark); // for SetInputStr1
protected:
    bool confirm() override;
};

} // namespace drawtools
