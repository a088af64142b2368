// A result set copied out of the engine: field names, values row by row, and each row's RecId for the
// record lists. Statements are finalised before a set is handed out, so no connection holds a read lock.
// Values are kept compactly (numbers in place, texts as UTF-8 in large blocks) and turned into Qt values
// when read: copying 20,000 records costs little more than stepping through them.
#pragma once

#include "accounts/records.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>
#include <vector>

namespace accounts {

class RecordSet {
public:
    RecordTable table = RecordTable::None; // where recIds point
    std::vector<qint64> recIds;            // one per row when table is not None

    // An empty set with these fields (RecId not among them).
    void setNames(const QStringList& names);
    const QStringList& names() const { return names_; }
    int fieldCount() const { return int(names_.size()); }
    int rowCount() const { return rows_; }
    bool empty() const { return rows_ == 0; }

    // A value: qint64, double, QString, QByteArray, or an invalid QVariant for Null (also outside the set).
    QVariant value(int row, int field) const;
    bool isNull(int row, int field) const;
    // A number field (REAL or INTEGER); empty for Null, text or outside the set.
    std::optional<double> number(int row, int field) const;
    // A text field as stored; empty for Null, numbers or outside the set.
    QString text(int row, int field) const;
    // The row's RecId; empty for a set without ids or outside it.
    std::optional<qint64> recId(int row) const;
    // The grid's text of a field (cellText with the field's date rule).
    QString cellText(int row, int field) const;

    // ---- Building, for the engine's reader: the values of each row in field order.
    void addNull();
    void addInteger(qint64 value);
    void addReal(double value);
    void addText(const char* utf8, qsizetype bytes);
    void addBlob(const char* data, qsizetype bytes);
    // Closes a row whose fieldCount() values were added.
    void endRow() { ++rows_; }

private:
    enum class Kind : quint8 { Null, Integer, Real, Text, Blob };
    struct Cell {
        quint64 payload; // the number's bits, or the bytes' block (high half) and offset (low half)
        quint32 bytes;
        Kind kind;
    };
    // Cells and bytes live in fixed blocks: a growing set is never moved to a larger buffer.
    static constexpr std::size_t CellsPerBlock = 4096;
    static constexpr std::size_t BytesPerBlock = 64 * 1024;

    void add(const Cell& cell);
    quint64 store(const char* data, qsizetype bytes);
    const Cell* cell(int row, int field) const;
    QByteArrayView bytesOf(const Cell& c) const;

    QStringList names_;
    std::vector<std::unique_ptr<Cell[]>> cells_;
    std::size_t cellCount_ = 0;
    std::vector<std::unique_ptr<char[]>> blocks_;
    std::size_t blockUsed_ = BytesPerBlock; // of the last block
    int rows_ = 0;
};

// A value as the record grids show it: Null and "" as "--", REAL in the zero-before-point form with up to
// 15 digits, INTEGER with all its digits, a date field's "yyyy-MM-dd" as "yyyy-M-d", other text as stored.
QString cellText(const QVariant& value, bool dateField);

} // namespace accounts
