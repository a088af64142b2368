// Number text written straight into a byte buffer, for bulk output (the conversion writes millions of
// numbers): exactly the text of numText's standard form, without building a QString per number.
#pragma once

#include <QtGlobal>

namespace platform {

// Room the functions need at `out`: the text and the scratch bytes they may write past its end.
constexpr int NumCharsMax = 24;

// Writes numText(value) (standard form: a blank or a minus sign first) at `out` as Latin-1 bytes and
// returns the end. Values of ordinary magnitude take an exact integer path; the rest go through numText.
char* appendNumText(char* out, float value);
char* appendNumText(char* out, qint32 value);

} // namespace platform
