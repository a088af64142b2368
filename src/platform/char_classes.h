// Character classes the text readers share, for bytes and UTF-16 code units alike.
#pragma once

namespace platform {

// '0' to '9' only: full-width and other digits are no digits here.
constexpr bool isAsciiDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}
constexpr bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

// What separates a settings file's value from its comma or line end: a space or a tab.
constexpr bool isSpaceOrTab(char16_t c) {
    return c == u' ' || c == u'\t';
}

// What Val passes over anywhere in a number: blanks, tabs and line feeds (a carriage return ends it).
constexpr bool isSkippedByVal(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n';
}

} // namespace platform
