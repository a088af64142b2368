// The redraw in a real chart window offscreen: a loaded stock paints bars into both panes, and a resize
// lays the panes out again and redraws them at the new size.
#include "chart/ui/chart_window.h"

#include "chart/quote_files_fixture.h"
#include "common/ui/two_screens.h"
#include "platform/ui/picture_box.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace chart;

namespace {

// Columns of the persistent image holding a pixel other than the picture's back colour.
int paintedColumns(const platform::RasterPicture& picture) {
    const QImage image = picture.persistentImage();
    const QRgb back = qRgb(platform::colorRed(picture.BackColor()), platform::colorGreen(picture.BackColor()),
                           platform::colorBlue(picture.BackColor()));
    int count = 0;
    for (int x = 0; x < image.width(); ++x) {
        bool painted = false;
        for (int y = 0; y < image.height() && !painted; ++y)
            painted = (image.pixel(x, y) & 0xffffff) != (back & 0xffffff);
        count += painted;
    }
    return count;
}

struct RedrawWindowTest : ::testing::Test {
    QTemporaryDir dir;
    ChartShared shared;
    QStringListModel model;

    void SetUp() override {
        shared.programFolder = dir.path() + QStringLiteral("/program");
        QDir().mkpath(shared.programFolder);
        ReadColorSet(shared.programFolder, shared.ColorSet);
        shared.source.DataKind = 12; // GET text quotes
        shared.source.DataPath = dir.path() + QStringLiteral("/quotes");
        QDir().mkpath(shared.source.DataPath);
        chart_test::writeGetFile(shared.source.DataPath, QStringLiteral("600000"),
                                 chart_test::risingBars(120));
        chart_test::writeLines(lastCodePath(shared.programFolder), {QStringLiteral("600000")});
        marketdata::LoadStockList(shared.source, shared.programFolder, shared.stockList);
        model.setStringList(shared.stockList.entries());
    }
};

} // namespace

TEST_F(RedrawWindowTest, LoadedStockPaintsBothPanes) {
    frmDrawPic w(shared, nullptr, &model);
    w.state().TwoPanes = 1;
    w.state().SubSel = QStringLiteral("Vol--量线");
    w.show();
    w.resize(640, 420);
    w.Form_Resize();
    ASSERT_EQ(w.state().BarCount(), 120);
    EXPECT_FALSE(w.pPic2->isHidden());
    EXPECT_EQ(w.pPic1->geometry(), QRect(ScaleStripWidth, 0, 640 - ScaleStripWidth, 296)); // 395 * 3 / 4
    EXPECT_EQ(w.pPic1->picture().pixelWidth(), 640 - ScaleStripWidth);
    EXPECT_EQ(w.pPic2->picture().pixelHeight(), 99);
    // Each of the 120 bars, about five pixels apart, marks at least its own column.
    EXPECT_GE(paintedColumns(w.pPic1->picture()), 120) << "candles in the price pane";
    EXPECT_GE(paintedColumns(w.pPic2->picture()), 120) << "volume columns in the sub pane";
}

TEST_F(RedrawWindowTest, OnePaneHidesTheSubPaneAndARedrawFollowsTheNewSize) {
    frmDrawPic w(shared, nullptr, &model);
    w.state().TwoPanes = 0;
    w.show();
    w.resize(500, 300);
    EXPECT_TRUE(w.pPic2->isHidden());
    EXPECT_EQ(w.pPic1->geometry(), QRect(ScaleStripWidth, 0, 500 - ScaleStripWidth, 275));
    EXPECT_EQ(w.pPic1->picture().pixelHeight(), 275);
    // The newest bar lies in the right part of the pane at the new width.
    const QImage image = w.pPic1->picture().persistentImage();
    const QRgb back = image.pixel(0, 0);
    bool paintedRight = false;
    for (int x = image.width() * 3 / 4; x < image.width() && !paintedRight; ++x)
        for (int y = 0; y < image.height() && !paintedRight; ++y)
            paintedRight = image.pixel(x, y) != back;
    EXPECT_TRUE(paintedRight);
}

// On the platform of two screens, of ratios 1 and 2 (tests/common/two_screens.json; a test of its own runs
// this so): a window moved to the screen of ratio 2 draws its panes again there, as a redraw there draws
// them, and not the old drawing stretched.
TEST_F(RedrawWindowTest, AWindowMovedToAScreenOfAnotherRatioRedrawsThere) {
    if (!test_fakes::twoScreens())
        GTEST_SKIP() << "needs the platform of two screens";
    frmDrawPic w(shared, nullptr, &model);
    w.state().TwoPanes = 1;
    w.state().SubSel = QStringLiteral("Vol--量线");
    w.setGeometry(100, 100, 640, 420);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.Form_Resize();
    ASSERT_EQ(w.pPic1->picture().devicePixelRatio(), 1);

    w.move(1700, 100);
    QCoreApplication::processEvents(); // the redraw follows the move's own events
    for (platform::PictureBox* box : {w.pPic1, w.pPic2, w.pScale, w.pScale2, w.tScale}) {
        SCOPED_TRACE(box->objectName().toStdString());
        EXPECT_EQ(box->picture().devicePixelRatio(), 2);
        EXPECT_EQ(box->picture().persistentImage().size(), box->size() * 2);
    }
    const QImage moved = w.pPic1->picture().persistentImage().copy();
    const QImage movedSub = w.pPic2->picture().persistentImage().copy();
    w.Form_Resize();
    EXPECT_TRUE(w.pPic1->picture().persistentImage() == moved) << "the price pane was drawn at ratio 2";
    EXPECT_TRUE(w.pPic2->picture().persistentImage() == movedSub) << "and the sub pane";
}
