// frmGuanli, user management: the account list, the name and the password twice, and 增加, 修改, 删除,
// 取消. Modal over the login window; it has no default or cancel button.
#pragma once

#include "accounts/account_db.h"
#include "accounts/user_admin.h"

#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace accounts {

class frmGuanli : public QDialog {
    Q_OBJECT
public:
    explicit frmGuanli(const QString& programFolder, QWidget* parent = nullptr);
    ~frmGuanli() override;

    // Stores the logged-in user's name (trimmed, upper-cased) and rights.
    void GetName(const QString& uName1, const QString& uPower1);
    // Opens the connection and fills the list; a failing step is skipped without a message.
    void Form_Load();

    // ---- Controls, by the names the window declares.
    QListWidget* List1 = nullptr;
    QLineEdit* Text1 = nullptr;      // 用户名
    QLineEdit* Text2 = nullptr;      // 密码
    QLineEdit* Text3 = nullptr;      // 再次
    QPushButton* Command1 = nullptr; // 增加
    QPushButton* Command4 = nullptr; // 修改
    QPushButton* Command2 = nullptr; // 删除
    QPushButton* Command3 = nullptr; // 取消

    // ---- Events.
    void List1_Click();
    void Command1_Click();
    void Command4_Click();
    void Command2_Click();
    void Command3_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fillList();
    void emptyBoxes();
    void report(const UserAdmin::Answer& answer);
    void nextBox(QLineEdit* box);

    QString programFolder_;
    QString uName1_;
    QString uPower1_;
    std::optional<AccountDb> db_;
};

} // namespace accounts
