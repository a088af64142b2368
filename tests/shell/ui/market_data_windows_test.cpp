// The main window's "数据路径" and "数据管理": the data-source dialog shown modally with the stock list
// rebuilt after its OK, and one conversion window brought forward by the menu and closed by the unload.
#include "marketdata/ui/conversion_window.h"
#include "marketdata/ui/data_source_dialog.h"
#include "platform/messages.h"
#include "platform/settings_store.h"
#include "shell/ui/main_window.h"
#include "shell/ui/no_browser_view.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Fixture: a shown main window whose program folder, data folder and settings file all live in one
// temporary folder, with the message sink recording what the window says.
struct MarketDataMenus : ::testing::Test {
    platform::RecordingMessageSink messages;
    QTemporaryDir dir;
    chart::ChartShared shared;
    std::unique_ptr<platform::SettingsStore> store;
    std::unique_ptr<shell::frmMain> main;

    void SetUp() override {
        // The sink is set before the window is built, so anything said while it loads lands in
        // messages, which the first test expects to stay empty.
        platform::setMessageSink(&messages);
        shared.programFolder = dir.path();
        shared.source = DataSource{11, dir.path()};
        store = std::make_unique<platform::SettingsStore>(dir.filePath("placement.ini"));
        main = std::make_unique<shell::frmMain>(shared, *store, shell::noBrowserView);
        main->reloadStockList();
        main->show();
    }
    void TearDown() override {
        // The window goes before the sink is cleared, so anything it says while closing still
        // reaches the recording sink.
        main.reset();
        platform::setMessageSink(nullptr);
    }
    void write(const QString& relative, const QByteArray& bytes) {
        // Makes the file's parent folders first; the ASSERT below ends only this helper, not the
        // calling test.
        QDir().mkpath(QFileInfo(dir.filePath(relative)).path());
        QFile f(dir.filePath(relative));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

} // namespace

TEST_F(MarketDataMenus, DataSourceOkRebuildsTheStockList) {
    ASSERT_EQ(main->stockListModel()->rowCount(), 10); // a text source: the index entries only
    QDir().mkpath(dir.filePath("ml30/DATA/SHASE"));
    QDir().mkpath(dir.filePath("ml30/DATA/SZNSE"));
    // The first line carries 0 and the second the ml30 folder; after OK the shared source is
    // expected to hold exactly these, and the GpSz entries bring the list from 10 rows to 12.
    write("dateset.dat", " 0 \r\n" + dir.filePath("ml30").toUtf8() + "\r\n");
    write("GpSz", "000001abcd\x01"
                  "000002efgh\x01");

    QString shown;
    // Runs once the dialog's own modal loop is going, since trigger() below does not return until
    // the dialog closes.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<marketdata::DataSet*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        shown = dialog->windowTitle();
        dialog->Command1->click();
    });
    main->action(QStringLiteral("mnuPathSet"))->trigger();
    EXPECT_EQ(shown, QStringLiteral("数据路径"));
    EXPECT_EQ(shared.source.DataKind, 0);
    EXPECT_EQ(shared.source.DataPath, dir.filePath("ml30"));
    EXPECT_EQ(main->stockListModel()->rowCount(), 12);
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(MarketDataMenus, OneConversionWindowClosedByTheUnload) {
    QAction* item = main->action(QStringLiteral("mnuDataCont"));
    item->trigger();
    // Looked up afresh on each call, so a second window made by the menu would show in the count.
    const auto windows = [&] { return main->findChildren<marketdata::DataCon*>(); };
    ASSERT_EQ(windows().size(), 1);
    marketdata::DataCon* window = windows().first();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->Combo1->currentIndex(), 11);
    window->hide();
    item->trigger();
    EXPECT_EQ(windows().size(), 1);
    EXPECT_TRUE(window->isVisible());

    const QPointer<marketdata::DataCon> guard(window);
    main->MDIForm_Unload();
    // Runs the pending deferred deletions, so a window the unload deleted later is gone before the
    // guard is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
}
