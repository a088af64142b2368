// Pennick's start offscreen: one copy only, the first database, the login window, and the demo set-up of
// scripts/run.
#include "accounts/ui/pennick_fixture.h"

#include "accounts/db_password.h"
#include "accounts/login_check.h"
#include "accounts/passwords.h"
#include "accounts/ui/login_window.h"
#include "accounts/ui/pennick_start.h"
#include "accounts/ui/trade_entry_window.h"
#include "accounts/ui/user_admin_window.h"
#include "platform/ui/message_box.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTemporaryDir>

using namespace accounts;
using namespace accounts_test;

namespace {

// While `first` is still alive, a second PennickStart on the same folder must give up: start()
// returns false, no login window is made, and exactly one message is recorded, with the program
// name as its title.
TEST_F(Windows, SecondCopySaysAlreadyRunning) {
    PennickStart first(folder.path());
    ASSERT_TRUE(first.start());
    ASSERT_NE(first.loginWindow(), nullptr);
    EXPECT_EQ(first.loginWindow()->windowTitle(), QStringLiteral("登录--Pennick"));
    PennickStart second(folder.path());
    EXPECT_FALSE(second.start());
    EXPECT_EQ(second.loginWindow(), nullptr);
    EXPECT_EQ(messages.sink.texts, QStringList{QStringLiteral("已经运行！")});
    EXPECT_EQ(messages.sink.titles, QStringList{QStringLiteral("Pennick")});
}

TEST_F(Windows, ALockFileThatCannotBeMadeIsToldAndTheStartGoesOn) {
    // A folder in the lock file's place: no lock can be made there, and none is another copy's.
    const QString lockPath = platform::SingleInstance(QStringLiteral("Pennick"), folder.path()).lockPath();
    // mkdir succeeds only if nothing is at lockPath yet, so the start is sure to meet a directory
    // where it wants its lock file.
    ASSERT_TRUE(QDir().mkdir(lockPath));
    PennickStart start(folder.path());
    const bool started = start.start();
    // The directory is removed straight after start() and before any ASSERT, so a failing check
    // cannot leave it behind.
    QDir().rmdir(lockPath);
    EXPECT_TRUE(started);
    EXPECT_NE(start.loginWindow(), nullptr);
    // Exactly one message, and not the already-running one: the lock problem is reported, but the
    // start is not taken for a second copy.
    ASSERT_EQ(messages.sink.texts.size(), 1);
    EXPECT_NE(messages.sink.texts[0], QStringLiteral("已经运行！"));
    EXPECT_TRUE(messages.sink.texts[0].contains(lockPath)) << "names the lock file";
    EXPECT_TRUE(messages.sink.texts[0].contains(QStringLiteral("不是普通文件"))) << "and the reason";
}

// Name and password are both tried with spaces around them. " wang " with "PW" is refused, while "
// wang " with " pw " logs in as WANG. So the name is trimmed and upper-cased, the password is
// trimmed, but its case still counts.
TEST_F(Windows, LoginOpensTheMainWindowForTheUpperCasedName) {
    PennickStart start(folder.path());
    ASSERT_TRUE(start.start());
    frmLogin* login = start.loginWindow();
    // QPointer turns null if the login window is deleted when it unloads, so the check below holds
    // whether it was deleted or only hidden.
    QPointer<frmLogin> guard(login);
    // Registering the type lets QSignalSpy keep loggedIn's frmBefor* argument as a QVariant, which
    // is read back with value<frmBefor*>().
    qRegisterMetaType<frmBefor*>();
    QSignalSpy loggedIn(login, &frmLogin::loggedIn);

    login->txtUserName->setText(QStringLiteral(" wang "));
    login->txtPassword->setText(QStringLiteral("PW"));
    login->cmdOK->click();
    // A refusal records only LoginRefusedMessage and emits no loggedIn.
    EXPECT_EQ(messages.sink.texts, QStringList{LoginRefusedMessage});
    EXPECT_EQ(loggedIn.count(), 0);
    EXPECT_EQ(login->txtUserName->text(), QStringLiteral(" wang ")); // the boxes keep their text

    login->txtPassword->setText(QStringLiteral(" pw "));
    login->cmdOK->click();
    ASSERT_EQ(loggedIn.count(), 1);
    QPointer<frmBefor> main = loggedIn[0][0].value<frmBefor*>();
    ASSERT_TRUE(main);
    EXPECT_EQ(main->windowTitle(), QStringLiteral("WANG 的帐户管理"));
    EXPECT_TRUE(main->isVisible());
    // The login window has unloaded.
    EXPECT_TRUE(!guard || !guard->isVisible());
    // Closing may post a deferred delete; flushing DeferredDelete runs it inside this test rather
    // than leaving it queued.
    main->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Pennick's boxes as its program shows them (no window to fall back on): owned by the window that raised
// them and centred on it, where they had no owner and stood in the middle of the screen, and wide enough
// for their title, which read "Pe…ck"; the focus comes back to that window after 确定.
TEST_F(Windows, ABoxIsOwnedByItsWindowAndShowsItsWholeTitle) {
    // A MessageBoxSink shows a real QMessageBox instead of recording. The recording sink is put
    // back once the box has been handled, so the Messages member still owns the sink when it is
    // destroyed.
    platform::MessageBoxSink boxes;
    platform::setMessageSink(&boxes);
    PennickStart start(folder.path());
    ASSERT_TRUE(start.start());
    frmLogin* login = start.loginWindow();
    login->activateWindow();
    // The login must be active before the click, so that ownership, centring and the focus
    // returning to it start from a known window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(login));
    QWidget* owner = nullptr;
    QString title;
    QRect frame;
    // Runs inside the box's own loop. It reads the owner, title and frame while the box is open,
    // then presses OK, which ends the loop and lets cmdOK->click() return.
    whenModal([&](QWidget* box) {
        owner = box->parentWidget();
        title = box->windowTitle();
        frame = box->frameGeometry();
        static_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
    });
    login->txtUserName->setText(QStringLiteral("wang"));
    login->txtPassword->setText(QStringLiteral("wrong"));
    login->cmdOK->click();
    platform::setMessageSink(&messages.sink);
    EXPECT_EQ(owner, login);
    // The centres may differ by up to 4 pixels in Manhattan distance, which allows for rounding
    // when frame sizes are odd.
    EXPECT_LE((frame.center() - login->frameGeometry().center()).manhattanLength(), 4);
    EXPECT_EQ(title, QStringLiteral("Pennick"));
    // The bold title-bar font measures the title text, and the box must be at least 100 pixels
    // wider than that advance.
    QFont bold = QApplication::font("QMdiSubWindowTitleBar");
    bold.setBold(true);
    EXPECT_GE(frame.width(), QFontMetrics(bold).horizontalAdvance(title) + 100);
    // Delivers the focus change that follows the box closing before the active window is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), login);
}

TEST_F(Windows, LoginWindowLayout) {
    frmLogin login(folder.path());
    ASSERT_TRUE(login.Form_Load());
    EXPECT_TRUE(login.cmdOK->isDefault());
    EXPECT_EQ(login.txtPassword->echoMode(), QLineEdit::Password);
    // Polishing first applies the widget's style, so the password-character hint read next is the
    // one the box actually uses.
    login.ensurePolished();
    login.txtPassword->ensurePolished();
    EXPECT_EQ(login.txtPassword->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr,
                                                    login.txtPassword),
              int(u'*'));
    EXPECT_EQ(login.lblUserName->text(), QStringLiteral("用户名称(&U):"));
    EXPECT_EQ(login.lblPassword->text(), QStringLiteral("密码(&P):"));
    // The tab order runs OK, Cancel, user name, password, then Command1, the user-management
    // button.
    EXPECT_EQ(login.cmdOK->nextInFocusChain(), login.cmdCancel);
    EXPECT_EQ(login.cmdCancel->nextInFocusChain(), login.txtUserName);
    EXPECT_EQ(login.txtUserName->nextInFocusChain(), login.txtPassword);
    EXPECT_EQ(login.txtPassword->nextInFocusChain(), login.Command1);
    // Esc is 取消.
    login.show();
    QSignalSpy rejected(&login, &QDialog::rejected);
    // Esc on a QDialog calls reject(), so rejected is emitted exactly once.
    QTest::keyClick(&login, Qt::Key_Escape);
    EXPECT_EQ(rejected.count(), 1);
}

TEST_F(Windows, ManagementKeepsTheLoginBoxes) {
    frmLogin login(folder.path());
    ASSERT_TRUE(login.Form_Load());
    login.show();
    login.txtUserName->setText(QStringLiteral("wang"));
    login.txtPassword->setText(QStringLiteral("pw"));
    QStringList listed;
    // An ASSERT inside the lambda returns only from the lambda, not from the test. Command3 closes
    // user management, which lets Command1's click return.
    whenModal([&](QWidget* modal) {
        auto* admin = qobject_cast<frmGuanli*>(modal);
        ASSERT_NE(admin, nullptr);
        EXPECT_EQ(admin->windowTitle(), QStringLiteral("用户管理--Pennick"));
        for (int i = 0; i < admin->List1->count(); ++i)
            listed.append(admin->List1->item(i)->text());
        admin->Command3->click();
    });
    login.Command1->click(); // returns when user management closes
    // User management lists exactly one user here, WANG, and the typed name and password stay in
    // their boxes.
    EXPECT_EQ(listed, QStringList{Wang});
    EXPECT_EQ(login.txtUserName->text(), QStringLiteral("wang"));
    EXPECT_EQ(login.txtPassword->text(), QStringLiteral("pw"));
    EXPECT_TRUE(messages.sink.texts.isEmpty());

    // A wrong password opens nothing.
    login.txtPassword->setText(QStringLiteral("nope"));
    login.Command1->click();
    EXPECT_EQ(messages.sink.texts, QStringList{LoginRefusedMessage});
}

TEST_F(Windows, FirstStartMakesTheDatabase) {
    QFile::remove(folder.dbPath());
    {
        messages.sink.answer = platform::MessageAnswer::No;
        PennickStart start(folder.path());
        EXPECT_FALSE(start.start());
        EXPECT_EQ(messages.sink.texts, QStringList{NoDatabaseQuestion});
        EXPECT_FALSE(QFileInfo::exists(folder.dbPath()));
    }
    messages.sink.texts.clear();
    messages.sink.answer = platform::MessageAnswer::Yes;
    PennickStart start(folder.path());
    int attempts = 0;
    // Held in a named std::function so that it can re-arm itself by reference after the first,
    // failed attempt.
    std::function<void(QWidget*)> fill = [&](QWidget* modal) {
        auto* first = qobject_cast<FirstAccountDialog*>(modal);
        ASSERT_NE(first, nullptr);
        first->txtUserName->setText(QStringLiteral("li"));
        first->txtPassword->setText(QStringLiteral("one"));
        // Attempt 1 confirms with "two" against "one", which records PasswordsDifferMessage and
        // empties the password box. Attempt 2 confirms with "one", so the dialog accepts and
        // start() goes on.
        first->txtAgain->setText(++attempts == 1 ? QStringLiteral("two") : QStringLiteral("one"));
        first->cmdOK->click();
        if (attempts == 1) {
            EXPECT_TRUE(first->txtPassword->text().isEmpty());
            whenModal(fill);
        }
    };
    whenModal(fill);
    ASSERT_TRUE(start.start());
    EXPECT_EQ(messages.sink.texts, (QStringList{NoDatabaseQuestion, PasswordsDifferMessage}));
    ASSERT_TRUE(QFileInfo::exists(folder.dbPath()));
    AccountDb db = folder.open();
    // The typed name "li" is stored upper-cased as LI with PowerSystem. The password is checked
    // through matchPassword rather than compared as text.
    auto li = db.findUser(QStringLiteral("LI")).value();
    ASSERT_TRUE(li);
    EXPECT_EQ(li->UserPower, PowerSystem);
    EXPECT_EQ(matchPassword(QStringLiteral("one"), li->UserPassword), PasswordMatch::Yes);
    EXPECT_NE(start.loginWindow(), nullptr);
}

// The first-start window is wide enough for its whole title ("新建账户数据库--Pennick"), as the message boxes
// are.
TEST_F(Windows, FirstStartWindowShowsItsWholeTitle) {
    FirstAccountDialog first(folder.path());
    first.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&first));
    EXPECT_EQ(first.windowTitle(), QStringLiteral("新建账户数据库--Pennick"));
    QFont bold = QApplication::font("QMdiSubWindowTitleBar");
    bold.setBold(true);
    EXPECT_GE(first.width(), QFontMetrics(bold).horizontalAdvance(first.windowTitle()) + 100);
}

