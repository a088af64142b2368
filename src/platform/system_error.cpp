// errno values as text: the causes a user can mend in Chinese, the rest in the system's words; a whole write
// that keeps the errno of its failure.
#include "platform/system_error.h"

#include "platform/file_size_signal.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace platform {

QString systemErrorText(int error) {
    switch (error) {
    case ENOSPC:
        return QStringLiteral("磁盘空间已满");
    case EDQUOT:
        return QStringLiteral("超出磁盘配额");
    case EFBIG:
        // The limit named, so that the user finds it among the shell's limits (ulimit -f).
        if (const std::optional<qint64> limit = fileSizeLimit())
            return QStringLiteral("超出文件大小限制（%1 字节）").arg(*limit);
        return QStringLiteral("超出文件大小限制");
    case EACCES:
    case EPERM:
        return QStringLiteral("没有写入权限");
    case EROFS:
        return QStringLiteral("文件系统只读");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("文件或文件夹不存在");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("打开的文件过多");
    case EIO:
        return QStringLiteral("读写错误");
    default:
        break;
    }
    char buf[256] = {};
    // The GNU strerror_r returns its text (perhaps a static one) instead of always filling the buffer.
    const char* text = strerror_r(error, buf, sizeof buf);
    return QString::fromLocal8Bit(text);
}

int writeAll(int fd, QByteArrayView bytes) {
    const char* data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno;
        // Nothing written and no error: the device takes no more.
        if (written == 0)
            return ENOSPC;
        data += written;
        left -= written;
    }
    return 0;
}

} // namespace platform
