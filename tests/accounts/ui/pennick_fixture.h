// What the tests of Pennick's start, login, user management and main window share: messages recorded
// instead of shown, a modal window acted on once it is open, a main window whose opened windows are only
// recorded, and a fresh database (user WANG) with a data folder for quotes.
#pragma once

#include "accounts/account_db_fixture.h"

#include "accounts/ui/account_windows.h"
#include "accounts/ui/flex_grid_view.h"
#include "accounts/ui/main_window.h"
#include "marketdata/data_source.h"
#include "marketdata/quote_fixture.h"
#include "platform/messages.h"
#include "platform/ui/picture_box.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

namespace accounts_test {

inline const QString Wang = QStringLiteral("WANG");

// Messages are kept, not shown.
struct Messages {
    platform::RecordingMessageSink sink;
    Messages() { platform::setMessageSink(&sink); }
    ~Messages() { platform::setMessageSink(nullptr); }
};

// Runs `action` on the modal dialog once it is open (the caller then opens it and waits in its loop).
inline void whenModal(std::function<void(QWidget*)> action) {
    QTimer::singleShot(0, [action] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            whenModal(action); // not open yet
            return;
        }
        action(modal);
    });
}

// The main window with the factory's windows replaced by a record of what was asked.
class TestMain : public accounts::frmBefor {
public:
    using accounts::frmBefor::frmBefor;
    struct Opened {
        accounts::AccountWindow kind;
        QString code;
        bool chartDrawn; // pPic1 showed candles when the window was asked for
    };
    std::vector<Opened> opened;
    std::function<void(accounts::AccountWindow)> onOpen;

protected:
    void openWindow(accounts::AccountWindow kind, const QString& code) override {
        const QImage img = pPic1->picture().composed();
        bool drawn = false;
        for (int y = 0; y < img.height() && !drawn; ++y)
            for (int x = 0; x < img.width() && !drawn; ++x)
                drawn =
                    img.pixelColor(x, y) == QColor(255, 0, 0) || img.pixelColor(x, y) == QColor(0, 0, 255);
        opened.push_back({kind, code, drawn});
        if (onOpen)
            onOpen(kind);
    }
};

struct Windows : ::testing::Test {
    Messages messages;
    ProgramFolder folder;
    quotefixture::DataFolder quotes;

    void SetUp() override {
        folder.makeDatabase();
        DataSource source;
        source.DataKind = 0;
        source.DataPath = quotes.path();
        ASSERT_TRUE(marketdata::SaveDateSet(folder.path(), source));
    }
    void trade(const QString& code, const QString& op, double price, double shares) {
        accounts::AccountDb db = folder.open();
        accounts::TradeRec r{Wang, code, QStringLiteral("股票"), QDate(2003, 6, 25), price, shares, 0,
                             op,   op};
        ASSERT_TRUE(db.insertTrade(r).ok());
    }
    void deposit(double amount) {
        accounts::AccountDb db = folder.open();
        ASSERT_TRUE(db.insertFund(accounts::FundRec{Wang, QDate(2003, 6, 25), amount, QString(),
                                                    accounts::DepositWord})
                        .ok());
    }
    void quotesOf(const QString& code, int count) {
        std::vector<quotefixture::Rec40> recs;
        const std::vector<qint32> dates = quotefixture::weekdays(20030102, count);
        for (int i = 0; i < count; ++i)
            recs.push_back(quotefixture::Rec40{dates[std::size_t(i)], 10000 + (i % 2) * 500, 11000, 9000,
                                               10000 + ((i + 1) % 2) * 500, 1, 1});
        quotes.write(QStringLiteral("data/shase/day/%1.day").arg(code), quotefixture::qianlongBytes(recs));
    }
    std::unique_ptr<TestMain> openMain() {
        auto w = std::make_unique<TestMain>(folder.path());
        w->GetMame(Wang, accounts::PowerSystem);
        EXPECT_TRUE(w->Form_Load());
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        return w;
    }
    // The main window active with the focus on `focus`, for the keys.
    static void focusIn(accounts::frmBefor& w, QWidget* focus) {
        w.activateWindow();
        QApplication::setActiveWindow(&w);
        focus->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
    }
    // The centre of a cell of the main grid, in its viewport.
    static QPoint cell(accounts::frmBefor& w, int row, int col) {
        return w.MSFlexGrid1->visualRect(w.grid().index(row, col)).center();
    }
};

} // namespace accounts_test
