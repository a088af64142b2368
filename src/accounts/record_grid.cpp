// The record grid fill. Counters are 32-bit; there is no row cap.
#include "accounts/record_grid.h"

namespace accounts {

namespace {
constexpr int FixedColWidth = 200; // twips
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
        kept_ = std::move(r).value();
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
    const RecordSet& set = *kept_;
    if (set.empty()) {
        grid_.Clear();
        return;
    }
    const int fields = set.fieldCount();
    const int first = allFields ? 0 : 1; // field 0, the user id, is not shown
    const int shift = allFields ? 1 : 0; // field k in column k + shift
    const int cols = fields + shift;
    const int rows = set.rowCount() + 1;
    std::vector<QString> texts(std::size_t(rows) * std::size_t(cols));
    std::vector<bool> dates(static_cast<std::size_t>(fields));
    for (int f = first; f < fields; ++f) {
        texts[std::size_t(f + shift)] = set.names[f];
        dates[std::size_t(f)] = isDateField(set.names[f]);
    }
    std::vector<qint64> ids(std::size_t(rows), 0);
    for (int r = 0; r < set.rowCount(); ++r) {
        const std::size_t rowStart = std::size_t(r + 1) * std::size_t(cols);
        for (int f = first; f < fields; ++f)
            texts[rowStart + std::size_t(f + shift)] = cellText(set.value(r, f), dates[std::size_t(f)]);
        if (std::optional<qint64> id = set.recId(r))
            ids[std::size_t(r + 1)] = *id;
    }
    grid_.setCells(rows, cols, std::move(texts), std::move(ids));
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
