// Names, blanks, dates and rates shared by the account windows.
#include "accounts/records.h"

#include "platform/blanks.h"
#include "platform/number_text.h"
#include "platform/val.h"

#include <cmath>

namespace accounts {

QString upperName(const QString& name) {
    return name.toUpper();
}

QString userIdFor(const QString& typedName) {
    return upperName(platform::trimBlanks(typedName));
}

bool isFeeValue(double value, FeeKind kind) {
    const double top = kind == FeeKind::Rate ? 100.0 : MaxMinimumFee;
    // NaN fails both comparisons; within the bounds the conversion to single is defined.
    if (!(value >= 0 && value <= top))
        return false;
    return value == 0 || std::isnormal(float(value));
}

double decimalRate(float rate) {
    if (!std::isfinite(rate))
        return double(rate);
    return platform::Val(platform::numText(rate, platform::NumberForm::Plain));
}

QString storedDate(const QDate& date) {
    return date.isValid() ? date.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

namespace {
int digitsAt(const QString& s, qsizetype from, qsizetype count) {
    int v = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = s[i].unicode();
        if (c < '0' || c > '9')
            return -1;
        v = v * 10 + (c - '0');
    }
    return v;
}
} // namespace

QString dateText(const QString& stored) {
    // Hand-parsed: a list of 20,000 records formats this once per row.
    if (stored.size() != 10 || stored[4] != QLatin1Char('-') || stored[7] != QLatin1Char('-'))
        return stored;
    const int y = digitsAt(stored, 0, 4), m = digitsAt(stored, 5, 2), d = digitsAt(stored, 8, 2);
    if (y < 0 || m < 0 || d < 0 || !QDate::isValid(y, m, d))
        return stored;
    return QString::number(y) + QLatin1Char('-') + QString::number(m) + QLatin1Char('-') + QString::number(d);
}

bool isDateField(const QString& fieldName) {
    return fieldName == QStringLiteral("成交日期") || fieldName == QStringLiteral("操作日期");
}

} // namespace accounts
