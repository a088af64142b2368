// What a write past the file-size limit (ulimit -f) does to the programs.
#pragma once

namespace platform {

// Ignores SIGXFSZ, which would otherwise end the program on the write that passes the limit: the write then
// fails with EFBIG and is reported as on a full disk, the old file kept. Call first thing in main.
void ignoreFileSizeSignal();

} // namespace platform
