#pragma once
// Text into QString with every code point kept. Qt's own fromUtf8 and
// fromUtf16 (and so fromStdString and fromStdU16String) read a leading
// U+FEFF as a byte-order mark and drop it, and a leading U+FFFE as a
// swapped one, turning "\uFFFEab" into U+6100 U+6200. An icon may well be
// named so: names must come back exactly as the desktop has them.
#include <QString>
#include <string_view>

namespace tavrino {

// `utf8` must be valid UTF-8 (as every string nlohmann's parser gives).
QString text_from_utf8(std::string_view utf8);
QString text_from_utf16(std::u16string_view utf16);

} // namespace tavrino
