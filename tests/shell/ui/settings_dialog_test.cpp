// The settings dialog offscreen: its controls at opening, OK by the page showing, the colour dialog, the
// scheme list, the tree, the chart window's reload, and a settings file that cannot be written.
#include "chart/ui/chart_window.h"
#include "common/ui/two_screens.h"
#include "platform/messages.h"
#include "platform/settings_store.h"
#include "platform/text_file.h"
#include "platform/ui/picture_box.h"
#include "shell/ui/main_commands_ui.h"
#include "shell/ui/main_window.h"
#include "shell/ui/no_browser_view.h"
#include "shell/ui/settings_dialog.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

using namespace shell;
using chart::SysSet;

namespace {

// Fixture: a main window built on a temporary program folder, with the settings dialog under test
// made over it by open(); messages records what is told once SetUp has set the sink.
struct SettingsDialogTest : ::testing::Test {
    QTemporaryDir dir;
    chart::ChartShared shared;
    std::unique_ptr<platform::SettingsStore> store;
    std::unique_ptr<frmMain> main;
    platform::RecordingMessageSink messages;

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        shared.programFolder = dir.path();
        // Fills the shared colour table before any dialog opens, so the tests that check it is
        // unchanged after OK compare against what a loaded main window holds.
        chart::ReadColorSet(shared.programFolder, shared.ColorSet); // as the main window's load does
        store = std::make_unique<platform::SettingsStore>(dir.filePath("placement.ini"));
        main = std::make_unique<frmMain>(shared, *store, noBrowserView);
        // Set after the window is built, so what the window says while it is made is not recorded.
        platform::setMessageSink(&messages);
    }
    void TearDown() override {
        // Cleared before the window goes, so nothing said while it closes reaches messages, which
        // as the last declared member is destroyed first.
        platform::setMessageSink(nullptr);
        main.reset();
    }

    QString set1() const { return chart::sysSetPath(shared.programFolder); }
    QString color1() const { return chart::colorSetPath(shared.programFolder); }
    // A missing or unreadable file reads as an empty list, so size checks fail rather than index
    // past the end.
    QStringList set1Lines() const { return platform::readGbkLines(set1()).value_or(QStringList{}); }
    void writeSet1(const SysSet& s) { ASSERT_TRUE(chart::SaveSysSet(shared.programFolder, s)); }

