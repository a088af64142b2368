// A result set copied out of the engine: field names, values row by row, and each row's RecId for the
// record lists. Statements are finalised before a set is handed out, so no connection holds a read lock.
#pragma once

#include "accounts/records.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

namespace accounts {

struct RecordSet {
    RecordTable table = RecordTable::None; // where recIds point
    QStringList names;                     // the fields, RecId not among them
    std::vector<QVariant> values;          // row by row: qint64, double, QString, or invalid for Null
    std::vector<qint64> recIds;            // one per row when table is not None
    int rows = 0;

    int fieldCount() const { return int(names.size()); }
    int rowCount() const { return rows; }
    bool empty() const { return rows == 0; }

    // An invalid QVariant (Null) outside the set.
    const QVariant& value(int row, int field) const;
    // A number field (REAL or INTEGER); empty for Null, text or outside the set.
    std::optional<double> number(int row, int field) const;
    // A text field as stored; empty for Null or outside the set.
    QString text(int row, int field) const;
    // The row's RecId; empty for a set without ids or outside it.
    std::optional<qint64> recId(int row) const;
    // The grid's text of a field (cellText with the field's date rule).
    QString cellText(int row, int field) const;
};

// A value as the record grids show it: Null and "" as "--", REAL in the zero-before-point form with up to
// 15 digits, INTEGER with all its digits, a date field's "yyyy-MM-dd" as "yyyy-M-d", other text as stored.
QString cellText(const QVariant& value, bool dateField);

} // namespace accounts
