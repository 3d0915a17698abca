#include "engine/render/clip_stack.hpp"

#include "engine/platform/log.hpp"

namespace engine {

ClipStack::~ClipStack() {
  if (!rects_.empty() && renderer_) SDL_RenderSetClipRect(renderer_, nullptr);
}

void ClipStack::Push(const SDL_Rect& rect) {
  SDL_Rect clipped = rect;
  if (!rects_.empty() && !SDL_IntersectRect(&rects_.back(), &rect, &clipped)) clipped = {rect.x, rect.y, 0, 0};
  if (clipped.w < 0 || clipped.h < 0) clipped = {rect.x, rect.y, 0, 0};
  rects_.push_back(clipped);
  Apply();
}

void ClipStack::Pop() {
  if (rects_.empty()) {
    LogWarning("clip stack: Pop without a matching Push");
    return;
  }
  rects_.pop_back();
  Apply();
}

std::optional<SDL_Rect> ClipStack::current() const {
  if (rects_.empty()) return std::nullopt;
  return rects_.back();
}

void ClipStack::Apply() const {
  // An empty clip rectangle still clips everything away in SDL, which is what a fully hidden mask needs.
  if (renderer_) SDL_RenderSetClipRect(renderer_, rects_.empty() ? nullptr : &rects_.back());
}

}  // namespace engine
