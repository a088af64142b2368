// The flex grid view: fixed cells painted as buttons, widths in twips, the current row kept in the model.
#include "accounts/ui/flex_grid_view.h"

#include "accounts/flex_grid_model.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>

namespace accounts {

namespace {

// The current row's background: the highlight colour a quarter strong over the base, light enough that any
// text colour stays readable on it.
QColor currentRowTint(const QPalette& palette) {
    const QColor h = palette.color(QPalette::Active, QPalette::Highlight);
    const QColor b = palette.color(QPalette::Active, QPalette::Base);
    const auto mix = [](int over, int under) { return (over + 3 * under) / 4; };
    return QColor(mix(h.red(), b.red()), mix(h.green(), b.green()), mix(h.blue(), b.blue()));
}

// Fixed cells take the button face, as a flex grid's header does. The current row is shown on a light tint
// with each cell's own text colour, so that the red and blue of a report's rows are not hidden by it.
class FixedCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem o(option);
        initStyleOption(&o, index);
        if (index.data(FlexGridModel::FixedRole).toBool()) {
            o.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
            o.backgroundBrush = option.palette.button();
        } else if (o.state & QStyle::State_Selected) {
            const QVariant own = index.data(Qt::ForegroundRole);
            o.palette.setColor(QPalette::HighlightedText, own.canConvert<QBrush>()
                                                              ? own.value<QBrush>().color()
                                                              : option.palette.color(QPalette::Text));
            o.palette.setColor(QPalette::Highlight, currentRowTint(option.palette));
        }
        const QWidget* w = option.widget;
        (w ? w->style() : QApplication::style())->drawControl(QStyle::CE_ItemViewItem, &o, painter, w);
    }
};

// The strip above the rows: the model's row 0, one row high, scrolled sideways with the columns. A press
// on it selects nothing and resizes nothing; it is reported as a press on the grid.
class FixedRowStrip : public QHeaderView {
public:
    explicit FixedRowStrip(FlexGridView* grid) : QHeaderView(Qt::Horizontal, grid), grid_(grid) {
        setSectionsClickable(false);
        setHighlightSections(false);
        setSectionResizeMode(QHeaderView::Fixed);
        setFocusPolicy(Qt::NoFocus);
    }
    QSize sizeHint() const override {
        return {QHeaderView::sizeHint().width(), grid_->verticalHeader()->defaultSectionSize()};
    }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
        grid_->paintFixedCell(painter, rect, logicalIndex);
    }

private:
    FlexGridView* grid_;
};

} // namespace

FlexGridView::FlexGridView(QWidget* parent) : QTableView(parent) {
    setHorizontalHeader(new FixedRowStrip(this));
    horizontalHeader()->setMinimumSectionSize(0); // column 0 is 200 twips, narrower than Qt's floor
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setTabKeyNavigation(false); // Tab leaves the grid; the arrows move within it
    setItemDelegate(new FixedCellDelegate(this));
    viewport()->installEventFilter(this);
    horizontalHeader()->viewport()->installEventFilter(this);
}

void FlexGridView::setGrid(FlexGridModel* grid) {
    if (grid_)
        disconnect(grid_, nullptr, this, nullptr);
    grid_ = grid;
    setModel(grid);
    if (!grid)
        return;
    connect(grid, &FlexGridModel::modelReset, this, [this] {
        hideFixedRow();
        applyWidths();
        showModelRow();
    });
    connect(grid, &FlexGridModel::rowsInserted, this, [this] { showModelRow(); });
    connect(grid, &FlexGridModel::colWidthChanged, this, [this](int col) { applyWidth(col); });
    connect(grid, &FlexGridModel::rowMoved, this, [this] { showModelRow(); });
    hideFixedRow();
    applyWidths();
    showModelRow();
}

void FlexGridView::hideFixedRow() {
    setRowHidden(0, true);
    horizontalHeader()->viewport()->update();
}

