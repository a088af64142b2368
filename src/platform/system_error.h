// The reason a system call failed, as the programs tell it: in Chinese for the causes a user can mend.
#pragma once

#include <QByteArrayView>
#include <QString>

namespace platform {

// The text of an errno value: Chinese for the common causes of a failed write or open (a full disk, the
// file-size limit, no permission, a read-only file system ...), the system's own text otherwise.
QString systemErrorText(int error);

// Writes every byte to the descriptor, going on after a short write: a short write says nothing of its
// cause, the write of the rest gives it (EFBIG past the file-size limit, ENOSPC on a full disk). 0 when all
// is written, else the errno of the failed write.
int writeAll(int fd, QByteArrayView bytes);

} // namespace platform
