// FlexGridView: the view of a FlexGridModel. Row 0 and column 0 are the model's fixed cells: row 0 is
// drawn in a strip above the rows, where it stays while they scroll, and no other header is shown. Column
// widths come from the model's twips; whole-row selection follows the model's current row (drawn so that
// the row's own text colour shows), framed while the grid has the focus.
// Only the left button and the keys move the current row: the viewport swallows other presses, which Qt
// would take as a move, and reports them as mouseDown for the windows' popup menus.
// The arrows move within the grid; Tab and Shift+Tab (with Ctrl as well) leave it for the next or previous
// control. Enter on a data row and the Menu key or Shift+F10 there are reported for the windows to act on.
#pragma once

#include <QTableView>

namespace accounts {

class FlexGridModel;

class FlexGridView : public QTableView {
    Q_OBJECT
public:
    explicit FlexGridView(QWidget* parent = nullptr);
    void setGrid(FlexGridModel* grid);
    FlexGridModel* grid() const { return grid_; }
    // Sets the model's width of every column but the fixed one to its widest text in the view's font, the
    // fixed row's included, and at least `minTwips`.
    void fitColumnsToContents(int minTwips = 0);
    // Paints the fixed row's cell of column `col` into `rect` of the strip above the rows, as the rows'
    // cells are painted.
    void paintFixedCell(QPainter* painter, const QRect& rect, int col) const;

signals:
    // Every press on a cell area, as the flex grid's MouseDown: the button and the viewport position.
    void mouseDown(Qt::MouseButton button, const QPoint& pos);
    // Enter pressed while a data row is current.
    void enterPressed();
    // The Menu key or Shift+F10 while a data row is current: where its popup menu goes, in the viewport
    // (below the current row's cell, scrolled into view).
    void menuKey(const QPoint& pos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void applyWidths();
    void applyWidth(int col);
    void showModelRow();
    bool onDataRow() const;
    // Row 0 is drawn in the strip, not among the rows.
    void hideFixedRow();

    FlexGridModel* grid_ = nullptr;
};

} // namespace accounts