    // Shown with show(), not exec(), so the test drives the dialog directly and nothing blocks;
    // the dialog is deleted when the returned pointer goes.
    std::unique_ptr<SystemSet> open() {
        auto d = std::make_unique<SystemSet>(shared, *main);
        d->show();
        return d;
    }
    // Key "R" returns the root itself; any other key is matched against the UserRole data of the
    // root's direct children only, and an unmatched key gives nullptr.
    static QTreeWidgetItem* node(SystemSet& d, const char* key) {
        QTreeWidgetItem* root = d.TreeView1->topLevelItem(0);
        if (QString::fromLatin1(key) == QStringLiteral("R"))
            return root;
        for (int i = 0; i < root->childCount(); ++i) {
            if (root->child(i)->data(0, Qt::UserRole).toString() == QString::fromLatin1(key))
                return root->child(i);
        }
        return nullptr;
    }
    // A user's click on a tree node: it becomes the selected node and the click handler runs.
    static void clickNode(SystemSet& d, const char* key) {
        QTreeWidgetItem* item = node(d, key);
        // An ASSERT here ends only this helper, so a missing node leaves the calling test running
        // on an unchanged selection.
        ASSERT_NE(item, nullptr) << key;
        const QRect r = d.TreeView1->visualItemRect(item);
        QTest::mouseClick(d.TreeView1->viewport(), Qt::LeftButton, {}, r.center());
        ASSERT_TRUE(item->isSelected()) << key;
    }
    static void typeInto(QLineEdit* box, const QString& text) {
        // Selecting all first makes the typed keys replace the whole text, and typing key by key
        // fires the box's edit signals as a user would.
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    static void ok(SystemSet& d) { QTest::mouseClick(d.Command1, Qt::LeftButton); }
    // Answers the colour dialog that the next double-click opens: with a colour, or cancelled.
    static void answerColourDialog(SystemSet& d, std::optional<QColor> pick, QColor* startedFrom = nullptr) {
        // The zero timer fires once the colour dialog's modal loop is running; with &d as context
        // the call is dropped if the dialog is gone. The start colour is read before any answer
        // changes it.
        QTimer::singleShot(0, &d, [&d, pick, startedFrom] {
            auto* dialog = d.findChild<QColorDialog*>();
            ASSERT_NE(dialog, nullptr);
            if (startedFrom)
                *startedFrom = dialog->currentColor();
            if (pick) {
                dialog->setCurrentColor(*pick);
                dialog->accept();
            } else {
                dialog->reject();
            }
        });
    }
};

TEST_F(SettingsDialogTest, OpeningFillsTheControlsFromTheFiles) {
    SysSet s;
    s.KLineType = QStringLiteral("美国线");
    s.MainIndex = QStringLiteral("Expma--指数平均线");
    s.SubIndex = QStringLiteral("Rsi--相对强弱指标");
    s.StartPics = 1;
    s.AxisType = 2;
    s.ScreenDays = 250;
    s.MoveDays = 7;
    s.ReservedDays = 3;
    writeSet1(s);
    auto d = open();

    EXPECT_EQ(d->windowTitle(), QStringLiteral("系统设置"));
    EXPECT_EQ(d->size(), QSize(515, 344));
    EXPECT_FALSE(d->windowFlags() & Qt::WindowMaximizeButtonHint);
    ASSERT_EQ(d->SSTab1->count(), 4);
    EXPECT_EQ(d->SSTab1->tabText(0), QStringLiteral("色彩配置"));
    EXPECT_EQ(d->SSTab1->tabText(3), QStringLiteral("其他"));
    EXPECT_EQ(d->Command1->text(), QStringLiteral("确定"));
    EXPECT_EQ(d->Command2->text(), QStringLiteral("取消"));
    EXPECT_FALSE(d->Timer1->isActive());
    EXPECT_EQ(d->Timer1->interval(), 100);
    EXPECT_EQ(d->Frame1->title(), QStringLiteral("图形预览"));
    // 15 colour entries, one per line of the colour file, and 3 schemes with row 0 current.
    EXPECT_EQ(d->List1->count(), 15);
    EXPECT_EQ(d->List2->count(), 3);
    EXPECT_EQ(d->List2->currentRow(), 0);
    EXPECT_EQ(d->HintLabel->text(), QStringLiteral("请尽量保持指标原来参数"));
    for (QLabel* label : d->RowLabel)
        EXPECT_TRUE(label->isHidden());
    for (QLineEdit* box : d->RowText)
        EXPECT_TRUE(box->isHidden());

    QTreeWidgetItem* root = d->TreeView1->topLevelItem(0);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->text(0), QStringLiteral("指标"));
    EXPECT_EQ(root->childCount(), 6);
    EXPECT_EQ(root->child(5)->data(0, Qt::UserRole).toString(), QStringLiteral("C7"));
    // No node is selected at opening, which is why every parameter row above is hidden.
    EXPECT_TRUE(d->TreeView1->selectedItems().isEmpty());

