/*
 * Draws quads into a headless frame, reads the pixels back and compares chosen points with
 * expected colours. The fixture's frame starts out black, so a point that is still black shows
 * that nothing was drawn there. The points are picked just inside and just outside an edge, which
 * makes a wrong turn, clip or scale show up as a wrong colour. Clips and render textures change
 * where later draws land, so the order of the calls within a test matters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/clip_stack.hpp"
#include "engine/render/draw.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/render/texture_cache.hpp"
#include "render_test_support.hpp"

namespace {
using engine::PixelQuad;
using render_test::ColorNear;

// A square of side `side` centred on (cx, cy), turned by `degrees` clockwise on screen.
PixelQuad TurnedSquare(float cx, float cy, float side, float degrees) {
  // With y growing downwards this matrix turns clockwise on screen. For side 100 and 45 degrees, h
  // is 50 and the corner (-50, -50) goes to (0, -70.7), so the old top left corner becomes the top
  // tip.
  const float r = degrees * 3.14159265f / 180, cs = std::cos(r), sn = std::sin(r), h = side / 2;
  PixelQuad quad;
  const SDL_FPoint local[4] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
  for (int i = 0; i < 4; ++i)
    quad.corners[i] = {cx + local[i].x * cs - local[i].y * sn, cy + local[i].x * sn + local[i].y * cs};
  return quad;
}

class RenderDraw : public render_test::HeadlessFrame {};

TEST_F(RenderDraw, SolidQuadTurnedIntoADiamond) {
  ASSERT_TRUE(engine::DrawSolidQuad(renderer(), TurnedSquare(200, 200, 100, 45), kRed));
  const auto frame = Frame();
  EXPECT_TRUE(ColorNear(frame, 200, 200, kRed));
  EXPECT_TRUE(ColorNear(frame, 150, 200, kRed));  // towards the left tip
  // The unturned square would start at y 150, so red at 135 proves the turn; the tip itself is at
  // 200 - 70.7 = 129.3.
  EXPECT_TRUE(ColorNear(frame, 200, 135, kRed));  // towards the top tip
  EXPECT_TRUE(ColorNear(frame, 155, 155, kBlack));  // where the unturned square's corner was
  EXPECT_TRUE(ColorNear(frame, 245, 245, kBlack));
}

TEST_F(RenderDraw, SolidQuadBlendsItsAlpha) {
  engine::ClearTarget(renderer(), {255, 255, 255, 255});
  // Alpha 128 is about half: green and blue keep 255 * (1 - 128/255) = 127 of the white below,
  // while red stays at 255.
  engine::DrawSolidQuad(renderer(), PixelQuad::FromRect({10, 10, 20, 20}), {255, 0, 0, 128});
  EXPECT_TRUE(ColorNear(Frame(), 20, 20, {255, 127, 127, 255}, 3));
}

class RenderDrawTextured : public RenderDraw {
 protected:
  // The width and height given here become the sprite's natural size. Each call writes the same
  // sprite.svg, so a second call in one test replaces the file.
  std::shared_ptr<engine::SpriteImage> Sprite(const std::string& svgBody, int width, int height) {
    const std::string file = folder.Write(
        "sprite.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(width) + "' height='" +
                          std::to_string(height) + "'>" + svgBody + "</svg>");
    return engine::SpriteImage::Load(file);
  }
  render_test::ScratchFolder folder;
};

TEST_F(RenderDrawTextured, TurnedQuadMapsTheImageCornersInOrder) {
  // Left half red, right half blue; turned a quarter clockwise the left half ends up on top.
  auto sprite = Sprite("<rect width='20' height='20' fill='#ff0000'/><rect x='20' width='20' height='20' fill='#0000ff'/>",
                       40, 20);
  ASSERT_NE(sprite, nullptr);
  PixelQuad quad;
  // The first corner takes the image's top left and the second its top right, so the image's x
  // axis runs down the screen. Its red half covers y 100 to 140 and its blue half y 140 to 180.
  quad.corners = {{{300, 100}, {300, 180}, {260, 180}, {260, 100}}};
  ASSERT_TRUE(engine::DrawTexturedQuad(renderer(), sprite->TextureFor(renderer()), quad));
  const auto frame = Frame();
  EXPECT_TRUE(ColorNear(frame, 280, 115, kRed));
  EXPECT_TRUE(ColorNear(frame, 280, 165, kBlue));
  EXPECT_TRUE(ColorNear(frame, 250, 140, kBlack));
  EXPECT_TRUE(ColorNear(frame, 310, 140, kBlack));
}

TEST_F(RenderDrawTextured, TintMultipliesColourAndAlpha) {
  auto sprite = Sprite("<rect width='16' height='16' fill='#ffffff'/>", 16, 16);
  ASSERT_NE(sprite, nullptr);
  SDL_Texture* texture = sprite->TextureFor(renderer());
  engine::DrawTexturedQuad(renderer(), texture, PixelQuad::FromRect({0, 0, 32, 32}), {0, 255, 255, 255});
  // This reuses the texture just drawn in cyan, so a tint that stuck to it would leave no red
  // here. White at alpha 128 over black gives 128 in each colour channel.
  engine::DrawTexturedQuad(renderer(), texture, PixelQuad::FromRect({100, 0, 32, 32}), {255, 255, 255, 128});
  // Only the top half of the texture, stretched over the whole quad.
  engine::DrawTexturedQuad(renderer(), texture, PixelQuad::FromRect({200, 0, 32, 32}), engine::kWhite, {0, 0, 1, 0.5f});
  const auto frame = Frame();
  EXPECT_TRUE(ColorNear(frame, 16, 16, {0, 255, 255, 255}));
  EXPECT_TRUE(ColorNear(frame, 116, 16, {128, 128, 128, 255}, 3));
  EXPECT_TRUE(ColorNear(frame, 216, 30, engine::kWhite));
}

TEST_F(RenderDraw, NestedClipsIntersectAndPopRestores) {
  const PixelQuad everything = PixelQuad::FromRect({0, 0, 640, 1136});
  engine::ClipStack clips(renderer());
  clips.Push({0, 0, 100, 100});
  clips.Push({50, 50, 100, 100});
  const SDL_Rect overlap{50, 50, 50, 50};
  const std::optional<SDL_Rect> current = clips.current();
  ASSERT_TRUE(current.has_value());
  EXPECT_TRUE(SDL_RectEquals(&*current, &overlap));
  engine::DrawSolidQuad(renderer(), everything, kRed);
  clips.Pop();
  // The quad reaches down to y 640, but the outer clip ends at 100, so (25, 125) stays black. It
  // is 60 wide, which leaves the red at (75, 75) uncovered.
  engine::DrawSolidQuad(renderer(), PixelQuad::FromRect({0, 0, 60, 640}), kGreen);  // the outer clip is back
  clips.Push({300, 300, 10, 10});
  clips.Push({400, 400, 10, 10});  // disjoint: hides everything
  // An empty intersection must hide the draw and not count as having no clip, or the whole frame
  // would turn blue.
  engine::DrawSolidQuad(renderer(), everything, kBlue);
  clips.Pop();
  clips.Pop();
  clips.Pop();
  EXPECT_EQ(clips.depth(), 0u);
  engine::DrawSolidQuad(renderer(), PixelQuad::FromRect({600, 1100, 10, 10}), kBlue);  // unclipped again

  const auto frame = Frame();
  EXPECT_TRUE(ColorNear(frame, 75, 75, kRed));
  EXPECT_TRUE(ColorNear(frame, 25, 25, kGreen));
  EXPECT_TRUE(ColorNear(frame, 25, 125, kBlack));
  EXPECT_TRUE(ColorNear(frame, 125, 125, kBlack));
  EXPECT_TRUE(ColorNear(frame, 305, 305, kBlack));
  EXPECT_TRUE(ColorNear(frame, 405, 405, kBlack));
  EXPECT_TRUE(ColorNear(frame, 605, 1105, kBlue));
}

TEST_F(RenderDraw, RenderTextureIsDrawnIntoThenDrawnAsAQuad) {
  auto target = engine::RenderTexture::Create(renderer(), 32, 32);
  ASSERT_NE(target, nullptr);
  engine::ClipStack clips(renderer());
  clips.Push({0, 0, 640, 600});  // the frame's own clip must survive drawing into the texture

  ASSERT_TRUE(target->Begin());
  engine::DrawSolidQuad(renderer(), PixelQuad::FromRect({0, 0, 16, 32}), kGreen);
  // Read between Begin() and End(), while the texture is still the target; the width of 32 checked
  // below confirms that these are not the frame's pixels.
  const auto inside = engine::ReadRenderedPixels(renderer());
  target->End();
  ASSERT_TRUE(inside.has_value());
  EXPECT_EQ(inside->width, 32);
  EXPECT_TRUE(ColorNear(*inside, 24, 16, {0, 0, 0, 0}));  // cleared to transparent

  engine::DrawTexturedQuad(renderer(), target->texture(), PixelQuad::FromRect({100, 100, 64, 64}));
  // The strip covers y 590 to 610 and the clip ends at 600, so red at 595 and black at 605 show
  // that the clip is back after End().
  engine::DrawSolidQuad(renderer(), PixelQuad::FromRect({0, 590, 640, 20}), kRed);
  const auto frame = Frame();
  EXPECT_TRUE(ColorNear(frame, 110, 130, kGreen));
  EXPECT_TRUE(ColorNear(frame, 150, 130, kBlack));
  EXPECT_TRUE(ColorNear(frame, 10, 595, kRed));
  EXPECT_TRUE(ColorNear(frame, 10, 605, kBlack));
}

TEST(RenderDrawBounds, BoundsHoldATurnedQuad) {
  // Half the diagonal is 5 * 1.414 = 7.07, so the quad spans 92.93 to 107.07. Rounded outwards
  // that is 92 to 108, a width of 16.
  const SDL_Rect bounds = TurnedSquare(100, 100, 10, 45).Bounds();
  EXPECT_EQ(bounds.x, 92);
  EXPECT_EQ(bounds.y, 92);
  EXPECT_EQ(bounds.w, 16);
  EXPECT_EQ(bounds.h, 16);
}

}  // namespace
