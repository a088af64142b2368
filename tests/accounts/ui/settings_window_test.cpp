// The settings window frmDataEnv offscreen, and the factory that opens every window modally.
#include "accounts/db_password.h"
#include "accounts/ui/fake_main_window.h"
#include "accounts/ui/settings_window.h"
#include "marketdata/ui/data_source_dialog.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace accounts;
using accounts_test::WindowTest;

namespace {

struct SettingsWindowTest : WindowTest {
    std::unique_ptr<frmDataEnv> open() {
        auto w = std::make_unique<frmDataEnv>(main);
        EXPECT_TRUE(w->Form_Load());
        showActive(*w);
        return w;
    }
    FeeBoxes stored() {
        AccountDb db = folder.open();
        FeeBoxes b;
        ReadA(db, b);
        return b;
    }
    void setBoxes(frmDataEnv& w, const FeeBoxes& b) {
        for (int i = 0; i < 6; ++i)
            w.SetShui[i]->setText(b[std::size_t(i)]);
    }
};

const FeeBoxes NewFile{"0.3", "0.2", "5", "1", "0.4", "0.4"};

} // namespace

// The six boxes load the values the fixture's database file starts with, so a fresh file reads
// back as NewFile.
TEST_F(SettingsWindowTest, BoxesLabelsAndUnitsInOrder) {
    auto w = open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("设置"));
    EXPECT_EQ(w->boxes(), NewFile);
    // Labels and units are checked index by index: boxes 0, 1, 4 and 5 carry a percent unit, and
    // boxes 2 and 3 carry an RMB amount.
    const char* labels[] = {"A 股交易费率", "基金交易费率",      "深圳最低收费",
                            "上海最低收费", "上海 B 股交易费率", "深圳 B 股交易费率"};
    const char* units[] = {"%", "%", "RMB", "RMB", "%", "%"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(w->Label[i]->text(), QString::fromUtf8(labels[i]));
        EXPECT_EQ(w->Unit[i]->text(), QString::fromUtf8(units[i]));
    }
    // Two columns: 0 to 3 down the left, 4 and 5 right of 0 and 1.
    for (int i = 1; i < 4; ++i)
        EXPECT_GT(w->SetShui[i]->y(), w->SetShui[i - 1]->y());
    // Boxes 4 and 5 share rows with boxes 0 and 1, and box 4 sits right of box 0's unit, so the
    // second column starts after the first column's units.
    EXPECT_EQ(w->SetShui[4]->y(), w->SetShui[0]->y());
    EXPECT_EQ(w->SetShui[5]->y(), w->SetShui[1]->y());
    EXPECT_GT(w->SetShui[4]->x(), w->Unit[0]->x());
    // From left to right the buttons run Command4, Command1, Command3, which is not the order Tab
    // visits them.
    EXPECT_LT(w->Command4->x(), w->Command1->x());
    EXPECT_LT(w->Command1->x(), w->Command3->x());
    EXPECT_EQ(w->Command4->text(), QStringLiteral("设置股票数据"));
}

TEST_F(SettingsWindowTest, TabOrderAndEnterChain) {
    auto w = open();
    QWidget* order[] = {w->SetShui[0], w->SetShui[1], w->SetShui[2], w->SetShui[3], w->SetShui[4],
                        w->SetShui[5], w->Command1,   w->Command3,   w->Command4};
    order[0]->setFocus();
    // Tab walks the nine widgets of order in turn; the streamed i names the step that failed.
    for (int i = 0; i + 1 < 9; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), order[i + 1]) << i;
    }
    w->SetShui[0]->setFocus();
    // Return moves focus to the next box and selects all its text, so the loaded value there is
    // what is selected; the five steps cover boxes 1 to 5.
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(w->SetShui[i], Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), w->SetShui[i + 1]);
        EXPECT_EQ(w->SetShui[i + 1]->selectedText(), NewFile[std::size_t(i + 1)]);
    }
    // Return in the last box keeps focus there rather than wrapping back to box 0 or pressing a
    // button.
    QTest::keyClick(w->SetShui[5], Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w->SetShui[5]);
    // Escape does not close the window.
    QTest::keyClick(w->SetShui[5], Qt::Key_Escape);
    EXPECT_TRUE(w->isVisible());
}