    // Each combo shows the part after "--" of the stored name, e.g. "Expma--指数平均线" shows as
    // "指数平均线"; StartPics 1 shows as "显示 2 图".
    EXPECT_EQ(d->Combo[KLineList]->currentText(), QStringLiteral("美国线"));
    EXPECT_EQ(d->Combo[OverlayList]->currentText(), QStringLiteral("指数平均线"));
    EXPECT_EQ(d->Combo[SubChartList]->currentText(), QStringLiteral("相对强弱指标"));
    EXPECT_EQ(d->Combo[PanesList]->currentText(), QStringLiteral("显示 2 图"));
    EXPECT_EQ(d->Combo[GridList]->currentText(), QStringLiteral("黄金分割坐标线"));
    // Seven styles, with PanesList editable so text can be typed that matches no entry.
    EXPECT_EQ(d->Combo[KLineList]->count(), 7);
    EXPECT_TRUE(d->Combo[PanesList]->isEditable());
    EXPECT_EQ(d->DayText[ScreenDaysBox]->text(), QStringLiteral("250"));
    EXPECT_EQ(d->DayText[MoveDaysBox]->text(), QStringLiteral("7"));
    EXPECT_EQ(d->DayText[ReservedDaysBox]->text(), QStringLiteral("3"));
    // The preview shows the working colours: the built-in white background.
    EXPECT_EQ(d->Picture1->picture().BackColor(), chart::defaultColor(chart::ColorBack));
}

TEST_F(SettingsDialogTest, ColourEditsAreDroppedWhenOkIsPressedOnTheStartupPage) {
    auto d = open();
    d->List2_Click(2); // "红黑色"
    // The scheme click changes the dialog's working colours only; because the OK below is pressed
    // on the startup page, it writes set1 alone, with its 25 lines, and the colour edit is lost.
    ASSERT_NE(d->WorkColors()[chart::ColorBack], shared.ColorSet[chart::ColorBack]);
    const chart::ColorTable coloursBefore = shared.ColorSet;
    d->SSTab1->setCurrentIndex(StartupPage);
    // Entry 3 of the style list is "江恩柱", which becomes the file's first line.
    d->Combo[KLineList]->setCurrentIndex(3);
    ok(*d);

    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_FALSE(QFile::exists(color1()));
    EXPECT_EQ(shared.ColorSet, coloursBefore);
    ASSERT_EQ(set1Lines().size(), 25);
    EXPECT_EQ(set1Lines()[0], QStringLiteral("江恩柱"));
    EXPECT_EQ(shared.settings.KLineType, QStringLiteral("江恩柱"));
}

TEST_F(SettingsDialogTest, OnlyTheLastClickedNodesRowsAreStored) {
    auto d = open();
    d->SSTab1->setCurrentIndex(IndicatorPage);
    clickNode(*d, "C1");
    EXPECT_EQ(d->RowLabel[0]->text(), QStringLiteral("计算期间(9)"));
    EXPECT_EQ(d->RowText[0]->text(), QStringLiteral("9"));
    EXPECT_FALSE(d->RowText[1]->isHidden());
    EXPECT_TRUE(d->RowText[2]->isHidden());
    // These two C1 values are lost: clicking C2 refills the rows with C2's values, and the
    // expected settings below differ from the defaults only in the two C2 fields.
    typeInto(d->RowText[0], QStringLiteral("14"));
    typeInto(d->RowText[1], QStringLiteral("3"));

    clickNode(*d, "C2");
    EXPECT_EQ(d->RowLabel[1]->text(), QStringLiteral("长期期间(21)"));
    EXPECT_EQ(d->RowText[0]->text(), QStringLiteral("6"));
    EXPECT_EQ(d->RowText[1]->text(), QStringLiteral("21"));
    typeInto(d->RowText[0], QStringLiteral("8"));
    typeInto(d->RowText[1], QStringLiteral("30"));
    // OK on the indicator page stores the rows of the node last clicked, so RsiShort and RsiLong
    // take 8 and 30 and every other field keeps its default.
    ok(*d);

    SysSet stored;
    chart::ReadSysSet(shared.programFolder, stored);
    SysSet expected;
    expected.RsiShort = 8;
    expected.RsiLong = 30;
    EXPECT_EQ(stored, expected);
    EXPECT_EQ(shared.settings, expected);
}

