// The data-source dialog, the conversion window and the folder picker offscreen: controls and captions,
// the one path from the form into the controls, OK and its signal, a run in the background and leaving
// during one.
#include "common/ui/box_answerer.h"
#include "marketdata/quote_fixture.h"
#include "marketdata/ui/conversion_window.h"
#include "marketdata/ui/data_source_dialog.h"
#include "marketdata/ui/folder_picker.h"
#include "platform/messages.h"
#include "platform/ui/message_box.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace marketdata;

namespace {

// Fixture for every test: program stands for the program's own folder, where the windows read and
// write dateset.dat and Cdateset.dat, and data holds the folders the tests create and pick. Both
// temporary folders are removed with the fixture. The tests read source back after OK or Cancel to
// see what the dialog stored in it.
struct WindowTest : ::testing::Test {
    // Collects the text of each message in the order it arrives. Tests compare whole lists, so
    // both the count and the order of messages matter.
    platform::RecordingMessageSink messages;
    QTemporaryDir program;
    QTemporaryDir data;
    DataSource source;

    // The sink is set before the test body builds any window, so messages sent during construction
    // are caught too. TearDown clears it again so the global sink never points at a destroyed
    // fixture member.
    void SetUp() override { platform::setMessageSink(&messages); }
    void TearDown() override { platform::setMessageSink(nullptr); }

    // mkpath also creates any missing parents: mkdir("zz/deep/quotes") makes zz and zz/deep as
    // well. Returns the absolute path whether or not creation succeeded.
    QString mkdir(const QString& relative) {
        QDir().mkpath(data.path() + "/" + relative);
        return data.path() + "/" + relative;
    }
    QByteArray file(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
    // A settings file of the program folder (dateset.dat, Cdateset.dat) naming a layout and a folder.
    void writeFolderFile(const QString& name, int layout, const QString& folder) {
        // Fatal assertion inside a void helper: on failure it leaves only this helper, and the
        // test goes on without the file.
        QFile f(program.path() + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Layout 1 and folder /slon give " 1 \r\n/slon\r\n", the same shape the windows themselves
        // write on OK.
        f.write(QStringLiteral(" %1 \r\n%2\r\n").arg(layout).arg(folder).toUtf8());
    }
};

// A Shenzhen day folder of `stocks` stocks (000002 on), 40 weekdays each from 2 June 2003.
void writeShenzhenStocks(quotefixture::DataFolder& quotes, int stocks) {
    // Stock i is written as the number 2 + i padded to six digits: i = 0 gives 000002.DAY and i =
    // 11 gives 000013.DAY. Its records carry 10000 + i, so the stocks' records are not all
    // identical.
    for (int i = 0; i < stocks; ++i) {
        std::vector<quotefixture::Rec40> recs;
        for (qint32 d : quotefixture::weekdays(20030602, 40))
            recs.push_back(quotefixture::dayRec(d, 10000 + i));
        quotes.write(QStringLiteral("data/sznse/day/%1.DAY").arg(2 + i, 6, 10, QLatin1Char('0')),
                     quotefixture::qianlongBytes(recs));
    }
}

} // namespace

// Settings file with layout 1 and folder /slon: the constructor selects entry 1, shows the folder,
// derives the two market boxes as Data/Sh and Data/Sz under it, and copies the kind into source
// before any OK.
TEST_F(WindowTest, DataSetControlsAndLoad) {
    writeFolderFile("dateset.dat", 1, "/slon");
    DataSet dialog(ProgramVariant::Quillon, program.path(), source);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("数据路径"));
    EXPECT_GE(dialog.width(), 305);
    EXPECT_GE(dialog.height(), 290);
    // Equal minimum and maximum sizes mean the dialog cannot be resized.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_TRUE(dialog.isModal());
    EXPECT_EQ(dialog.Frame1->title(), QStringLiteral("数据路径设置"));
    EXPECT_EQ(dialog.Label1->text(), QStringLiteral("数据格式："));
    EXPECT_EQ(dialog.Label2->text(), QStringLiteral("数据路径："));
    EXPECT_EQ(dialog.Label3->text(), QStringLiteral("上海路径"));
    EXPECT_EQ(dialog.Label4->text(), QStringLiteral("深圳路径"));
    EXPECT_EQ(dialog.Command1->text(), QStringLiteral("确定"));
    EXPECT_EQ(dialog.Command2->text(), QStringLiteral("取消"));
    EXPECT_FALSE(dialog.Combo1->isEditable());
    // The Quillon variant lists 15 data formats; the Pennick test below expects 7.
    EXPECT_EQ(dialog.Combo1->count(), 15);
    EXPECT_TRUE(dialog.Text2->isReadOnly());
    EXPECT_TRUE(dialog.Text3->isReadOnly());
    EXPECT_GT(dialog.Drive1->count(), 0);

