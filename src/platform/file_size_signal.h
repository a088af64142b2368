// What a write past the file-size limit (ulimit -f) does to the programs, and the limit itself.
#pragma once

#include <QtGlobal>
#include <optional>

namespace platform {

// Ignores SIGXFSZ, which would otherwise end the program on the write that passes the limit: the write then
// fails with EFBIG and is reported as such, the old file kept. Call first thing in main.
void ignoreFileSizeSignal();

// The file-size limit of this process in bytes; empty when there is none.
std::optional<qint64> fileSizeLimit();

} // namespace platform
