// The text reader's lines: the general rules that make a line a bar, and the one pass that reads the usual
// line to the same bar (tests hold the two to each other).
#pragma once

#include "marketdata/kline.h"

#include <QString>
#include <cstddef>
#include <string_view>

namespace marketdata {

// "CSV" (date 2003/06/16), "GET" and "TT2" (06/16/2003), "METATEXT" (20030616); None reads no bar.
enum class TextLayout { None, Csv, Get, MetaText };
TextLayout textLayoutOf(const QString& format);

// A line longer than this is read up to it: no real quote line comes near, and garbage must not grow
// memory without bound.
constexpr size_t TextLineMaxBytes = 64 * 1024;

// The bar of a line by the general rules: the fields are the runs between blanks and commas (an empty run
// ended by a blank is no field), read as date, open, high, low, close, volume and amount; a line is a bar
// only with a real date and all four prices, every value finite. False when the line is no bar.
bool textLineBar(std::string_view line, TextLayout layout, KLineRec& bar);

// The usual line at `p`, read in one pass: blanks, the date in its layout's plain form, then four to six
// numbers that platform::usualNumber reads, each field followed by a comma and blanks, the line ending in
// the carriage return or line feed before `end`, within TextLineMaxBytes. Gives that line end, with `isBar`
// and the bar as textLineBar gives them; nullptr when the line is not of that form (textLineBar decides).
// The byte at `end` must be a NUL (the reader puts one there).
const char* usualTextLine(const char* p, const char* end, TextLayout layout, KLineRec& bar, bool& isBar);

} // namespace marketdata
