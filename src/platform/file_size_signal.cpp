// SIGXFSZ ignored, so that a write past the file-size limit fails instead of ending the program.
#include "platform/file_size_signal.h"

#include <csignal>

namespace platform {

void ignoreFileSizeSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace platform
