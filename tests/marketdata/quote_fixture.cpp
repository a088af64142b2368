// Builders of quote files for the reader tests.
#include "marketdata/quote_fixture.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <cstring>

namespace quotefixture {

namespace {
// Writes v as four little-endian bytes, so the fixture files have the same layout whatever the
// host's byte order.
void put32(QByteArray& out, qint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}
void put16(QByteArray& out, qint16 v) {
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}
// Copies the float's bit pattern into a qint32 with memcpy and writes it little-endian, giving the
// four bytes of the IEEE single.
void putF(QByteArray& out, float f) {
    qint32 v;
    std::memcpy(&v, &f, 4);
    put32(out, v);
}
} // namespace

// Each record is seven 4-byte fields in date, open, high, low, close, amount, volume order (28
// bytes) plus 12 filler bytes, making 40 bytes per record.
QByteArray qianlongBytes(const std::vector<Rec40>& records) {
    QByteArray out;
    for (const Rec40& r : records) {
        for (qint32 v : {r.date, r.open, r.high, r.low, r.close, r.amount, r.volume})
            put32(out, v);
        out.append(12, '\x7f'); // the unread tail must not matter
    }
    return out;
}

// Same 40-byte record as qianlongBytes, but close is written before high and low.
QByteArray shenglongBytes(const std::vector<Rec40>& records) {
    QByteArray out;
    for (const Rec40& r : records) {
        for (qint32 v : {r.date, r.open, r.close, r.high, r.low, r.amount, r.volume})
            put32(out, v);
        out.append(12, '\x7f');
    }
    return out;
}

// Example: base 1000 gives open 1000, high 1200, low 900, close 1050, so high is always the
// largest and low the smallest.
Rec40 dayRec(qint32 date, qint32 base, qint32 volume, qint32 amount) {
    return Rec40{date, base, base + 200, base - 100, base + 50, amount, volume};
}

// Header: four qint32 (0, b, 0, last entry index) and 8 zero bytes, 24 bytes in all. Each entry is
// then a 10-byte code, count, a zero qint16 and 25 block numbers, 64 bytes.
QByteArray fenxijiaBytes(const FxStore& store) {
    QByteArray out;
    put32(out, 0);
    put32(out, store.b);
    put32(out, 0);
    put32(out, store.lastEntry >= 0 ? store.lastEntry : qint32(store.entries.size()) - 1);
    out.append(8, '\0');
    for (const FxEntry& e : store.entries) {
        // Codes longer than 10 bytes are cut; shorter ones are padded with spaces to exactly 10.
        QByteArray code = e.code.left(10);
        code.append(10 - code.size(), ' ');
        out.append(code);
        put16(out, e.count);
        put16(out, 0);
        for (int i = 0; i < 25; ++i)
            put16(out, i < int(e.blocks.size()) ? e.blocks[size_t(i)] : qint16(-1));
    }
    // With the default b = 9 the data area starts at 512. Block n starts at 512 + n * 8192, and
    // the output is zero-filled up to that block's end.
    const qint64 dataStart = (qint64(store.b) - 8) * 512;
    for (const auto& [number, records] : store.blocks) {
        const qint64 at = dataStart + qint64(number) * 8192;
        if (out.size() < at + 8192)
            out.append(at + 8192 - out.size(), '\0');
        QByteArray block;
        // Each record is 4 + 6 * 4 + 4 = 32 bytes, so one 8192-byte block holds 256 of them.
        for (const FxRecord& r : records) {
            put32(block, r.seconds);
            for (float f : {r.open, r.high, r.low, r.close, r.volume, r.amount})
                putF(block, f);
            put32(block, 0);
        }
        out.replace(at, block.size(), block);
    }
    return out;
}

// Whole days since 1970-01-01 times 86400: 1970-01-02 gives 86400.
qint32 secondsOf(int year, int month, int day) {
    return qint32(QDate(1970, 1, 1).daysTo(QDate(year, month, day)) * 86400);
}

DataFolder::DataFolder() = default;

// The parent folders are made first; if the file cannot be opened nothing is written, but the full
// path is still returned.
QString DataFolder::write(const QString& relative, const QByteArray& bytes) const {
    const QString full = dir_.path() + QLatin1Char('/') + relative;
    QDir().mkpath(QFileInfo(full).path());
    QFile f(full);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
    return full;
}

QString DataFolder::mkdir(const QString& relative) const {
    const QString full = dir_.path() + QLatin1Char('/') + relative;
    QDir().mkpath(full);
    return full;
}

// Qt's dayOfWeek numbers Monday as 1 and Sunday as 7, so values up to 5 keep Monday to Friday. The
// start date counts if it is a weekday.
std::vector<qint32> weekdays(qint32 from, int n) {
    std::vector<qint32> out;
    QDate d(from / 10000, (from / 100) % 100, from % 100);
    while (int(out.size()) < n) {
        if (d.dayOfWeek() <= 5)
            out.push_back(d.year() * 10000 + d.month() * 100 + d.day());
        d = d.addDays(1);
    }
    return out;
}

} // namespace quotefixture
