// The grid view offscreen: the left button and the keys move the current row, the right button does not
// (it is reported for the popup menus), the fixed row never becomes current, widths come from twips.
#include "accounts/flex_grid_model.h"
#include "accounts/ui/flex_grid_view.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace accounts;

namespace {

struct FlexGridViewTest : ::testing::Test {
    FlexGridModel grid;
    FlexGridView view;
    void SetUp() override {
        std::vector<QString> texts;
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 4; ++c)
                texts.push_back(r == 0 ? QStringLiteral("头%1").arg(c)
                                       : QStringLiteral("%1.%2").arg(r).arg(c));
        texts[0].clear();
        grid.setCells(6, 4, std::move(texts));
        grid.setColWidth(0, 200);
        view.setGrid(&grid);
        view.resize(420, 260);
        view.show();
        QApplication::processEvents();
    }
    QPoint cell(int row, int col) const { return view.visualRect(grid.index(row, col)).center(); }
};

} // namespace

TEST_F(FlexGridViewTest, LeftButtonMovesTheRowRightButtonDoesNot) {
    QSignalSpy downs(&view, &FlexGridView::mouseDown);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, cell(3, 2));
    EXPECT_EQ(grid.Row(), 3);
    QTest::mouseClick(view.viewport(), Qt::RightButton, {}, cell(4, 2));
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(view.currentIndex().row(), 3);
    QTest::mouseClick(view.viewport(), Qt::MiddleButton, {}, cell(5, 2));
    EXPECT_EQ(grid.Row(), 3);
    ASSERT_EQ(downs.count(), 3);
    EXPECT_EQ(downs.at(1).at(0).value<Qt::MouseButton>(), Qt::RightButton);
    EXPECT_EQ(downs.at(1).at(1).toPoint(), cell(4, 2));
}

TEST_F(FlexGridViewTest, FixedRowNeverBecomesCurrent) {
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, cell(2, 1));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, cell(0, 2));
    EXPECT_EQ(grid.Row(), 2);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, cell(0, 2));
    EXPECT_EQ(grid.Row(), 2);
    QTest::keyClick(&view, Qt::Key_Up);
    EXPECT_EQ(grid.Row(), 1);
    QTest::keyClick(&view, Qt::Key_Up);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(view.currentIndex().row(), 1);
}

TEST_F(FlexGridViewTest, ArrowsMoveTheRowAndAFillKeepsIt) {
    EXPECT_EQ(view.currentIndex().row(), 1) << "row 1 is current before any click";
    QTest::keyClick(&view, Qt::Key_Down);
    QTest::keyClick(&view, Qt::Key_Down);
    EXPECT_EQ(grid.Row(), 3);
    grid.setCells(3, 4, std::vector<QString>());
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(view.currentIndex().row(), 2);
    EXPECT_TRUE(view.selectionModel()->isRowSelected(2, QModelIndex()));
    grid.setRow(1);
    EXPECT_EQ(view.currentIndex().row(), 1);
}

TEST_F(FlexGridViewTest, WidthsFromTwipsAndNoHeaderSections) {
    EXPECT_EQ(view.columnWidth(0), 200 / TwipsPerPixel);
    EXPECT_EQ(view.columnWidth(1), FlexGridModel::DefaultColWidth / TwipsPerPixel);
    grid.setColWidth(2, 1500);
    EXPECT_EQ(view.columnWidth(2), 100);
    EXPECT_FALSE(view.horizontalHeader()->isVisible());
    EXPECT_FALSE(view.verticalHeader()->isVisible());
    if (const QByteArray shot = qgetenv("ACCOUNTS_SCREENSHOT"); !shot.isEmpty())
        view.grab().save(QString::fromLocal8Bit(shot));
}
