// FlexGridModel: the flex grid of Pennick's lists as a table model. Row 0 and column 0 are fixed cells of
// the model itself (the view shows no header sections); 2 × 2 until the first fill. Column widths are kept
// in twips; the current row is at least 1 and moves only when the view says so (left button, keys).
// A fill hands over its cells whole (GridCells) and is turned into text only where it is read or shown;
// texts written afterwards lie over it.
#pragma once

#include "platform/picture.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QString>
#include <memory>
#include <vector>

namespace accounts {

using platform::TwipsPerPixel;

// The cells of one fill, asked for one at a time.
class GridCells {
public:
    virtual ~GridCells() = default;
    virtual QString text(int row, int col) const = 0;
    virtual qint64 recId(int row) const = 0;
};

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
    void setRows(int rows); // texts of the rows kept stay; rows cut off lose theirs
    void setCols(int cols); // the same for columns
    // Appends one blank row; its index.
    int addRow();

    // "" outside the grid; writes outside it are ignored.
    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    // The text colour of one cell; an invalid colour goes back to the view's own.
    QColor CellForeColor(int row, int col) const;
    void setCellForeColor(int row, int col, const QColor& color);
    qint64 RowRecId(int row) const; // the fill's; 0 outside it

    int ColWidth(int col) const; // twips; DefaultColWidth outside the grid
    void setColWidth(int col, int twips);

    // The current row: 1 .. Rows - 1, or 1 while there is no data row. Kept through fills, capped at the
    // last data row.
    int Row() const { return row_; }
    void setRow(int row);

    // Blanks every cell's text and colour; rows and columns stay.
    void Clear();
    // A whole fill at once: the size and every cell from `cells`; texts and colours written before are
    // gone, widths kept.
    void setCells(int rows, int cols, std::shared_ptr<const GridCells> cells);
    // The same from texts row by row (rows × cols; fewer leave the rest blank) and one RecId per row.
    void setCells(int rows, int cols, std::vector<QString> texts, std::vector<qint64> recIds = {});

signals:
    void colWidthChanged(int col);
    void rowMoved(int row);

private:
    static quint64 key(int row, int col) { return (quint64(quint32(row)) << 32) | quint32(col); }
    bool inside(int row, int col) const { return row >= 0 && row < rows_ && col >= 0 && col < cols_; }
    void resize(int rows, int cols);
    void capRow();

    int rows_ = 2;
    int cols_ = 2;
    int row_ = 1;
    // The fill's cells, in the part of the grid that has not been cut off since.
    std::shared_ptr<const GridCells> base_;
    int baseRows_ = 0, baseCols_ = 0;
    QHash<quint64, QString> texts_; // written over the fill
    QHash<quint64, QRgb> colors_;
    std::vector<int> widths_;
};

} // namespace accounts
