// The recurring cast and props are swapped pose by pose inside level animations, so every
// pose of one figure must keep the canvas size docs/art.md lists and stand on the same line;
// a pose drawn a few pixels off makes the character jump when its sprite changes.

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/texture_cache.hpp"

namespace {

struct Figure {
  std::string folder;
  std::vector<std::string> poses;
  int width;
  int height;
};

const std::vector<Figure>& Figures() {
  static const std::vector<Figure> figures = {
      {"Cast", {"mother_idle", "mother_happy", "mother_angry", "mother_shock", "mother_sleep"}, 240, 500},
      {"Cast", {"girl_idle", "girl_happy", "girl_cry"}, 170, 340},
      {"Cast", {"boy_idle", "boy_happy", "boy_hungry", "boy_cry"}, 200, 340},
      {"Cast", {"father_idle", "father_happy", "father_shock", "father_sleep", "father_angry"}, 250, 520},
      {"Cast", {"cat_idle", "cat_hiss"}, 200, 150},
      {"Cast", {"cow_idle", "cow_moo"}, 280, 210},
      {"Cast", {"snake_idle", "snake_strike"}, 240, 130},
      {"Cast", {"monkey_idle", "monkey_grab"}, 190, 210},
      {"Cast", {"mouse_idle", "mouse_jump"}, 130, 120},
      {"Cast", {"mouse_fly"}, 150, 100},
      {"Cast", {"superhero_fly"}, 260, 130},
      {"Cast", {"bird_idle", "bird_fly"}, 140, 120},
      {"Cast", {"mermaid_idle", "mermaid_shy", "mermaid_angry"}, 220, 320},
      {"Props", {"pot", "pot_water", "pot_boiling", "pot_noodles"}, 220, 150},
      {"Props", {"stove", "stove_on"}, 300, 200},
      {"Props", {"bowl", "bowl_noodles"}, 180, 110},
      {"Props", {"noodle_packet", "noodle_packet_open"}, 140, 170},
      {"Props", {"steam"}, 120, 160},
      {"Props", {"splash"}, 120, 160},
      {"Props", {"smoke"}, 120, 160},
      {"Props", {"anger"}, 60, 60},
      {"Props", {"water_stream"}, 40, 120},
  };
  return figures;
}

std::string FileOf(const Figure& f, const std::string& pose) {
  return std::string(FK_ASSETS_DIR) + "/Sprites/" + f.folder + "/" + pose + ".svg";
}

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The picture as the game's rasteriser draws it, in RGBA bytes.
SurfacePtr Rasterise(const std::string& file) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) return {nullptr, SDL_FreeSurface};
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  SDL_FreeSurface(loaded);
  return rgba;
}

// Solid means drawn, not the faint ground shadow or a glint.
bool Solid(const SDL_Surface& s, int x, int y) {
  const auto* row = static_cast<const Uint8*>(s.pixels) + y * s.pitch;
  return row[x * 4 + 3] >= 200;
}

int LowestSolidRow(const SDL_Surface& s) {
  for (int y = s.h - 1; y >= 0; --y)
    for (int x = 0; x < s.w; ++x)
      if (Solid(s, x, y)) return y;
  return -1;
}

// Solid pixels on the top, left or right edge mean the drawing runs off its canvas.
bool TouchesTopOrSides(const SDL_Surface& s) {
  for (int x = 0; x < s.w; ++x)
    if (Solid(s, x, 0)) return true;
  for (int y = 0; y < s.h; ++y)
    if (Solid(s, 0, y) || Solid(s, s.w - 1, y)) return true;
  return false;
}

TEST(CastSprites, EveryPoseLoadsAtTheListedSize) {
  for (const Figure& f : Figures()) {
    for (const std::string& pose : f.poses) {
      auto sprite = engine::SpriteImage::Load(FileOf(f, pose));
      ASSERT_NE(sprite, nullptr) << pose;
      EXPECT_EQ(sprite->width(), f.width) << pose;
      EXPECT_EQ(sprite->height(), f.height) << pose;
    }
  }
}

TEST(CastSprites, PosesStandOnTheBottomEdgeAndStayOnTheirCanvas) {
  for (const Figure& f : Figures()) {
    int firstFeet = -1;
    for (const std::string& pose : f.poses) {
      SurfacePtr s = Rasterise(FileOf(f, pose));
      ASSERT_NE(s, nullptr) << pose << ": " << IMG_GetError();
      const int feet = LowestSolidRow(*s);
      EXPECT_GE(feet, f.height - 24) << pose << " floats above its bottom edge";
      EXPECT_FALSE(TouchesTopOrSides(*s)) << pose << " is cut off at an edge";
      if (firstFeet < 0) firstFeet = feet;
      EXPECT_NEAR(feet, firstFeet, 2) << pose << " stands on another line than " << f.poses.front();
    }
  }
}

}  // namespace
