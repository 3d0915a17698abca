#pragma once
// The template-settable parts of an Animator: its states (clip paths), truth parameters and
// transitions, with how each is read from and written to a template:
//
//   "states": ["Anims/Goods/idle", "Anims/Goods/glow"],
//   "parameters": {"trigger": false},
//   "transitions": [{"to": "glow", "when": "trigger", "equals": true},
//                   {"from": "glow", "to": "idle", "when": "trigger", "equals": false}]

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.hpp"
#include "engine/core/field_codec.hpp"

namespace engine {

// A state plays one clip and bears its name. A state whose clip could not be loaded is kept
// (so its name is known) and plays nothing.
struct AnimatorState {
  std::string name;
  std::string clipPath;
  std::shared_ptr<const AnimationClip> clip;

  // Loads the clip; logs a warning naming the path (after `where`) when there is none.
  static AnimatorState FromPath(std::string_view clipPath, const std::string& where);
  static AnimatorState FromClip(std::shared_ptr<const AnimationClip> clip);
};

struct AnimatorParameter {
  std::string name;
  bool defaultValue = false;
  bool value = false;
};

struct AnimatorParameters {
  std::vector<AnimatorParameter> list;

  // Adds the parameter, or changes its default and value when it exists.
  void Add(std::string name, bool defaultValue = false);
  AnimatorParameter* Find(std::string_view name);
  const AnimatorParameter* Find(std::string_view name) const;
};

// From `from` (empty: any other state) to `to` as soon as parameter `when` equals `equals`.
struct AnimatorTransition {
  std::string from;
  std::string to;
  std::string when;
  bool equals = true;
};

template <>
struct FieldCodec<AnimatorState> {
  static constexpr bool kReference = false;
  static bool Decode(const Json& j, AnimatorState& v, const DecodeContext& ctx);
  static Json Encode(const AnimatorState& v, const EncodeContext&) {
    return v.clipPath.empty() ? v.name : v.clipPath;
  }
};

template <>
struct FieldCodec<AnimatorParameters> {
  static constexpr bool kReference = false;
  static bool Decode(const Json& j, AnimatorParameters& v, const DecodeContext& ctx);
  static Json Encode(const AnimatorParameters& v, const EncodeContext& ctx);
};

template <>
struct FieldCodec<AnimatorTransition> {
  static constexpr bool kReference = false;
  static bool Decode(const Json& j, AnimatorTransition& v, const DecodeContext& ctx);
  static Json Encode(const AnimatorTransition& v, const EncodeContext& ctx);
};

}  // namespace engine
