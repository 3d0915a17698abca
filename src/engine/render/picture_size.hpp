#pragma once
// A picture's natural size read from the start of its file, without decoding it: an SVG's root
// element carries its width and height (or a viewBox), a PNG's header its size. Loading a sprite
// only needs the size; the pixels are made when it is first drawn.

#include <SDL2/SDL.h>

#include <optional>
#include <string_view>

namespace engine {

// Nothing when the size cannot be read this way (other formats, units other than pixels,
// sizes given in percent); the caller then decodes the picture.
std::optional<SDL_Point> SvgSize(std::string_view bytes);
std::optional<SDL_Point> PngSize(std::string_view bytes);

}  // namespace engine
