// The chart window offscreen: controls, first load, captions, the rate box, the main window's marks,
// and the last code written on close.
#include "chart/ui/chart_window.h"

#include "chart/interaction/cursor_readout.h"
#include "chart/quote_files_fixture.h"
#include "chart/view_keys.h"
#include "common/recording_main_window.h"
#include "indicators/indicator_values.h"
#include "indicators/indicators.h"
#include "platform/fonts.h"

#include "platform/ui/picture_box.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScopeGuard>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace chart;

namespace {

// Each test gets its own temporary folder, so the program folder, the quotes folder and the
// last-code file start empty. The colour table is read before any window is built, because the
// window takes its colours from the shared state.
struct ChartWindowTest : ::testing::Test {
    QTemporaryDir dir;
    ChartShared shared;
    QStringListModel model;

    void SetUp() override {
        shared.programFolder = dir.path() + QStringLiteral("/program");
        QDir().mkpath(shared.programFolder);
        ReadColorSet(shared.programFolder, shared.ColorSet);
    }
    // A test calls this only when it wants a quote source. It points the source at an empty quotes
    // folder and fills the list model from the stock list that was loaded, so the search list and
    // the shared list hold the same entries.
    void useTextSource() {
        shared.source.DataKind = 12; // GET text
        shared.source.DataPath = dir.path() + QStringLiteral("/quotes");
        QDir().mkpath(shared.source.DataPath);
        marketdata::LoadStockList(shared.source, shared.programFolder, shared.stockList);
        model.setStringList(shared.stockList.entries());
    }
    // Returns an empty array when the last-code file is missing, so a test can tell "never
    // written" from a written code.
    QByteArray gpDat() {
        QFile f(lastCodePath(shared.programFolder));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

} // namespace

TEST_F(ChartWindowTest, ControlsByNameAtTheirPlaces) {
    frmDrawPic w(shared, nullptr, &model);
    // findChild matches on objectName, so each control must carry exactly this name, not only
    // exist.
    for (const char* name :
         {"pPic1", "pScale", "pPic2", "pScale2", "tScale", "Command1", "Picture1", "Label1", "Text2",
          "UpDown1", "Picture3", "Toolbar1", "Frame1", "Text1", "List1"})
        EXPECT_NE(w.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_EQ(w.size(), QSize(577, 361)) << "8655 x 5415 twips";
    EXPECT_EQ(w.Command1->text(), QStringLiteral("开始"));
    EXPECT_TRUE(w.pPic2->isHidden());
    EXPECT_TRUE(w.pScale2->isHidden());
    EXPECT_TRUE(w.Picture1->isHidden());
    EXPECT_TRUE(w.Picture3->isHidden());
    EXPECT_TRUE(w.Frame1->isHidden());
    // The window does not get a model of its own; it is handed the fixture's model by pointer.
    EXPECT_EQ(w.List1->model(), &model) << "every window shows the one shared list";
}

TEST_F(ChartWindowTest, NoGpDatNoDataFolderOpensTheIndexOnTheSampleSeries) {
    // There is no last-code file and no data path, so the window falls back to the sample series
    // under the program folder's data folder. That file is stored as 000001, while the box shows
    // 1a0001.
    chart_test::writeGetFile(shared.programFolder + QStringLiteral("/data"), QStringLiteral("000001"),
                             chart_test::risingBars(240));
    frmDrawPic w(shared, nullptr, &model);
    EXPECT_EQ(w.Text1->text(), QStringLiteral("1a0001"));
    EXPECT_EQ(w.state().Period, 1);
    EXPECT_EQ(w.state().KLineSel, QStringLiteral("蜡烛线"));
    EXPECT_EQ(w.state().BarCount(), 240);
    // 240 bars are loaded but only 180 are shown, and the caption ends with that shown count after
    // the no-data message.
    EXPECT_EQ(w.state().BarsShown, 180);
    EXPECT_EQ(w.windowTitle(), NoDataPathMessage + QStringLiteral(" 180 日"));
    // One text line of the price pane at its created height, not of an unsized picture.
    EXPECT_GT(w.state().TextRatio1, 0.02f);
    EXPECT_LT(w.state().TextRatio1, 0.2f);
}

TEST_F(ChartWindowTest, RateBoxShowsTheDefaultRateWithAZeroBeforeThePoint) {
    useTextSource();
    // Highs up to 7.5: rate 0.05.
    chart_test::writeGetFile(shared.source.DataPath, QStringLiteral("600000"),
                             chart_test::risingBars(20, 2, 0.25f));
    chart_test::writeLines(lastCodePath(shared.programFolder), {QStringLiteral("600000")});
    frmDrawPic w(shared, nullptr, &model);
    // The last bar's step gives 2 + 19 × 0.25 = 6.75. The top is one above that: 7.75.
    EXPECT_FLOAT_EQ(w.state().PriceTop, 2 + 19 * 0.25f + 1);
    EXPECT_EQ(w.Text2->text(), QStringLiteral("0.05"));

    // The first click shows both the rate panel and the cycle toolbar. The panel sits just right
    // of the button and the toolbar sits directly above it.
    w.Command1_Click();
    EXPECT_FALSE(w.Picture1->isHidden());
    EXPECT_FALSE(w.Picture3->isHidden());
    EXPECT_EQ(w.Picture1->pos(), QPoint(w.Command1->x() + w.Command1->width(), w.Command1->y()));
    EXPECT_EQ(w.Picture3->geometry().bottom() + 1, w.Command1->y());
    // The rate is changed while the panel is closed. Reopening the panel must write it into the
    // box again, as "0.5" rather than with trailing zeros.
    w.state().Tools.BoDong = 0.5f;
    w.Command1_Click();
    EXPECT_TRUE(w.Picture1->isHidden());
    w.Command1_Click();
    EXPECT_EQ(w.Text2->text(), QStringLiteral("0.5"));
}

TEST_F(ChartWindowTest, GetMainCaptionAndTheMainWindowsButtons) {
    useTextSource();
    chart_test::writeGetFile(shared.source.DataPath, QStringLiteral("600000"), chart_test::risingBars(50));
    chart_test::writeLines(lastCodePath(shared.programFolder), {QStringLiteral("600000")});
    test_fakes::RecordingMainWindow main;
    frmDrawPic w(shared, &main, &model);
    // The first load captions with the screen day count (180) even though only 50 bars exist. The
    // GetMain(1) caption below shows 50 instead.
    EXPECT_EQ(w.windowTitle(), QStringLiteral("600000 180 日")) << "the load shows ScreenDays";
    EXPECT_TRUE(main.buttonCalls.contains(qMakePair(ButtonInvert, false))) << "the view reset releases it";
    EXPECT_TRUE(main.isButtonDown(ButtonDay)) << "the window shows its period when it loads";

    // The recorded calls are cleared so the Invert release checked next can only come from
    // GetMain(2).
    main.buttonCalls.clear();
    w.GetMain(2);
    EXPECT_TRUE(w.windowTitle().endsWith(QStringLiteral(" 周")));
    EXPECT_TRUE(main.buttonCalls.contains(qMakePair(ButtonInvert, false)));
    w.GetMain(1);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("600000 50 日")) << "GetMain shows the series' length";

    // The recorded button states are cleared, so the Day press checked below must come from
    // Form_Activate alone.
    main.buttons.clear();
    w.Form_Activate();
    EXPECT_TRUE(main.isButtonDown(ButtonDay));
    EXPECT_FALSE(main.isButtonDown(ButtonWeek));
}

TEST_F(ChartWindowTest, ResizeRunsTheRedrawPath) {
    useTextSource();
    chart_test::writeGetFile(shared.source.DataPath, QStringLiteral("600000"), chart_test::risingBars(50));
    chart_test::writeLines(lastCodePath(shared.programFolder), {QStringLiteral("600000")});
    frmDrawPic w(shared, nullptr, &model);
    w.show();
    w.resize(700, 420);
    // A redraw resets both fan states to -2 and computes a Gann unit. Both tell the resize went
    // through the full redraw and not just a repaint.
    EXPECT_EQ(w.state().LowFanState, -2);
    EXPECT_EQ(w.state().HighFanState, -2);
    EXPECT_EQ(w.tScale->geometry().bottom() + 1, 420) << "the time strip runs along the bottom";
    EXPECT_EQ(w.pPic1->geometry().right() + 1, 700);
    EXPECT_NE(w.state().Tools.GannUnit, 0.0f);
}

TEST_F(ChartWindowTest, ClosingWritesTheLastCodeOnlyWithBars) {
    useTextSource();
    chart_test::writeGetFile(shared.source.DataPath, QStringLiteral("600000"), chart_test::risingBars(30));
    chart_test::writeLines(lastCodePath(shared.programFolder), {QStringLiteral("600000")});
    {
        auto* w = new frmDrawPic(shared, nullptr, &model);
        // Closing writes what the box holds even though 000777 was never loaded, and the file ends
        // each line with CR LF.
        w->Text1->setText(QStringLiteral("000777")); // typed, not loaded: the box is what is kept
        w->close();
        delete w;
    }
    EXPECT_EQ(gpDat(), QByteArray("000777\r\n"));

    {
        // This second window loads 000777 from the file just written. That code has no quotes, so
        // the window gets zero bars and its close must leave the file alone.
        frmDrawPic empty(shared, nullptr, &model); // 000777 has no quotes
        EXPECT_EQ(empty.state().BarCount(), 0);
        empty.Text1->setText(QStringLiteral("123456"));
        empty.close();
    }
    EXPECT_EQ(gpDat(), QByteArray("000777\r\n")) << "a window without bars keeps the file";
}

TEST_F(ChartWindowTest, SettingsReloadLeavesTheCodeBoxAndTheSeries) {
    useTextSource();
    chart_test::writeGetFile(shared.source.DataPath, QStringLiteral("600000"), chart_test::risingBars(30));
    chart_test::writeLines(lastCodePath(shared.programFolder), {QStringLiteral("600000")});
    frmDrawPic w(shared, nullptr, &model);
    // The last-code file is rewritten before the reload. If iniAllVal read it again, the box would
    // change to 000002 and the test would catch it.
    chart_test::writeLines(lastCodePath(shared.programFolder), {QStringLiteral("000002")});
    SysSet changed;
    changed.KLineType = QStringLiteral("美国线");
    changed.ReservedDays = 8;
    ASSERT_TRUE(SaveSysSet(shared.programFolder, changed));

    w.iniAllVal();
    EXPECT_EQ(w.state().KLineSel, QStringLiteral("美国线"));
    // A saved ReservedDays of 8 comes back from the reload as a margin of 10 bars.
    EXPECT_EQ(w.state().BarsMargin, 10);
    EXPECT_EQ(w.Text1->text(), QStringLiteral("600000"));
    EXPECT_EQ(w.state().BarCount(), 30);
    EXPECT_EQ(model.rowCount(), shared.stockList.count()) << "nothing appended to the list";
}

TEST_F(ChartWindowTest, FirstShowDrawsAtTheSizeThePanesShow) {
    useTextSource();
    chart_test::writeGetFile(shared.source.DataPath, QStringLiteral("600000"), chart_test::risingBars(50));
    chart_test::writeLines(lastCodePath(shared.programFolder), {QStringLiteral("600000")});
    frmDrawPic w(shared, nullptr, &model);
    // The window is resized before it is first shown. This checks that the first draw uses the
    // laid-out pane sizes and not the sizes the pictures had at creation.
    w.resize(640, 400);
    w.show();
    for (platform::PictureBox* box : {w.pPic1, w.pScale, w.tScale}) {
        EXPECT_EQ(box->picture().pixelWidth(), box->width()) << box->objectName().toStdString();
        EXPECT_EQ(box->picture().pixelHeight(), box->height()) << box->objectName().toStdString();
    }
    // With the window at 640 × 400, the price pane gets the window less 49 pixels across and 25
    // down.
    EXPECT_EQ(w.pPic1->size(), QSize(640 - 49, 400 - 25));
}

TEST_F(ChartWindowTest, TheTextLineIsMeasuredOnThePaneAsLaidOut) {
    useTextSource();
    chart_test::writeGetFile(shared.source.DataPath, QStringLiteral("600000"), chart_test::risingBars(50));
    chart_test::writeLines(lastCodePath(shared.programFolder), {QStringLiteral("600000")});
    frmDrawPic w(shared, nullptr, &model);
    // The percent grid is chosen because its labels depend on the one-line padding this test
    // measures.
    w.state().AxisMode = 2; // percent grid: its labels stand one text line inside the padded range
    w.show();
    // One text line of the price pane, in pixels, whatever its scale.
    const auto linePixels = [&w] {
        platform::Picture& pic = w.pPic1->picture();
        // A text height in scale units, divided by the scale height, gives a fraction of the pane.
        // Times the pixel height, that fraction becomes pixels. std::abs keeps the result positive
        // whichever way the scale runs.
        return std::abs(pic.TextHeight(QStringLiteral("A")) / pic.ScaleHeight()) * pic.pixelHeight();
    };
    for (const QSize size : {QSize(1200, 800), QSize(640, 400), QSize(1600, 1000)}) {
        w.resize(size);
        // The pane fills the window height above the time strip at every size tried.
        ASSERT_EQ(w.pPic1->picture().pixelHeight(), size.height() - TimeStripHeight);
        EXPECT_NEAR(w.state().TextRatio1 * w.pPic1->picture().pixelHeight(), linePixels(), 0.01)
            << "padding of one text line at " << size.width() << "x" << size.height();
    }
}

TEST_F(ChartWindowTest, TheRateBoxFollowsTheRateAViewKeySets) {
    useTextSource();
    // Highs up to 9.49: rate 0.05; a widening past 10 makes it 0.1.
    chart_test::writeGetFile(shared.source.DataPath, QStringLiteral("600000"),
                             chart_test::risingBars(50, 8, 0.01f));
    chart_test::writeLines(lastCodePath(shared.programFolder), {QStringLiteral("600000")});
    frmDrawPic w(shared, nullptr, &model);
    w.Command1_Click();
    ASSERT_EQ(w.Text2->text(), QStringLiteral("0.05"));

    // Page Up widens the price range past 10, which lifts the rate to 0.1. Page Down narrows it
    // back, and the box follows each step with no click.
    w.commands().KeyBoardDown(KeyPageUp);
    EXPECT_FLOAT_EQ(w.state().Tools.BoDong, 0.1f);
    EXPECT_EQ(w.Text2->text(), QStringLiteral("0.1"));
    w.commands().KeyBoardDown(KeyPageDown);
    EXPECT_EQ(w.Text2->text(), QStringLiteral("0.05"));
}

// The rate box and the cycle toolbar keep the window system's colours under a dark colour table: the
// chart's black shows through neither.
TEST_F(ChartWindowTest, ThePanelsKeepTheirOwnColoursOverADarkChart) {
    // A black background with white text. If the panels inherited the chart's colours, they would
    // turn black.
    shared.ColorSet[ColorBack] = platform::rgbColor(0, 0, 0);
    shared.ColorSet[ColorText] = platform::rgbColor(255, 255, 255);
    frmDrawPic w(shared, nullptr, &model);
    w.resize(640, 400);
    w.show();
    w.Command1_Click();
    ASSERT_FALSE(w.Picture1->isHidden());
    ASSERT_FALSE(w.Picture3->isHidden());
    // The whole window is rendered into one image, so the colour found at a point is what a user
    // sees there, covering included.
    const QImage image = w.grab().toImage();
    const QPoint behindTheChart = w.pPic1->geometry().center();
    // This first proves that the chart area really is black; otherwise the panel checks below
    // could pass by chance.
    ASSERT_EQ(image.pixelColor(behindTheChart), QColor(Qt::black));
    const struct {
        QWidget* panel;
        QPoint inside; // a point of the panel that none of its controls covers
    } panels[] = {
        {w.Picture1, {w.Label1->x() - 1, 1}},
        {w.Picture3, {w.Picture3->width() - 1, w.Picture3->height() / 2}},
    };
    for (const auto& p : panels) {
        const QColor own = p.panel->palette().color(QPalette::Window);
        // If the panel's own colour were black, the pixel check after it would prove nothing.
        ASSERT_NE(own, QColor(Qt::black));
        EXPECT_EQ(image.pixelColor(p.panel->mapTo(&w, p.inside)), own) << p.panel->objectName().toStdString();
    }
    // The label's text stands out from what is behind it.
    EXPECT_NE(w.Label1->palette().color(QPalette::WindowText), w.Picture1->palette().color(QPalette::Window));
}

// Enter, Escape or Backspace on the chart opens the search with an empty box; the code typed after it
// loads as typed, and a control character pasted into the box does not stay.
TEST_F(ChartWindowTest, AControlCharacterOpensTheSearchButNeverReachesTheCode) {
    // No last-code file is written here, so the code only loads through what is typed after each
    // key.
    useTextSource();
    chart_test::writeGetFile(shared.source.DataPath, QStringLiteral("600000"), chart_test::risingBars(30));
    frmDrawPic w(shared, nullptr, &model);
    w.show();
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Backspace}) {
        // Each round gives the focus back to the price pane, because the previous Return moved it
        // away from the search box.
        w.pPic1->setFocus();
        QTest::keyClick(w.pPic1, key);
        ASSERT_FALSE(w.Frame1->isHidden()) << key;
        EXPECT_EQ(w.Text1->text(), QString()) << key;
        QTest::keyClicks(w.Text1, QStringLiteral("600000"));
        QTest::keyClick(w.Text1, Qt::Key_Return);
        EXPECT_TRUE(w.Frame1->isHidden()) << key;
        EXPECT_EQ(w.Text1->text(), QStringLiteral("600000")) << key;
        EXPECT_EQ(w.state().BarCount(), 30) << key;
        EXPECT_TRUE(w.windowTitle().startsWith(QStringLiteral("600000 "))) << w.windowTitle().toStdString();
    }
    // A tab and CR LF set straight into the box are stripped. Both the box and the state end up
    // holding the bare code.
    w.Text1->setText(QStringLiteral("\t600000\r\n"));
    EXPECT_EQ(w.Text1->text(), QStringLiteral("600000"));
    EXPECT_EQ(w.state().Text1, QStringLiteral("600000"));
}

