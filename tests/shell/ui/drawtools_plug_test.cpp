// The palette and the parameter dialogs plugged into the main window: mnuDrawTools and the palette in
// step, the dialogs' values reaching the active chart window (and no other window), and a tool's option
// menu popped by a right release.
#include "chart/chart_settings.h"
#include "chart/ui/chart_window.h"
#include "drawtools/engine.h"
#include "drawtools/ui/gann_set_dialog.h"
#include "drawtools/ui/input_dialogs.h"
#include "drawtools/ui/tool_palette_window.h"
#include "platform/settings_store.h"
#include "shell/program_files.h"
#include "shell/ui/main_commands_ui.h"
#include "shell/ui/main_window.h"
#include "shell/ui/no_browser_view.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

// Each test builds a fresh main window over a temporary program folder; `shared` is the state that
// the palette, the menus and the dialogs write, such as CurDrawTool.
struct DrawToolsPlugTest : ::testing::Test {
    QTemporaryDir dir;
    chart::ChartShared shared;
    std::unique_ptr<platform::SettingsStore> store;
    std::unique_ptr<shell::frmMain> main;
    shell::MainCommands* commands = nullptr;

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The program folder lies inside the temporary directory, so EnsureSampleSeries and
        // ReadColorSet in the later tests read and write only files that vanish with the test.
        shared.programFolder = dir.path();
        // The placement file is new for each test, so the main window and the palette start from
        // their default places.
        store = std::make_unique<platform::SettingsStore>(dir.filePath("placement.ini"));
        // frmMain keeps references to `shared` and `*store`, so both must outlive it; they are
        // declared before `main` and are destroyed after it.
        main = std::make_unique<shell::frmMain>(shared, *store, shell::noBrowserView);
        // The pointer is into `main` and is valid only until TearDown resets it.
        commands = &main->commands();
        main->show();
    }
    // The main window and everything it owns go first, while the store and the shared state it
    // refers to still exist.
    void TearDown() override { main.reset(); }

    // The index picks one item of a numbered group, as in item("mnuDrawAngle1", 7); the default -1
    // is passed on for items that stand alone.
    QAction* item(const char* name, int index = -1) { return main->action(QString::fromLatin1(name), index); }
    // Looked up by object name among the main window's children on each call; findChild returns
    // null when no such child exists.
    drawtools::Tool* palette() { return main->findChild<drawtools::Tool*>(QStringLiteral("Tool")); }
    // Looked up on every call, so it also finds a dialog that appears only after mnuDrawGannZ2 is
    // triggered.
    drawtools::GannSet* gannSet() { return main->findChild<drawtools::GannSet*>(QStringLiteral("GannSet")); }
    // Runs `act` on the modal dialog of class D once it is up, while `open` shows it.
    template <class D> void withModal(const std::function<void()>& open, const std::function<void(D&)>& act) {
        bool reached = false;
        // The timer is queued before open() runs, because open() does not return while the modal
        // dialog's own event loop runs; that loop fires the timer once the dialog is up.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
            // An ASSERT inside the lambda leaves only the lambda, so on failure `reached` stays
            // false and the check after open() reports it.
            ASSERT_NE(dialog, nullptr);
            reached = true;
            act(*dialog);
            // The dialog is closed if `act` left it open; otherwise open() would never return.
            if (dialog->isVisible())
                dialog->close();
        });
        open();
        // This fails if the timer never found a modal widget of class D, for example when the item
        // opened nothing.
        EXPECT_TRUE(reached);
    }
    void typeEnter(drawtools::LineInputDialog& d, const QString& text) {
        d.Text1->setText(text);
        // Return in the box is taken as the dialog's OK. The tests below rely on this to send the
        // typed value, or, with an empty box, to send nothing.
        QTest::keyClick(d.Text1, Qt::Key_Return);
    }
};