TEST_F(SettingsDialogTest, MovingAmongNodesByKeyShowsThatNodesRows) {
    auto d = open();
    d->SSTab1->setCurrentIndex(IndicatorPage);
    clickNode(*d, "C6");
    EXPECT_EQ(d->RowLabel[4]->text(), QStringLiteral("参数5"));
    EXPECT_FALSE(d->RowText[4]->isHidden());
    // Selection moved by key refills the rows just as a click does; C7 shows three rows, so
    // RowText[3] hides and RowText[2] is its third value.
    QTest::keyClick(d->TreeView1, Qt::Key_Down); // to "趋势线 DRAWP"
    EXPECT_EQ(d->TreeView1->selectedItems().value(0), node(*d, "C7"));
    EXPECT_EQ(d->RowText[0]->text(), QString::number(SysSet{}.Drawp1));
    EXPECT_TRUE(d->RowText[3]->isHidden());
    typeInto(d->RowText[2], QStringLiteral("45"));
    ok(*d);
    EXPECT_EQ(shared.settings.Drawp3, 45);
    EXPECT_EQ(shared.settings.Ma3, SysSet{}.Ma3);
}

TEST_F(SettingsDialogTest, OkOnTheRootNodeRewritesTheFileWithUnchangedValues) {
    SysSet s;
    s.KdjN = 12;
    QStringList lines{s.KLineType, s.MainIndex, s.SubIndex};
    // Each numeric line holds its own index, 3 to 24, so a field read from the wrong line or
    // written from defaults would change `after`.
    for (int i = 0; i < 22; ++i)
        lines << QStringLiteral("%1").arg(i + 3);
    lines << QStringLiteral("a 26th line"); // beyond the 25 values: gone once the file is rewritten
    ASSERT_TRUE(platform::writeGbkLines(set1(), lines));
    SysSet before;
    chart::ReadSysSet(shared.programFolder, before);

    auto d = open();
    d->SSTab1->setCurrentIndex(IndicatorPage);
    clickNode(*d, "C1");
    typeInto(d->RowText[0], QStringLiteral("99"));
    // The root node has no rows, so the 99 typed under C1 is dropped and OK writes back only what
    // was read, in exactly 25 lines.
    clickNode(*d, "R");
    ok(*d);
    ASSERT_EQ(set1Lines().size(), 25);
    SysSet after;
    chart::ReadSysSet(shared.programFolder, after);
    // `before` was read from the 26-line file; equality shows the 26th line played no part and no
    // value moved.
    EXPECT_EQ(after, before);
}

TEST_F(SettingsDialogTest, TextTypedOverTheListsStoresMinusOneOrKeepsTheName) {
    SysSet s;
    s.KLineType = QStringLiteral("高低价线");
    s.StartPics = 1;
    s.AxisType = 1;
    writeSet1(s);
    auto d = open();
    // The seventh style stands in the list and is chosen.
    EXPECT_EQ(d->Combo[KLineList]->currentIndex(), 5);
    d->SSTab1->setCurrentIndex(StartupPage);
    // Text matching no entry: the numeric lists store -1 (entries 3 and 4 of the file), while the
    // overlay list typed over keeps the stored name.
    d->Combo[PanesList]->setEditText(QStringLiteral("显示 3 图"));
    d->Combo[GridList]->lineEdit()->clear();
    QTest::keyClicks(d->Combo[GridList]->lineEdit(), QStringLiteral("xyz"));
    QTest::keyClick(d->Combo[GridList]->lineEdit(), Qt::Key_Return);
    d->Combo[OverlayList]->setEditText(QStringLiteral("平均"));
    ASSERT_EQ(d->Combo[GridList]->count(), 3) << "typed text is no new entry";
    ok(*d);
    const QStringList lines = set1Lines();
    ASSERT_EQ(lines.size(), 25);
    EXPECT_EQ(lines[0], QStringLiteral("高低价线"));
    EXPECT_EQ(lines[1], s.MainIndex);
    EXPECT_EQ(lines[3], QStringLiteral("-1"));
    EXPECT_EQ(lines[4], QStringLiteral("-1"));
    EXPECT_EQ(shared.settings.StartPics, -1);
}