// A user2.mdb of 0 bytes is no book: the start offers to make one, and the new book takes its place.
TEST_F(Windows, AnEmptyFileGetsTheFirstStartOffer) {
    // Truncate leaves a file of 0 bytes where the database should be.
    QFile f(folder.dbPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.close();
    {
        messages.sink.answer = platform::MessageAnswer::No;
        PennickStart start(folder.path());
        EXPECT_FALSE(start.start());
        EXPECT_EQ(messages.sink.texts, QStringList{NoDatabaseQuestion});
        // Answering No leaves the empty file as it was, still 0 bytes.
        EXPECT_EQ(QFileInfo(folder.dbPath()).size(), 0);
    }
    messages.sink.texts.clear();
    messages.sink.answer = platform::MessageAnswer::Yes;
    PennickStart start(folder.path());
    whenModal([](QWidget* modal) {
        auto* first = qobject_cast<FirstAccountDialog*>(modal);
        ASSERT_NE(first, nullptr);
        first->txtUserName->setText(QStringLiteral("li"));
        first->txtPassword->setText(QStringLiteral("one"));
        first->txtAgain->setText(QStringLiteral("one"));
        first->cmdOK->click();
    });
    ASSERT_TRUE(start.start());
    // The passwords match at the first try, so only the question is recorded, and the new
    // database, holding LI, replaces the empty file.
    EXPECT_EQ(messages.sink.texts, QStringList{NoDatabaseQuestion});
    EXPECT_TRUE(folder.open().findUser(QStringLiteral("LI")).value().has_value());
}

// A wrong DbPassword: the start says where the key is set before the engine's own words, and ends.
TEST_F(Windows, WrongKeyNamesTheSettingBeforeTheEngineMessage) {
    // The database is left intact; only the key in the ini is wrong.
    folder.writeIni("DbPassword=not the key\n");
    PennickStart start(folder.path());
    EXPECT_FALSE(start.start());
    // The recorded text is UnreadableDatabaseMessage, a newline, then SQLite's own error text.
    EXPECT_EQ(messages.sink.texts, QStringList{UnreadableDatabaseMessage +
                                               QStringLiteral("\nfile is encrypted or is not a database")});
    EXPECT_TRUE(UnreadableDatabaseMessage.contains(QStringLiteral("pennick.ini")));
    EXPECT_TRUE(UnreadableDatabaseMessage.contains(QStringLiteral("DbPassword")));
}

// 4096 bytes of 'x' make a file that is not empty and is not a database. Unlike the empty file, it
// gets no first-start offer: one message, not empty, and the start ends.
TEST_F(Windows, UnopenableDatabaseEndsTheStart) {
    QFile f(folder.dbPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QByteArray(4096, 'x'));
    f.close();
    PennickStart start(folder.path());
    EXPECT_FALSE(start.start());
    ASSERT_EQ(messages.sink.texts.size(), 1);
    EXPECT_FALSE(messages.sink.texts[0].isEmpty());
}

// ---- The demo set-up of scripts/run.

// The name tables ship with the programs; the demo set-up makes them from the demo's own. A purchase of
// 600036 then fills in its name on Enter, as it does with the tables of a real installation.
TEST(DemoSetUp, APurchaseFillsInTheName) {
    Messages messages;
    ProgramFolder folder;
    folder.makeDatabase();
    QTemporaryDir demo;
    // DEMODATA is a macro holding the demo tool's path. With --setup it fills the program folder
    // from the demo folder, and it must exit with 0.
    ASSERT_EQ(
        QProcess::execute(QStringLiteral(DEMODATA), {QStringLiteral("--setup"), folder.path(), demo.path()}),
        0);
    // The data-source settings now point at the demo folder.
    EXPECT_EQ(marketdata::GetDateSet(folder.path()).DataPath, demo.path());

    frmBefor main(folder.path());
    main.GetMame(Wang, PowerSystem);
    ASSERT_TRUE(main.Form_Load());
    main.show();
    QString name;
    bool opened = false;
    // Any modal that is not a TradeEntryWindow is closed without being read, so `opened` stays
    // false and the test fails.
    whenModal([&](QWidget* modal) {
        auto* buy = qobject_cast<TradeEntryWindow*>(modal);
        if (buy) {
            opened = true;
            buy->Text2->setFocus();
            QTest::keyClicks(buy->Text2, QStringLiteral("600036"));
            // Return after the code is what looks up the name, which appears in Text3.
            QTest::keyClick(buy->Text2, Qt::Key_Return);
            name = buy->Text3->text();
        }
        modal->close();
    });
    main.Command1->click(); // returns when the purchase window closes
    EXPECT_TRUE(opened);
    EXPECT_EQ(name, QStringLiteral("招商金融"));
    // Joining the recorded messages puts any unexpected ones into the failure output.
    EXPECT_TRUE(messages.sink.texts.isEmpty()) << messages.sink.texts.join('|').toStdString();
}

// What the program folder has, in any letter case, stays as it is; only what is missing is made.
TEST(DemoSetUp, KeepsTheProgramFoldersOwnFiles) {
    QTemporaryDir program, demo;
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile f(program.path() + '/' + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    const auto read = [&](const QString& name) {
        QFile f(program.path() + '/' + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    };
    // Both files are written in lower case, and their bytes must come back unchanged after the
    // set-up.
    write(QStringLiteral("dateset.dat"), " 1 \r\n/mine\r\n");
    write(QStringLiteral("gpsh"), "600000mine\x01");
    ASSERT_EQ(
        QProcess::execute(QStringLiteral(DEMODATA), {QStringLiteral("--setup"), program.path(), demo.path()}),
        0);
    EXPECT_EQ(read(QStringLiteral("dateset.dat")), " 1 \r\n/mine\r\n");
    EXPECT_EQ(read(QStringLiteral("gpsh")), "600000mine\x01");
    EXPECT_EQ(read(QStringLiteral("GpSh")), "<none>");
    // GpSz was missing, so the set-up makes it, beginning with the code 000001.
    EXPECT_TRUE(read(QStringLiteral("GpSz")).startsWith("000001"));
}

} // namespace
