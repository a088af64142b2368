// The password echo: the style's password character replaced by "*" for the one box.
#include "accounts/ui/password_box.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace accounts {

void makePasswordBox(QLineEdit* box) {
    box->setEchoMode(QLineEdit::Password);
    box->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
}

QLineEdit* addLabelledBox(QGridLayout* grid, int row, const QString& caption, bool password,
                          QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    auto* box = new QLineEdit(parent);
    if (password)
        makePasswordBox(box);
    label->setBuddy(box);
    grid->addWidget(label, row, 0);
    grid->addWidget(box, row, 1);
    return box;
}

} // namespace accounts
