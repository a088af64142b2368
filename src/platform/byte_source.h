// The bytes of a file or of memory, read by position, for readers that walk a file in pieces.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

namespace platform {

// The bytes of a file or of memory, read by position. A file is opened read-only through the system itself
// and asked for its size once: each read is then one system call, where QFile adds a status call to every
// size asked and a seek to every positioned read, and at this size each call costs as much as copying tens of
// kilobytes.
class ByteSource {
public:
    // The bytes are not copied: they must outlive the source.
    explicit ByteSource(QByteArrayView bytes);
    // Opens the file; not open when it cannot be opened or is no regular file.
    explicit ByteSource(const QString& path);
    ~ByteSource();
    ByteSource(const ByteSource&) = delete;
    ByteSource& operator=(const ByteSource&) = delete;

    bool isOpen() const { return size_ >= 0; }
    // The size when opened; -1 when not open.
    qint64 size() const { return size_; }
    // Up to `bytes` bytes at `offset` into `out`: fewer at the end, 0 past it or on an error.
    qint64 readAt(qint64 offset, char* out, qint64 bytes);

private:
    int fd_ = -1;
    QByteArrayView memory_;
    qint64 size_ = -1;
};

} // namespace platform