TEST_F(SettingsDialogTest, CustomSchemeReloadsTheColourFile) {
    chart::ColorTable file{};
    // Slot 0 stays 0 and each other slot gets a distinct grey, e.g. slot 2 is 0x060606, so a
    // reload is told apart from any built-in scheme.
    for (int slot = 1; slot < chart::ColorSlots; ++slot)
        file[size_t(slot)] = 0x030303 * slot;
    ASSERT_TRUE(chart::SaveColorSet(shared.programFolder, file));
    auto d = open();
    EXPECT_EQ(d->WorkColors(), file);
    // Row 1 is a built-in scheme with a white background; row 0 reloads the colour file, clicked
    // here through the view so the view's click path runs.
    d->List2_Click(1);
    EXPECT_EQ(d->WorkColors()[chart::ColorBack], 0xFFFFFF);
    EXPECT_EQ(d->Picture1->picture().BackColor(), 0xFFFFFF);
    QTest::mouseClick(d->List2->viewport(), Qt::LeftButton, {},
                      d->List2->visualItemRect(d->List2->item(0)).center());
    EXPECT_EQ(d->WorkColors(), file);
    EXPECT_EQ(d->Picture1->picture().BackColor(), file[chart::ColorBack]);
}

TEST_F(SettingsDialogTest, ASchemeChosenWithTheKeysIsAppliedAndEnterStoresIt) {
    const platform::Color black = 0x000000;
    const platform::Color white = 0xFFFFFF;
    {
        // From a fresh dialog: Down to "黑白色", Down to "红黑色", Enter.
        auto d = open();
        // The list needs focus for the arrow keys; each key move applies its scheme at once,
        // before any Enter.
        d->List2->setFocus();
        QTest::keyClick(d->List2, Qt::Key_Down);
        QTest::keyClick(d->List2, Qt::Key_Down);
        ASSERT_EQ(d->List2->currentRow(), 2);
        EXPECT_EQ(d->WorkColors()[chart::ColorBack], black);
        EXPECT_EQ(d->Picture1->picture().BackColor(), black);
        // Enter in the scheme list accepts the dialog, storing the working colours into
        // shared.ColorSet.
        QTest::keyClick(d->List2, Qt::Key_Return);
        EXPECT_EQ(d->result(), QDialog::Accepted);
        EXPECT_EQ(shared.ColorSet[chart::ColorBack], black);
        // ColorDown in the 红黑色 scheme is cyan, (0,255,255).
        EXPECT_EQ(shared.ColorSet[chart::ColorDown], platform::rgbColor(0x00, 0xFF, 0xFF));
    }
    {
        // "红黑色" clicked, then Up to "黑白色" and Enter.
        auto d = open();
        QTest::mouseClick(d->List2->viewport(), Qt::LeftButton, {},
                          d->List2->visualItemRect(d->List2->item(2)).center());
        ASSERT_EQ(d->WorkColors()[chart::ColorBack], black);
        QTest::keyClick(d->List2, Qt::Key_Up);
        EXPECT_EQ(d->WorkColors()[chart::ColorBack], white);
        EXPECT_EQ(d->Picture1->picture().BackColor(), white);
        // Key_Enter, the keypad key, accepts as Return did; the colour file then holds this
        // dialog's scheme, 15 lines each with a leading space.
        QTest::keyClick(d->List2, Qt::Key_Enter);
        EXPECT_EQ(d->result(), QDialog::Accepted);
    }
    const QStringList lines = platform::readGbkLines(color1()).value_or(QStringList{});
    ASSERT_EQ(lines.size(), 15);
    EXPECT_EQ(lines[0], QStringLiteral(" %1").arg(white));
    // ColorDown in 黑白色 is the grey (139,139,139); this last dialog's Enter replaced the first
    // one's cyan.
    EXPECT_EQ(shared.ColorSet[chart::ColorDown], platform::rgbColor(0x8B, 0x8B, 0x8B));
}