    // These values come from the dateset.dat written at the top of this test, not from the
    // dialog's defaults.
    EXPECT_EQ(dialog.Combo1->currentIndex(), 1);
    EXPECT_EQ(dialog.Text1->text(), "/slon");
    EXPECT_EQ(dialog.Text2->text(), "/slon/Data/Sh");
    EXPECT_EQ(dialog.Text3->text(), "/slon/Data/Sz");
    EXPECT_EQ(source.DataKind, 1);
}

// No settings file here. Choosing entry 11 puts that format's default folder into Text1 and its
// format hint into Label5.
TEST_F(WindowTest, DataSetFollowsTheUser) {
    DataSet dialog(ProgramVariant::Quillon, program.path(), source);
    dialog.show();
    dialog.Combo1->setCurrentIndex(11);
    EXPECT_EQ(dialog.Text1->text(), "c:\\csvtext");
    EXPECT_EQ(dialog.Label5->text(), QStringLiteral("格式：YYYY/MM/DD,OPEN,HIGH,LOW,CLOSE,VOLUME,OPENINT"));
    dialog.Combo1->setCurrentIndex(0);
    dialog.Text1->clear();
    // Typed one key at a time, so the market boxes must follow each edit of Text1. With entry 0
    // they take the upper-case DATA/SHASE and DATA/SZNSE layout.
    QTest::keyClicks(dialog.Text1, "/q");
    EXPECT_EQ(dialog.Text1->text(), "/q");
    EXPECT_EQ(dialog.Text2->text(), "/q/DATA/SHASE");
    EXPECT_EQ(dialog.Text3->text(), "/q/DATA/SZNSE");
    EXPECT_EQ(dialog.Label5->text(), QStringLiteral("格式：YYYY/MM/DD,OPEN,HIGH,LOW,CLOSE,VOLUME,OPENINT"));
    const QString folder = mkdir("picked");
    // pickFolder emits folderChosen, as the picker test below shows. The dialog routes that signal
    // into Text1, and Text2 is derived again from it.
    dialog.Dir1->pickFolder(folder);
    EXPECT_EQ(dialog.Text1->text(), folder);
    EXPECT_EQ(dialog.Text2->text(), folder + "/DATA/SHASE");
}

// rebuildStockList is emitted on every press of OK, even when the folder check fails. The dialog
// closes and dateset.dat is written only once both market folders exist.
TEST_F(WindowTest, DataSetOkRebuildsAfterEveryOkAndClosesWhenStored) {
    DataSet dialog(ProgramVariant::Quillon, program.path(), source);
    QSignalSpy rebuilds(&dialog, &DataSet::rebuildStockList);
    dialog.show();
    dialog.Text1->setText(mkdir("ml30"));
    QTest::mouseClick(dialog.Command1, Qt::LeftButton);
    // Both market folders are missing, so one message comes for each, Shanghai's first.
    EXPECT_EQ(messages.texts, (QStringList{QStringLiteral("上海目录错误"), QStringLiteral("深圳目录错误")}));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(rebuilds.count(), 1);
    EXPECT_EQ(file(program.path() + "/dateset.dat"), "<none>");

    mkdir("ml30/DATA/SHASE");
    mkdir("ml30/DATA/SZNSE");
    QTest::mouseClick(dialog.Command1, Qt::LeftButton);
    EXPECT_EQ(rebuilds.count(), 2);
    EXPECT_FALSE(dialog.isVisible());
    // The dialog is accepted and writes layout 0 (entry 0 is still selected) together with the
    // chosen folder.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(source.DataPath, data.path() + "/ml30");
    EXPECT_EQ(file(program.path() + "/dateset.dat"), " 0 \r\n" + (data.path() + "/ml30").toUtf8() + "\r\n");
}

// In the Pennick variant the list entry is not the stored kind: entry 6 is stored as DataKind 14.
// This dialog is modeless and never emits rebuildStockList.
TEST_F(WindowTest, PennicksDataSetIsModelessAndRebuildsNothing) {
    DataSet dialog(ProgramVariant::Pennick, program.path(), source);
    QSignalSpy rebuilds(&dialog, &DataSet::rebuildStockList);
    EXPECT_FALSE(dialog.isModal());
    ASSERT_EQ(dialog.Combo1->count(), 7);
    EXPECT_EQ(dialog.Combo1->itemText(6), "Time Trader Text");
    dialog.show();
    dialog.Combo1->setCurrentIndex(6);
    dialog.Text1->setText(mkdir("tt"));
    QTest::mouseClick(dialog.Command1, Qt::LeftButton);
    EXPECT_EQ(rebuilds.count(), 0);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(source.DataKind, 14);
}

// Cancel after changing both the entry and the folder leaves source at its default kind 0. It
// writes no settings file and emits no rebuild.
TEST_F(WindowTest, DataSetCancelStoresNothing) {
    DataSet dialog(ProgramVariant::Quillon, program.path(), source);
    QSignalSpy rebuilds(&dialog, &DataSet::rebuildStockList);
    dialog.show();
    dialog.Combo1->setCurrentIndex(12);
    dialog.Text1->setText(mkdir("get"));
    QTest::mouseClick(dialog.Command2, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(rebuilds.count(), 0);
    EXPECT_EQ(file(program.path() + "/dateset.dat"), "<none>");
    EXPECT_EQ(source.DataKind, 0);
}

// Loading from a DataSource of kind 11: Combo1 selects that kind and Text1 shows the path. The
// target list (4 entries) starts at 0 with its own default folder in Text2, and the status line
// Text3 starts empty.
TEST_F(WindowTest, DataConControlsAndLoad) {
    DataCon window(program.path(), DataSource{11, QStringLiteral("/quotes")});
    EXPECT_EQ(window.windowTitle(), QStringLiteral("数据管理"));
    EXPECT_GE(window.width(), 463);
    EXPECT_GE(window.height(), 282);
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_FALSE(window.isModal());
    EXPECT_EQ(window.SSTab1->tabText(0), QStringLiteral("数据格式转换"));
    EXPECT_EQ(window.Label1->text(), QStringLiteral("从"));
    EXPECT_EQ(window.Label2->text(), QStringLiteral("数据格式转换到"));
    EXPECT_EQ(window.Label3->text(), QStringLiteral("数据格式"));
    EXPECT_EQ(window.Label4->text(), QStringLiteral("被转换数据目录"));
    EXPECT_EQ(window.Label5->text(), QStringLiteral("转换后数据目录"));
    EXPECT_EQ(window.Command1->text(), QStringLiteral("确定"));
    EXPECT_EQ(window.Command2->text(), QStringLiteral("退出"));
    // Dir2 lies on the first tab page, while the status line Text3 sits outside the tab widget.
    EXPECT_TRUE(window.SSTab1->widget(0)->isAncestorOf(window.Dir2));
    EXPECT_FALSE(window.SSTab1->isAncestorOf(window.Text3));
    EXPECT_EQ(window.Combo1->count(), 15);
    EXPECT_EQ(window.Combo2->count(), 4);
    EXPECT_EQ(window.Combo1->currentIndex(), 11);
    EXPECT_EQ(window.Text1->text(), "/quotes");
    EXPECT_EQ(window.Combo2->currentIndex(), 0);
    EXPECT_EQ(window.Text2->text(), "c:\\csvtext");
    EXPECT_TRUE(window.Text3->text().isEmpty());
    // Without a primary screen, as can happen on some offscreen setups, the centring check is
    // skipped. Otherwise the frame's centre must lie within 4 pixels (Manhattan distance) of the
    // available area's centre.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QPoint off = window.frameGeometry().center() - screen->availableGeometry().center();
        EXPECT_LE(off.manhattanLength(), 4);
    }
    // Changing the target format swaps both the default folder in Text2 and the format hint in
    // Label6.
    window.Combo2->setCurrentIndex(1);
    EXPECT_EQ(window.Text2->text(), "c:\\gettext");
    EXPECT_EQ(window.Label6->text(), QStringLiteral("格式：MM/DD/YYYY,OPEN,HIGH,LOW,CLOSE,VOLUME,OPENINT"));
}

// Twelve Shenzhen stocks converted on 3 threads. Command1 stays disabled for the whole run. The
// missing Shanghai folder yields one message, yet the run still converts the Shenzhen files and
// reports 12 files written.
TEST_F(WindowTest, DataConRunsInTheBackground) {
    quotefixture::DataFolder quotes;
    writeShenzhenStocks(quotes, 12);
    const QString target = mkdir("out");
    DataCon window(program.path(), DataSource{0, quotes.path()});
    window.setThreads(3);
    window.show();
    window.Text2->setText(target);
    QTest::mouseClick(window.Command1, Qt::LeftButton);
    EXPECT_FALSE(window.Command1->isEnabled());
    // The end arrives as a queued signal from the run's thread.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.Command1->isEnabled(); }, 20000));
    EXPECT_FALSE(window.run().running());
    EXPECT_EQ(messages.texts, QStringList{QStringLiteral("没有发现原目录")}); // no Shanghai folder
    EXPECT_EQ(window.Text3->text(), QStringLiteral("转换完成：写入 12 个文件，0 个股票无数据"));
    EXPECT_EQ(QDir(target).entryList(QDir::Files).size(), 12);
    // Starting a run stores the target folder in Cdateset.dat, with layout 0.
    EXPECT_EQ(file(program.path() + "/Cdateset.dat"), " 0 \r\n" + target.toUtf8() + "\r\n");
}

// 300 Shanghai files of 3000 records each give the run enough work that the exit click arrives
// while it is still going.
TEST_F(WindowTest, LeavingDataConDuringARunCancelsAndWaits) {
    quotefixture::DataFolder quotes;
    std::vector<quotefixture::Rec40> recs;
    for (qint32 d : quotefixture::weekdays(19900102, 3000))
        recs.push_back(quotefixture::dayRec(d, 10000));
    const QByteArray bytes = quotefixture::qianlongBytes(recs);
    for (int i = 0; i < 300; ++i)
        quotes.write(QStringLiteral("data/shase/day/%1.DAY").arg(600000 + i), bytes);
    const QString target = mkdir("out");
    DataCon window(program.path(), DataSource{0, quotes.path()});
    window.setThreads(2);
    window.show();
    window.Text2->setText(target);
    QTest::mouseClick(window.Command1, Qt::LeftButton);
    QTest::mouseClick(window.Command2, Qt::LeftButton);
    // Checked at once after the click, with no waiting, so leaving the window must block until the
    // run has stopped.
    EXPECT_FALSE(window.run().running());
    EXPECT_FALSE(window.isVisible());
    // QDir::Hidden also lists names starting with a dot. The run may have written fewer files than
    // its 300 sources, but no dot-named file may be left behind.
    const QStringList left = QDir(target).entryList(QDir::Files | QDir::Hidden);
    EXPECT_LT(left.size(), 301);
    for (const QString& name : left)
        EXPECT_FALSE(name.startsWith('.')) << name.toStdString();
}

// showFolder only marks a folder, while pickFolder emits folderChosen with the path. chooseDrive
// with an index past the end of the drive list returns false and keeps the current drive.
TEST_F(WindowTest, FolderPickerShowsAndChoosesFolders) {
    FolderPicker picker;
    ASSERT_GT(picker.drives()->count(), 0);
    EXPECT_FALSE(picker.currentDrive().isEmpty());
    const QString folder = mkdir("a/b");
    QSignalSpy chosen(&picker, &FolderPicker::folderChosen);
    picker.showFolder(folder);
    EXPECT_EQ(picker.markedFolder(), folder);
    EXPECT_EQ(chosen.count(), 0); // showing is no choice
    picker.pickFolder(data.path() + "/a");
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen[0][0].toString(), data.path() + "/a");
    const QString before = picker.currentDrive();
    EXPECT_FALSE(picker.chooseDrive(picker.drives()->count() + 3));
    EXPECT_EQ(picker.currentDrive(), before);
}