TEST_F(DrawToolsPlugTest, DrawToolsItemAndPaletteGoTogether) {
    drawtools::Tool* tool = palette();
    ASSERT_NE(tool, nullptr);
    EXPECT_FALSE(tool->isVisible());
    item("mnuDrawTools")->trigger();
    EXPECT_TRUE(item("mnuDrawTools")->isChecked());
    EXPECT_TRUE(tool->isVisible());
    // Up is indexed from 0 and tools from 1: Up[4] selects tool 5 here, Up[1] tool 2, Up[6] tool 7
    // and Up[3] tool 4 below.
    QTest::mouseClick(tool->Up[4], Qt::LeftButton);
    EXPECT_EQ(shared.CurDrawTool, 5);

    // Its close box: the mark goes, no tool.
    tool->close();
    EXPECT_FALSE(item("mnuDrawTools")->isChecked());
    EXPECT_EQ(shared.CurDrawTool, 0);

    // Checked again: the palette comes back with no tool; unchecked: it goes.
    item("mnuDrawTools")->trigger();
    EXPECT_TRUE(tool->isVisible());
    EXPECT_EQ(shared.CurDrawTool, 0);
    // A tool is chosen only so that the next uncheck has a non-zero tool to clear.
    QTest::mouseClick(tool->Up[1], Qt::LeftButton);
    item("mnuDrawTools")->trigger();
    EXPECT_FALSE(item("mnuDrawTools")->isChecked());
    EXPECT_FALSE(tool->isVisible());
    EXPECT_EQ(shared.CurDrawTool, 0);
}

// At the main window's default place and size (1000, 1000, 6500 x 6500 twips) the palette's own place
// would lie over the main window's title and its buttons: it opens below them, the menus and the toolbar,
// at one size at every opening.
TEST_F(DrawToolsPlugTest, ThePaletteOpensClearOfTheMainWindowsTitleAtOneSize) {
    // The default place converted at 15 twips per pixel: 1000 / 15 ≈ 67 and 6500 / 15 ≈ 433.
    main->setGeometry(QRect(67, 67, 433, 433));
    QApplication::processEvents();
    const QRect mainFrame = main->frameGeometry();
    // The mdi area's top in global coordinates; everything between the frame's top and this line
    // is the title, the menus and the toolbar.
    const int areaTop = main->mdiArea()->mapToGlobal(QPoint(0, 0)).y();
    // This band spans the full frame width, so any overlap with the title, the menus or the
    // toolbar counts, whatever its x.
    const QRect aboveArea(mainFrame.left(), mainFrame.top(), mainFrame.width(), areaTop - mainFrame.top());
    item("mnuDrawTools")->trigger();
    drawtools::Tool* tool = palette();
    ASSERT_TRUE(tool->isVisible());
    EXPECT_FALSE(tool->frameGeometry().intersects(aboveArea))
        << tool->frameGeometry().y() << " above " << areaTop;
    // The size after the first opening is kept so that a reopening after close can be compared
    // against it.
    const QSize first = tool->size();
    tool->close();
    item("mnuDrawTools")->trigger();
    EXPECT_EQ(tool->size(), first);
    EXPECT_FALSE(tool->frameGeometry().intersects(aboveArea));
}

TEST_F(DrawToolsPlugTest, PaletteHidesWithTheMinimisedMainWindowAndKeepsItsTool) {
    item("mnuDrawTools")->trigger();
    QTest::mouseClick(palette()->Up[6], Qt::LeftButton);
    // MDIForm_Resize is called by hand after each state change, and the checks that follow read
    // its effect.
    main->showMinimized();
    main->MDIForm_Resize();
    EXPECT_FALSE(palette()->isVisible());
    // Unlike the close box, minimising keeps both the item's check and the chosen tool; only the
    // palette's visibility follows the main window.
    EXPECT_TRUE(item("mnuDrawTools")->isChecked());
    EXPECT_EQ(shared.CurDrawTool, 7);
    main->showNormal();
    main->MDIForm_Resize();
    EXPECT_TRUE(palette()->isVisible());
    EXPECT_EQ(shared.CurDrawTool, 7);
}

