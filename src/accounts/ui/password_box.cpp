// The password echo: the style's password character replaced by "*" for the one box.
#include "accounts/ui/password_box.h"

#include <QLineEdit>

namespace accounts {

void makePasswordBox(QLineEdit* box) {
    box->setEchoMode(QLineEdit::Password);
    box->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
}

} // namespace accounts