namespace {

// True when the folder list shows `folder` marked and in view, its parents opened.
bool showsInView(const FolderPicker& picker, const QString& folder) {
    QTreeView* view = picker.folders();
    const QModelIndex current = view->currentIndex();
    if (!current.isValid() || picker.markedFolder() != folder)
        return false;
    // The walk stops at the root index: rows above it are not shown, so they need not be expanded.
    for (QModelIndex p = current.parent(); p.isValid() && p != view->rootIndex(); p = p.parent())
        if (!view->isExpanded(p))
            return false;
    const QRect item = view->visualRect(current);
    // visualRect gives an empty rectangle for a row that is not laid out.
    return !item.isEmpty() && view->viewport()->rect().contains(item);
}

// Shows the window and lets each folder list read every folder above its folder: the rows that arrive
// push the marked folder down.
void showAndLoad(QWidget& window, const std::vector<std::pair<const FolderPicker*, QString>>& lists) {
    QStringList above;
    auto loaded = std::make_shared<std::vector<QStringList>>(lists.size());
    for (size_t i = 0; i < lists.size(); ++i) {
        QObject::connect(qobject_cast<QFileSystemModel*>(lists[i].first->folders()->model()),
                         &QFileSystemModel::directoryLoaded, &window,
                         [loaded, i](const QString& path) { (*loaded)[i] << QDir::cleanPath(path); });
    }
    window.show();
    // Walks upward from the folder's parent: for /t/zz/deep/quotes it needs /t/zz/deep, /t/zz, /t
    // and / all reported as loaded. The folder itself need not be. cleanPath gives both sides of
    // the comparison one form.
    const auto allLoaded = [&] {
        for (size_t i = 0; i < lists.size(); ++i) {
            for (QDir d(lists[i].second); d.cdUp();) {
                if (!(*loaded)[i].contains(QDir::cleanPath(d.path())))
                    return false;
                if (d.isRoot())
                    break;
            }
        }
        return true;
    };
    ASSERT_TRUE(QTest::qWaitFor(allLoaded, 10000));
    // Three more rounds of the event loop let the model finish sorting the last rows it received,
    // so row positions are final before the checks.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents(); // the model's sort after the last rows
}

} // namespace

