#pragma once
// The picture being composed: premultiplied float RGBA, painted back to front with "over".

#include <functional>
#include <vector>

#include "wordart/color.hpp"
#include "wordart/image.hpp"

namespace wordart {

// How much of each pixel a shape covers, 0..1.
struct Mask {
  int width = 0, height = 0;
  std::vector<float> coverage;

  Mask() = default;
  Mask(int w, int h) : width(w), height(h), coverage(static_cast<std::size_t>(w) * h, 0.0f) {}
  float at(int x, int y) const {
    return x < 0 || y < 0 || x >= width || y >= height ? 0.0f : coverage[static_cast<std::size_t>(y) * width + x];
  }
  float& at(int x, int y) { return coverage[static_cast<std::size_t>(y) * width + x]; }
};

class Canvas {
 public:
  Canvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }

  // Paints the mask with its top-left corner at (left, top); `colorAtRow` gives the paint of
  // each canvas row (for vertical gradients).
  void paint(const Mask& mask, int left, int top, const std::function<Color(int row)>& colorAtRow);
  void paint(const Mask& mask, int left, int top, Color color);
  // Paints every pixel with the coverage `coverageAt(x, y)` returns (pixel centres at +0.5).
  void paint(const std::function<float(int x, int y)>& coverageAt, const std::function<Color(int row)>& colorAtRow);

  Image toImage() const;

 private:
  void blend(int x, int y, float coverage, Color color);

  int width_, height_;
  std::vector<float> pixels_;  // r, g, b, a per pixel, premultiplied, 0..1
};

// The colour a fraction `t` (0..1) of the way from `top` to `bottom`.
Color Mix(Color top, Color bottom, double t);

}  // namespace wordart
