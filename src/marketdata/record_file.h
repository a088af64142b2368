// Fixed-size record files read in chunks: the rounded record count, forward and backward record walks
// that read a short final record with its missing bytes as 0, little-endian field access, and the price
// conversion of the 40-byte layouts.
#pragma once

#include <QBuffer>
#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <QtGlobal>
#include <cstring>
#include <vector>

namespace marketdata {

// The file length divided by the record size, rounded to the nearest, halves to the even count: a fragment
// of more than half a record (or exactly half after an odd count) counts as one more record.
qint64 roundedRecordCount(qint64 fileSize, int recordSize);
// Opens a record file for reading and gives its rounded record count; 0 when it cannot be opened or holds
// no record.
qint64 openRecordFile(QFile& file, int recordSize);
// The rounded record count of an open device.
qint64 recordCount(const QIODevice& device, int recordSize);

// Bytes held in memory as an open read-only device, so that a reader's parsing code serves files and
// memory alike. The bytes are not copied: they must outlive the device.
class MemoryFile {
public:
    explicit MemoryFile(QByteArrayView bytes) {
        buffer_.setData(QByteArray::fromRawData(bytes.data(), bytes.size()));
        buffer_.open(QIODevice::ReadOnly);
    }
    QIODevice& device() { return buffer_; }

private:
    QBuffer buffer_;
};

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

// Four consecutive little-endian int32 values at `at` in thousandths, each as float(value / 1000.0); with
// `absolute`, of their absolute values (taken in 64 bits). For |value| <= 2^24 the int32 is exact as a float
// and one float division rounds exactly as the double division followed by the cast to float (53 >= 2 * 24
// + 2); larger ones take the double division.
inline void thousandths4(const char* at, float out[4], bool absolute) {
    for (int k = 0; k < 4; ++k) {
        qint64 v = int32At(at, 4 * k);
        if (absolute && v < 0)
            v = -v;
        out[k] = (v >= -(1 << 24) && v <= (1 << 24)) ? static_cast<float>(v) / 1000.0f
                                                     : static_cast<float>(static_cast<double>(v) / 1000.0);
    }
}

// Reads `count` records from record `first` (records start at byte `base`) into `out`, which holds
// count * recordSize bytes. Bytes the file does not hold (the short last record, a file that shrank while
// read) read as 0.
void readRecords(QIODevice& file, int recordSize, qint64 first, qint64 count, char* out, qint64 base = 0);

// Walks records 0 to count-1 of an open file in file order, a chunk at a time. Bytes the file does not
// hold (the short last record, a file that shrank while read) read as 0.
class RecordWalker {
public:
    // Records start at byte `base` of the file.
    RecordWalker(QIODevice& file, int recordSize, qint64 count, qint64 base = 0);
    // The next record, or nullptr after the last.
    const char* next();

private:
    QIODevice& file_;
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
    BackwardRecordWalker(QIODevice& file, int recordSize, qint64 count);
    const char* next();

private:
    QIODevice& file_;
    int recordSize_;
    qint64 index_; // the next record to hand out, -1 when done
    std::vector<char> buffer_;
    qint64 bufferFirst_ = 0;
    qint64 bufferCount_ = 0;
};

} // namespace marketdata
