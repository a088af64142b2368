// The grid view offscreen: the left button and the keys move the current row, the right button does not
// (it is reported for the popup menus), the fixed row never becomes current and stays at the top while
// the rows scroll, the focus shows, widths come from twips.
#include "accounts/flex_grid_model.h"
#include "accounts/ui/flex_grid_view.h"

#include <QHeaderView>
#include <QImage>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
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
    // A cell of the fixed row, in the strip above the rows.
    QPoint fixedCell(int col) const {
        const QHeaderView* strip = view.horizontalHeader();
        return {strip->sectionViewportPosition(col) + strip->sectionSize(col) / 2, strip->height() / 2};
    }
    // The grid as shown, in the view's coordinates: `band` of it.
    QImage shown(const QRect& band) { return view.grab(band).toImage(); }
    // The band one row high at the top of the grid's inside, where the fixed row shows, as wide as the rows.
    QRect topBand() const {
        const int frame = view.frameWidth();
        return {frame, frame, view.viewport()->width(), view.rowHeight(1)};
    }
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
    QSignalSpy downs(&view, &FlexGridView::mouseDown);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, cell(2, 1));
    QWidget* strip = view.horizontalHeader()->viewport();
    QTest::mouseClick(strip, Qt::LeftButton, {}, fixedCell(2));
    EXPECT_EQ(grid.Row(), 2);
    QTest::mouseDClick(strip, Qt::LeftButton, {}, fixedCell(2));
    EXPECT_EQ(grid.Row(), 2);
    // A right press on it is reported as a press on the grid, above the rows.
    QTest::mousePress(strip, Qt::RightButton, {}, fixedCell(1));
    ASSERT_FALSE(downs.isEmpty());
    EXPECT_EQ(downs.last().at(0).value<Qt::MouseButton>(), Qt::RightButton);
    EXPECT_LT(downs.last().at(1).toPoint().y(), 0);
    EXPECT_EQ(view.columnAt(downs.last().at(1).toPoint().x()), 1);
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

// The fixed row is the one strip above the rows, one row high, sized with the columns; there are no other
// header sections (no row numbers).
TEST_F(FlexGridViewTest, WidthsFromTwipsAndTheFixedRowAboveTheRows) {
    EXPECT_EQ(view.columnWidth(0), 200 / TwipsPerPixel);
    EXPECT_EQ(view.columnWidth(1), FlexGridModel::DefaultColWidth / TwipsPerPixel);
    grid.setColWidth(2, 1500);
    EXPECT_EQ(view.columnWidth(2), 100);
    EXPECT_EQ(view.horizontalHeader()->sectionSize(2), 100);
    EXPECT_TRUE(view.horizontalHeader()->isVisible());
    EXPECT_EQ(view.horizontalHeader()->height(), view.rowHeight(1));
    EXPECT_TRUE(view.isRowHidden(0)) << "row 0 is drawn in the strip, not twice";
    EXPECT_FALSE(view.verticalHeader()->isVisible());
    if (const QByteArray shot = qgetenv("ACCOUNTS_SCREENSHOT"); !shot.isEmpty())
        view.grab().save(QString::fromLocal8Bit(shot));
}

// A grid longer than its window: scrolled to its end with the scroll bar or Ctrl+End, the top of the grid
// still shows the fixed row, as before, where it showed whichever row had scrolled there.
TEST_F(FlexGridViewTest, TheFixedRowStaysAtTheTopWhileTheRowsScroll) {
    std::vector<QString> texts;
    for (int r = 0; r < 200; ++r)
        for (int c = 0; c < 4; ++c)
            texts.push_back(r == 0 ? QStringLiteral("头%1").arg(c) : QStringLiteral("%1.%2").arg(r).arg(c));
    grid.setCells(200, 4, std::move(texts));
    QApplication::processEvents();
    const QImage top = shown(topBand());
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
    ASSERT_GT(view.verticalScrollBar()->value(), 0);
    EXPECT_EQ(shown(topBand()), top) << "scroll bar";

    view.verticalScrollBar()->setValue(0);
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(grid.Row(), 199);
    view.horizontalScrollBar()->setValue(0); // Ctrl+End goes to the last column too
    const QRect last = view.visualRect(grid.index(199, 1));
    EXPECT_TRUE(view.viewport()->rect().contains(last)) << "the last row shows whole";
    EXPECT_EQ(shown(topBand()), top) << "Ctrl+End";
    // Ctrl+Home goes back to the first row, not to the fixed one.
    QTest::keyClick(&view, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(view.verticalScrollBar()->value(), 0);
}

// The grid shows when it has the focus, Tab having brought it there: the whole current row is drawn
// otherwise than without the focus (not one cell's faint frame), and nothing else changes.
TEST_F(FlexGridViewTest, TheFocusShowsOnTheCurrentRow) {
    QWidget window;
    auto* before = new QPushButton(QStringLiteral("x"), &window);
    view.setParent(&window);
    view.move(0, 40);
    window.resize(440, 320);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    grid.setRow(2);
    before->setFocus();
    QApplication::processEvents();
    const QImage without = shown(view.rect());
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_TRUE(view.hasFocus());
    QApplication::processEvents();
    const QImage with = shown(view.rect());
    const QPoint offset = view.viewport()->pos();
    const auto changed = [&](const QRect& area) {
        int n = 0;
        for (int y = std::max(0, area.top()); y <= std::min(with.height() - 1, area.bottom()); ++y)
            for (int x = std::max(0, area.left()); x <= std::min(with.width() - 1, area.right()); ++x)
                n += with.pixel(x, y) != without.pixel(x, y);
        return n;
    };
    QRect row;
    for (int c = 1; c < 4; ++c) {
        const QRect cellRect = view.visualRect(grid.index(2, c)).translated(offset);
        EXPECT_GT(changed(cellRect.adjusted(-1, -1, 1, 1)), cellRect.width()) << "column " << c;
        row |= cellRect;
    }
    EXPECT_EQ(changed(view.rect()), changed(row.adjusted(-2, -2, 2, 2))) << "only the current row changes";
    view.setParent(nullptr);
}
