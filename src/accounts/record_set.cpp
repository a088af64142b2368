// Reading and showing values of a copied result set.
#include "accounts/record_set.h"

#include "platform/number_text.h"

namespace accounts {

namespace {
const QVariant& nullValue() {
    static const QVariant none;
    return none;
}
} // namespace

const QVariant& RecordSet::value(int row, int field) const {
    if (row < 0 || row >= rows || field < 0 || field >= fieldCount())
        return nullValue();
    return values[std::size_t(row) * std::size_t(fieldCount()) + std::size_t(field)];
}

std::optional<double> RecordSet::number(int row, int field) const {
    const QVariant& v = value(row, field);
    switch (v.typeId()) {
    case QMetaType::Double:
        return v.toDouble();
    case QMetaType::LongLong:
        return double(v.toLongLong());
    default:
        return std::nullopt;
    }
}

QString RecordSet::text(int row, int field) const {
    const QVariant& v = value(row, field);
    return v.typeId() == QMetaType::QString ? v.toString() : QString();
}

std::optional<qint64> RecordSet::recId(int row) const {
    if (row < 0 || row >= rows || std::size_t(row) >= recIds.size())
        return std::nullopt;
    return recIds[std::size_t(row)];
}

QString RecordSet::cellText(int row, int field) const {
    return accounts::cellText(value(row, field), isDateField(names.value(field)));
}

QString cellText(const QVariant& value, bool dateField) {
    static const QString none = QStringLiteral("--");
    switch (value.typeId()) {
    case QMetaType::Double:
        return platform::numText(value.toDouble(), platform::NumberForm::LeadingZero);
    case QMetaType::LongLong:
        return platform::numText(value.toLongLong(), platform::NumberForm::Plain);
    case QMetaType::QString: {
        const QString s = value.toString();
        if (s.isEmpty())
            return none;
        return dateField ? dateText(s) : s;
    }
    case QMetaType::QByteArray: {
        const QByteArray b = value.toByteArray();
        return b.isEmpty() ? none : QString::fromUtf8(b);
    }
    default:
        return none;
    }
}

} // namespace accounts
