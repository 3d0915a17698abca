#pragma once
// The pointer (mouse or first touch, one tracked at a time) and the keys the game asks about,
// sampled once per frame. Platform events and the headless injection API both queue input
// events; each frame applies them in order but at most one press and one release, so a press
// and its release always land in different frames, as they do under a real finger.

#include <deque>

#include "engine/core/math.hpp"

union SDL_Event;

namespace engine {

enum class Key { Escape };

class Input {
 public:
  static Input& Get();

  // This frame's state. Positions are screen pixels (origin top-left).
  bool pointerPressedThisFrame() const { return pressedThisFrame_; }
  bool pointerReleasedThisFrame() const { return releasedThisFrame_; }
  bool pointerHeld() const { return held_; }
  Vec2 pointerPosition() const { return position_; }
  bool GetKeyDown(Key key) const { return key == Key::Escape && escapeThisFrame_; }

  // Injection (scripted play, tests) and platform events.
  void InjectPointerDown(Vec2 screen) { queue_.push_back({Kind::Down, screen}); }
  void InjectPointerMove(Vec2 screen) { queue_.push_back({Kind::Move, screen}); }
  void InjectPointerUp(Vec2 screen) { queue_.push_back({Kind::Up, screen}); }
  void InjectKeyDown(Key) { queue_.push_back({Kind::Escape, position_}); }
  // Mouse buttons, first-touch events (normalised positions scaled by the screen size) and keys.
  void HandleEvent(const SDL_Event& event, Vec2 screenSize);
  bool hasPendingEvents() const { return !queue_.empty(); }

  // Called by the frame loop before anything reads the state.
  void BeginFrame();
  void Reset();

 private:
  enum class Kind { Down, Move, Up, Escape };
  struct Event {
    Kind kind;
    Vec2 position;
  };
  std::deque<Event> queue_;
  Vec2 position_{};
  bool held_ = false;
  bool pressedThisFrame_ = false;
  bool releasedThisFrame_ = false;
  bool escapeThisFrame_ = false;
  long touchFinger_ = -1;
};

}  // namespace engine
