// What the modal windows that Pennick's main window opens share: the caption "<user>  <title>", no default
// or cancel button (Esc does nothing, Enter or Space presses the focused button), messages titled
// Pennick, and a failed open of the account database told with its cause.
#pragma once

#include "accounts/account_db.h"
#include "accounts/ui/account_windows.h"

#include <QDialog>
#include <QPushButton>
#include <optional>

class QLineEdit;
class QKeyEvent;

namespace accounts {

inline const QString MessageTitle = QStringLiteral("Pennick");

// A button that is never the default: Enter or Space presses it only while it has the focus (Enter through
// the filter that every window with such buttons installs, platform::enterPressesFocusedButton).
class EntryButton : public QPushButton {
    Q_OBJECT
public:
    EntryButton(const QString& text, QWidget* parent);
};

class AccountDialog : public QDialog {
    Q_OBJECT
public:
    AccountDialog(AccountMainWindow& main, const QString& title, QWidget* parent);

    // The user and rights handed over before the window loads.
    void GetMame(const QString& name, const QString& power);
    const QString& GuName() const { return GuName_; }
    const QString& GuPower() const { return GuPower_; }

    // Caption and whatever the window reads at its load. False when the account database would not open
    // (held by another program, moved away ...): its message has shown, the window is not to be shown, and
    // the program goes on, so that the user may try again.
    virtual bool Form_Load();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // A message box titled Pennick with one OK button.
    void message(const QString& text);
    // A connection of the window's own to the account database; empty after a failed open, whose message
    // has shown.
    std::optional<AccountDb> openDatabase();
    // The focus on a box with its whole text selected.
    static void focusSelected(QLineEdit* box);
    static bool isEnter(const QEvent* event);
    // A text box named `name` that takes texts far longer than a line edit's default 32,767 characters:
    // what is typed or pasted is stored as it stands.
    static QLineEdit* entryBox(const char* name, QWidget* parent);
    // Tab and Shift+Tab in a date picker leave it (a QDateEdit would step through its sections), as in
    // every other box; true when the event was one of them.
    bool tabOut(const QEvent* event);

    AccountMainWindow& main_;

private:
    QString title_;
    QString GuName_, GuPower_;
};

} // namespace accounts
