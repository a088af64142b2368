// The shared behaviour of Pennick's modal windows.
#include "accounts/ui/account_dialog.h"

#include "platform/messages.h"
#include "platform/ui/button_keys.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace accounts {

namespace {
// 2^24 = 16777216 characters: the length limit of every box made by entryBox.
constexpr int MaxEntryLength = 1 << 24;
} // namespace

// Turning off the default and auto-default roles means a focused button is never pressed as the
// dialog's default; Enter is handled by enterPressesFocusedButton instead.
EntryButton::EntryButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    setAutoDefault(false);
    setDefault(false);
}

AccountDialog::AccountDialog(AccountMainWindow& main, const QString& title, QWidget* parent)
    : QDialog(parent), main_(main), title_(title) {
    setModal(true);
    platform::enterPressesFocusedButton(*this);
}

void AccountDialog::GetMame(const QString& name, const QString& power) {
    GuName_ = name;
    GuPower_ = power;
}

// GetMame must be called first, or the title starts with an empty name.
bool AccountDialog::Form_Load() {
    setWindowTitle(GuName_ + QStringLiteral("  ") + title_);
    return true;
}

void AccountDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // Swallowing Escape stops QDialog from rejecting and closing the window.
        event->accept(); // no cancel button
        return;
    }
    QDialog::keyPressEvent(event);
}

void AccountDialog::message(const QString& text) {
    platform::messages().show(text, MessageTitle);
}

// On failure the engine's message is shown and the caller gets nothing to use.
std::optional<AccountDb> AccountDialog::openDatabase() {
    Result<AccountDb> db = AccountDb::open(main_.context().programFolder);
    if (!db) {
        message(db.message());
        return std::nullopt;
    }
    return std::move(db).value();
}

void AccountDialog::focusSelected(QLineEdit* box) {
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
}

bool AccountDialog::isEnter(const QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

QLineEdit* AccountDialog::entryBox(const char* name, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setMaxLength(MaxEntryLength);
    return box;
}

// Only plain Tab, Shift+Tab or Backtab moves focus; Shift and Backtab move backward. Returning
// true lets an event filter consume the key.
bool AccountDialog::tabOut(const QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
        return false;
    focusNextPrevChild(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
    return true;
}

} // namespace accounts
