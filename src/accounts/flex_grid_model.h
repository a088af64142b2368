// FlexGridModel: the flex grid of Pennick's lists as a table model. Row 0 and column 0 are fixed cells of
// the model itself (the view shows no header sections); 2 × 2 until the first fill. Column widths are kept
// in twips; the current row is at least 1 and moves only when the view says so (left button, keys).
#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QString>
#include <vector>

namespace accounts {

inline constexpr int TwipsPerPixel = 15;

class FlexGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int DefaultColWidth = 960; // twips
    enum Role {
        RecIdRole = Qt::UserRole + 1, // qint64 of the row's record; 0 for rows without one
        FixedRole,                    // bool: a fixed (header) cell
    };

    explicit FlexGridModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // ---- The grid's own members. Sizes are at least 1 (the fixed row and column).
    int Rows() const { return rows_; }
    int Cols() const { return cols_; }
    void setRows(int rows); // texts of the rows kept stay
    void setCols(int cols); // texts of the columns kept stay
    // Appends one blank row; its index.
    int addRow();

    // "" outside the grid; writes outside it are ignored.
    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    // The text colour of one cell; an invalid colour goes back to the view's own.
    QColor CellForeColor(int row, int col) const;
    void setCellForeColor(int row, int col, const QColor& color);
    qint64 RowRecId(int row) const;
    void setRowRecId(int row, qint64 recId);

    int ColWidth(int col) const; // twips; DefaultColWidth outside the grid
    void setColWidth(int col, int twips);

    // The current row: 1 .. Rows - 1, or 1 while there is no data row. Kept through fills, capped at the
    // last data row.
    int Row() const { return row_; }
    void setRow(int row);

    // Blanks every cell's text and colour; rows and columns stay.
    void Clear();
    // A whole fill at once: the size, every text row by row (rows × cols, fewer are blank), one RecId per
    // row (may be empty); colours cleared, widths kept.
    void setCells(int rows, int cols, std::vector<QString> texts, std::vector<qint64> recIds = {});

signals:
    void colWidthChanged(int col);
    void rowMoved(int row);

private:
    std::size_t at(int row, int col) const {
        return std::size_t(row) * std::size_t(cols_) + std::size_t(col);
    }
    bool inside(int row, int col) const { return row >= 0 && row < rows_ && col >= 0 && col < cols_; }
    void resize(int rows, int cols);
    void capRow();

    int rows_ = 2;
    int cols_ = 2;
    int row_ = 1;
    std::vector<QString> texts_;
    std::vector<QRgb> colors_; // 0: the view's colour (every set colour carries alpha)
    std::vector<qint64> recIds_;
    std::vector<int> widths_;
};

} // namespace accounts
