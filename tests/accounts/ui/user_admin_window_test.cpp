// User management (frmGuanli) offscreen: the Enter cycle, the list, and the buttons that write.
#include "accounts/ui/pennick_fixture.h"

#include "accounts/ui/user_admin_window.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace accounts;
using namespace accounts_test;

namespace {

// Adds user ABC with password a, then opens the window for that name, passing PowerUser to GetName
// before Form_Load, and waits until it is exposed so that focus and clicks reach it.
struct Management : Windows {
    std::unique_ptr<frmGuanli> admin;
    void SetUp() override {
        Windows::SetUp();
        AccountDb db = folder.open();
        // Setup stops here unless the outcome is Added, so each test starts with exactly one added
        // user.
        ASSERT_EQ(db.addUser(QStringLiteral("ABC"), QStringLiteral("a")).value(), AddUserOutcome::Added);
        admin = std::make_unique<frmGuanli>(folder.path());
        admin->GetName(QStringLiteral("ABC"), PowerUser);
        admin->Form_Load();
        admin->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(admin.get()));
    }
    // Reads the rows in display order; the tests compare exact lists, so a newly added name is
    // expected at the end.
    QStringList listed() {
        QStringList names;
        for (int i = 0; i < admin->List1->count(); ++i)
            names.append(admin->List1->item(i)->text());
        return names;
    }
};

TEST_F(Management, EnterCyclesTheBoxesWithTheTextSelected) {
    admin->Text1->setText(QStringLiteral("name"));
    admin->Text2->setText(QStringLiteral("p1"));
    admin->Text3->setText(QStringLiteral("p2"));
    admin->activateWindow();
    admin->Text1->setFocus();
    QTest::keyClick(admin->Text1, Qt::Key_Return);
    EXPECT_TRUE(admin->Text2->hasFocus());
    EXPECT_EQ(admin->Text2->selectedText(), QStringLiteral("p1"));
    QTest::keyClick(admin->Text2, Qt::Key_Return);
    EXPECT_TRUE(admin->Text3->hasFocus());
    // From the third box Enter wraps back to the first and selects its text.
    QTest::keyClick(admin->Text3, Qt::Key_Return);
    EXPECT_TRUE(admin->Text1->hasFocus());
    EXPECT_EQ(admin->Text1->selectedText(), QStringLiteral("name"));
    // Nothing was added: Enter is no button.
    EXPECT_EQ(listed(), (QStringList{"WANG", "ABC"}));
    // Esc does nothing either.
    QTest::keyClick(admin->Text1, Qt::Key_Escape);
    EXPECT_TRUE(admin->isVisible());
    // result() stays 0 because Escape neither accepted nor closed the dialog.
    EXPECT_EQ(admin->result(), 0);
}

TEST_F(Management, ListClickTakesTheName) {
    admin->Text2->setText(QStringLiteral("x"));
    admin->Text3->setText(QStringLiteral("y"));
    QListWidgetItem* item = admin->List1->item(0);
    // Clicking the first row copies its name into the name box and empties both password boxes.
    QTest::mouseClick(admin->List1->viewport(), Qt::LeftButton, {},
                      admin->List1->visualItemRect(item).center());
    EXPECT_EQ(admin->Text1->text(), QStringLiteral("WANG"));
    EXPECT_TRUE(admin->Text2->text().isEmpty());
    EXPECT_TRUE(admin->Text3->text().isEmpty());
}

