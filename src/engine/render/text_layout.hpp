#pragma once
// Line breaking for UTF-8 text. Latin and Korean text break at spaces; Chinese and Japanese text
// may break between any two characters, except that closing punctuation and small kana never
// start a line and opening brackets never end one. A word wider than the line is split between
// characters.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Width in pixels of a piece of text (the font's measure).
using MeasureText = std::function<int(std::string_view utf8)>;

// Lines no wider than maxWidth where breaks allow; '\n' always breaks. maxWidth <= 0 breaks only
// at '\n'. Spaces at a break are dropped.
std::vector<std::string> WrapText(std::string_view utf8, int maxWidth, const MeasureText& measure);

}  // namespace engine
