// Pennick's start: one copy only, a new account database on the first start, then the login window.
#pragma once

#include "platform/single_instance.h"

#include <QDialog>
#include <QPointer>
#include <QString>

class QLineEdit;
class QPushButton;

namespace accounts {

class frmLogin;

inline const QString NoDatabaseQuestion = QStringLiteral("没有找到账户数据库，是否新建？");

// The first account of a new user2.mdb: name and password twice; its rights are "System". 确定 makes
// the file through the set-up program's function and closes the dialog; a refusal shows its message and
// the dialog stays.
class FirstAccountDialog : public QDialog {
    Q_OBJECT
public:
    explicit FirstAccountDialog(const QString& programFolder, QWidget* parent = nullptr);

    QLineEdit* txtUserName = nullptr;
    QLineEdit* txtPassword = nullptr;
    QLineEdit* txtAgain = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    void cmdOK_Click();

private:
    QString programFolder_;
};

class PennickStart {
public:
    explicit PennickStart(const QString& programFolder);
    ~PennickStart();

    // The start up to the login window shown. False when the program is to end: another copy runs
    // ("已经运行！"), no database and none made, or the database cannot be opened (its message shown). A lock
    // file that cannot be made is told, and the start goes on.
    bool start();

    frmLogin* loginWindow() const;

private:
    QString programFolder_;
    platform::SingleInstance instance_;
    QPointer<frmLogin> login_;
};

// start(), then the event loop until the main window or the login window ends the program.
int runPennick(const QString& programFolder);

} // namespace accounts
