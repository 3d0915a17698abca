/*
 * Guards for JSON text from outside: a nesting count made without recursion, to run before the
 * real parser, and a short one-line quote for messages.
 */
#include "engine/core/json_read.hpp"

#include <algorithm>

namespace engine::json {

int NestingDepth(std::string_view text, int limit) {
  int depth = 0, deepest = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // Skips the escaped character, so \" does not end the string.
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
      if (deepest > limit) return deepest;
    } else if (c == ']' || c == '}') {
      // Held at zero, or stray closers in front would hide the depth that follows.
      depth = std::max(0, depth - 1);
    }
  }
  return deepest;
}

std::string Excerpt(std::string_view text, std::size_t maxChars) {
  std::string out;
  for (const char c : text.substr(0, maxChars)) out += (c == '\n' || c == '\r' || c == '\t') ? ' ' : c;
  if (text.size() > maxChars) {
    // Never end inside a UTF-8 sequence.
    while (!out.empty() && (static_cast<unsigned char>(out.back()) & 0xC0) == 0x80) out.pop_back();
    // Drops the lead byte as well, even if its character was complete at the cut.
    if (!out.empty() && static_cast<unsigned char>(out.back()) >= 0xC0) out.pop_back();
    out += "…";
  }
  return out;
}

}  // namespace engine::json
