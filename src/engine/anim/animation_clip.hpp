#pragma once
// Keyframe animation data: curves on objects below the animated one and events that call
// methods by name. Clips are JSON files "<path>.anim.json" below the assets root, loaded with
// AnimationClip::Load("Anims/Level_1/pour") or engine::Resources::Load<AnimationClip>; the
// format is described in the content guide (docs/). A clip is immutable once parsed and shared
// by every animator that plays it.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event_arg.hpp"

namespace engine {

// Playback reaches a key or event time up to this long before it, so times written with four
// decimals still land on the intended 60 Hz frame and summed frame deltas never miss one by a
// rounding error.
inline constexpr double kAnimTimeSlack = 1e-4;

enum class AnimProperty {
  PositionX,  // anchoredPosition.x
  PositionY,  // anchoredPosition.y
  PositionZ,  // localZ
  Rotation,   // localEulerAngles.z, degrees
  ScaleX,
  ScaleY,
  Scale,      // x and y together
  ColorR,
  ColorG,
  ColorB,
  ColorA,     // also written "alpha"
  SizeX,      // sizeDelta.x
  SizeY,
  Active,     // constant keys, value 0 or 1
  Sprite,     // constant keys, sprite path in `sprite`
};

struct AnimKey {
  double time = 0;
  float value = 0;
  bool constant = false;  // hold this value until the next key instead of blending towards it
  std::string sprite;
};

struct AnimCurve {
  AnimProperty property = AnimProperty::PositionX;
  std::vector<AnimKey> keys;  // by time, never empty

  // The value at `time`: the first key's before it, the last key's after it (key times are
  // reached kAnimTimeSlack early).
  float Evaluate(double time) const;
  // The key in force at `time` (the last one at or before it, else the first).
  const AnimKey& KeyAt(double time) const;
};

// The curves of one object, addressed by its slash path below the animated object ("" = itself).
struct AnimTrack {
  std::string path;
  std::vector<AnimCurve> curves;
  bool animatesColor = false;
  bool animatesSprite = false;
};

struct AnimEvent {
  double time = 0;
  std::string method;
  EventArg arg;  // enumeration values travel as their names
};

struct AnimationClip {
  std::string name;          // the file name without folder or extension; states are named by it
  std::string path;          // below the assets root, empty for clips built in code
  double length = 0;         // seconds
  bool loop = false;
  std::vector<AnimTrack> tracks;
  std::vector<AnimEvent> events;  // by time, within [0, length]

  const std::string& resourcePath() const { return path; }
  // Loops only with a length to loop over.
  bool loops() const { return loop && length > 0; }

  // Problems are logged with the clip's name and the rest still loads; malformed JSON gives
  // nothing and an error with the line and column.
  static std::shared_ptr<AnimationClip> Parse(std::string name, std::string_view json, std::string path = "");
  // Through the resource cache; a missing file gives nothing quietly.
  static std::shared_ptr<AnimationClip> Load(std::string_view path);
  // "Anims/Level_1/pour.anim.json" -> "pour".
  static std::string NameFromPath(std::string_view path);

  static constexpr const char* kExtension = ".anim.json";
};

}  // namespace engine
