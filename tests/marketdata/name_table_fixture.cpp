// Builders of the name tables the stock list reads.
#include "marketdata/name_table_fixture.h"

#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace fixture {

namespace {

// Builds byte images of the name tables the stock list reads, and writes them into a test folder.
// Text is encoded with platform::encodeGbk. Each fixed-size record starts as a buffer of zeros or
// blanks, and putBytes copies a field in, stopping at the field size or at the end of the source.
// So a long name is cut short and a short one leaves the fill in place. writeFile creates the
// parent folders first and reports a failure of either step.
void putBytes(QByteArray& record, int offset, const QByteArray& bytes, int size) {
    for (int i = 0; i < size && i < bytes.size(); ++i)
        record[offset + i] = bytes[i];
}

} // namespace

QByteArray gbk(const QString& text) {
    return platform::encodeGbk(text);
}

QByteArray separatedTable(const QStringList& records) {
    QByteArray table;
    for (const QString& record : records)
        table += gbk(record) + '\x01';
    return table;
}

QByteArray separatedTableOf(int count, int firstCode) {
    QStringList records;
    records.reserve(count);
    for (int i = 0; i < count; ++i)
        records << QString::number(firstCode + i) +
                       QStringLiteral("股票%1").arg(i % 100, 2, 10, QLatin1Char('0'));
    return separatedTable(records);
}

QByteArray shenglongRecord(qint32 code, const QByteArray& name) {
    QByteArray record(512, '\0');
    // The code is stored least significant byte first at offsets 3 to 6: 600000 is 0x000927C0,
    // which gives the bytes C0 27 09 00. Shifting an unsigned copy keeps the result defined for
    // negative codes.
    const auto u = static_cast<quint32>(code);
    for (int i = 0; i < 4; ++i)
        record[3 + i] = static_cast<char>((u >> (8 * i)) & 0xFF);
    // The name field is padded with blanks.
    putBytes(record, 7, name + QByteArray(6, ' '), 6);
    return record;
}

QByteArray fenxijiaStore(const std::vector<std::pair<QByteArray, QByteArray>>& codeAndName) {
    QByteArray store(1956200, '\0');
    for (const auto& [code, name] : codeAndName) {
        QByteArray record(176, '\0');
        putBytes(record, 0, code, 7);
        putBytes(record, 10, name, 6);
        store += record;
    }
    return store;
}

QByteArray futuresRecord(const QByteArray& fieldA, const QByteArray& fieldB) {
    QByteArray record(98, ' ');
    putBytes(record, 0, fieldA, 6);
    putBytes(record, 10, fieldB, 8);
    return record;
}

bool writeFile(const QString& folder, const QString& relative, const QByteArray& bytes) {
    const QString path = folder + QLatin1Char('/') + relative;
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile file(path);
    // A short write counts as a failure, just as a failed open does.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace fixture
