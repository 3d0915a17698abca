#pragma once
// A finished picture: 8-bit RGBA rows, straight (not premultiplied) alpha, as PNG stores them.

#include <cstdint>
#include <vector>

namespace wordart {

struct Image {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;

  std::uint8_t alpha(int x, int y) const { return rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3]; }
};

}  // namespace wordart
