// Blanks as the forms trim them: the space character (U+0020) only.
#pragma once

#include <QString>
#include <string_view>

namespace platform {

// Spaces at both ends removed; tabs, line breaks, NULs and other white space stay.
QString trimBlanks(const QString& text);
std::string_view trimBlanks(std::string_view text);

} // namespace platform
