// The web engine's sandbox cannot run as root (CI, containers); it is turned off only then.
#pragma once

namespace platform {

// Call before the application object exists. Does nothing for an ordinary user.
void disableWebSandboxWhenRoot();

} // namespace platform
