// The flex grid model: sizes, texts kept through resizes, the clear, widths, colours and the current row.
#include "accounts/flex_grid_model.h"

#include <QBrush>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace accounts;

// A new grid is two by two with row 0 and column 0 fixed: fixed cells report FixedRole and are not
// selectable, and the current row starts on row 1, the first data row.
TEST(FlexGridModel, StartsTwoByTwoWithFixedCells) {
    FlexGridModel g;
    EXPECT_EQ(g.Rows(), 2);
    EXPECT_EQ(g.Cols(), 2);
    EXPECT_EQ(g.rowCount(), 2);
    EXPECT_EQ(g.columnCount(), 2);
    EXPECT_EQ(g.Row(), 1);
    EXPECT_TRUE(g.index(0, 1).data(FlexGridModel::FixedRole).toBool());
    EXPECT_TRUE(g.index(1, 0).data(FlexGridModel::FixedRole).toBool());
    EXPECT_FALSE(g.index(1, 1).data(FlexGridModel::FixedRole).toBool());
    EXPECT_FALSE(g.flags(g.index(0, 1)) & Qt::ItemIsSelectable);
    EXPECT_TRUE(g.flags(g.index(1, 1)) & Qt::ItemIsSelectable);
}

TEST(FlexGridModel, TextsSurviveResizesAndOutOfRangeIsHarmless) {
    FlexGridModel g;
    g.setRows(4);
    g.setCols(3);
    g.setTextMatrix(3, 2, QStringLiteral("x"));
    g.setTextMatrix(1, 1, QStringLiteral("y"));
    // Writes outside the grid, past the end or at a negative index, are dropped, and reading
    // outside gives an empty string.
    g.setTextMatrix(9, 9, QStringLiteral("lost"));
    g.setTextMatrix(-1, 0, QStringLiteral("lost"));
    EXPECT_EQ(g.TextMatrix(9, 9), QString());
    // Widening keeps each text at its row and column.
    g.setCols(5);
    EXPECT_EQ(g.TextMatrix(3, 2), QStringLiteral("x"));
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("y"));
    // Narrowing to two columns and widening again shows that the texts of column 2 are gone, not
    // merely hidden.
    g.setCols(2);
    g.setCols(3);
    EXPECT_EQ(g.TextMatrix(3, 2), QString()) << "a column cut off loses its texts";
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("y"));
    // Sizes below one clamp to one, and addRow returns the index of the row it adds.
    g.setRows(0);
    g.setCols(-5);
    EXPECT_EQ(g.Rows(), 1);
    EXPECT_EQ(g.Cols(), 1);
    EXPECT_EQ(g.addRow(), 1);
    EXPECT_EQ(g.Rows(), 2);
}

TEST(FlexGridModel, ClearBlanksEveryCellAndKeepsTheSize) {
    FlexGridModel g;
    // 11 rows by 4 columns, 44 texts and 11 record ids, all 7.
    g.setCells(11, 4, std::vector<QString>(44, QStringLiteral("t")), std::vector<qint64>(11, 7));
    g.setCellForeColor(2, 2, Qt::red);
    g.setColWidth(2, 1500);
    // Clear blanks texts, colours and record ids but keeps both sizes and the column widths.
    g.Clear();
    EXPECT_EQ(g.Rows(), 11);
    EXPECT_EQ(g.Cols(), 4);
    for (int r = 0; r < 11; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(g.TextMatrix(r, c), QString());
    EXPECT_FALSE(g.CellForeColor(2, 2).isValid());
    EXPECT_EQ(g.RowRecId(3), 0);
    EXPECT_EQ(g.ColWidth(2), 1500);
}

TEST(FlexGridModel, ColoursAndWidths) {
    FlexGridModel g;
    g.setRows(3);
    g.setCellForeColor(1, 1, QColor(255, 0, 0));
    g.setCellForeColor(2, 1, QColor(0, 0, 0));
    EXPECT_EQ(g.CellForeColor(1, 1), QColor(255, 0, 0));
    EXPECT_EQ(g.index(2, 1).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(0, 0, 0));
    // A cell with no colour set gives an invalid foreground value.
    EXPECT_FALSE(g.index(1, 0).data(Qt::ForegroundRole).isValid());
    EXPECT_EQ(g.ColWidth(1), FlexGridModel::DefaultColWidth);
    QSignalSpy widths(&g, &FlexGridModel::colWidthChanged);
    g.setColWidth(0, 200);
    EXPECT_EQ(g.ColWidth(0), 200);
    EXPECT_EQ(widths.count(), 1);
    // Setting the width of a column past the end changes nothing: it still reads as the default.
    g.setColWidth(7, 100);
    EXPECT_EQ(g.ColWidth(7), FlexGridModel::DefaultColWidth);
}

TEST(FlexGridModel, NumbersAlignRightTextLeft) {
    FlexGridModel g;
    g.setTextMatrix(1, 1, QStringLiteral("0.35"));
    g.setTextMatrix(1, 0, QStringLiteral("--"));
    // Alignment follows the text: a number such as 0.35 aligns right, the dash placeholder left.
    EXPECT_TRUE(g.index(1, 1).data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight);
    EXPECT_TRUE(g.index(1, 0).data(Qt::TextAlignmentRole).toInt() & Qt::AlignLeft);
}

TEST(FlexGridModel, CurrentRowStaysOnADataRow) {
    FlexGridModel g;
    // setRow clamps to 1..Rows-1: with 6 rows, 0 gives 1 and 99 gives 5.
    g.setRows(6);
    g.setRow(3);
    EXPECT_EQ(g.Row(), 3);
    g.setRow(0);
    EXPECT_EQ(g.Row(), 1) << "the fixed row is never current";
    g.setRow(99);
    EXPECT_EQ(g.Row(), 5);
    g.setRow(4);
    // Refilling with 3 rows leaves row 4 out of range, so it drops to 2, the last data row.
    g.setCells(3, 2, std::vector<QString>());
    EXPECT_EQ(g.Row(), 2) << "a refill keeps the row, capped at the last data row";
    // With one row there is no data row and Row reads 1; growing again does not bring back the
    // earlier row.
    g.setRows(1);
    EXPECT_EQ(g.Row(), 1);
    g.setRows(6);
    EXPECT_EQ(g.Row(), 1);
}
