// Font names the programs use that Linux does not have, mapped to installed fonts.
#pragma once

namespace platform {

// Maps 宋体 to WenQuanYi Micro Hei so that Chinese captions and chart text have glyphs. Call once after
// the application object exists, before the first window.
void installFontSubstitutes();

} // namespace platform