TEST_F(DrawToolsPlugTest, GannSetSendsToTheActiveChartAndClearsItsMark) {
    chart::frmDrawPic* chartWindow = main->NewChartWindow();
    // The dialog needs an open chart window to send to; the chart created just above is the active
    // one.
    item("mnuDrawGannZ2")->trigger();
    ASSERT_NE(gannSet(), nullptr);
    EXPECT_TRUE(gannSet()->isVisible());
    EXPECT_TRUE(gannSet()->isModal());
    EXPECT_TRUE(item("mnuDrawGannZ2")->isChecked());
    // Option1[4] is the choice that the chart receives as GannCyc 360.
    QTest::mouseClick(gannSet()->Option1[4], Qt::LeftButton);
    gannSet()->Text2->setText(QStringLiteral("0.25"));
    QTest::mouseClick(gannSet()->Command1, Qt::LeftButton);
    EXPECT_FALSE(gannSet()->isVisible());
    EXPECT_FALSE(item("mnuDrawGannZ2")->isChecked());
    EXPECT_EQ(chartWindow->state().Tools.GannCyc, 360);
    EXPECT_EQ(chartWindow->state().Tools.GannBo, 0.25f);

    // Its close box sends nothing and clears the mark as well; so does Escape.
    item("mnuDrawGannZ2")->trigger();
    // Text is set but never confirmed, so GannBo must stay at 0.25 from the first OK.
    gannSet()->Text2->setText(QStringLiteral("9"));
    gannSet()->close();
    EXPECT_FALSE(item("mnuDrawGannZ2")->isChecked());
    EXPECT_EQ(chartWindow->state().Tools.GannBo, 0.25f);
    item("mnuDrawGannZ2")->trigger();
    QTest::keyClicks(gannSet()->Text2, QStringLiteral("9"));
    QTest::keyClick(gannSet()->Text2, Qt::Key_Escape);
    EXPECT_FALSE(gannSet()->isVisible());
    EXPECT_FALSE(item("mnuDrawGannZ2")->isChecked());
    EXPECT_EQ(chartWindow->state().Tools.GannBo, 0.25f);
    // Enter in the rate box presses 确定.
    item("mnuDrawGannZ2")->trigger();
    // Everything is selected first, so the typed 0.5 replaces the box's text instead of being
    // appended to it.
    gannSet()->Text2->selectAll();
    QTest::keyClicks(gannSet()->Text2, QStringLiteral("0.5"));
    QTest::keyClick(gannSet()->Text2, Qt::Key_Return);
    EXPECT_FALSE(gannSet()->isVisible());
    EXPECT_FALSE(item("mnuDrawGannZ2")->isChecked());
    EXPECT_EQ(chartWindow->state().Tools.GannBo, 0.5f);
    // The reopened dialog did not keep Option1[4]: with no option clicked, its OK sends cycle 52,
    // not 360.
    EXPECT_EQ(chartWindow->state().Tools.GannCyc, 52);
}

