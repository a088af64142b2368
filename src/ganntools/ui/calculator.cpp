// The calculator's keys in their rows, with the names the window gives them.
#include "ganntools/ui/calculator.h"

#include "platform/twips.h"
#include "platform/ui/button_keys.h"
#include "platform/ui/window_frame.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace ganntools {

namespace {

struct KeyPlace {
    const char* caption;
    const char* name;
    int row, column, span;
};

// Row 0 is the display; the four rows of keys below it, and the right column from the top.
const KeyPlace Keys[] = {
    {"1", "cmdDigits1", 1, 0, 1},     {"2", "cmdDigits2", 1, 1, 1},   {"3", "cmdDigits3", 1, 2, 1},
    {"+/-", "cmdPlusMinus", 1, 3, 1}, {"1/X", "cmdOver", 1, 4, 1},    {"sqrt", "cmdSquareRoot", 1, 5, 1},
    {"x1.25", "Command2", 1, 6, 1},   {"x0.25", "Command3", 1, 7, 1}, {"x0.618", "Command4", 1, 8, 1},
    {"4", "cmdDigits4", 2, 0, 1},     {"5", "cmdDigits5", 2, 1, 1},   {"6", "cmdDigits6", 2, 2, 1},
    {"+", "cmdPlus", 2, 3, 1},        {"-", "cmdMinus", 2, 4, 1},     {"Cos", "cmdCos", 2, 5, 1},
    {"x1.5", "Command5", 2, 6, 1},    {"x0.5", "Command6", 2, 7, 1},  {"x1.382", "Command7", 2, 8, 1},
    {"7", "cmdDigits7", 3, 0, 1},     {"8", "cmdDigits8", 3, 1, 1},   {"9", "cmdDigits9", 3, 2, 1},
    {"*", "cmdTimes", 3, 3, 1},       {"/", "cmdDivide", 3, 4, 1},    {"Sin", "cmdSin", 3, 5, 1},
    {"x1.75", "Command8", 3, 6, 1},   {"x0.75", "Command9", 3, 7, 1}, {"x1.618", "Command10", 3, 8, 1},
    {"0", "cmdDigits0", 4, 0, 1},     {".", "Command1", 4, 1, 1},     {"=", "cmdEquals", 4, 2, 3},
    {"x0.382", "Command11", 4, 5, 1}, {"x2", "Command12", 4, 6, 1},   {"CE", "cmdClear", 0, 9, 1},
    {"CA", "cmdClearAll", 1, 9, 1},   {"MC", "cmdMemory3", 2, 9, 1},  {"MR", "cmdMemory2", 3, 9, 1},
    {"M+", "cmdMemory1", 4, 9, 1},
};

} // namespace

Calculator::Calculator(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Calculator"));
    setAttribute(Qt::WA_DeleteOnClose);
    // A dialog kind of window: the window manager keeps it above the window that owns it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("GANN计算器"));
    QFont keyFont(QStringLiteral("Verdana"));
    keyFont.setPointSizeF(9.75);
    setFont(keyFont);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setSpacing(3);
    lblDisplay = new QLabel(this);
    lblDisplay->setObjectName(QStringLiteral("lblDisplay"));
    lblDisplay->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblDisplay->setAutoFillBackground(true);
    QPalette black = lblDisplay->palette();
    black.setColor(QPalette::Window, Qt::black);
    black.setColor(QPalette::WindowText, QColor(0, 255, 0));
    lblDisplay->setPalette(black);
    QFont displayFont(QStringLiteral("Verdana"));
    displayFont.setPointSize(18);
    lblDisplay->setFont(displayFont);
    lblDisplay->setContentsMargins(4, 0, 4, 0);
    grid->addWidget(lblDisplay, 0, 0, 1, 9);
    for (const KeyPlace& k : Keys) {
        const QString caption = QString::fromLatin1(k.caption);
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(k.name));
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        b->setMinimumWidth(10);
        // A click leaves the focus where Tab put it, so that Enter stays "=" for a mouse user too.
        b->setFocusPolicy(Qt::TabFocus);
        grid->addWidget(b, k.row, k.column, 1, k.span);
        keys_.insert(caption, b);
        connect(b, &QPushButton::clicked, this, [this, caption] { press(caption); });
    }
    // The inner area of a 7215 x 3330 window below its caption.
    setFixedSize(platform::twipSize(7095, 2925));
    platform::enterPressesFocusedButton(*this);
    key(QStringLiteral("="))->setFocus();
}

QString Calculator::keyTyped(const QKeyEvent& event) {
    if ((event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) != Qt::NoModifier)
        return {};
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QStringLiteral("=");
    case Qt::Key_Escape:
        return QStringLiteral("CA");
    case Qt::Key_Comma:
        // The keypad's decimal key where the keyboard layout writes a comma.
        return event.modifiers() & Qt::KeypadModifier ? QStringLiteral(".") : QString();
    default:
        break;
    }
    static const QString typed = QStringLiteral("0123456789.+-*/=");
    const QString text = event.text();
    return text.size() == 1 && typed.contains(text[0]) ? text : QString();
}

bool Calculator::event(QEvent* event) {
    // The calculator's keys before any shortcut of the same key elsewhere in the program.
    if (event->type() == QEvent::ShortcutOverride && !keyTyped(*static_cast<QKeyEvent*>(event)).isEmpty()) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void Calculator::keyPressEvent(QKeyEvent* event) {
    // Enter on a focused key has pressed that key already; here it arrives with no key focused.
    const QString caption = keyTyped(*event);
    if (caption.isEmpty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    press(caption);
}

void Calculator::press(const QString& caption) {
    engine_.press(caption);
    lblDisplay->setText(engine_.display);
}

void Calculator::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (placed_)
        return;
    placed_ = true;
    // Its owner's frame stands in for its own, which the window system has not made yet.
    platform::centreOnScreen(*this, parentWidget() ? *parentWidget()->window() : *this);
}

} // namespace ganntools
