// The reason a system call failed, as the programs tell it: in Chinese for the causes a user can mend.
#pragma once

#include <QString>

namespace platform {

// The text of an errno value: Chinese for the common causes of a failed write or open (a full disk, the
// file-size limit, no permission, a read-only file system ...), the system's own text otherwise.
QString systemErrorText(int error);

} // namespace platform
