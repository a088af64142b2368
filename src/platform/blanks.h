// Blanks as the forms trim them: the space character (U+0020) only; and the control characters a code or a
// search text never holds.
#pragma once

#include <QString>
#include <string_view>

namespace platform {

// Spaces at both ends removed; tabs, line breaks, NULs and other white space stay.
QString trimBlanks(const QString& text);
std::string_view trimBlanks(std::string_view text);

// The text without its control characters (U+0000 to U+001F, U+007F to U+009F): tabs, line ends, Escape,
// Backspace. Every other character stays.
QString withoutControlCharacters(const QString& text);

} // namespace platform