TEST_F(SettingsWindowTest, SaveRoundTripAndRefusal) {
    auto w = open();
    // Box 2 has spaces around its value to show that the save stores trimmed text while the box
    // keeps what was typed.
    setBoxes(*w, FeeBoxes{"0.25", "0.1", " 3 ", "2", "0.5", "0.6"});
    w->Command1->setFocus();
    // Return on the focused Command1 saves, and the message list stays empty.
    QTest::keyClick(w->Command1, Qt::Key_Return);
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_TRUE(w->isVisible()); // a save shows nothing, the window stays
    EXPECT_EQ(w->SetShui[2]->text(), QStringLiteral(" 3 "));
    // Command3 hides the window without saving again.
    w->Command3->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(stored(), (FeeBoxes{"0.25", "0.1", "3", "2", "0.5", "0.6"}));
    // The loaded values stay until the program starts again.
    EXPECT_EQ(main.ctx.fees.FeeRateA, 0.3f);

    // A fresh window reads the saved values back, with box 2 trimmed to "3".
    auto again = open();
    EXPECT_EQ(again->boxes(), (FeeBoxes{"0.25", "0.1", "3", "2", "0.5", "0.6"}));
    again->SetShui[0]->setText(QStringLiteral("9"));
    // Box 0's 9 does not raise the message, but the non-number in box 3 does; focus goes to box 3
    // and the stored values stay as they were.
    again->SetShui[3]->setText(QStringLiteral("5元"));
    again->Command1->click();
    EXPECT_EQ(messages.texts, QStringList{InvalidNumberMessage});
    EXPECT_EQ(QApplication::focusWidget(), again->SetShui[3]);
    EXPECT_EQ(stored(), (FeeBoxes{"0.25", "0.1", "3", "2", "0.5", "0.6"}));
    // A number the fee column cannot hold gets the same message before anything is saved.
    again->SetShui[3]->setText(QStringLiteral("2"));
    // 1e39 is larger than the largest single-precision float, about 3.4e38.
    again->SetShui[4]->setText(QStringLiteral("1e39"));
    again->Command1->click();
    // Messages accumulate across clicks, so a second refusal adds a second entry.
    EXPECT_EQ(messages.texts, (QStringList{InvalidNumberMessage, InvalidNumberMessage}));
    EXPECT_EQ(QApplication::focusWidget(), again->SetShui[4]);
    EXPECT_EQ(stored(), (FeeBoxes{"0.25", "0.1", "3", "2", "0.5", "0.6"}));
    // So do values no fee can have, each with the others sound.
    const struct {
        int box;
        const char* text;
    } noFee[] = {{0, "3.4e38"}, {4, "150"}, {1, "1e-50"}, {2, "1e20"}};
    for (const auto& c : noFee) {
        // Each run resets all six boxes to values that save, so only the listed box can raise the
        // message.
        setBoxes(*again, FeeBoxes{"0.25", "0.1", "3", "2", "0.5", "0.6"});
        again->SetShui[c.box]->setText(QString::fromLatin1(c.text));
        // Cleared so that each case expects exactly one message.
        messages.texts.clear();
        again->Command1->click();
        EXPECT_EQ(messages.texts, QStringList{InvalidNumberMessage}) << c.text;
        EXPECT_EQ(QApplication::focusWidget(), again->SetShui[c.box]) << c.text;
        EXPECT_EQ(stored(), (FeeBoxes{"0.25", "0.1", "3", "2", "0.5", "0.6"})) << c.text;
    }
}

// The save opens the file again: a failed open then is told with its cause and keeps the window and the
// boxes.
TEST_F(SettingsWindowTest, AFailedOpenAtTheSaveKeepsTheWindowAndTheBoxes) {
    auto w = open();
    setBoxes(*w, FeeBoxes{"0.25", "0.1", "3", "2", "0.5", "0.6"});
    // Moving the file away after the window has loaded makes only the reopen at the save fail.
    ASSERT_TRUE(QFile::rename(folder.dbPath(), folder.dbPath() + QStringLiteral(".away")));
    w->Command1->setFocus();
    QTest::keyClick(w->Command1, Qt::Key_Return);
    ASSERT_EQ(messages.texts.size(), 1);
    // The message starts with the missing path on its own line; the cause follows and is not
    // compared.
    EXPECT_TRUE(messages.texts[0].startsWith(QStringLiteral("找不到账户数据库 %1。\n").arg(folder.dbPath())))
        << messages.texts[0].toStdString();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->boxes(), (FeeBoxes{"0.25", "0.1", "3", "2", "0.5", "0.6"}));
    // Once the file is back, the same Return on Command1 saves; the message count stays at one.
    ASSERT_TRUE(QFile::rename(folder.dbPath() + QStringLiteral(".away"), folder.dbPath()));
    QTest::keyClick(w->Command1, Qt::Key_Return);
    EXPECT_EQ(messages.texts.size(), 1);
    EXPECT_EQ(stored(), (FeeBoxes{"0.25", "0.1", "3", "2", "0.5", "0.6"}));
}

TEST_F(SettingsWindowTest, EmptyFeeTableShowsDashesAndSaveInsertsTheRecord) {
    // Empties the fee table through a raw connection, so the window loads with no row to read.
    accounts_test::RawDb(folder.dbPath(), DefaultDbPassword).exec(QStringLiteral("DELETE FROM 税率表"));
    auto w = open();
    EXPECT_EQ(w->boxes(), (FeeBoxes{"--", "--", "--", "--", "--", "--"}));
    // Saving the dashes is refused at the first box, and focus goes there.
    w->Command1->click();
    EXPECT_EQ(messages.texts, QStringList{InvalidNumberMessage});
    EXPECT_EQ(QApplication::focusWidget(), w->SetShui[0]);
    setBoxes(*w, NewFile);
    // With valid values the save writes a new row, which stored() then reads back.
    w->Command1->click();
    EXPECT_EQ(stored(), NewFile);
}