// The folder lists open at the folder in the box above them, deep in a crowded tree, not at the drive's top.
TEST_F(WindowTest, FolderListsOpenAtTheFolderInTheBox) {
    // Forty top-level siblings and forty more beside the target make the tree long. As rows
    // arrive, quotes, which sorts after 00 to 39, is pushed well below the first screenful.
    for (int i = 0; i < 40; ++i)
        mkdir(QStringLiteral("crowd%1").arg(i, 2, 10, QLatin1Char('0')));
    for (int i = 0; i < 40; ++i)
        mkdir(QStringLiteral("zz/deep/%1").arg(i, 2, 10, QLatin1Char('0')));
    const QString quotes = mkdir("zz/deep/quotes");
    writeFolderFile("dateset.dat", 0, quotes);

    DataSet dialog(ProgramVariant::Quillon, program.path(), source);
    showAndLoad(dialog, {{dialog.Dir1, quotes}});
    EXPECT_TRUE(showsInView(*dialog.Dir1, quotes));

    const QString target = mkdir("zz/deep/39");
    writeFolderFile("Cdateset.dat", 0, target);
    DataCon window(program.path(), DataSource{0, quotes});
    showAndLoad(window, {{window.Dir1, quotes}, {window.Dir2, target}});
    EXPECT_TRUE(showsInView(*window.Dir1, quotes));
    EXPECT_TRUE(showsInView(*window.Dir2, target));
}

