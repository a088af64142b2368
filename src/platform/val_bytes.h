// Val on a field of a code page 936 text held as bytes, for readers that go through millions of fields:
// the usual plain numbers ("10.23", "1.5E3") are read without building a string, everything else goes
// through Val itself. Each gives exactly what Val gives for the decoded field.
#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

// Val(decodeGbk(field)).
double ValBytes(std::string_view field);

// Bytes ValBytesFloat may read after its field's end (their values do not matter).
constexpr std::size_t ValBytesSlack = 8;

// static_cast<float>(ValBytes(field)), for a field followed by at least ValBytesSlack readable bytes: the
// commonest field, up to eight digits with at most one point, is read as one 64-bit word.
float ValBytesFloat(std::string_view field);

} // namespace platform
