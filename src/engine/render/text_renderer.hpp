#pragma once
// Text drawn from cached textures. Each distinct (text, pixel size, wrap width, alignment, line
// spacing) is laid out and rendered once, in white; colour comes from tinting at draw time, so a
// colour change or a text redrawn every frame costs no font calls. The least recently used
// layouts are dropped beyond the cache's capacity.

#include <SDL2/SDL.h>

#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/draw.hpp"
#include "engine/render/font.hpp"
#include "engine/render/owned_texture.hpp"

namespace engine {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
  int pixelSize = 24;
  HorizontalAlign horizontal = HorizontalAlign::Left;
  VerticalAlign vertical = VerticalAlign::Top;
  float lineSpacing = 1.0f;  // times the font's line height
  bool wrap = true;          // to the box's width
};

// A laid-out text: white glyphs on transparent, lines aligned within `width`.
struct TextBlock {
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
  int lineCount = 0;
};

class TextRenderer {
 public:
  static constexpr std::size_t kDefaultCapacity = 256;

  // The font must outlive the renderer's use of it.
  TextRenderer(SDL_Renderer* renderer, Font& font, std::size_t capacity = kDefaultCapacity);
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // wrapWidth <= 0 breaks lines only at '\n'. Null for empty text or when rendering fails
  // (logged). The block stays valid until a later call pushes it out of the cache.
  const TextBlock* Layout(std::string_view utf8, int pixelSize, int wrapWidth,
                          HorizontalAlign align = HorizontalAlign::Left, float lineSpacing = 1.0f);

  // Draws the text inside a box given by its corners (see PixelQuad), aligned and wrapped to the
  // box's width; text that does not fit overflows the box.
  bool Draw(std::string_view utf8, const TextStyle& style, const PixelQuad& box, SDL_Color color);

  std::size_t cachedCount() const { return entries_.size(); }
  std::size_t capacity() const { return capacity_; }
  // How many layouts were rendered with the font so far (cache misses).
  std::size_t renderCount() const { return renderCount_; }
  void Clear();

 private:
  struct Key {
    std::string text;
    int pixelSize;
    int wrapWidth;
    HorizontalAlign align;
    int lineSpacingPermille;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };
  struct Entry {
    Key key;
    TextBlock block;
    OwnedTexture texture;
  };

  bool RenderBlock(const Key& key, Entry& entry);

  SDL_Renderer* renderer_;
  Font& font_;
  std::size_t capacity_;
  std::size_t renderCount_ = 0;
  std::list<Entry> entries_;  // most recently used first
  std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
};

}  // namespace engine