namespace {

// How many of the folder list's rows its view shows, by the height of its own rows.
int rowsShown(const FolderPicker& picker) {
    const QTreeView* view = picker.folders();
    const QModelIndex first = view->indexAt(QPoint(1, 1));
    const int row = view->visualRect(first).height();
    return first.isValid() && row > 0 ? view->viewport()->height() / row : 0;
}

// The window's controls are whole and apart: each inside the window, at least its minimum size (a label its
// text, wrapped where it wraps), none over another.
void expectWholeAndApart(const QWidget& window, const std::string& name) {
    QList<const QWidget*> controls;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        const bool leaf = qobject_cast<const QLabel*>(w) || qobject_cast<const QLineEdit*>(w) ||
                          qobject_cast<const QComboBox*>(w) || qobject_cast<const QPushButton*>(w) ||
                          qobject_cast<const QTreeView*>(w);
        if (leaf && w->isVisibleTo(&window) && w->window() == &window)
            controls << w;
    }
    ASSERT_GT(controls.size(), 8) << name;
    // Rectangles are mapped into window coordinates, so controls under different group boxes or
    // tabs can be compared in one frame.
    const auto place = [&window](const QWidget* w) {
        return QRect(w->mapTo(&window, QPoint(0, 0)), w->size());
    };
    for (const QWidget* w : controls) {
        const std::string what =
            name + ": " + w->metaObject()->className() + " " + w->objectName().toStdString();
        EXPECT_TRUE(window.rect().contains(place(w))) << what;
        const auto* label = qobject_cast<const QLabel*>(w);
        // A word-wrapped label must be tall enough for its text at its actual width. Other labels
        // and buttons must be at least as wide as their size hint.
        if (label && label->wordWrap()) {
            EXPECT_GE(w->height(), w->heightForWidth(w->width()))
                << what << " " << label->text().toStdString();
        } else if (label || qobject_cast<const QPushButton*>(w)) {
            EXPECT_GE(w->width(), w->minimumSizeHint().width()) << what << " " << w->width();
        }
        EXPECT_GE(w->height(), w->minimumSizeHint().height()) << what << " " << w->height();
        for (const QWidget* other : controls) {
            if (other != w && !w->isAncestorOf(other) && !other->isAncestorOf(w)) {
                EXPECT_FALSE(place(w).intersects(place(other)))
                    << what << " over " << other->metaObject()->className() << " "
                    << other->objectName().toStdString();
            }
        }
    }
}

