// The leading-number reader every text box uses: "12abc" -> 12, "1 000" -> 1000, "1,000" -> 1, "abc" -> 0.
#pragma once

#include <QString>

namespace platform {

// White space anywhere is skipped; then sign, digits, one point, an exponent (E or D); reading stops at
// the first other character. 0 when there is no number. Overflow gives +-infinity, never a trap.
double Val(const QString& text);

} // namespace platform