TEST_F(DrawToolsPlugTest, SmallDialogsSendToTheActiveChart) {
    chart::frmDrawPic* chartWindow = main->NewChartWindow();
    withModal<drawtools::BoDongLv>([&] { item("mnuDrawAngle2", 1)->trigger(); },
                                   [&](drawtools::BoDongLv& d) { typeEnter(d, QStringLiteral("0.3")); });
    EXPECT_EQ(chartWindow->state().Tools.BoDong, 0.3f);
    withModal<drawtools::BoDongLv>([&] { item("mnuInputBodong1", 1)->trigger(); },
                                   [&](drawtools::BoDongLv& d) { typeEnter(d, QStringLiteral("abc")); });
    // Text that is not a number is still sent, as 0.
    EXPECT_EQ(chartWindow->state().Tools.BoDong, 0.f);
    withModal<drawtools::Inputcyc>([&] { item("mnuInputCyc1", 1)->trigger(); },
                                   [&](drawtools::Inputcyc& d) { typeEnter(d, QStringLiteral("7")); });
    EXPECT_EQ(chartWindow->state().Tools.InputCyc, 7);
    withModal<drawtools::InputStr>([&] { item("mnuinputstr1", 2)->trigger(); },
                                   [&](drawtools::InputStr& d) { typeEnter(d, QStringLiteral("  word  ")); });
    // The item's index within mnuinputstr1 becomes the mode, and the text arrives trimmed of its
    // spaces.
    EXPECT_EQ(chartWindow->state().Tools.InputStrMode, 2);
    EXPECT_EQ(chartWindow->state().Tools.InputStr1, QStringLiteral("word"));
    // Escape closes it and sends nothing, as the close box does; so does Enter with nothing typed.
    withModal<drawtools::InputStr>([&] { item("mnuinputstr1", 2)->trigger(); },
                                   [&](drawtools::InputStr& d) {
                                       QTest::keyClicks(d.Text1, QStringLiteral("other"));
                                       QTest::keyClick(d.Text1, Qt::Key_Escape);
                                       EXPECT_FALSE(d.isVisible());
                                   });
    EXPECT_EQ(chartWindow->state().Tools.InputStr1, QStringLiteral("word"));
    withModal<drawtools::BoDongLv>([&] { item("mnuDrawAngle2", 1)->trigger(); },
                                   [&](drawtools::BoDongLv& d) {
                                       QTest::keyClick(d.Text1, Qt::Key_Return);
                                       EXPECT_FALSE(d.isVisible());
                                   });
    // BoDong was already 0 from "abc", so this check leans on the Inputcyc case below, where an
    // empty Enter must leave 7.
    EXPECT_EQ(chartWindow->state().Tools.BoDong, 0.f) << "abc was sent as 0 above";
    withModal<drawtools::Inputcyc>([&] { item("mnuInputCyc1", 1)->trigger(); },
                                   [&](drawtools::Inputcyc& d) {
                                       QTest::keyClick(d.Text1, Qt::Key_Return);
                                       EXPECT_FALSE(d.isVisible());
                                   });
    // Here a change would show: the last value sent was 7, and an Enter with an empty box must not
    // overwrite it.
    EXPECT_EQ(chartWindow->state().Tools.InputCyc, 7);
}

TEST_F(DrawToolsPlugTest, WithoutAChartNothingIsSent) {
    chart::frmDrawPic* chartWindow = main->NewChartWindow();
    // addSubWindow reparents the plain widget into a sub window of the area; making it active
    // leaves no chart as the active child.
    auto* other = new QWidget;
    QMdiSubWindow* sub = main->mdiArea()->addSubWindow(other);
    sub->show();
    main->mdiArea()->setActiveSubWindow(sub);
    ASSERT_EQ(main->activeChart(), nullptr);
    // The chart's current value is taken first, so the check does not depend on its starting
    // value.
    const float rate = chartWindow->state().Tools.BoDong;
    withModal<drawtools::BoDongLv>([&] { item("mnuDrawAngle2", 1)->trigger(); },
                                   [&](drawtools::BoDongLv& d) {
                                       typeEnter(d, QStringLiteral("0.7"));
                                       EXPECT_FALSE(d.isVisible()) << "it closes as usual";
                                   });
    EXPECT_EQ(chartWindow->state().Tools.BoDong, rate);
    item("mnuDrawGannZ2")->trigger();
    QTest::mouseClick(gannSet()->Command1, Qt::LeftButton);
    // With no active chart, OK reaches no window, and the chart keeps its own GannCyc of 52.
    EXPECT_EQ(chartWindow->state().Tools.GannCyc, 52);
}

