#pragma once
// Nested rectangle masks: each pushed rectangle is cut down to the ones below it, so a mask inside
// a mask never shows more than its parent. Use one stack per render target (SDL keeps a clip
// rectangle per target).

#include <SDL2/SDL.h>

#include <optional>
#include <vector>

namespace engine {

class ClipStack {
 public:
  // A null renderer: the stack only tracks the rectangles.
  explicit ClipStack(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~ClipStack();  // leaves the renderer unclipped
  ClipStack(const ClipStack&) = delete;
  ClipStack& operator=(const ClipStack&) = delete;

  void Push(const SDL_Rect& rect);
  void Pop();

  // The rectangle in force; nothing when unclipped. May be empty (nothing gets drawn).
  std::optional<SDL_Rect> current() const;
  std::size_t depth() const { return rects_.size(); }

 private:
  void Apply() const;

  SDL_Renderer* renderer_;
  std::vector<SDL_Rect> rects_;
};

}  // namespace engine