TEST_F(SettingsWindowTest, DataSourceButtonClosesUnsavedAndShowsTheDialog) {
    auto w = open();
    w->SetShui[0]->setText(QStringLiteral("7"));
    // Command4 hides the settings window without saving the 7 typed into box 0, as stored() shows.
    w->Command4->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(stored(), NewFile);
    // The dialog is found as a child of the main window rather than the settings window, so it
    // outlives the hidden settings window.
    auto* dialog = main.window.findChild<marketdata::DataSet*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isModal());
    EXPECT_EQ(dialog->Combo1->count(), 7);
    EXPECT_TRUE(dialog->testAttribute(Qt::WA_DeleteOnClose));
    // WA_DeleteOnClose makes this close also delete the dialog.
    dialog->close();
}

TEST_F(SettingsWindowTest, DataSourceOkUpdatesTheContext) {
    auto w = open();
    w->Command4->click();
    auto* dialog = main.window.findChild<marketdata::DataSet*>();
    ASSERT_NE(dialog, nullptr);
    dialog->Combo1->setCurrentIndex(3); // Csv Text
    dialog->Text1->setText(folder.path());
    dialog->Command1->click();
    EXPECT_EQ(main.ctx.source.DataKind, 11);
    EXPECT_EQ(main.ctx.source.DataPath, folder.path());
}

// ---- The factory.

namespace {

// Runs `check` on the modal window once it shows, then closes it.
void whenModal(std::function<void(QWidget*)> check) {
    // The zero-delay timer fires inside the event loop that the modal call runs, so the window is
    // already shown; closing it ends that loop and lets the opening call return.
    QTimer::singleShot(0, [check] {
        QWidget* modal = QApplication::activeModalWidget();
        check(modal);
        // A null is passed to check too, so a window that never went modal leaves the captured
        // fields empty instead of crashing.
        if (modal)
            modal->close();
    });
}

} // namespace

TEST_F(SettingsWindowTest, FactoryOpensEachWindowModally) {
    const struct {
        AccountWindow kind;
        const char* name;
        const char* caption;
    } cases[] = {
        {AccountWindow::Buy, "frmBuy", "WANG  买入"},
        {AccountWindow::Sell, "frmShell", "WANG  卖出"},
        {AccountWindow::MoneyIn, "frmMoneyIn", "WANG  存入资金"},
        {AccountWindow::MoneyOut, "frmMoneyOut", "WANG  提取资金"},
        {AccountWindow::MoneyList, "frmZjin", "WANG  资金记录"},
        {AccountWindow::StockRecords, "frmCha", "WANG  个股详细记录"},
        {AccountWindow::TradeDetails, "frmJyrec", "WANG  交易明细"},
        {AccountWindow::ProfitLoss, "frmYkui", "WANG  盈亏记录"},
        {AccountWindow::Settings, "frmDataEnv", "设置"},
    };
    for (const auto& c : cases) {
        QString seen, caption;
        bool modal = false;
        whenModal([&](QWidget* w) {
            if (!w)
                return;
            seen = w->objectName();
            caption = w->windowTitle();
            // Being modal is not enough: the window must also have the fixture's main window as
            // its parent.
            modal = w->isModal() && w->parentWidget() == &main.window;
        });
        // Blocks until the timer closes the window; every kind is given the same stock code.
        openAccountWindow(c.kind, main, QStringLiteral("600000"));
        EXPECT_EQ(seen, QString::fromLatin1(c.name));
        EXPECT_EQ(caption, QString::fromUtf8(c.caption));
        EXPECT_TRUE(modal) << c.name;
    }
    // No window raised a message while opening.
    EXPECT_TRUE(messages.texts.isEmpty());
}

// A window that cannot open the database tells why and is not shown; once the file is back, it opens.
TEST_F(SettingsWindowTest, FactoryShowsNoWindowWhileTheDatabaseWillNotOpen) {
    ASSERT_TRUE(QFile::rename(folder.dbPath(), folder.dbPath() + QStringLiteral(".away")));
    for (AccountWindow kind :
         {AccountWindow::MoneyList, AccountWindow::TradeDetails, AccountWindow::Settings}) {
        bool shown = false;
        // The guard closes any modal window that does appear, so a window shown in error fails the
        // check instead of blocking the test.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [&] {
            if (QWidget* m = QApplication::activeModalWidget()) {
                shown = true;
                m->close();
            }
        });
        guard.start(0);
        openAccountWindow(kind, main);
        EXPECT_FALSE(shown);
        // Stopped so that a guard which never fired does not carry over to the next kind.
        guard.stop();
    }
    // Each of the three refused windows added exactly one message.
    EXPECT_EQ(messages.texts.size(), 3);
    ASSERT_TRUE(QFile::rename(folder.dbPath() + QStringLiteral(".away"), folder.dbPath()));
    QString seen;
    // After the file is restored, the same factory opens the window and adds no message.
    whenModal([&](QWidget* w) { seen = w ? w->objectName() : QString(); });
    openAccountWindow(AccountWindow::TradeDetails, main);
    EXPECT_EQ(seen, QStringLiteral("frmJyrec"));
    EXPECT_EQ(messages.texts.size(), 3);
}
