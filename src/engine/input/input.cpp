/*
 * Queues pointer and Escape events as they arrive and turns them into per-frame state. HandleEvent
 * maps SDL events to screen pixels and passes them to the same Inject calls that scripts use;
 * BeginFrame then replays the queue until a press or release has to wait for a later frame.
 */
#include "engine/input/input.hpp"

#include <SDL.h>

namespace engine {

Input& Input::Get() {
  static Input input;
  return input;
}

// Also drops queued events and the tracked finger.
void Input::Reset() { *this = Input(); }

void Input::BeginFrame() {
  pressedThisFrame_ = releasedThisFrame_ = escapeThisFrame_ = false;
  while (!queue_.empty()) {
    const Event e = queue_.front();
    // A queued Down, Up, Down takes three frames: the loop stops at the Up, then at the second
    // Down, leaving each at the front for the next frame.
    if (e.kind == Kind::Down && (pressedThisFrame_ || releasedThisFrame_)) break;
    if (e.kind == Kind::Up && (releasedThisFrame_ || pressedThisFrame_)) break;
    queue_.pop_front();
    position_ = e.position;
    switch (e.kind) {
      case Kind::Down:
        // A Down while already held reports no new press, just as an Up without a hold reports no
        // release.
        if (!held_) pressedThisFrame_ = true;
        held_ = true;
        break;
      case Kind::Up:
        if (held_) releasedThisFrame_ = true;
        held_ = false;
        break;
      case Kind::Escape: escapeThisFrame_ = true; break;
      case Kind::Move: break;
    }
  }
}

void Input::HandleEvent(const SDL_Event& event, const ScreenMapping& mapping) {
  auto at = [&](int x, int y) { return mapping.ToScreen({static_cast<float>(x), static_cast<float>(y)}); };
  // A touch at x 0.5 in a window 640 points wide becomes point 320 before the mapping to pixels.
  auto touch = [&](float x, float y) { return mapping.ToScreen({x * mapping.windowPoints.x, y * mapping.windowPoints.y}); };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      // SDL also sends touches as mouse events under this id; taking both would count a tap twice.
      if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
        InjectPointerDown(at(event.button.x, event.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
        InjectPointerUp(at(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID)
        InjectPointerMove(at(event.motion.x, event.motion.y));
      break;
    case SDL_FINGERDOWN:
      if (touchFinger_ < 0) {  // multi-touch off: only the first finger counts
        touchFinger_ = static_cast<long>(event.tfinger.fingerId);
        InjectPointerDown(touch(event.tfinger.x, event.tfinger.y));
      }
      break;
    case SDL_FINGERMOTION:
      if (static_cast<long>(event.tfinger.fingerId) == touchFinger_)
        InjectPointerMove(touch(event.tfinger.x, event.tfinger.y));
      break;
    case SDL_FINGERUP:
      if (static_cast<long>(event.tfinger.fingerId) == touchFinger_) {
        // Frees the slot so that the next finger down is tracked.
        touchFinger_ = -1;
        InjectPointerUp(touch(event.tfinger.x, event.tfinger.y));
      }
      break;
    case SDL_KEYDOWN:
      if ((event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) && !event.key.repeat)
        InjectKeyDown(Key::Escape);
      break;
    default: break;
  }
}

}  // namespace engine
