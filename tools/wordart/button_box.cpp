/*
 * Draws a button as layers of rounded rectangles, each painted over the one before: lip, border,
 * fill, then gloss. A single coverage function shapes all of them, and the border is simply what
 * the smaller fill leaves uncovered.
 */
#include "wordart/button_box.hpp"

#include <algorithm>
#include <cmath>

namespace wordart {

float RoundedRectCoverage(int x, int y, double left, double top, double width, double height, double radius) {
  if (width <= 0 || height <= 0) return 0.0f;
  // Negative radii become 0, which the fill relies on when the border is wider than the corner
  // radius.
  radius = std::clamp(radius, 0.0, std::min(width, height) / 2);
  // Signed distance from the pixel centre to the rounded rectangle's edge (negative inside).
  const double qx = std::abs(x + 0.5 - (left + width / 2)) - (width / 2 - radius);
  // Taking absolute values folds the four corners into one, with qx and qy measured from the
  // centre of the corner's arc.
  const double qy = std::abs(y + 0.5 - (top + height / 2)) - (height / 2 - radius);
  const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
  const double distance = outside + std::min(std::max(qx, qy), 0.0) - radius;
  // A pixel centred on the edge gets 0.5; half a pixel inside gives 1 and half a pixel outside 0.
  return static_cast<float>(std::clamp(0.5 - distance, 0.0, 1.0));
}

void PaintButtonBox(Canvas& canvas, const Box& box) {
  const double w = canvas.width();
  const double faceHeight = canvas.height() - box.depth;
  const double r = box.radius;
  const double bw = box.borderWidth;
  auto flat = [](Color c) { return [c](int) { return c; }; };

  if (box.depth > 0)
    canvas.paint([&](int x, int y) { return RoundedRectCoverage(x, y, 0, box.depth, w, faceHeight, r); },
                 flat(box.lip.value_or(box.border)));
  canvas.paint([&](int x, int y) { return RoundedRectCoverage(x, y, 0, 0, w, faceHeight, r); }, flat(box.border));

  const double innerHeight = faceHeight - 2 * bw;
  const Color bottom = box.fillBottom.value_or(box.fill);
  // Reducing the radius by the border width keeps both curves concentric. An inner height of 41
  // divides by 40, so the last row reaches the bottom colour exactly.
  canvas.paint([&](int x, int y) { return RoundedRectCoverage(x, y, bw, bw, w - 2 * bw, innerHeight, r - bw); },
               [&](int row) { return Mix(box.fill, bottom, (row - bw) / std::max(innerHeight - 1, 1.0)); });

  if (box.gloss > 0) {
    // A band of light over the upper part of the face, fading out towards its bottom.
    const double inset = bw + std::max(3.0, r * 0.25);
    const double top = bw + 3;
    const double height = innerHeight * 0.42;
    const Color light{255, 255, 255, static_cast<std::uint8_t>(std::lround(box.gloss * 255))};
    // White with zero alpha, so the fade changes only the opacity and not the tint.
    const Color clear{255, 255, 255, 0};
    canvas.paint([&](int x, int y) { return RoundedRectCoverage(x, y, inset, top, w - 2 * inset, height, r - inset + bw); },
                 [&](int row) { return Mix(light, clear, (row - top) / std::max(height, 1.0)); });
  }
}

}  // namespace wordart