// Tool 4's right release pops mnuDrawAngle at the pointer; its item 7 sets the chart's DrawAngleKind and
// moves the mark.
TEST_F(DrawToolsPlugTest, RightReleasePopsTheToolsMenu) {
    chart::frmDrawPic* chartWindow = main->NewChartWindow();
    item("mnuDrawTools")->trigger();
    // Up[3] selects tool 4, whose right release opens mnuDrawAngle.
    QTest::mouseClick(palette()->Up[3], Qt::LeftButton);
    ASSERT_EQ(shared.CurDrawTool, 4);
    const auto args =
        drawtools::releaseArgs(chartWindow->state(), shared.CurDrawTool, 100, 10, 100, 10, 0, 0, 2, 0, 0);
    chartWindow->DrawMyLine(args, chartWindow->picture(chart::ChartPicture::pPic1));
    QMenu* menu = main->menu(QStringLiteral("mnuDrawAngle"));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    // DrawCount is 1 before any figure is stored; the first figure goes to slot 1 and raises it to
    // 2, as the next tests show.
    EXPECT_EQ(chartWindow->state().DrawList.DrawCount, 1) << "a menu stores nothing";
    menu->close();
    // Triggering item 7 moves the group's single check mark from item 1 and sets DrawAngleKind to
    // the same number.
    item("mnuDrawAngle1", 7)->trigger();
    EXPECT_EQ(chartWindow->state().Tools.DrawAngleKind, 7);
    EXPECT_TRUE(item("mnuDrawAngle1", 7)->isChecked());
    EXPECT_FALSE(item("mnuDrawAngle1", 1)->isChecked());

    // With the drawing tools off the right release opens nothing.
    item("mnuDrawTools")->trigger();
    chartWindow->DrawMyLine(args, chartWindow->picture(chart::ChartPicture::pPic1));
    EXPECT_FALSE(menu->isVisible());
}

// The chart window's own DrawMyLine and MouseFun are the engine's: a drag previews, a release stores.
TEST_F(DrawToolsPlugTest, ChartWindowDrawsThroughTheEngine) {
    // The sample series in the colours a first start has.
    shell::EnsureSampleSeries(shared.programFolder);
    chart::ReadColorSet(shared.programFolder, shared.ColorSet);
    chart::frmDrawPic* chartWindow = main->NewChartWindow();
    item("mnuDrawTools")->trigger();
    // Up[4] selects tool 5, the kind checked in the stored record below.
    QTest::mouseClick(palette()->Up[4], Qt::LeftButton);
    platform::Picture& pane = chartWindow->picture(chart::ChartPicture::pPic1);
    const chart::ChartState& s = chartWindow->state();
    const double w = pane.ScaleWidth();
    chart::MouseFunArgs move;
    // The drag rises from the price bottom to the top across a quarter of the pane width; for a
    // width of 400 that is x 100 to 200.
    move.StarX = float(w / 4), move.StarY = s.PriceBottom, move.NowX = float(w / 2), move.NowY = s.PriceTop;
    // NowBtn 1 makes this a drag with the left button held, which previews without storing.
    move.NowBtn = 1, move.cHight = s.PriceTop, move.cLow = s.PriceBottom;
    chartWindow->MouseFun(move, pane);
    // The preview leaves a non-zero slope, since the line spans both a price range and a width.
    EXPECT_NE(chartWindow->state().Tools.LastSlope, 0);
    EXPECT_TRUE(pane.AutoRedraw());
    const auto args =
        drawtools::releaseArgs(s, 5, move.StarX, move.StarY, move.NowX, move.NowY, 0, 0, 1, 0, 0);
    chartWindow->DrawMyLine(args, pane);
    EXPECT_EQ(s.DrawList.DrawCount, 2);
    EXPECT_EQ(s.DrawList.at(1).DrawKind, 5);
    // The window's redraw replays it.
    chartWindow->Form_Resize();
    EXPECT_EQ(s.DrawList.DrawCount, 2);
    // Only when the variable is set is the drawn window saved as a picture in the folder it names.
    if (qEnvironmentVariableIsSet("QUILLON_SCREENSHOTS"))
        chartWindow->grab().save(qEnvironmentVariable("QUILLON_SCREENSHOTS") + "/chart_line.png");
}