// 增加 from the keyboard (the name, Tab, the password twice, Tab to 增加, Space): the reserved name and the
// name of a deleted account whose records are kept are refused with a message, nothing added.
TEST_F(Management, AddRefusesTheReservedNameAndADeletedAccountsName) {
    // Tabs from wherever focus is, asserts that it reached the expected button, then presses it
    // with Space; an ASSERT failure here only returns from the lambda.
    const auto press = [](int tabs, QPushButton* button) {
        for (int i = 0; i < tabs; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), button);
        QTest::keyClick(button, Qt::Key_Space);
    };
    const auto typeAccount = [this](const QString& name, const QString& password) {
        admin->Text1->setFocus();
        QTest::keyClicks(admin->Text1, name);
        QTest::keyClick(admin->Text1, Qt::Key_Tab);
        QTest::keyClicks(admin->Text2, password);
        QTest::keyClick(admin->Text2, Qt::Key_Tab);
        QTest::keyClicks(admin->Text3, password);
    };
    admin->activateWindow();
    // Makes the window active so that Tab moves focus within it.
    QApplication::setActiveWindow(admin.get());

    // The reserved name is refused with its message, the name box is emptied and the list is
    // unchanged.
    typeAccount(QStringLiteral("Administor"), QStringLiteral("p"));
    press(1, admin->Command1);
    EXPECT_EQ(messages.sink.texts, QStringList{ReservedNameMessage});
    EXPECT_EQ(listed(), (QStringList{"WANG", "ABC"}));
    EXPECT_TRUE(admin->Text1->text().isEmpty());

    // ABC, with a record of its own, deletes its account, and then it is added again.
    {
        AccountDb db = folder.open();
        // Gives ABC a fund row of its own before the account is deleted.
        ASSERT_TRUE(db.insertFund(FundRec{QStringLiteral("ABC"), QDate(2003, 6, 25), 1000}).ok());
    }
    admin->Text1->setFocus();
    // The name is typed in lower case, yet the delete removes ABC, so name matching here ignores
    // case.
    QTest::keyClicks(admin->Text1, QStringLiteral("abc"));
    press(5, admin->Command2);
    EXPECT_EQ(listed(), (QStringList{"WANG"}));
    typeAccount(QStringLiteral("abc"), QStringLiteral("new"));
    press(1, admin->Command1);
    // value(1) is the second message: adding the name again is refused because the deleted
    // account's fund row remains.
    EXPECT_EQ(messages.sink.texts.value(1), ownsRecordsMessage(QStringLiteral("abc")));
    EXPECT_EQ(listed(), (QStringList{"WANG"}));
    AccountDb db = folder.open();
    EXPECT_FALSE(db.findUser(QStringLiteral("ABC")).value());
    // The delete removed the user but left its fund row in place.
    EXPECT_EQ(db.query(StatementId::Funds, {QStringLiteral("ABC")})->rowCount(), 1);
}

TEST_F(Management, ButtonsWriteAndRefillTheList) {
    EXPECT_EQ(listed(), (QStringList{"WANG", "ABC"}));
    // No button is default or auto-default, so Enter in a box never presses one.
    for (QPushButton* b : {admin->Command1, admin->Command4, admin->Command2, admin->Command3}) {
        EXPECT_FALSE(b->isDefault());
        EXPECT_FALSE(b->autoDefault());
    }
    admin->Text1->setText(QStringLiteral("new"));
    admin->Text2->setText(QStringLiteral("a"));
    admin->Text3->setText(QStringLiteral("b"));
    admin->Command1->click();
    // Passwords that differ are refused, and all three boxes are cleared.
    EXPECT_EQ(messages.sink.texts, QStringList{PasswordsDifferMessage});
    EXPECT_TRUE(admin->Text1->text().isEmpty() && admin->Text2->text().isEmpty() &&
                admin->Text3->text().isEmpty());
    EXPECT_EQ(listed(), (QStringList{"WANG", "ABC"}));

    admin->Text1->setText(QStringLiteral("new"));
    admin->Text2->setText(QStringLiteral("c"));
    admin->Text3->setText(QStringLiteral("c"));
    admin->Command1->click();
    EXPECT_EQ(listed(), (QStringList{"WANG", "ABC", "new"}));

    // ABC has rights "user": WANG can be neither re-passworded nor deleted, ABC itself can.
    admin->Text1->setText(QStringLiteral("WANG"));
    // The delete for the other user changes nothing and, as the final message count shows, adds no
    // message.
    admin->Command2->click();
    EXPECT_EQ(listed(), (QStringList{"WANG", "ABC", "new"}));
    admin->Text1->setText(QStringLiteral("abc"));
    // After Command4 on abc, the list shows the name as it was typed.
    admin->Command4->click();
    EXPECT_EQ(listed(), (QStringList{"WANG", "abc", "new"}));
    admin->Text1->setText(QStringLiteral("abc"));
    admin->Command2->click();
    EXPECT_EQ(listed(), (QStringList{"WANG", "new"}));
    // The only message of the whole test is the one for the differing passwords.
    EXPECT_EQ(messages.sink.texts.size(), 1);

    // Command3 closes the window.
    admin->Command3->click();
    EXPECT_FALSE(admin->isVisible());
}

} // namespace
