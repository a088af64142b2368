// Reads by position from a regular file, through the system's own calls, or from memory.
#include "platform/byte_source.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

ByteSource::ByteSource(QByteArrayView bytes) : memory_(bytes), size_(bytes.size()) {}

ByteSource::ByteSource(const QString& path) {
    // Without blocking: a FIFO put where the file was would otherwise hold the open until a writer came. A
    // regular file reads the same either way.
    fd_ = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat status {};
    if (fd_ >= 0 && ::fstat(fd_, &status) == 0 && S_ISREG(status.st_mode)) {
        size_ = status.st_size;
    } else if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

ByteSource::~ByteSource() {
    if (fd_ >= 0)
        ::close(fd_);
}

qint64 ByteSource::readAt(qint64 offset, char* out, qint64 bytes) {
    if (!isOpen() || offset < 0 || bytes <= 0)
        return 0;
    if (fd_ < 0) {
        if (offset >= size_)
            return 0;
        const qint64 n = std::min(bytes, size_ - offset);
        std::memcpy(out, memory_.data() + offset, static_cast<size_t>(n));
        return n;
    }
    qint64 done = 0;
    while (done < bytes) {
        const ssize_t got =
            ::pread(fd_, out + done, static_cast<size_t>(bytes - done), static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += got;
    }
    return done;
}

} // namespace platform
