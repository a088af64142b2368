// Builders of the name tables the stock list reads: separated-text tables, Shenglong, Fenxijia and futures
// record files, written into a test's temporary folder.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <ostream>
#include <utility>
#include <vector>

// Readable QString values in test failures.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace fixture {

// Each record encoded in code page 936 and ended by the byte 1.
QByteArray separatedTable(const QStringList& records);
// `count` records "600000股票0" ... with six-digit codes from `firstCode` and four-character names.
QByteArray separatedTableOf(int count, int firstCode = 600000);

// One 512-byte Shenglong record: the code at offset 3, the name at offset 7 padded with blanks to six bytes.
QByteArray shenglongRecord(qint32 code, const QByteArray& name);
// A Fenxijia store: 1,956,200 bytes of header, then 176-byte records (code field at 0, name at 10).
// An empty code makes an empty record.
QByteArray fenxijiaStore(const std::vector<std::pair<QByteArray, QByteArray>>& codeAndName);
// One 98-byte futures record: field A (6 bytes) at 0, field B (8 bytes) at 10.
QByteArray futuresRecord(const QByteArray& fieldA, const QByteArray& fieldB);

QByteArray gbk(const QString& text);

// Writes the bytes to folder + relative ('/' separated), creating the folders on the way.
bool writeFile(const QString& folder, const QString& relative, const QByteArray& bytes);

} // namespace fixture
