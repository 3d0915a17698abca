#pragma once
// Where a JSON parse error is, as people count: line and column from 1.

#include <cstddef>
#include <string_view>
#include <utility>

namespace engine {

inline std::pair<std::size_t, std::size_t> LineColumn(std::string_view text, std::size_t offset) {
  std::size_t line = 1, column = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return {line, column};
}

}  // namespace engine
