// The record grid fill. Counters are 32-bit; there is no row cap.
#include "accounts/record_grid.h"

namespace accounts {

namespace {

constexpr int FixedColWidth = 200; // twips

// The grid's cells over a kept set: row 0 the field names, row r record r; field k in column k + shift,
// field 0 (the user id) left out unless every field is shown.
class KeptCells : public GridCells {
public:
    KeptCells(std::shared_ptr<const RecordSet> set, bool allFields)
        : set_(std::move(set)), shift_(allFields ? 1 : 0), first_(allFields ? 0 : 1) {}
    QString text(int row, int col) const override {
        const int field = col - shift_;
        if (field < first_ || field >= set_->fieldCount())
            return {};
        return row == 0 ? set_->names()[field] : set_->cellText(row - 1, field);
    }
    qint64 recId(int row) const override { return set_->recId(row - 1).value_or(0); }

private:
    std::shared_ptr<const RecordSet> set_;
    int shift_, first_;
};

} // namespace

Status RecordGrid::SeachA(AccountDb& db, StatementId id, const QVariantList& values, OnFailure onFailure) {
    return run(db, id, values, onFailure, false);
}

Status RecordGrid::SeachA0(AccountDb& db, StatementId id, const QVariantList& values) {
    return run(db, id, values, OnFailure::Refill, true);
}

Status RecordGrid::run(AccountDb& db, StatementId id, const QVariantList& values, OnFailure onFailure,
                       bool allFields) {
    Result<RecordSet> r = db.query(id, values);
    if (!r && onFailure == OnFailure::Stop)
        return fail(r.message());
    lastId_ = id;
    lastValues_ = values;
    lastOnFailure_ = onFailure;
    lastAllFields_ = allFields;
    if (r) {
        kept_ = std::make_shared<const RecordSet>(std::move(r).value());
        fill(allFields);
        return {};
    }
    if (kept_) {
        fill(allFields);
    } else {
        grid_.Clear();
        grid_.setRows(1);
    }
    return fail(r.message());
}

void RecordGrid::fill(bool allFields) {
    if (kept_->empty()) {
        grid_.Clear();
        return;
    }
    grid_.setCells(kept_->rowCount() + 1, kept_->fieldCount() + (allFields ? 1 : 0),
                   std::make_shared<KeptCells>(kept_, allFields));
    grid_.setColWidth(0, FixedColWidth);
}

std::optional<qint64> RecordGrid::recIdOfRow(int row) const {
    if (!kept_)
        return std::nullopt;
    return kept_->recId(row - 1);
}

Result<int> RecordGrid::deleteCurrent(AccountDb& db, const QString& userid) {
    if (!kept_ || kept_->empty())
        return 0;
    const std::optional<qint64> id = recIdOfRow(grid_.Row());
    if (!id)
        return 0;
    Result<int> removed = db.deleteRecord(kept_->table, *id, userid);
    if (!removed)
        return removed;
    // A refill that cannot run has already been dealt with as its mode says; only frmCha's stops.
    if (Status s = run(db, lastId_, lastValues_, lastOnFailure_, lastAllFields_);
        !s && lastOnFailure_ == OnFailure::Stop)
        return fail(s.message());
    return removed;
}

} // namespace accounts
