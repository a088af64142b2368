// Chunked walks over fixed-size record files.
#include "marketdata/record_file.h"

#include <algorithm>

namespace marketdata {

namespace {
// Bytes per chunk: a walker buffers ChunkBytes / recordSize records at a time, and at least one
// record even when a record is larger than a chunk.
constexpr qint64 ChunkBytes = 64 * 1024;

// Fills `count` records from `first` into the buffer; what the file does not hold stays 0.
void loadChunk(QIODevice& file, int recordSize, qint64 first, qint64 count, std::vector<char>& buffer,
               qint64 base = 0) {
    buffer.resize(static_cast<size_t>(count * recordSize));
    readRecords(file, recordSize, first, count, buffer.data(), base);
}
} // namespace

void readRecords(QIODevice& file, int recordSize, qint64 first, qint64 count, char* out, qint64 base) {
    const qint64 bytes = count * recordSize;
    qint64 done = 0;
    // A reader that has just opened the file is already at its start: no seek needed.
    const qint64 offset = base + first * recordSize;
    // When the seek fails, nothing is read and the whole range comes back as zeros.
    if (file.pos() == offset || file.seek(offset)) {
        while (done < bytes) {
            const qint64 got = file.read(out + done, bytes - done);
            // A read of 0 bytes (end of file) or -1 (error) ends the loop; the zero fill below
            // covers the rest.
            if (got <= 0)
                break;
            done += got;
        }
    }
    std::fill(out + done, out + bytes, char(0));
}

qint64 openRecordFile(QFile& file, int recordSize) {
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return 0;
    return recordCount(file, recordSize);
}

qint64 recordCount(const QIODevice& device, int recordSize) {
    return roundedRecordCount(device.size(), recordSize);
}

qint64 roundedRecordCount(qint64 fileSize, int recordSize) {
    if (fileSize <= 0 || recordSize <= 0)
        return 0;
    const qint64 whole = fileSize / recordSize;
    const qint64 rest2 = (fileSize % recordSize) * 2;
    // Example with 40-byte records: 100 bytes gives whole 2 and rest2 40, a half after an even
    // count, so 2 records; 140 bytes gives whole 3, odd, so 4; 101 bytes gives rest2 42, more than
    // half, so 3.
    if (rest2 > recordSize || (rest2 == recordSize && (whole % 2) == 1))
        return whole + 1;
    return whole;
}

RecordWalker::RecordWalker(QIODevice& file, int recordSize, qint64 count, qint64 base)
    : file_(file), recordSize_(recordSize), count_(count < 0 ? 0 : count), base_(base) {}

const char* RecordWalker::next() {
    if (index_ >= count_)
        return nullptr;
    // The buffer runs out when index_ reaches the record after its last one. The first call loads
    // too, since both fields start at 0.
    if (index_ >= bufferFirst_ + bufferCount_) {
        bufferFirst_ = index_;
        bufferCount_ = std::min(count_ - index_, std::max<qint64>(1, ChunkBytes / recordSize_));
        loadChunk(file_, recordSize_, bufferFirst_, bufferCount_, buffer_, base_);
    }
    const char* record = buffer_.data() + (index_ - bufferFirst_) * recordSize_;
    ++index_;
    return record;
}

BackwardRecordWalker::BackwardRecordWalker(QIODevice& file, int recordSize, qint64 count)
    : file_(file), recordSize_(recordSize), index_(count - 1) {}

const char* BackwardRecordWalker::next() {
    if (index_ < 0)
        return nullptr;
    if (index_ < bufferFirst_ || bufferCount_ == 0) {
        // Short first chunk: the partial bar usually needs only the last few records.
        const qint64 want = bufferCount_ == 0 ? 64 : std::max<qint64>(1, ChunkBytes / recordSize_);
        // Example with 100 records: the first call loads records 36 to 99 (64 records). At index
        // 35 it loads min(36, 1638) records, which is records 0 to 35.
        bufferCount_ = std::min(index_ + 1, want);
        bufferFirst_ = index_ + 1 - bufferCount_;
        // No base is passed, so the backward walk assumes records start at byte 0.
        loadChunk(file_, recordSize_, bufferFirst_, bufferCount_, buffer_);
    }
    const char* record = buffer_.data() + (index_ - bufferFirst_) * recordSize_;
    --index_;
    return record;
}

} // namespace marketdata