// The application's font made larger for the time of a test, as a Chinese desktop's may be.
class LargerFont {
public:
    // The original font is restored in the destructor, so the next pass of the loop and later
    // tests start from the default.
    explicit LargerFont(qreal factor) : before_(QApplication::font()) {
        QFont larger = before_;
        larger.setPointSizeF(before_.pointSizeF() * factor);
        QApplication::setFont(larger);
    }
    ~LargerFont() { QApplication::setFont(before_); }

private:
    QFont before_;
};

} // namespace

// 数据路径 (Quillon's and Pennick's, with a text source's hint and without) and 数据管理 show at least six
// rows of their folder lists by the lists' own row height, and every control whole, at the default font and
// at a larger one.
TEST_F(WindowTest, TheFolderListsShowSixRowsAndEveryControlIsWhole) {
    // Twelve folders with Chinese names give the list wide glyphs that the larger font has to fit.
    for (int i = 0; i < 12; ++i)
        mkdir(QStringLiteral("行情%1").arg(i, 2, 10, QLatin1Char('0')));
    const QString quotes = mkdir("quotes");
    // The dialogs are built inside each pass, after the font has been set, so their layouts are
    // sized for the font in effect.
    for (const qreal factor : {1.0, 1.6}) {
        const LargerFont font(factor);
        const std::string size = factor > 1 ? " (larger font)" : "";
        const struct {
            const char* name;
            ProgramVariant variant;
            // Entries 11 and 4 are text sources, whose hint label is filled.
            int entry; // the list entry chosen
        } dialogs[] = {
            {"数据路径", ProgramVariant::Quillon, 0},
            {"数据路径 of a text source", ProgramVariant::Quillon, 11},
            {"设置股票数据", ProgramVariant::Pennick, 1},
            {"设置股票数据 of a text source", ProgramVariant::Pennick, 4},
        };
        for (const auto& d : dialogs) {
            const std::string name = d.name + size;
            DataSet dialog(d.variant, program.path(), source);
            dialog.Combo1->setCurrentIndex(d.entry);
            dialog.Text1->setText(data.path());
            dialog.Dir1->showFolder(quotes);
            showAndLoad(dialog, {{dialog.Dir1, quotes}});
            // The hint label must be visible exactly when it has text.
            EXPECT_EQ(dialog.Label5->isVisible(), !dialog.Label5->text().isEmpty()) << name;
            EXPECT_GE(rowsShown(*dialog.Dir1), 6) << name;
            expectWholeAndApart(dialog, name);
        }
        const std::string name = "数据管理" + size;
        DataCon window(program.path(), DataSource{0, quotes});
        window.Dir2->showFolder(quotes);
        showAndLoad(window, {{window.Dir1, quotes}, {window.Dir2, quotes}});
        EXPECT_GE(rowsShown(*window.Dir1), 6) << name;
        EXPECT_GE(rowsShown(*window.Dir2), 6) << name;
        expectWholeAndApart(window, name);
    }
}

