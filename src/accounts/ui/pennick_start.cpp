// The start sequence and the first-account dialog.
#include "accounts/ui/pennick_start.h"

#include "accounts/account_setup.h"
#include "accounts/login_check.h"
#include "accounts/ui/account_dialog.h"
#include "accounts/ui/login_window.h"
#include "accounts/ui/main_window.h"
#include "accounts/ui/password_box.h"
#include "accounts/user_admin.h"
#include "platform/blanks.h"
#include "platform/messages.h"
#include "platform/ui/title_width.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace accounts {

namespace {
// Every message from the start and the first-account dialog is shown with the program's title and
// a single OK button.
void message(const QString& text) {
    platform::messages().show(text, MessageTitle, platform::MessageButtons::Ok);
}
} // namespace

// The name box and two password boxes sit in a grid, above 确定 and 取消; 取消 rejects the dialog
// directly.
FirstAccountDialog::FirstAccountDialog(const QString& programFolder, QWidget* parent)
    : QDialog(parent), programFolder_(programFolder) {
    setWindowTitle(QStringLiteral("新建账户数据库--Pennick"));
    auto* outer = new QVBoxLayout(this);
    auto* boxes = new QGridLayout;
    txtUserName = addLabelledBox(boxes, 0, QStringLiteral("用户名称(&U):"), false, this);
    txtPassword = addLabelledBox(boxes, 1, QStringLiteral("密码(&P):"), true, this);
    txtAgain = addLabelledBox(boxes, 2, QStringLiteral("再次输入(&A):"), true, this);
    outer->addWidget(new QLabel(QStringLiteral("第一个账户有 System 权限。"), this));
    outer->addLayout(boxes);
    auto* buttons = new QHBoxLayout;
    cmdOK = new QPushButton(QStringLiteral("确定"), this);
    cmdCancel = new QPushButton(QStringLiteral("取消"), this);
    cmdOK->setDefault(true);
    cmdCancel->setAutoDefault(false);
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    outer->addLayout(buttons);
    // Wide enough for its whole title, which is longer than its boxes.
    outer->addItem(new QSpacerItem(platform::titleBarWidth(windowTitle()), 0, QSizePolicy::Minimum,
                                   QSizePolicy::Minimum));
    connect(cmdOK, &QPushButton::clicked, this, &FirstAccountDialog::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The two passwords are compared with blanks trimmed, so "abc " matches "abc". On a mismatch both
// boxes are cleared, the focus returns to the first one and the dialog stays open.
void FirstAccountDialog::cmdOK_Click() {
    if (platform::trimBlanks(txtPassword->text()) != platform::trimBlanks(txtAgain->text())) {
        message(PasswordsDifferMessage);
        txtPassword->clear();
        txtAgain->clear();
        txtPassword->setFocus();
        return;
    }
    // A refusal from creating the database shows its message and leaves the dialog open with the
    // typed texts.
    if (Status made = createAccountDatabase(programFolder_, txtUserName->text(), txtPassword->text());
        !made) {
        message(made.message());
        return;
    }
    accept();
}

// The single-instance lock is named "Pennick" and kept in the program folder.
PennickStart::PennickStart(const QString& programFolder)
    : programFolder_(programFolder), instance_(QStringLiteral("Pennick"), programFolder) {}

// login_ is null once the login window deleted itself on close, so only a window still alive is
// deleted here.
PennickStart::~PennickStart() {
    delete login_.data();
}

frmLogin* PennickStart::loginWindow() const {
    return login_.data();
}

// Runs in a fixed order: the single-copy lock, then the database check, then the login window.
bool PennickStart::start() {
    switch (instance_.tryLock()) {
    case platform::SingleInstance::Lock::HeldByAnother:
        message(AlreadyRunningMessage);
        return false;
    // A lock that cannot be taken is only reported; the start goes on as if it were held.
    case platform::SingleInstance::Lock::Failed:
        message(instance_.failureMessage());
        break;
    case platform::SingleInstance::Lock::Held:
        break;
    }
    // When there is no database, any answer but Yes, or a cancelled first-account dialog, ends the
    // start.
    if (noAccountDatabase(programFolder_)) {
        if (platform::messages().show(NoDatabaseQuestion, MessageTitle, platform::MessageButtons::YesNo) !=
            platform::MessageAnswer::Yes)
            return false;
        FirstAccountDialog first(programFolder_);
        if (first.exec() != QDialog::Accepted)
            return false;
    }
    // The login window has no parent and deletes itself on close. If its load fails it was never
    // shown, so it is deleted here.
    auto* login = new frmLogin(programFolder_);
    login->setAttribute(Qt::WA_DeleteOnClose);
    if (!login->Form_Load()) {
        delete login;
        return false;
    }
    login_ = login;
    // 取消, the close box or a failed account query: the program ends.
    QObject::connect(login, &QDialog::rejected, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    // Once logged in, the main window owns the program's life: its closing ends it, whatever else is open.
    QObject::connect(login, &frmLogin::loggedIn, login, [](frmBefor* main) {
        // This connection links the main window to the application, so it outlives the login
        // window, which closes right after loggedIn.
        QObject::connect(main, &frmBefor::programEnds, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    });
    login->show();
    return true;
}

// Returns 0 without running the event loop when the start fails; otherwise returns the event
// loop's exit code.
int runPennick(const QString& programFolder) {
    PennickStart start(programFolder);
    if (!start.start())
        return 0;
    return QApplication::exec();
}

} // namespace accounts