// The option menus of tools 1 to 4 and the two dialogs they open set the active chart's options, which the
// next figure takes and stores; a figure stored before keeps its own.
TEST_F(DrawToolsPlugTest, GannToolOptionsReachTheNextFigure) {
    shell::EnsureSampleSeries(shared.programFolder);
    chart::ReadColorSet(shared.programFolder, shared.ColorSet);
    chart::frmDrawPic* chartWindow = main->NewChartWindow();
    item("mnuDrawTools")->trigger();
    platform::Picture& pane = chartWindow->picture(chart::ChartPicture::pPic1);
    const chart::ChartState& s = chartWindow->state();
    const float w = float(pane.ScaleWidth());
    const float low = s.PriceBottom, high = s.PriceTop, mid = (low + high) / 2;
    // `release` notes the next free slot, stores one figure of `tool` through DrawMyLine, checks
    // that the count grew by exactly one, and returns the record in that slot.
    const auto release = [&](qint16 tool, float x1, float y1, float x2,
                             float y2) -> const chart::DrawRecord& {
        const qint16 slot = s.DrawList.DrawCount;
        chartWindow->DrawMyLine(drawtools::releaseArgs(s, tool, x1, y1, x2, y2, 0, 0, 1, 0, 0), pane);
        EXPECT_EQ(s.DrawList.DrawCount, slot + 1);
        return s.DrawList.at(slot);
    };

    const chart::DrawRecord& boxFan = release(1, w * .1f, low, w * .3f, mid);
    // With no option chosen yet, a tool 1 figure stores SubKind 1.
    EXPECT_EQ(boxFan.SubKind, 1);
    // Item 3 of mnugannset1 sets the option that the next tool 1 figure takes as its SubKind, with
    // GannUnit as its ParamValue.
    item("mnugannset1", 3)->trigger();
    const chart::DrawRecord& fallingFan = release(1, 0, 0, w * .5f, high);
    EXPECT_EQ(fallingFan.SubKind, 3);
    EXPECT_EQ(fallingFan.ParamValue, s.Tools.GannUnit);
    // The figure stored before keeps its own SubKind after the option changes.
    EXPECT_EQ(boxFan.SubKind, 1);

    item("mnuDrawGannZ1", 2)->trigger();
    item("mnuDrawGannZ2")->trigger();
    // Option1[2] is sent as 90, which the next tool 2 figure stores as IntParam; the rate 0.03
    // becomes its ParamValue.
    QTest::mouseClick(gannSet()->Option1[2], Qt::LeftButton);
    gannSet()->Text2->setText(QStringLiteral("0.03"));
    QTest::mouseClick(gannSet()->Command1, Qt::LeftButton);
    const chart::DrawRecord& net = release(2, 0, 0, w * .2f, high);
    EXPECT_EQ(net.SubKind, 2);
    EXPECT_EQ(net.IntParam, 90);
    EXPECT_EQ(net.ParamValue, 0.03f);

    item("mnuDrawEight1", 2)->trigger();
    // Item 2 of mnuDrawEight1 gives the next tool 3 figure SubKind 2.
    EXPECT_EQ(release(3, w * .6f, high, w * .6f, mid).SubKind, 2);

    item("mnuDrawAngle1", 11)->trigger();
    // The rate typed in BoDongLv is stored as ParamValue by the next tool 4 figure, alongside the
    // SubKind 11 chosen just before.
    withModal<drawtools::BoDongLv>([&] { item("mnuDrawAngle2", 1)->trigger(); },
                                   [&](drawtools::BoDongLv& d) { typeEnter(d, QStringLiteral("0.07")); });
    const chart::DrawRecord& angles = release(4, 0, 0, w * .1f, low);
    EXPECT_EQ(angles.SubKind, 11);
    EXPECT_EQ(angles.ParamValue, 0.07f);

    // The window's redraw replays all five with their own options.
    chartWindow->Form_Resize();
    // Six is the starting count of one plus the five figures stored; the redraw adds none.
    EXPECT_EQ(s.DrawList.DrawCount, 6);
    if (qEnvironmentVariableIsSet("QUILLON_SCREENSHOTS"))
        chartWindow->grab().save(qEnvironmentVariable("QUILLON_SCREENSHOTS") + "/chart_gann_tools.png");
}

} // namespace