// The widest label the price read-out, the grids and the moving-cost profile print stays whole inside
// either scale strip.
TEST_F(ChartWindowTest, TheWidestLabelFitsEachScaleStrip) {
    // Measured in the face the programs draw 宋体 with.
    platform::installFontSubstitutes();
    // The guard removes the 宋体 substitution when the test ends, so later tests measure text in the
    // default face.
    const auto restore = qScopeGuard([] { QFont::removeSubstitutions(QStringLiteral("宋体")); });
    frmDrawPic w(shared, nullptr, &model);
    w.show();
    ASSERT_EQ(PriceLabelText(88888.888f).size(), 10); // a blank, five digits, the point, three decimals
    // The profile's totals at the longest each form writes: seven digits with an exponent (the demo index
    // shows "2.810533E+08"), fifteen digits with a point or with an exponent, a negative sum (a file's
    // negative volumes), and sums beyond the single range.
    struct Totals {
        float Max;
        double Sum;
    };
    // Each pair pushes a different branch of the label writer. These are exponent forms, long
    // fixed-point sums, negative sums, and values near or past the single-precision limits.
    const Totals totals[] = {{2.810533e8f, 2.81053312345678e14},   {8888888.f, 8888888.88888888},
                             {1.234567e-5f, -1.23456789012345e-5}, {3.402823e38f, -6.80564693277058e40},
                             {9.999999e37f, 888888888888888.0},    {1.888888e-38f, -8.88888888888888e-45}};
    for (platform::PictureBox* strip : {w.pScale, w.pScale2}) {
        platform::Picture& pic = strip->picture();
        // Both strips must be exactly the strip width; the bound checked below is that same width.
        ASSERT_EQ(pic.pixelWidth(), ScaleStripWidth);
        std::vector<QString> labels = {PriceLabelText(2243.863f), PriceLabelText(88888.888f),
                                       PriceLabelText(-9999.999f), indicators::gridLabel(88888.88f)};
        for (const Totals& t : totals) {
            indicators::CostProfile profile;
            profile.Max = t.Max;
            profile.Sum = t.Sum;
            for (const QString& label : indicators::MovingCostLabels(pic, profile))
                labels.push_back(label);
        }
        for (const QString& label : labels) {
            // The same conversion as for heights: a width in scale units over the scale width,
            // times the pixel width, with abs for a scale that runs right to left.
            const double pixels = std::abs(pic.TextWidth(label) / pic.ScaleWidth()) * pic.pixelWidth();
            EXPECT_LE(pixels, ScaleStripWidth) << strip->objectName().toStdString() << label.toStdString();
        }
    }
}
