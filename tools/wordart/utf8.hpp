#pragma once
// The code points of UTF-8 text, for asking the font which characters it lacks.

#include <string>
#include <string_view>
#include <vector>

namespace wordart {

// Malformed bytes become U+FFFD, so they show up as missing glyphs rather than vanishing.
std::vector<char32_t> DecodeUtf8(std::string_view text);
// "U+4E94"
std::string CodePointName(char32_t c);

}  // namespace wordart
