// Blanks as the forms trim them: the space character (U+0020) only.
#pragma once

#include <QString>

namespace platform {

// Spaces at both ends removed; tabs, line breaks, NULs and other white space stay.
QString trimBlanks(const QString& text);

} // namespace platform
