// frmLogin: the controls in their tab order and the login check behind 确定 and 管理.
#include "accounts/ui/login_window.h"

#include "accounts/login_check.h"
#include "accounts/ui/account_dialog.h"
#include "accounts/ui/main_window.h"
#include "accounts/ui/password_box.h"
#include "accounts/ui/user_admin_window.h"
#include "platform/messages.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace accounts {

// Builds the two labelled boxes in a group box above a row of three buttons and keeps the program
// folder for the database and the main window. No connection is opened here, so until Form_Load
// succeeds every check fails without a message.
frmLogin::frmLogin(const QString& programFolder, QWidget* parent)
    : QDialog(parent), programFolder_(programFolder) {
    setWindowTitle(QStringLiteral("登录--Pennick"));
    auto* outer = new QVBoxLayout(this);
    Frame1 = new QGroupBox(this);
    auto* boxes = new QGridLayout(Frame1);
    lblUserName = new QLabel(QStringLiteral("用户名称(&U):"), Frame1);
    lblPassword = new QLabel(QStringLiteral("密码(&P):"), Frame1);
    txtUserName = new QLineEdit(Frame1);
    txtPassword = new QLineEdit(Frame1);
    makePasswordBox(txtPassword);
    lblUserName->setBuddy(txtUserName);
    lblPassword->setBuddy(txtPassword);
    boxes->addWidget(lblUserName, 0, 0);
    boxes->addWidget(txtUserName, 0, 1);
    boxes->addWidget(lblPassword, 1, 0);
    boxes->addWidget(txtPassword, 1, 1);
    outer->addWidget(Frame1);

    auto* buttons = new QHBoxLayout;
    cmdOK = new QPushButton(QStringLiteral("确定"), this);
    cmdCancel = new QPushButton(QStringLiteral("取消"), this);
    Command1 = new QPushButton(QStringLiteral("管理"), this);
    // 确定 is the default button, so Enter in either box presses it; with auto-default off, focusing
    // 取消 or 管理 does not take the default away from 确定.
    cmdOK->setDefault(true);
    cmdCancel->setAutoDefault(false);
    Command1->setAutoDefault(false);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(Command1);
    outer->addLayout(buttons);

    // The chain runs 确定, 取消, name, password, 管理, and the name box gets the first focus below.
    setTabOrder(cmdOK, cmdCancel);
    setTabOrder(cmdCancel, txtUserName);
    setTabOrder(txtUserName, txtPassword);
    setTabOrder(txtPassword, Command1);
    // The user types the name first; Tab then runs in the window's order.
    txtUserName->setFocus();

    connect(cmdOK, &QPushButton::clicked, this, &frmLogin::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmLogin::cmdCancel_Click);
    connect(Command1, &QPushButton::clicked, this, &frmLogin::Command1_Click);
}

frmLogin::~frmLogin() = default;

// Opens the account database in the program folder. On failure the engine's message is shown and
// db_ stays empty.
bool frmLogin::Form_Load() {
    Result<AccountDb> opened = AccountDb::open(programFolder_);
    if (!opened) {
        message(opened.message());
        return false;
    }
    db_.emplace(std::move(opened).value());
    return true;
}

// The LoginCheck is written through `result` so the caller gets the user's name and rights. A
// refusal leaves the window open for another try. A failed query rejects the dialog, and done then
// closes the connection.
bool frmLogin::check(LoginCheck& result) {
    if (!db_)
        return false;
    result = checkLogin(*db_, txtUserName->text(), txtPassword->text());
    switch (result.outcome) {
    case LoginCheck::Outcome::Refused:
        message(LoginRefusedMessage);
        return false;
    case LoginCheck::Outcome::QueryFailed:
        message(result.message);
        reject();
        return false;
    case LoginCheck::Outcome::Passed:
        if (!result.message.isEmpty())
            message(result.message); // the hash could not be stored; the login stands
        return true;
    }
    // Reached only by an outcome outside the three cases, which is treated as a failed login.
    return false;
}

// After a passed check the main window is made without a parent and deletes itself when it closes.
// GetMame has to come before its Form_Load.
void frmLogin::cmdOK_Click() {
    LoginCheck result;
    if (!check(result))
        return;
    auto* main = new frmBefor(programFolder_);
    main->setAttribute(Qt::WA_DeleteOnClose);
    main->GetMame(result.GuName, result.GuPower);
    if (!main->Form_Load()) {
        // The window was never shown, so it is deleted here rather than on close; the rejection
        // then ends the program through the start's rejected connection.
        delete main;
        reject();
        return;
    }
    main_ = main;
    main->show();
    // Emitted before accept so a receiver can connect the main window's programEnds while the
    // login window still exists. Accepting does not emit rejected, so the program keeps running.
    emit loggedIn(main);
    accept();
}

void frmLogin::Command1_Click() {
    LoginCheck result;
    if (!check(result))
        return;
    // User management is modal over the login window, lives only during exec, and the login window
    // stays open afterwards.
    frmGuanli admin(programFolder_, this);
    admin.GetName(result.GuName, result.GuPower);
    admin.Form_Load();
    admin.exec();
}

void frmLogin::cmdCancel_Click() {
    reject();
}

// Accepting, rejecting and the close box all pass through here, so the connection is closed
// whatever the result.
void frmLogin::done(int result) {
    QDialog::done(result); // closes the window (deleted when made to be)
    db_.reset();           // Form_Unload
}

void frmLogin::message(const QString& text) {
    platform::messages().show(text, MessageTitle, platform::MessageButtons::Ok);
}

} // namespace accounts
