// The one-line parameter dialogs.
#include "drawtools/ui/input_dialogs.h"

#include "drawtools/parameter_dialogs.h"
#include "drawtools/ui/dialog_placement.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include <limits>

namespace drawtools {

LineInputDialog::LineInputDialog(const char* name, const QString& caption, const QString& label, QSize size,
                                 int labelWidth, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(size);
    Label1 = new QLabel(label, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    // The label runs from x 6 down the whole height of the dialog, at the width each dialog gives
    // it.
    Label1->setGeometry(6, 0, labelWidth, size.height());
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    // As long a text as the user types: a mark of any length is kept whole.
    Text1->setMaxLength(std::numeric_limits<int>::max());
    const int boxHeight = 22;
    // The box starts 4 pixels right of the label and is centred vertically. For BoDongLv (163 x
    // 51, label 48) this gives y 14 and width 99.
    Text1->setGeometry(labelWidth + 10, (size.height() - boxHeight) / 2, size.width() - labelWidth - 16,
                       boxHeight);
    // Return in the box goes through Text1_KeyPress with 13, the same path a direct call takes.
    connect(Text1, &QLineEdit::returnPressed, this, [this] { Text1_KeyPress(13); });
}

void LineInputDialog::Text1_KeyPress(int KeyAscii) {
    // Any other key code does nothing here.
    if (KeyAscii != 13)
        return;
    // An empty box (or blanks alone) holds no value: the tool keeps the one it has.
    if (NothingTyped(Text1->text()))
        reject();
    else if (confirm())
        accept();
}

void LineInputDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centring comes after the base show, at every opening, so the dialog is placed against the
    // owner's frame as it is now.
    centreOnParent(*this);
    // Focus goes to the box, so typing starts there at once.
    Text1->setFocus();
}

// 2445 x 765 twips.
BoDongLv::BoDongLv(QWidget* parent)
    : LineInputDialog("BoDongLv", QStringLiteral("输入波动率"), QStringLiteral("波动率"), QSize(163, 51), 48,
                      parent) {}

bool BoDongLv::confirm() {
    // Never refuses: RateOf turns any text into a rate.
    emit confirmed(RateOf(Text1->text()));
    return true;
}

// 2985 x 705 twips.
Inputcyc::Inputcyc(QWidget* parent)
    : LineInputDialog("Inputcyc", QStringLiteral("输入时间间隔"), QStringLiteral("输入时间间隔"),
                      QSize(199, 47), 84, parent) {}

bool Inputcyc::confirm() {
    const auto interval = IntervalOf(Text1->text());
    // IntervalOf gives no value for text it cannot take. The beep and false keep the dialog open
    // with the text for correction.
    if (!interval) {
        QApplication::beep();
        return false;
    }
    emit confirmed(*interval);
    return true;
}

// 3255 x 675 twips.
InputStr::InputStr(QWidget* parent)
    : LineInputDialog("InputStr", QStringLiteral("输入字符"), QStringLiteral("输入字符"), QSize(217, 45), 60,
                      parent) {}

bool InputStr::confirm() {
    // Never refuses: MarkOf turns any typed text into the mark.
    emit confirmed(MarkOf(Text1->text()));
    return true;
}

} // namespace drawtools
