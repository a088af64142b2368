// The leading-number reader every text box uses: "12abc" -> 12, "1 000" -> 1000, "1,000" -> 1, "abc" -> 0.
#pragma once

#include <QString>

#include <optional>

namespace platform {

// Blanks, tabs and line feeds anywhere are skipped (a carriage return ends the number); then sign, digits,
// one point, an exponent (E or D); reading stops at the first other character. 0 when there is no number.
// Overflow gives +-infinity, never a trap.
double Val(const QString& text);

// The value of a text that is one finite decimal number and nothing else, blanks (U+0020) around it
// aside: an optional sign, digits with one point at most (".95", "7."), an optional exponent (E or e,
// optional sign, digits). Empty when anything else is there ("1 5", "5元", "--", "") or the value is
// beyond a double ("1e400"). Boxes that must refuse a word instead of reading it as 0 use this.
std::optional<double> WholeNumber(const QString& text);

} // namespace platform