namespace {

// The folder list's row of a folder.
QModelIndex rowOf(const FolderPicker& picker, const QString& folder) {
    return qobject_cast<QFileSystemModel*>(picker.folders()->model())->index(folder);
}

} // namespace

// Enter in 数据路径's folder list opens the marked folder and nothing else: the boxes follow it, and OK, the
// dialog's default button, stays its own step (it had run at once: "上海目录错误", or the dialog closed).
TEST_F(WindowTest, EnterInDataSetsFolderListOpensTheFolderOnly) {
    mkdir("a/sub");
    const QString quotes = mkdir("ml30");
    writeFolderFile("dateset.dat", 0, quotes);
    DataSet dialog(ProgramVariant::Quillon, program.path(), source);
    QSignalSpy rebuilds(&dialog, &DataSet::rebuildStockList);
    showAndLoad(dialog, {{dialog.Dir1, quotes}});
    QTreeView* tree = dialog.Dir1->folders();
    tree->setFocus();
    ASSERT_EQ(dialog.Dir1->markedFolder(), quotes);

    QTest::keyClick(tree, Qt::Key_Up);
    ASSERT_EQ(dialog.Dir1->markedFolder(), data.path() + "/a");
    EXPECT_EQ(dialog.Text1->text(), quotes) << "moving in the list chooses nothing";
    QTest::keyClick(tree, Qt::Key_Return);
    EXPECT_EQ(dialog.Text1->text(), data.path() + "/a");
    EXPECT_EQ(dialog.Text2->text(), data.path() + "/a/DATA/SHASE");
    EXPECT_TRUE(tree->isExpanded(rowOf(*dialog.Dir1, data.path() + "/a"))) << "its folders show";
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(", ").toStdString();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(rebuilds.count(), 0) << "OK did not run";
    EXPECT_EQ(QApplication::focusWidget(), tree);

    // The keypad's Enter too; Enter elsewhere is still OK's.
    const QModelIndex a = rowOf(*dialog.Dir1, data.path() + "/a");
    // a must have loaded its one child sub, or Down would have no row to move to.
    ASSERT_TRUE(QTest::qWaitFor([&] { return tree->model()->rowCount(a) == 1; }, 10000));
    QTest::keyClick(tree, Qt::Key_Down);
    QTest::keyClick(tree, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(dialog.Text1->text(), data.path() + "/a/sub");
    EXPECT_EQ(rebuilds.count(), 0);
    // Return in a text box still reaches the default button. OK emits the rebuild and, since a/sub
    // has no market folders, sends both messages.
    QTest::keyClick(dialog.Text1, Qt::Key_Return);
    EXPECT_EQ(rebuilds.count(), 1);
    EXPECT_EQ(messages.texts, (QStringList{QStringLiteral("上海目录错误"), QStringLiteral("深圳目录错误")}));
}

// 数据管理's two folder lists the same way: Enter fills the box above and starts no run.
TEST_F(WindowTest, EnterInDataConsFolderListsOpensTheFolderOnly) {
    mkdir("a");
    const QString quotes = mkdir("ml30");
    mkdir("b");
    const QString target = mkdir("out");
    writeFolderFile("Cdateset.dat", 0, target);
    DataCon window(program.path(), DataSource{0, quotes});
    showAndLoad(window, {{window.Dir1, quotes}, {window.Dir2, target}});
    const struct {
        FolderPicker* picker;
        QLineEdit* box;
        QString from;
    } lists[] = {{window.Dir1, window.Text1, quotes}, {window.Dir2, window.Text2, target}};
    for (const auto& list : lists) {
        SCOPED_TRACE(list.box->objectName().toStdString());
        list.picker->folders()->setFocus();
        ASSERT_EQ(list.picker->markedFolder(), list.from);
        QTest::keyClick(list.picker->folders(), Qt::Key_Up);
        const QString marked = list.picker->markedFolder();
        ASSERT_NE(marked, list.from);
        QTest::keyClick(list.picker->folders(), Qt::Key_Return);
        EXPECT_EQ(list.box->text(), marked);
    }
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.Command1->isEnabled()) << "no run";
    EXPECT_TRUE(window.Text3->text().isEmpty());
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(", ").toStdString();
    EXPECT_EQ(file(program.path() + "/Cdateset.dat"), " 0 \r\n" + target.toUtf8() + "\r\n");
}

