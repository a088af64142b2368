// The flex grid view: fixed cells painted as buttons, widths in twips, the current row kept in the model.
#include "accounts/ui/flex_grid_view.h"

#include "accounts/flex_grid_model.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>

namespace accounts {

namespace {

// Fixed cells take the button face, as a flex grid's header does.
class FixedCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        if (!index.data(FlexGridModel::FixedRole).toBool()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem o(option);
        initStyleOption(&o, index);
        o.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        o.backgroundBrush = option.palette.button();
        const QWidget* w = option.widget;
        (w ? w->style() : QApplication::style())->drawControl(QStyle::CE_ItemViewItem, &o, painter, w);
    }
};

} // namespace

FlexGridView::FlexGridView(QWidget* parent) : QTableView(parent) {
    horizontalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(0); // column 0 is 200 twips, narrower than Qt's floor
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setItemDelegate(new FixedCellDelegate(this));
    viewport()->installEventFilter(this);
}

void FlexGridView::setGrid(FlexGridModel* grid) {
    if (grid_)
        disconnect(grid_, nullptr, this, nullptr);
    grid_ = grid;
    setModel(grid);
    if (!grid)
        return;
    connect(grid, &FlexGridModel::modelReset, this, [this] {
        applyWidths();
        showModelRow();
    });
    connect(grid, &FlexGridModel::rowsInserted, this, [this] { showModelRow(); });
    connect(grid, &FlexGridModel::colWidthChanged, this, [this](int col) { applyWidth(col); });
    connect(grid, &FlexGridModel::rowMoved, this, [this] { showModelRow(); });
    applyWidths();
    showModelRow();
}

void FlexGridView::applyWidth(int col) {
    if (grid_ && col >= 0 && col < grid_->Cols())
        setColumnWidth(col, grid_->ColWidth(col) / TwipsPerPixel);
}

void FlexGridView::applyWidths() {
    if (!grid_)
        return;
    for (int c = 0; c < grid_->Cols(); ++c)
        applyWidth(c);
}

void FlexGridView::showModelRow() {
    if (!grid_)
        return;
    const int row = grid_->Row();
    if (row >= grid_->Rows()) {
        selectionModel()->clearSelection();
        return;
    }
    const int col = std::clamp(currentIndex().column(), 1, std::max(1, grid_->Cols() - 1));
    const QModelIndex target = grid_->index(row, std::min(col, grid_->Cols() - 1));
    if (currentIndex() != target)
        setCurrentIndex(target);
    else
        selectionModel()->select(target, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void FlexGridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (!grid_ || !current.isValid())
        return;
    if (current.row() >= 1)
        grid_->setRow(current.row());
    else
        showModelRow(); // the fixed row never becomes current
}

bool FlexGridView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == viewport() &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (event->type() == QEvent::MouseButtonPress)
            emit mouseDown(mouse->button(), mouse->position().toPoint());
        if (mouse->button() != Qt::LeftButton)
            return true; // Qt would move the current row
        const QModelIndex at = indexAt(mouse->position().toPoint());
        if (at.isValid() && at.row() == 0)
            return true; // the fixed row never becomes current
    }
    return QTableView::eventFilter(watched, event);
}

} // namespace accounts