TEST_F(SettingsDialogTest, DoubleClickOnASpareEntryChangesItsSlotAndOkStoresIt) {
    auto d = open();
    QColor startedFrom;
    answerColourDialog(*d, QColor(0x12, 0x34, 0x56), &startedFrom);
    // A double-click follows the click of its first press.
    const QPoint spare = d->List1->visualItemRect(d->List1->item(5)).center();
    QTest::mouseClick(d->List1->viewport(), Qt::LeftButton, {}, spare);
    // Item 5 edits slot 6, as the WorkColors check below shows: the list's rows are one below the
    // slots.
    QTest::mouseDClick(d->List1->viewport(), Qt::LeftButton, {}, spare);
    EXPECT_EQ(d->WorkColors()[6], platform::rgbColor(0x12, 0x34, 0x56));
    EXPECT_EQ(startedFrom, QColor(0, 0, 0)) << "the spare slot's colour";

    // A cancelled dialog changes nothing; the dialog starts from the entry's colour.
    answerColourDialog(*d, std::nullopt, &startedFrom);
    d->List1_DblClick(2);
    // Entry 2 edits the ColorUp slot; a reject leaves it at its built-in colour.
    EXPECT_EQ(d->WorkColors()[chart::ColorUp], chart::defaultColor(chart::ColorUp));
    EXPECT_EQ(startedFrom, QColor(245, 120, 123));

    // OK on the colour page, where the dialog opens, writes the colour file alone: slot 6 appears
    // as its sixth line and set1 is never made.
    ok(*d);
    const QStringList lines = platform::readGbkLines(color1()).value_or(QStringList{});
    ASSERT_EQ(lines.size(), 15);
    EXPECT_EQ(lines[5], QStringLiteral(" %1").arg(platform::rgbColor(0x12, 0x34, 0x56)));
    EXPECT_EQ(shared.ColorSet[6], platform::rgbColor(0x12, 0x34, 0x56));
    EXPECT_FALSE(QFile::exists(set1()));
}

TEST_F(SettingsDialogTest, AClickOnAColourEntryStartsTheBlink) {
    auto d = open();
    // A click on a colour entry starts the 100 ms blink timer; the ticks below are driven by hand.
    QTest::mouseClick(d->List1->viewport(), Qt::LeftButton, {},
                      d->List1->visualItemRect(d->List1->item(2)).center());
    EXPECT_TRUE(d->Timer1->isActive());
    // After 8 ticks the blink is on and the entry's colour is painted over by the background; 3
    // more ticks bring the built-in up colour (245,120,123) back at the same point.
    for (int i = 0; i < 8; ++i)
        d->Timer1_Timer();
    EXPECT_TRUE(d->blink().BlinkOn);
    // The rising bars are painted over in the background: the preview's white shows where a body was.
    const QImage image = d->Picture1->picture().composed();
    const auto& pic = d->Picture1->picture();
    // A point given in the preview's coordinates (22.5, 90), turned into pixels of the composed
    // image; the test expects it to lie on a rising bar.
    const QPoint shadow(int(pic.toPixelX(22.5)), int(pic.toPixelY(90)));
    EXPECT_EQ(image.pixelColor(shadow), QColor(Qt::white));
    d->Timer1_Timer();
    d->Timer1_Timer();
    d->Timer1_Timer();
    const QImage drawn = d->Picture1->picture().composed();
    EXPECT_EQ(drawn.pixelColor(shadow), QColor(245, 120, 123));
}

