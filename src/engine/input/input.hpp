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

// Where the game's screen sits in the window: window point p is screen pixel
// p * pixelsPerPoint - origin (the screen may be letterboxed, the window dense); touch positions
// come as fractions of the window's size in points.
struct ScreenMapping {
  Vec2 windowPoints{640, 1136};
  Vec2 pixelsPerPoint{1, 1};
  Vec2 origin{0, 0};
  Vec2 ToScreen(Vec2 windowPoint) const {
    return {windowPoint.x * pixelsPerPoint.x - origin.x, windowPoint.y * pixelsPerPoint.y - origin.y};
  }
};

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
  // Mouse buttons, first-touch events and keys, placed on the game's screen by `mapping`.
  void HandleEvent(const SDL_Event& event, const ScreenMapping& mapping);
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
