// FlexGridView: the view of a FlexGridModel. No header sections (row 0 and column 0 are the model's fixed
// cells), column widths from the model's twips, whole-row selection that follows the model's current row
// (drawn so that the row's own text colour shows).
// Only the left button and the keys move the current row: the viewport swallows other presses, which Qt
// would take as a move, and reports them as mouseDown for the windows' popup menus.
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
    // fixed row's included.
    void fitColumnsToContents();

signals:
    // Every press on a cell area, as the flex grid's MouseDown: the button and the viewport position.
    void mouseDown(Qt::MouseButton button, const QPoint& pos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void applyWidths();
    void applyWidth(int col);
    void showModelRow();

    FlexGridModel* grid_ = nullptr;
};

} // namespace accounts
