// frmLogin, Pennick's login window: 确定 opens the main window for the user, 管理 opens user management
// over the login window, 取消 or the close box ends the program.
#pragma once

#include "accounts/account_db.h"

#include <QDialog>
#include <QPointer>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QGroupBox;

namespace accounts {

class frmBefor;
struct LoginCheck;

class frmLogin : public QDialog {
    Q_OBJECT
public:
    explicit frmLogin(const QString& programFolder, QWidget* parent = nullptr);
    ~frmLogin() override;

    // Opens the window's connection. False when it cannot (the engine's message shown): the program ends.
    bool Form_Load();

    // The main window 确定 opened, while it lives (tests).
    frmBefor* mainWindow() const { return main_; }

    // ---- Controls, by the names the window declares.
    QGroupBox* Frame1 = nullptr;
    QLabel* lblUserName = nullptr; // lblLabels(0)
    QLabel* lblPassword = nullptr; // lblLabels(1)
    QLineEdit* txtUserName = nullptr;
    QLineEdit* txtPassword = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* Command1 = nullptr; // 管理

    // ---- Events.
    void cmdOK_Click();
    void Command1_Click();
    void cmdCancel_Click();

    // The window unloads with either result: its connection is closed.
    void done(int result) override;

signals:
    // The main window has opened (the login window is unloading); it ends the program when it closes.
    void loggedIn(accounts::frmBefor* main);

private:
    // The login check; true when it passed. A refusal shows its message; a failed query shows the
    // engine's message and unloads the window, which ends the program.
    bool check(LoginCheck& result);
    void message(const QString& text);

    QString programFolder_;
    std::optional<AccountDb> db_;
    QPointer<frmBefor> main_;
};

} // namespace accounts