// 数据管理 with the keys alone: a source without its market folders gives two "没有发现原目录" boxes, both
// owned by 数据管理, which has the keys after them (they went to the main window, whose next Enter loaded a
// stock). After each run the focus is on 确定 again, so Space runs again instead of pressing 退出.
TEST_F(WindowTest, DataConKeepsTheKeysAfterItsMessagesAndAfterARun) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget main;
    main.setGeometry(screen);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    platform::MessageBoxSink boxes(&main);
    platform::setMessageSink(&boxes);

    quotefixture::DataFolder quotes;
    writeShenzhenStocks(quotes, 3);
    const QString target = mkdir("out");
    const QString empty = mkdir("empty");
    DataCon window(program.path(), DataSource{0, empty});
    window.setThreads(2);
    window.Text2->setText(target);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.Command1->setFocus();

    test_fakes::BoxAnswerer answer;
    const auto ended = [&] { return window.Command1->isEnabled(); };
    QTest::keyClick(window.Command1, Qt::Key_Space);
    // An empty source lacks both market folders, so two boxes appear before the run.
    ASSERT_EQ(answer.seen.size(), 2);
    for (const auto& box : answer.seen) {
        EXPECT_EQ(box.text, QStringLiteral("没有发现原目录"));
        EXPECT_EQ(box.owner, &window);
    }
    ASSERT_TRUE(QTest::qWaitFor(ended, 20000));
    // Activation comes back asynchronously after the boxes close, so the test waits until some
    // window is active before asking which one.
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() != nullptr; }));
    EXPECT_EQ(QApplication::activeWindow(), &window);
    EXPECT_EQ(QApplication::focusWidget(), window.Command1);

    // The source with Shenzhen's stocks, typed into its box; one box for Shanghai's folder, then the run.
    window.Text1->setFocus();
    // Ctrl+A selects the box's current text, so the typed path replaces it instead of being
    // appended.
    QTest::keyClick(window.Text1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(window.Text1, quotes.path());
    ASSERT_EQ(window.Text1->text(), quotes.path());
    window.Command1->setFocus();
    QTest::keyClick(window.Command1, Qt::Key_Space);
    // The new source has only Shenzhen's folder, so just one further box appears, for Shanghai.
    ASSERT_EQ(answer.seen.size(), 3);
    EXPECT_EQ(answer.seen[2].owner, &window);
    ASSERT_TRUE(QTest::qWaitFor(ended, 20000));
    EXPECT_EQ(QDir(target).entryList(QDir::Files).size(), 3);
    EXPECT_EQ(QApplication::focusWidget(), window.Command1) << "not on 退出";

    // Space goes to whatever has the focus. Since that is Command1, the run starts again, the
    // window stays open and the Shanghai box appears a fourth time.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(window.isVisible()) << "Space ran again";
    EXPECT_EQ(answer.seen.size(), 4);
    ASSERT_TRUE(QTest::qWaitFor(ended, 20000));
    EXPECT_EQ(QApplication::focusWidget(), window.Command1);
}

// Keys to whatever has the focus: Enter in a box runs nothing; on 确定 it runs, on 退出 it leaves.
TEST_F(WindowTest, DataConEnterPressesTheFocusedButton) {
    const QString target = mkdir("out");
    DataCon window(program.path(), DataSource{0, data.filePath("missing")});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.Text2->setText(target);
    window.Text2->setFocus();
    const auto type = [](int key) { QTest::keyClick(QApplication::focusWidget(), Qt::Key(key)); };
    // Presses Tab at most 30 times and fails if the target never takes the focus, so a broken tab
    // order cannot loop forever.
    const auto tabTo = [&type](QWidget* target) {
        for (int i = 0; i < 30 && !target->hasFocus(); ++i)
            type(Qt::Key_Tab);
        ASSERT_TRUE(target->hasFocus());
    };
    type(Qt::Key_Return);
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_TRUE(window.Command1->isEnabled());
    tabTo(window.Command1);
    type(Qt::Key_Return);
    EXPECT_TRUE(messages.texts.contains(QStringLiteral("没有发现原目录")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.run().running(); }, 20000));
    EXPECT_TRUE(window.isVisible());
    tabTo(window.Command2);
    type(Qt::Key_Enter);
    EXPECT_FALSE(window.isVisible());
}
