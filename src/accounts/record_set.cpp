// Reading and showing values of a copied result set.
#include "accounts/record_set.h"

#include "platform/number_text.h"

#include <cstring>

namespace accounts {

void RecordSet::setNames(const QStringList& names) {
    names_ = names;
    cells_.clear();
    cellCount_ = 0;
    blocks_.clear();
    // Marked full, so the first short text opens a fresh block instead of writing into one that
    // does not exist yet.
    blockUsed_ = BytesPerBlock;
    recIds.clear();
    rows_ = 0;
}

void RecordSet::add(const Cell& c) {
    // A new block of CellsPerBlock cells each time the count reaches a multiple of it: cell 4096
    // starts the second block; the arrays never move, so earlier cells stay where they are.
    if (cellCount_ % CellsPerBlock == 0)
        cells_.push_back(std::make_unique_for_overwrite<Cell[]>(CellsPerBlock));
    cells_.back()[cellCount_ % CellsPerBlock] = c;
    ++cellCount_;
}

// The position returned holds the block index in the high 32 bits and the byte offset in the low
// 32: block 2, offset 100 gives (2 << 32) | 100.
quint64 RecordSet::store(const char* data, qsizetype bytes) {
    const std::size_t n = std::size_t(bytes);
    if (n == 0)
        return 0; // an empty text needs no block (there may be none yet)
    // Longer than a quarter block (16,384 of 65,536 bytes): an exact-size block at offset 0.
    if (n > BytesPerBlock / 4) {
        // A long text gets a block of its own; short ones go on in a new block after it.
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(n));
        std::memcpy(blocks_.back().get(), data, n);
        blockUsed_ = BytesPerBlock;
        return quint64(blocks_.size() - 1) << 32;
    }
    // A short text that would cross the end of the current block starts a new one; the rest of the
    // old block stays unused.
    if (blockUsed_ + n > BytesPerBlock) {
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(BytesPerBlock));
        blockUsed_ = 0;
    }
    std::memcpy(blocks_.back().get() + blockUsed_, data, n);
    const quint64 at = (quint64(blocks_.size() - 1) << 32) | quint64(blockUsed_);
    blockUsed_ += n;
    return at;
}

void RecordSet::addNull() {
    add(Cell{0, 0, Kind::Null});
}

void RecordSet::addInteger(qint64 value) {
    add(Cell{quint64(value), 0, Kind::Integer});
}

void RecordSet::addReal(double value) {
    quint64 bits;
    // The double's bits are copied whole into the payload, and number() copies them back, so the
    // value comes back exactly.
    std::memcpy(&bits, &value, sizeof bits);
    add(Cell{bits, 0, Kind::Real});
}

void RecordSet::addText(const char* utf8, qsizetype bytes) {
    add(Cell{store(utf8, bytes), quint32(bytes), Kind::Text});
}

void RecordSet::addBlob(const char* data, qsizetype bytes) {
    add(Cell{store(data, bytes), quint32(bytes), Kind::Blob});
}

const RecordSet::Cell* RecordSet::cell(int row, int field) const {
    if (row < 0 || row >= rows_ || field < 0 || field >= fieldCount())
        return nullptr;
    // Cells are stored row by row: with 3 fields, row 2 field 1 is cell 7, slot 7 of block 0.
    const std::size_t i = std::size_t(row) * std::size_t(fieldCount()) + std::size_t(field);
    return &cells_[i / CellsPerBlock][i % CellsPerBlock];
}

QByteArrayView RecordSet::bytesOf(const Cell& c) const {
    // A zero-length value was given position 0 with no block written, so it is read as empty
    // without touching blocks_.
    if (c.bytes == 0)
        return {};
    return QByteArrayView(blocks_[std::size_t(c.payload >> 32)].get() + (c.payload & 0xFFFFFFFFu), c.bytes);
}

QVariant RecordSet::value(int row, int field) const {
    const Cell* c = cell(row, field);
    if (!c)
        return {};
    switch (c->kind) {
    case Kind::Integer:
        return QVariant(qint64(c->payload));
    case Kind::Real:
        return QVariant(*number(row, field));
    case Kind::Text:
        return QVariant(QString::fromUtf8(bytesOf(*c)));
    case Kind::Blob:
        return QVariant(bytesOf(*c).toByteArray());
    case Kind::Null:
        break;
    }
    return {};
}

bool RecordSet::isNull(int row, int field) const {
    const Cell* c = cell(row, field);
    return !c || c->kind == Kind::Null;
}

std::optional<double> RecordSet::number(int row, int field) const {
    const Cell* c = cell(row, field);
    if (!c)
        return std::nullopt;
    if (c->kind == Kind::Integer)
        return double(qint64(c->payload));
    if (c->kind != Kind::Real)
        return std::nullopt;
    double d;
    std::memcpy(&d, &c->payload, sizeof d);
    return d;
}

QString RecordSet::text(int row, int field) const {
    const Cell* c = cell(row, field);
    return c && c->kind == Kind::Text ? QString::fromUtf8(bytesOf(*c)) : QString();
}

std::optional<qint64> RecordSet::recId(int row) const {
    // recIds can be shorter than the rows (a set whose table is None has none), so both bounds are
    // checked.
    if (row < 0 || row >= rows_ || std::size_t(row) >= recIds.size())
        return std::nullopt;
    return recIds[std::size_t(row)];
}

QString RecordSet::cellText(int row, int field) const {
    // A field outside the set gives an invalid QVariant, which cellText shows as "--".
    return accounts::cellText(value(row, field), isDateField(names_.value(field)));
}

QString cellText(const QVariant& value, bool dateField) {
    static const QString none = QStringLiteral("--");
    switch (value.typeId()) {
    case QMetaType::Double:
        // Doubles take the zero-before-point form (0.25, not .25); integers are written plainly
        // with every digit.
        return platform::numText(value.toDouble(), platform::NumberForm::LeadingZero);
    case QMetaType::LongLong:
        return platform::numText(value.toLongLong(), platform::NumberForm::Plain);
    case QMetaType::QString: {
        const QString s = value.toString();
        if (s.isEmpty())
            return none;
        // Only a date field's text is reformatted; an empty text is "--" whether or not the field
        // is a date.
        return dateField ? dateText(s) : s;
    }
    case QMetaType::QByteArray: {
        const QByteArray b = value.toByteArray();
        return b.isEmpty() ? none : QString::fromUtf8(b);
    }
    default:
        // Null, and any other type, ends here as "--".
        return none;
    }
}

} // namespace accounts
