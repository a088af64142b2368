// SeachA: a record list's statement run into its flex grid, the result kept so that grid row r finds
// record r again (its RecId) for "删除". One per window that lists records (frmBefor, frmZjin, frmCha).
#pragma once

#include "accounts/account_db.h"
#include "accounts/flex_grid_model.h"

#include <memory>
#include <optional>

namespace accounts {

class RecordGrid {
public:
    enum class OnFailure {
        Refill, // a query that cannot run keeps the previous set and fills the grid from it again
        Stop,   // frmCha: the fill stops, nothing changes; the caller shows the message
    };

    explicit RecordGrid(FlexGridModel& grid) : grid_(grid) {}

    // Runs the statement, keeps its set, fills the grid: every cell blanked, size kept, when the set is
    // empty; else columns = fields, rows = records + 1, column 0 200 twips wide and empty, field names in
    // row 0 from field 1 on, one record a row. The query's status (the grid has been dealt with already).
    Status SeachA(AccountDb& db, StatementId id, const QVariantList& values,
                  OnFailure onFailure = OnFailure::Refill);
    // The same showing every field: field k in column k + 1.
    Status SeachA0(AccountDb& db, StatementId id, const QVariantList& values);

    // The set of the last fill that ran; nullptr before one.
    const RecordSet* keptSet() const { return kept_.get(); }
    // The RecId of record r shown on grid row r (r from 1); empty without one.
    std::optional<qint64> recIdOfRow(int row) const;

    // "删除": the record of the grid's current row, if it belongs to `userid`, then the last statement run
    // again. Nothing happens with an empty set. The number of records removed (0 when another connection
    // removed it first).
    Result<int> deleteCurrent(AccountDb& db, const QString& userid);

private:
    Status run(AccountDb& db, StatementId id, const QVariantList& values, OnFailure onFailure,
               bool allFields);
    void fill(bool allFields);

    FlexGridModel& grid_;
    std::shared_ptr<const RecordSet> kept_; // shared with the grid's cells
    StatementId lastId_ = StatementId::Trades;
    QVariantList lastValues_;
    OnFailure lastOnFailure_ = OnFailure::Refill;
    bool lastAllFields_ = false;
};

} // namespace accounts
