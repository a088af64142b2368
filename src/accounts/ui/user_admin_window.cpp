// frmGuanli: the controls in their tab order, Enter moving between the three boxes, and the list filled
// again after every action.
#include "accounts/ui/user_admin_window.h"

#include "accounts/login_check.h"
#include "accounts/ui/account_dialog.h"
#include "accounts/ui/password_box.h"
#include "platform/blanks.h"
#include "platform/messages.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace accounts {

// The name, password and repeat boxes come from addLabelledBox; the last two are created as
// password boxes.
frmGuanli::frmGuanli(const QString& programFolder, QWidget* parent)
    : QDialog(parent), programFolder_(programFolder) {
    setWindowTitle(QStringLiteral("用户管理--Pennick"));
    auto* outer = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;

    auto* listColumn = new QVBoxLayout;
    auto* listLabel = new QLabel(QStringLiteral("用户列表"), this);
    List1 = new QListWidget(this);
    listLabel->setBuddy(List1);
    listColumn->addWidget(listLabel);
    listColumn->addWidget(List1);
    body->addLayout(listColumn);

    auto* boxes = new QGridLayout;
    Text1 = addLabelledBox(boxes, 0, QStringLiteral("用户名"), false, this);
    Text2 = addLabelledBox(boxes, 1, QStringLiteral("密码"), true, this);
    Text3 = addLabelledBox(boxes, 2, QStringLiteral("再次"), true, this);
    boxes->setRowStretch(3, 1);
    body->addLayout(boxes, 1);
    outer->addLayout(body);

    auto* buttons = new QHBoxLayout;
    Command1 = new QPushButton(QStringLiteral("增加"), this);
    Command4 = new QPushButton(QStringLiteral("修改"), this);
    Command2 = new QPushButton(QStringLiteral("删除"), this);
    Command3 = new QPushButton(QStringLiteral("取消"), this);
    for (QPushButton* b : {Command1, Command4, Command2, Command3}) {
        // No default button: Enter belongs to the boxes.
        b->setAutoDefault(false);
        b->setDefault(false);
        buttons->addWidget(b);
    }
    outer->addLayout(buttons);

    // Tab starts at the three boxes, then the buttons in their visual order, with the list last.
    setTabOrder(Text1, Text2);
    setTabOrder(Text2, Text3);
    setTabOrder(Text3, Command1);
    setTabOrder(Command1, Command4);
    setTabOrder(Command4, Command2);
    setTabOrder(Command2, Command3);
    setTabOrder(Command3, List1);
    Text1->setFocus();

    connect(List1, &QListWidget::itemSelectionChanged, this, &frmGuanli::List1_Click);
    // Enter cycles the boxes 1 → 2 → 3 → 1 and never reaches a button.
    connect(Text1, &QLineEdit::returnPressed, this, [this] { nextBox(Text2); });
    connect(Text2, &QLineEdit::returnPressed, this, [this] { nextBox(Text3); });
    connect(Text3, &QLineEdit::returnPressed, this, [this] { nextBox(Text1); });
    connect(Command1, &QPushButton::clicked, this, &frmGuanli::Command1_Click);
    connect(Command4, &QPushButton::clicked, this, &frmGuanli::Command4_Click);
    connect(Command2, &QPushButton::clicked, this, &frmGuanli::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frmGuanli::Command3_Click);
}

frmGuanli::~frmGuanli() = default;

// Stored as passed. rightsAllow compares uName1 with an upper-cased name, so the caller must pass
// it already trimmed and upper-cased.
void frmGuanli::GetName(const QString& uName1, const QString& uPower1) {
    uName1_ = uName1;
    uPower1_ = uPower1;
}

// A failed open leaves db_ empty. The list then stays blank, and each button only empties the
// boxes.
void frmGuanli::Form_Load() {
    Result<AccountDb> opened = AccountDb::open(programFolder_);
    if (opened)
        db_.emplace(std::move(opened).value());
    fillList();
}

// Blocking signals matters because clear() and addItems change the selection. Without it,
// List1_Click could run and overwrite the name box.
void frmGuanli::fillList() {
    const QSignalBlocker quiet(List1); // refilling is no click
    List1->clear();
    if (db_)
        List1->addItems(UserAdmin(*db_, uName1_, uPower1_).names());
}

void frmGuanli::emptyBoxes() {
    Text1->clear();
    Text2->clear();
    Text3->clear();
}

void frmGuanli::nextBox(QLineEdit* box) {
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
}

// Ignored when the selection becomes empty. The password boxes are cleared so a password typed
// earlier is not applied to the newly picked account.
void frmGuanli::List1_Click() {
    const QListWidgetItem* item = List1->currentItem();
    if (!item || !item->isSelected())
        return;
    Text1->setText(platform::trimBlanks(item->text()));
    Text2->clear();
    Text3->clear();
}

// An empty message shows nothing.
void frmGuanli::report(const UserAdmin::Answer& answer) {
    if (!answer.message.isEmpty())
        platform::messages().show(answer.message, MessageTitle, platform::MessageButtons::Ok);
}

// The list is refilled after every add, successful or not. The boxes are emptied even without a
// connection.
void frmGuanli::Command1_Click() {
    if (db_) {
        const UserAdmin::Answer answer =
            UserAdmin(*db_, uName1_, uPower1_).add(Text1->text(), Text2->text(), Text3->text());
        report(answer);
        fillList();
    }
    emptyBoxes();
}

// The list is refilled only when a record was actually changed.
void frmGuanli::Command4_Click() {
    if (db_) {
        const UserAdmin::Answer answer =
            UserAdmin(*db_, uName1_, uPower1_).change(Text1->text(), Text2->text(), Text3->text());
        report(answer);
        if (answer.changed)
            fillList();
    }
    emptyBoxes();
}

// The answer is ignored: a refused or failed delete shows nothing, but the list is still refilled.
void frmGuanli::Command2_Click() {
    if (db_) {
        UserAdmin(*db_, uName1_, uPower1_).remove(Text1->text());
        fillList();
    }
    emptyBoxes();
}

void frmGuanli::Command3_Click() {
    done(QDialog::Rejected);
}

// QDialog would otherwise reject on Escape; swallowing it leaves 取消 and the title bar's close
// button as the ways out.
void frmGuanli::keyPressEvent(QKeyEvent* event) {
    // There is no cancel button: Esc does nothing.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace accounts
