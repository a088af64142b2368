// A main window for the opened windows' tests: a context over a fresh database in a temporary program
// folder (user WANG), FrmRef counted, messages recorded instead of shown.
#pragma once

#include "accounts/account_db_fixture.h"
#include "accounts/ui/account_windows.h"
#include "platform/messages.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

namespace accounts_test {

struct FakeMainWindow : accounts::AccountMainWindow {
    accounts::AccountContext ctx;
    QWidget window;
    int refreshes = 0;
    accounts::AccountContext& context() override { return ctx; }
    QWidget* widget() override { return &window; }
    void FrmRef() override { ++refreshes; }
};

// A test with a fresh database, a fake main window logged in as WANG with the new file's fee record, and
// the messages recorded.
struct WindowTest : ::testing::Test {
    ProgramFolder folder;
    FakeMainWindow main;
    platform::RecordingMessageSink messages;
    void SetUp() override {
        folder.makeDatabase();
        main.ctx.programFolder = folder.path();
        main.ctx.GuName = QStringLiteral("WANG");
        main.ctx.GuPower = QStringLiteral("System");
        accounts::AccountDb db = folder.open();
        main.ctx.fees = db.readFeeRates().value();
        platform::setMessageSink(&messages);
    }
    void TearDown() override {
        platform::setMessageSink(nullptr);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != &main.window && w->isVisible())
                w->close();
    }
    // A window shown and active, so that focus and keys reach it.
    static void showActive(QWidget& w) {
        w.show();
        w.activateWindow();
        QApplication::setActiveWindow(&w);
        QApplication::processEvents();
    }
};

} // namespace accounts_test