// On the platform of two screens, of ratios 1 and 2 (tests/common/two_screens.json; a test of its own runs
// this so): the dialog moved to the screen of ratio 2 draws its preview again there, in the colours being
// edited, as a choice of the scheme draws it there.
TEST_F(SettingsDialogTest, ThePreviewMovedToAScreenOfAnotherRatioIsDrawnAgainThere) {
    if (!test_fakes::twoScreens())
        GTEST_SKIP() << "needs the platform of two screens";
    const struct {
        const char* name;
        int scheme; // chosen before the move, -1 for none
    } cases[] = {{"the colours read at opening", -1}, {"红黑色 chosen, not stored", 2}};
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        auto d = open();
        // Placed on the ratio 1 screen and exposed first, so the later move is a real change of
        // ratio.
        d->move(100, 100);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
        // A reference into the dialog's picture box, so its ratio and image are read fresh after
        // each move.
        const platform::RasterPicture& preview = d->Picture1->picture();
        ASSERT_EQ(preview.devicePixelRatio(), 1);
        auto choose = [&](int row) {
            QTest::mouseClick(d->List2->viewport(), Qt::LeftButton, {},
                              d->List2->visualItemRect(d->List2->item(row)).center());
        };
        if (t.scheme >= 0)
            choose(t.scheme);

        // 1700 across falls on the ratio 2 screen; the image doubles in both sides, e.g. a 200×100
        // box gives 400×200 pixels.
        d->move(1700, 100);
        QApplication::processEvents(); // the redraw follows the move's own events
        ASSERT_EQ(preview.devicePixelRatio(), 2);
        EXPECT_EQ(preview.persistentImage().size(), d->Picture1->size() * 2);
        const QImage moved = preview.composed();
        // Choosing the current scheme again redraws by the scheme path; the image must equal the
        // one the move drew, including the unstored 红黑色 colours in the second case.
        choose(d->List2->currentRow());
        EXPECT_TRUE(preview.composed() == moved) << "the preview as drawn at ratio 2";
    }
}

TEST_F(SettingsDialogTest, DaysPageTakesLettersSignsAndHugeNumbersByTheRule) {
    auto d = open();
    d->SSTab1->setCurrentIndex(DaysPage);
    // 99999 leaves ScreenDays at its default, "abc" gives 0 and "-4.5" gives -4, keeping the
    // integer part.
    typeInto(d->DayText[ScreenDaysBox], QStringLiteral("99999"));
    typeInto(d->DayText[MoveDaysBox], QStringLiteral("abc"));
    typeInto(d->DayText[ReservedDaysBox], QStringLiteral("-4.5"));
    ok(*d);
    EXPECT_EQ(shared.settings.ScreenDays, SysSet{}.ScreenDays);
    EXPECT_EQ(shared.settings.MoveDays, 0);
    EXPECT_EQ(shared.settings.ReservedDays, -4);
}

TEST_F(SettingsDialogTest, CancelAndTheCloseBoxStoreNothing) {
    for (int way = 0; way < 2; ++way) {
        auto d = open();
        d->SSTab1->setCurrentIndex(DaysPage);
        typeInto(d->DayText[ScreenDaysBox], QStringLiteral("300"));
        // Way 0 presses Cancel, way 1 the close box; both end Rejected and write neither file.
        if (way == 0)
            QTest::mouseClick(d->Command2, Qt::LeftButton);
        else
            d->close();
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(d->result(), QDialog::Rejected);
        EXPECT_FALSE(QFile::exists(set1()));
        EXPECT_FALSE(QFile::exists(color1()));
        EXPECT_EQ(shared.settings.ScreenDays, SysSet{}.ScreenDays);
    }
}

