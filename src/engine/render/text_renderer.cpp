/*
 * Turns text into one white texture per layout and draws it, tinted, into a box of any
 * orientation. Draw measures the box and asks Layout for a block; Layout answers from its cache or
 * has RenderBlock wrap, render and stack the lines, and then Draw places the result through
 * BoxFrame. The list entries_ holds the blocks in order of use and index_ finds them by key, so
 * the two must change together.
 */
#include "engine/render/text_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/platform/log.hpp"
#include "engine/render/text_layout.hpp"

namespace engine {
namespace {
// Glyphs are white, so lines combine by taking the stronger coverage where they overlap
// (line spacing below 1 makes them overlap).
void CombineCoverage(SDL_Surface* line, SDL_Surface* block, int left, int top) {
  SDL_LockSurface(line);
  for (int y = 0; y < line->h; ++y) {
    const int blockY = top + y;
    if (blockY < 0 || blockY >= block->h) continue;
    const auto* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(line->pixels) + y * line->pitch);
    auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(block->pixels) + blockY * block->pitch);
    for (int x = 0; x < line->w; ++x) {
      const int blockX = left + x;
      if (blockX < 0 || blockX >= block->w) continue;
      // Alpha sits in the top byte of ARGB8888. Coverages 0x40 and 0xC0 give 0xC0, where a plain
      // copy of the later line would erase part of the earlier one.
      const Uint32 alpha = std::max(from[x] >> 24, to[blockX] >> 24);
      to[blockX] = (alpha << 24) | 0x00FFFFFFu;
    }
  }
  SDL_UnlockSurface(line);
}

float Distance(SDL_FPoint a, SDL_FPoint b) { return std::hypot(b.x - a.x, b.y - a.y); }

// Maps box-local pixels (x right, y down) onto the box, which may be rotated or scaled.
struct BoxFrame {
  SDL_FPoint origin, across, down;  // per box-local pixel

  explicit BoxFrame(const PixelQuad& box, float width, float height) : origin(box.corners[0]) {
    const SDL_FPoint right = box.corners[1], bottom = box.corners[3];
    // Draw passes the edge's own length as width, so this is a unit vector and text keeps its
    // pixel size however large the box is. An empty edge has no direction and falls back to the x
    // axis.
    across = width > 0 ? SDL_FPoint{(right.x - origin.x) / width, (right.y - origin.y) / width} : SDL_FPoint{1, 0};
    // Without a height, down is across turned a quarter: (1, 0) gives (0, 1), which is downwards
    // on screen.
    down = height > 0 ? SDL_FPoint{(bottom.x - origin.x) / height, (bottom.y - origin.y) / height}
                      : SDL_FPoint{-across.y, across.x};
  }
  SDL_FPoint At(float x, float y) const {
    return {origin.x + across.x * x + down.x * y, origin.y + across.y * x + down.y * y};
  }
};
}  // namespace

std::size_t TextRenderer::KeyHash::operator()(const Key& key) const {
  std::size_t hash = std::hash<std::string>{}(key.text);
  for (int part : {key.pixelSize, key.wrapWidth, static_cast<int>(key.align), key.lineSpacingPermille})
    hash = hash * 1000003u ^ std::hash<int>{}(part);
  return hash;
}

TextRenderer::TextRenderer(SDL_Renderer* renderer, Font& font, std::size_t capacity)
    : renderer_(renderer), font_(font), capacity_(std::max<std::size_t>(capacity, 1)) {}

void TextRenderer::Clear() {
  // The index goes first because its iterators point into entries_. Blocks handed out by Layout
  // are gone after this.
  index_.clear();
  entries_.clear();
}

const TextBlock* TextRenderer::Layout(std::string_view utf8, int pixelSize, int wrapWidth, HorizontalAlign align,
                                      float lineSpacing) {
  if (utf8.empty() || !renderer_) return nullptr;
  // Equal layouts must give equal keys, so negative widths become 0 and the spacing is held in
  // whole thousandths: 1.0004 and 1 share an entry.
  Key key{std::string(utf8), pixelSize, std::max(wrapWidth, 0), align,
          static_cast<int>(std::lround(lineSpacing * 1000))};
  if (const auto found = index_.find(key); found != index_.end()) {
    // Splicing relinks the node without moving it, so the iterators in index_ and the blocks
    // already handed out stay valid.
    entries_.splice(entries_.begin(), entries_, found->second);
    return found->second->block.texture ? &found->second->block : nullptr;
  }

  // The entry takes a copy of the key before the next line moves it into the index; eviction needs
  // that copy to find the index element.
  entries_.push_front({key, {}, {}});
  index_.emplace(std::move(key), entries_.begin());
  Entry& entry = entries_.front();
  RenderBlock(entry.key, entry);  // a failure stays cached as an empty block, so it is logged once
  // The new entry is at the front and the capacity is at least 1, so this cannot drop the block
  // about to be returned.
  while (entries_.size() > capacity_) {
    index_.erase(entries_.back().key);
    entries_.pop_back();
  }
  return entry.block.texture ? &entry.block : nullptr;
}

