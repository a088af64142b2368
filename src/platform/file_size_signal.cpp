// SIGXFSZ ignored, so that a write past the file-size limit fails instead of ending the program.
#include "platform/file_size_signal.h"

#include <csignal>
#include <limits>
#include <sys/resource.h>

namespace platform {

void ignoreFileSizeSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}

std::optional<qint64> fileSizeLimit() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return std::nullopt;
    if (limit.rlim_cur > rlim_t(std::numeric_limits<qint64>::max()))
        return std::nullopt;
    return qint64(limit.rlim_cur);
}

} // namespace platform
