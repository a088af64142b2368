// Fixed-size record files read in chunks: the rounded record count, forward and backward record walks
// that read a short final record with its missing bytes as 0, and little-endian field access.
#pragma once

#include <QFile>
#include <QString>
#include <QtGlobal>
#include <cstring>
#include <vector>

namespace marketdata {

// The file length divided by the record size, rounded to the nearest, halves to the even count: a fragment
// of more than half a record (or exactly half after an odd count) counts as one more record.
qint64 roundedRecordCount(qint64 fileSize, int recordSize);

inline qint32 int32At(const char* record, int offset) {
    quint32 v = static_cast<quint8>(record[offset]) |
                (static_cast<quint32>(static_cast<quint8>(record[offset + 1])) << 8) |
                (static_cast<quint32>(static_cast<quint8>(record[offset + 2])) << 16) |
                (static_cast<quint32>(static_cast<quint8>(record[offset + 3])) << 24);
    return static_cast<qint32>(v);
}
inline qint16 int16At(const char* record, int offset) {
    return static_cast<qint16>(
        static_cast<quint16>(static_cast<quint8>(record[offset]) |
                             (static_cast<quint16>(static_cast<quint8>(record[offset + 1])) << 8)));
}
inline float floatAt(const char* record, int offset) {
    const quint32 bits = static_cast<quint32>(int32At(record, offset));
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

// Walks records 0 to count-1 of an open file in file order, a chunk at a time. Bytes the file does not
// hold (the short last record, a file that shrank while read) read as 0.
class RecordWalker {
public:
    // Records start at byte `base` of the file.
    RecordWalker(QFile& file, int recordSize, qint64 count, qint64 base = 0);
    // The next record, or nullptr after the last.
    const char* next();

private:
    QFile& file_;
    int recordSize_;
    qint64 count_;
    qint64 base_;
    qint64 index_ = 0;
    std::vector<char> buffer_;
    qint64 bufferFirst_ = 0; // record index of buffer_[0]
    qint64 bufferCount_ = 0;
};

// Walks records count-1 down to 0, a chunk at a time, with the same zero fill.
class BackwardRecordWalker {
public:
    BackwardRecordWalker(QFile& file, int recordSize, qint64 count);
    const char* next();

private:
    QFile& file_;
    int recordSize_;
    qint64 index_; // the next record to hand out, -1 when done
    std::vector<char> buffer_;
    qint64 bufferFirst_ = 0;
    qint64 bufferCount_ = 0;
};

// Reads `size` bytes at `offset`; false when the file does not hold all of them (nothing is zero-filled).
bool readExactly(QFile& file, qint64 offset, char* out, qint64 size);

} // namespace marketdata