bool TextRenderer::RenderBlock(const Key& key, Entry& entry) {
  ++renderCount_;
  TTF_Font* face = font_.AtPixelSize(key.pixelSize);
  if (!face) return false;

  const auto measure = [face](std::string_view text) {
    int width = 0;
    // The copy supplies the terminating zero that a string_view lacks. A failed measurement counts
    // as width 0, so that text is taken to fit.
    if (!text.empty() && TTF_SizeUTF8(face, std::string(text).c_str(), &width, nullptr) != 0) return 0;
    return width;
  };
  const std::vector<std::string> lines = WrapText(key.text, key.wrapWidth, measure);

  std::vector<SDL_Surface*> rendered;
  // Starts at 1 so that text made only of line breaks still gets a surface of valid size.
  int width = 1;
  for (const std::string& line : lines) {
    SDL_Surface* surface = line.empty() ? nullptr : TTF_RenderUTF8_Blended(face, line.c_str(), kWhite);
    if (!line.empty() && !surface) LogError("cannot render text \"" + line + "\": " + TTF_GetError());
    if (surface) width = std::max(width, surface->w);
    // Empty and failed lines are kept as null, so an index here is still the line number that sets
    // the vertical position.
    rendered.push_back(surface);
  }
  const int lineStep = std::max(0, static_cast<int>(std::lround(TTF_FontLineSkip(face) * key.lineSpacingPermille / 1000.0)));
  // The last line takes the full font height, not a step. With a line skip of 30, a spacing of 800
  // and a font height of 28, the step is 24 and three lines need 24 * 2 + 28 = 76 pixels.
  const int height = std::max(1, lineStep * (static_cast<int>(lines.size()) - 1) + TTF_FontHeight(face));

  SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (block) {
    // Transparent white, not transparent black: linear filtering mixes neighbouring pixels, and
    // black ones would darken the glyph edges.
    SDL_FillRect(block, nullptr, 0x00FFFFFFu);
    for (std::size_t i = 0; i < rendered.size(); ++i) {
      if (!rendered[i]) continue;
      const int spare = width - rendered[i]->w;
      const int left = key.align == HorizontalAlign::Left ? 0 : key.align == HorizontalAlign::Center ? spare / 2 : spare;
      CombineCoverage(rendered[i], block, left, static_cast<int>(i) * lineStep);
    }
  }
  for (SDL_Surface* surface : rendered) SDL_FreeSurface(surface);

  SDL_Texture* texture = block ? SDL_CreateTextureFromSurface(renderer_, block) : nullptr;
  SDL_FreeSurface(block);
  if (!texture) {
    LogError("cannot make a texture for text \"" + key.text + "\": " + SDL_GetError());
    return false;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  entry.texture = OwnedTexture(renderer_, texture);
  // Filled in only on success; a null texture here is how Layout recognises a failed entry.
  entry.block = {texture, width, height, static_cast<int>(lines.size())};
  return true;
}

bool TextRenderer::Draw(std::string_view utf8, const TextStyle& style, const PixelQuad& box, SDL_Color color) {
  const float boxWidth = Distance(box.corners[0], box.corners[1]);
  const float boxHeight = Distance(box.corners[0], box.corners[3]);
  // Rounds to the nearest pixel, so a 200 pixel edge measured as 199.9999 does not wrap at 199. A
  // box under half a pixel wide gives 0, which turns wrapping off.
  const int wrapWidth = style.wrap ? static_cast<int>(std::floor(boxWidth + 0.5f)) : 0;
  const TextBlock* block = Layout(utf8, style.pixelSize, wrapWidth, style.horizontal, style.lineSpacing);
  if (!block) return false;

  // Negative when the text is larger than the box: 140 pixels centred in 100 start at -20 and
  // spill over both sides equally.
  const float spareX = boxWidth - block->width, spareY = boxHeight - block->height;
  // Whole-pixel offsets keep unrotated text crisp.
  const float left = std::round(style.horizontal == HorizontalAlign::Left     ? 0
                                : style.horizontal == HorizontalAlign::Center ? spareX / 2
                                                                              : spareX);
  const float top = std::round(style.vertical == VerticalAlign::Top      ? 0
                               : style.vertical == VerticalAlign::Middle ? spareY / 2
                                                                         : spareY);
  const float right = left + block->width, bottom = top + block->height;
  const BoxFrame frame(box, boxWidth, boxHeight);
  PixelQuad quad;
  // Clockwise from the top left, the same corner order that BoxFrame reads from the box.
  quad.corners = {frame.At(left, top), frame.At(right, top), frame.At(right, bottom), frame.At(left, bottom)};
  return DrawTexturedQuad(renderer_, block->texture, quad, color);
}

}  // namespace engine
