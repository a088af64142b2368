// The flex grid's cells, sizes, widths and current row.
#include "accounts/flex_grid_model.h"

#include <QBrush>
#include <algorithm>

namespace accounts {

namespace {

// Flex grids align numbers right and other text left.
bool looksNumeric(const QString& text) {
    bool ok = false;
    text.toDouble(&ok);
    return ok;
}

class TextCells : public GridCells {
public:
    // A column count of at least 1 keeps the row-major index meaningful.
    TextCells(int cols, std::vector<QString> texts, std::vector<qint64> recIds)
        : cols_(std::size_t(std::max(cols, 1))), texts_(std::move(texts)), recIds_(std::move(recIds)) {}
    QString text(int row, int col) const override {
        // A negative row or column turns into a huge index and so gives the empty text, as any
        // cell past the texts does.
        const std::size_t i = std::size_t(row) * cols_ + std::size_t(col);
        return i < texts_.size() ? texts_[i] : QString();
    }
    qint64 recId(int row) const override {
        return std::size_t(row) < recIds_.size() ? recIds_[std::size_t(row)] : 0;
    }

private:
    std::size_t cols_;
    std::vector<QString> texts_;
    std::vector<qint64> recIds_;
};

template <typename Hash> void dropOutside(Hash& hash, int rows, int cols) {
    for (auto it = hash.begin(); it != hash.end();) {
        // A key holds the row in its high 32 bits and the column in its low 32, as `key` builds
        // it.
        const int r = int(it.key() >> 32), c = int(it.key() & 0xFFFFFFFFu);
        // erase returns the following entry, so the loop goes on without skipping one.
        it = r >= rows || c >= cols ? hash.erase(it) : std::next(it);
    }
}

} // namespace

FlexGridModel::FlexGridModel(QObject* parent) : QAbstractTableModel(parent) {
    // One width for each of the two starting columns.
    widths_.assign(std::size_t(cols_), DefaultColWidth);
}

int FlexGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int FlexGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : cols_;
}

QVariant FlexGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !inside(index.row(), index.column()))
        return {};
    const int r = index.row(), c = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return TextMatrix(r, c);
    case Qt::ForegroundRole:
        if (const QColor color = CellForeColor(r, c); color.isValid())
            return QBrush(color);
        return {};
    case Qt::TextAlignmentRole:
        // The alignment is worked out from the cell's text on each call, so it follows every
        // write.
        return int((looksNumeric(TextMatrix(r, c)) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    case RecIdRole:
        return RowRecId(r);
    case FixedRole:
        return r == 0 || c == 0;
    default:
        return {};
    }
}

Qt::ItemFlags FlexGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Fixed cells can't be selected.
    if (index.row() == 0 || index.column() == 0)
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void FlexGridModel::resize(int rows, int cols) {
    rows = std::max(rows, 1);
    cols = std::max(cols, 1);
    // An unchanged size skips the model reset.
    if (rows == rows_ && cols == cols_)
        return;
    beginResetModel();
    // Shrinking also caps the fill's area, so growing the grid again shows blank cells and not the
    // fill's cut-off ones.
    if (rows < rows_ || cols < cols_) {
        dropOutside(texts_, rows, cols);
        dropOutside(colors_, rows, cols);
        baseRows_ = std::min(baseRows_, rows);
        baseCols_ = std::min(baseCols_, cols);
    }
    // New columns start at DefaultColWidth; widths of cut-off columns are lost.
    widths_.resize(std::size_t(cols), DefaultColWidth);
    rows_ = rows;
    cols_ = cols;
    // Fewer rows may leave the current row past the last data row.
    capRow();
    endResetModel();
}

void FlexGridModel::capRow() {
    row_ = std::clamp(row_, 1, std::max(1, rows_ - 1));
}

void FlexGridModel::setRows(int rows) {
    resize(rows, cols_);
}

void FlexGridModel::setCols(int cols) {
    resize(rows_, cols);
}

