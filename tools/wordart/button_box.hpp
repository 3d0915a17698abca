#pragma once
// The rounded backing of a button, painted under its words.

#include "wordart/canvas.hpp"
#include "wordart/recipe.hpp"

namespace wordart {

// Coverage of the pixel (x, y) by a rectangle with rounded corners, anti-aliased over one pixel.
float RoundedRectCoverage(int x, int y, double left, double top, double width, double height, double radius);

// Paints the box over the whole canvas width: its face fills the top `canvas.height() - depth`
// rows and the lip shows in the `depth` rows below.
void PaintButtonBox(Canvas& canvas, const Box& box);

}  // namespace wordart
