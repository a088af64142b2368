// Number-to-text forms used wherever a number becomes text: captions, text boxes, file lines, grids.
#pragma once

#include <QString>
#include <QtGlobal>

namespace platform {

enum class NumberForm {
    Standard,    // " .5", "-.5", " 1.234568E+07": one blank when not negative, no zero before the point
    Plain,       // the standard form without the leading blank
    Pane,        // the standard form plus one trailing blank
    LeadingZero, // "0.05", "-0.5", "1.5E+07": text boxes and Pennick's grids
};

// Integers: all their digits, never an exponent.
QString numText(int value, NumberForm form = NumberForm::Standard);
QString numText(qint64 value, NumberForm form = NumberForm::Standard);
// Single precision: at most 7 significant digits; exponent form from 1E+07 on and below 0.001.
QString numText(float value, NumberForm form = NumberForm::Standard);
// Double precision: at most 15 significant digits, same rules otherwise.
QString numText(double value, NumberForm form = NumberForm::Standard);

// Bulk output (the conversion writes millions of numbers): the standard form written straight into a byte
// buffer as Latin-1, without a QString per number; returns the end. Byte for byte numText(value).
// Room the functions need at `out`: the text and the scratch bytes they may write past its end.
constexpr int NumCharsMax = 24;
char* appendNumText(char* out, float value);
char* appendNumText(char* out, qint32 value);

} // namespace platform