void FlexGridView::paintFixedCell(QPainter* painter, const QRect& rect, int col) const {
    if (!grid_ || col < 0 || col >= grid_->Cols())
        return;
    // The cell and its grid lines as the rows below have them: the line on its right and bottom edges.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = rect.adjusted(0, 0, -1, -1);
    option.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
    itemDelegate()->paint(painter, option, grid_->index(0, col));
    painter->save();
    painter->setPen(
        QColor::fromRgba(QRgb(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this))));
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    painter->restore();
}

void FlexGridView::fitColumnsToContents(int minTwips) {
    if (!grid_)
        return;
    const QFontMetrics metrics(font());
    // The item view's text margin on each side, one pixel of grid line and one to spare.
    const int margin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 2;
    for (int c = 1; c < grid_->Cols(); ++c) {
        int widest = 0;
        for (int r = 0; r < grid_->Rows(); ++r)
            widest = std::max(widest, metrics.horizontalAdvance(grid_->TextMatrix(r, c)));
        grid_->setColWidth(c, std::max(minTwips, (widest + margin) * TwipsPerPixel));
    }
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

void FlexGridView::paintEvent(QPaintEvent* event) {
    QTableView::paintEvent(event);
    if (!hasFocus() || !onDataRow())
        return;
    // The focus: a frame in the highlight colour round the current row, which a keyboard user looks for.
    const int row = grid_->Row();
    const QRect first = visualRect(grid_->index(row, std::min(1, grid_->Cols() - 1)));
    const QRect last = visualRect(grid_->index(row, grid_->Cols() - 1));
    if (first.isEmpty() || last.isEmpty())
        return;
    QPainter painter(viewport());
    painter.setPen(QPen(palette().color(QPalette::Active, QPalette::Highlight), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(first.united(last).adjusted(1, 1, 0, 0));
}

void FlexGridView::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    viewport()->update();
}

void FlexGridView::focusOutEvent(QFocusEvent* event) {
    QTableView::focusOutEvent(event);
    viewport()->update();
}

bool FlexGridView::onDataRow() const {
    return grid_ && grid_->Row() >= 1 && grid_->Row() < grid_->Rows();
}

void FlexGridView::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && (mods & Qt::ControlModifier)) {
        // Ctrl+Tab leaves the grid as Tab does (a view would move from cell to cell).
        event->accept();
        focusNextPrevChild(key == Qt::Key_Tab && !(mods & Qt::ShiftModifier));
        return;
    }
    const bool enter = (key == Qt::Key_Return || key == Qt::Key_Enter) && mods == Qt::NoModifier;
    const bool menu =
        (key == Qt::Key_Menu && mods == Qt::NoModifier) || (key == Qt::Key_F10 && mods == Qt::ShiftModifier);
    if ((enter || menu) && onDataRow()) {
        event->accept();
        if (enter) {
            emit enterPressed();
            return;
        }
        const QModelIndex current = grid_->index(grid_->Row(), std::max(1, currentIndex().column()));
        scrollTo(current);
        const QRect cell = visualRect(current);
        emit menuKey(QPoint(cell.left(), cell.bottom()));
        return;
    }
    QTableView::keyPressEvent(event);
}

void FlexGridView::contextMenuEvent(QContextMenuEvent* event) {
    // The window system sends one for the Menu key ahead of the key itself, which opens the menu; a right
    // press is reported by mouseDown.
    event->accept();
}

bool FlexGridView::eventFilter(QObject* watched, QEvent* event) {
    const bool strip = watched == horizontalHeader()->viewport();
    if ((!strip && watched != viewport()) ||
        (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick))
        return QTableView::eventFilter(watched, event);
    auto* mouse = static_cast<QMouseEvent*>(event);
    // Where the press lies over the rows (above them for the fixed row's strip).
    const QPoint at = mouse->position().toPoint();
    if (event->type() == QEvent::MouseButtonPress)
        emit mouseDown(mouse->button(),
                       strip ? viewport()->mapFromGlobal(horizontalHeader()->viewport()->mapToGlobal(at))
                             : at);
    if (strip || mouse->button() != Qt::LeftButton)
        return true; // the fixed row never becomes current; Qt would move the current row on any button
    return QTableView::eventFilter(watched, event);
}

} // namespace accounts