TEST_F(SettingsDialogTest, OkReloadsAndRedrawsTheActiveChartOnly) {
    main->show();
    chart::frmDrawPic* chartWindow = main->NewChartWindow();
    // NewChartWindow makes the new chart the active child, which OK's reload targets; one pane
    // leaves pPic2 hidden.
    ASSERT_EQ(main->activeChart(), chartWindow);
    ASSERT_TRUE(chartWindow->pPic2->isHidden());
    {
        auto d = open();
        d->SSTab1->setCurrentIndex(StartupPage);
        // Style entry 2 is "美国线" and panes entry 1 gives TwoPanes 1, which the redraw lays out as
        // a second pane.
        d->Combo[KLineList]->setCurrentIndex(2);
        d->Combo[PanesList]->setCurrentIndex(1);
        ok(*d);
    }
    EXPECT_EQ(chartWindow->state().KLineSel, QStringLiteral("美国线"));
    EXPECT_EQ(chartWindow->state().TwoPanes, 1);
    EXPECT_FALSE(chartWindow->pPic2->isHidden()) << "the redraw laid out two panes";

    // With another kind of child window active, the file is written and no chart hears of it.
    auto* diary = new QWidget;
    QMdiSubWindow* sub = main->mdiArea()->addSubWindow(diary);
    sub->show();
    main->mdiArea()->setActiveSubWindow(sub);
    // With the plain widget active, no chart counts as active.
    ASSERT_EQ(main->activeChart(), nullptr);
    // A marker: if OK reached this chart, the style would change from "kept".
    chartWindow->state().KLineSel = QStringLiteral("kept");
    {
        auto d = open();
        d->SSTab1->setCurrentIndex(StartupPage);
        d->Combo[KLineList]->setCurrentIndex(0);
        ok(*d);
        EXPECT_FALSE(d->isVisible());
    }
    EXPECT_EQ(set1Lines().value(0), QStringLiteral("蜡烛线"));
    EXPECT_EQ(chartWindow->state().KLineSel, QStringLiteral("kept"));
}

TEST_F(SettingsDialogTest, ASettingsFileThatCannotBeWrittenKeepsTheDialogOpenAndChangesNothing) {
    // A folder in the file's place cannot be replaced, even by the superuser.
    ASSERT_TRUE(QDir(shared.programFolder).mkdir(QStringLiteral("set1.dat")));
    auto d = open();
    const SysSet before = shared.settings;
    d->SSTab1->setCurrentIndex(DaysPage);
    typeInto(d->DayText[ScreenDaysBox], QStringLiteral("250"));
    // OK updates the shared settings only after the file is written; a failed write leaves them as
    // they were and the dialog open.
    ok(*d);
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].contains(QStringLiteral("set1.dat"))) << messages.texts[0].toStdString();
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(shared.settings, before);
    EXPECT_TRUE(QFileInfo(set1()).isDir());
}

TEST_F(SettingsDialogTest, AReadOnlySettingsFileKeepsTheDialogOpenAndTheFile) {
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser writes read-only files";
    SysSet s;
    s.ScreenDays = 120;
    writeSet1(s);
    const QByteArray old = platform::readGbkLines(set1())->join('\n').toUtf8();
    // Both the file and its folder are made read-only, so the write can neither open the file nor
    // replace it through the folder.
    QFile::setPermissions(set1(), QFile::ReadOwner);
    QFile::setPermissions(shared.programFolder, QFile::ReadOwner | QFile::ExeOwner);
    auto d = open();
    d->SSTab1->setCurrentIndex(DaysPage);
    typeInto(d->DayText[ScreenDaysBox], QStringLiteral("250"));
    ok(*d);
    // Write access is given back before any ASSERT can end the test, so the temporary folder can
    // still be removed.
    QFile::setPermissions(shared.programFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(d->isVisible());
    // The old value 120 stays in memory and on disk, byte for byte.
    EXPECT_EQ(shared.settings.ScreenDays, 120);
    EXPECT_EQ(platform::readGbkLines(set1())->join('\n').toUtf8(), old);
}

TEST_F(SettingsDialogTest, TheMenuItemOpensTheDialogModally) {
    main->show();
    bool seen = false;
    // trigger() blocks in the dialog's modal loop; this zero timer runs inside it, checks the
    // modal widget and rejects it so trigger() returns.
    QTimer::singleShot(0, main.get(), [&] {
        auto* d = qobject_cast<SystemSet*>(QApplication::activeModalWidget());
        seen = d != nullptr && d->isModal();
        if (d)
            d->reject();
    });
    main->action(QStringLiteral("mnuSystemSet"))->trigger();
    EXPECT_TRUE(seen);
}

} // namespace
