/*
 * Keeps the picture as premultiplied floats, so stacked layers are not rounded to bytes in
 * between. Every paint overload ends in blend, which does the clipping and compositing, and
 * toImage converts back to straight 8-bit RGBA.
 */
#include "wordart/canvas.hpp"

#include <algorithm>
#include <cmath>

namespace wordart {

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height * 4, 0.0f) {}

void Canvas::blend(int x, int y, float coverage, Color color) {
  if (coverage <= 0.0f || x < 0 || y < 0 || x >= width_ || y >= height_) return;
  // Coverage and the colour's own alpha multiply. Half-covered opaque red over opaque blue gives
  // 0.5 red, 0.5 blue and alpha 1.
  const float a = std::min(coverage, 1.0f) * static_cast<float>(color.a) / 255.0f;
  float* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  const float keep = 1.0f - a;
  p[0] = static_cast<float>(color.r) / 255.0f * a + p[0] * keep;
  p[1] = static_cast<float>(color.g) / 255.0f * a + p[1] * keep;
  p[2] = static_cast<float>(color.b) / 255.0f * a + p[2] * keep;
  p[3] = a + p[3] * keep;
}

// The mask may hang over the canvas edges because blend skips outside pixels, but colorAtRow is
// still called for those rows and must accept negative ones.
void Canvas::paint(const Mask& mask, int left, int top, const std::function<Color(int row)>& colorAtRow) {
  for (int y = 0; y < mask.height; ++y) {
    const Color color = colorAtRow(top + y);
    for (int x = 0; x < mask.width; ++x) blend(left + x, top + y, mask.at(x, y), color);
  }
}

void Canvas::paint(const Mask& mask, int left, int top, Color color) {
  paint(mask, left, top, [color](int) { return color; });
}

void Canvas::paint(const std::function<float(int x, int y)>& coverageAt, const std::function<Color(int row)>& colorAtRow) {
  for (int y = 0; y < height_; ++y) {
    const Color color = colorAtRow(y);
    for (int x = 0; x < width_; ++x) blend(x, y, coverageAt(x, y), color);
  }
}

Image Canvas::toImage() const {
  Image image{width_, height_, std::vector<std::uint8_t>(pixels_.size())};
  auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  for (std::size_t i = 0; i < pixels_.size(); i += 4) {
    const float a = pixels_[i + 3];
    // Undoes the premultiplication; fully transparent pixels become black rather than dividing by
    // zero.
    for (int c = 0; c < 3; ++c) image.rgba[i + c] = a > 0.0f ? byte(pixels_[i + c] / a) : 0;
    image.rgba[i + 3] = byte(a);
  }
  return image;
}

// Fractions outside 0..1 are clamped, so gradients may ask for rows beyond their ends. Alpha is
// mixed like the other components.
Color Mix(Color top, Color bottom, double t) {
  t = std::clamp(t, 0.0, 1.0);
  auto mix = [t](std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>(std::lround(a + (static_cast<double>(b) - a) * t));
  };
  return Color{mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), mix(top.a, bottom.a)};
}

}  // namespace wordart
