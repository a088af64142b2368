// The flex grid's cells, sizes, widths and current row.
#include "accounts/flex_grid_model.h"

#include <QBrush>
#include <algorithm>

namespace accounts {

FlexGridModel::FlexGridModel(QObject* parent) : QAbstractTableModel(parent) {
    texts_.resize(at(rows_, 0));
    colors_.resize(texts_.size());
    recIds_.resize(std::size_t(rows_));
    widths_.assign(std::size_t(cols_), DefaultColWidth);
}

int FlexGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int FlexGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : cols_;
}

namespace {
// Flex grids align numbers right and other text left.
bool looksNumeric(const QString& text) {
    bool ok = false;
    text.toDouble(&ok);
    return ok;
}
} // namespace

QVariant FlexGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !inside(index.row(), index.column()))
        return {};
    const int r = index.row(), c = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return texts_[at(r, c)];
    case Qt::ForegroundRole:
        if (const QRgb rgb = colors_[at(r, c)])
            return QBrush(QColor::fromRgb(rgb));
        return {};
    case Qt::TextAlignmentRole:
        return int((looksNumeric(texts_[at(r, c)]) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    case RecIdRole:
        return recIds_[std::size_t(r)];
    case FixedRole:
        return r == 0 || c == 0;
    default:
        return {};
    }
}

Qt::ItemFlags FlexGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (index.row() == 0 || index.column() == 0)
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void FlexGridModel::resize(int rows, int cols) {
    rows = std::max(rows, 1);
    cols = std::max(cols, 1);
    if (rows == rows_ && cols == cols_)
        return;
    beginResetModel();
    if (cols != cols_) {
        std::vector<QString> texts(std::size_t(rows) * std::size_t(cols));
        std::vector<QRgb> colors(texts.size());
        const int keepRows = std::min(rows, rows_), keepCols = std::min(cols, cols_);
        for (int r = 0; r < keepRows; ++r)
            for (int c = 0; c < keepCols; ++c) {
                texts[std::size_t(r) * std::size_t(cols) + std::size_t(c)] = std::move(texts_[at(r, c)]);
                colors[std::size_t(r) * std::size_t(cols) + std::size_t(c)] = colors_[at(r, c)];
            }
        texts_ = std::move(texts);
        colors_ = std::move(colors);
        widths_.resize(std::size_t(cols), DefaultColWidth);
    } else {
        texts_.resize(std::size_t(rows) * std::size_t(cols));
        colors_.resize(texts_.size());
    }
    recIds_.resize(std::size_t(rows));
    rows_ = rows;
    cols_ = cols;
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
    const int row = rows_;
    beginInsertRows(QModelIndex(), row, row);
    texts_.resize(texts_.size() + std::size_t(cols_));
    colors_.resize(texts_.size());
    recIds_.push_back(0);
    ++rows_;
    endInsertRows();
    return row;
}

QString FlexGridModel::TextMatrix(int row, int col) const {
    return inside(row, col) ? texts_[at(row, col)] : QString();
}

void FlexGridModel::setTextMatrix(int row, int col, const QString& text) {
    if (!inside(row, col))
        return;
    texts_[at(row, col)] = text;
    const QModelIndex i = index(row, col);
    emit dataChanged(i, i, {Qt::DisplayRole, Qt::EditRole, Qt::TextAlignmentRole});
}

QColor FlexGridModel::CellForeColor(int row, int col) const {
    if (!inside(row, col) || colors_[at(row, col)] == 0)
        return {};
    return QColor::fromRgb(colors_[at(row, col)]);
}

void FlexGridModel::setCellForeColor(int row, int col, const QColor& color) {
    if (!inside(row, col))
        return;
    colors_[at(row, col)] = color.isValid() ? (color.rgb() | 0xFF000000u) : 0;
    const QModelIndex i = index(row, col);
    emit dataChanged(i, i, {Qt::ForegroundRole});
}

qint64 FlexGridModel::RowRecId(int row) const {
    return row >= 0 && row < rows_ ? recIds_[std::size_t(row)] : 0;
}

void FlexGridModel::setRowRecId(int row, qint64 recId) {
    if (row >= 0 && row < rows_)
        recIds_[std::size_t(row)] = recId;
}

int FlexGridModel::ColWidth(int col) const {
    return col >= 0 && col < cols_ ? widths_[std::size_t(col)] : DefaultColWidth;
}

void FlexGridModel::setColWidth(int col, int twips) {
    if (col < 0 || col >= cols_)
        return;
    widths_[std::size_t(col)] = std::max(twips, 0);
    emit colWidthChanged(col);
}

void FlexGridModel::setRow(int row) {
    const int old = row_;
    row_ = row;
    capRow();
    if (row_ != old)
        emit rowMoved(row_);
}

void FlexGridModel::Clear() {
    std::fill(texts_.begin(), texts_.end(), QString());
    std::fill(colors_.begin(), colors_.end(), QRgb(0));
    std::fill(recIds_.begin(), recIds_.end(), qint64(0));
    emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1));
}

void FlexGridModel::setCells(int rows, int cols, std::vector<QString> texts, std::vector<qint64> recIds) {
    rows = std::max(rows, 1);
    cols = std::max(cols, 1);
    beginResetModel();
    texts.resize(std::size_t(rows) * std::size_t(cols));
    texts_ = std::move(texts);
    colors_.assign(texts_.size(), 0);
    recIds.resize(std::size_t(rows));
    recIds_ = std::move(recIds);
    widths_.resize(std::size_t(cols), DefaultColWidth);
    rows_ = rows;
    cols_ = cols;
    capRow();
    endResetModel();
}

} // namespace accounts