int FlexGridModel::addRow() {
    // The fill's area is not widened, so the appended row shows blank and has RecId 0.
    const int row = rows_;
    beginInsertRows(QModelIndex(), row, row);
    ++rows_;
    endInsertRows();
    return row;
}

QString FlexGridModel::TextMatrix(int row, int col) const {
    if (!inside(row, col))
        return {};
    // A written text hides the fill's cell beneath it, even an empty one.
    if (const auto it = texts_.constFind(key(row, col)); it != texts_.cend())
        return *it;
    if (base_ && row < baseRows_ && col < baseCols_)
        return base_->text(row, col);
    return {};
}

void FlexGridModel::setTextMatrix(int row, int col, const QString& text) {
    if (!inside(row, col))
        return;
    texts_.insert(key(row, col), text);
    const QModelIndex i = index(row, col);
    // The alignment role is announced too, since it depends on the text.
    emit dataChanged(i, i, {Qt::DisplayRole, Qt::EditRole, Qt::TextAlignmentRole});
}

QColor FlexGridModel::CellForeColor(int row, int col) const {
    const auto it = colors_.constFind(key(row, col));
    return inside(row, col) && it != colors_.cend() ? QColor::fromRgb(*it) : QColor();
}

void FlexGridModel::setCellForeColor(int row, int col, const QColor& color) {
    if (!inside(row, col))
        return;
    // Colours are kept as QRgb; an invalid colour removes the entry, so the view's own colour
    // shows.
    if (color.isValid())
        colors_.insert(key(row, col), color.rgb());
    else
        colors_.remove(key(row, col));
    const QModelIndex i = index(row, col);
    emit dataChanged(i, i, {Qt::ForegroundRole});
}

qint64 FlexGridModel::RowRecId(int row) const {
    if (row < 0 || row >= rows_)
        return 0;
    // Only the fill gives RecIds; texts written over a row leave its RecId as it was.
    return base_ && row < baseRows_ ? base_->recId(row) : 0;
}

int FlexGridModel::ColWidth(int col) const {
    return col >= 0 && col < cols_ ? widths_[std::size_t(col)] : DefaultColWidth;
}

void FlexGridModel::setColWidth(int col, int twips) {
    if (col < 0 || col >= cols_)
        return;
    // A negative width is kept as 0; the signal goes out even for an unchanged width.
    widths_[std::size_t(col)] = std::max(twips, 0);
    emit colWidthChanged(col);
}

void FlexGridModel::setRow(int row) {
    const int old = row_;
    row_ = row;
    capRow();
    // rowMoved carries the capped row and goes out only when it differs: with 5 rows, setRow(9)
    // gives 4.
    if (row_ != old)
        emit rowMoved(row_);
}

void FlexGridModel::Clear() {
    // The fill is dropped as well as the texts written over it, so every cell reads empty.
    base_.reset();
    baseRows_ = baseCols_ = 0;
    texts_.clear();
    colors_.clear();
    // rows_ and cols_ are at least 1, so both corner indexes exist.
    emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1));
}

void FlexGridModel::setCells(int rows, int cols, std::shared_ptr<const GridCells> cells) {
    beginResetModel();
    rows_ = std::max(rows, 1);
    cols_ = std::max(cols, 1);
    base_ = std::move(cells);
    // Without cells, the fill covers nothing.
    baseRows_ = base_ ? rows_ : 0;
    baseCols_ = base_ ? cols_ : 0;
    texts_.clear();
    colors_.clear();
    // Widths of columns kept stay; new ones get DefaultColWidth.
    widths_.resize(std::size_t(cols_), DefaultColWidth);
    capRow();
    endResetModel();
}

void FlexGridModel::setCells(int rows, int cols, std::vector<QString> texts, std::vector<qint64> recIds) {
    // TextCells reads the texts row-major with `cols` per row; any cell past their end is blank.
    setCells(rows, cols, std::make_shared<TextCells>(cols, std::move(texts), std::move(recIds)));
}

} // namespace accounts
