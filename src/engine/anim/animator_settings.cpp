/*
 * Builds the states, parameters and transitions of an animator and converts them from and to
 * template JSON. The decoders return false when a value as a whole is unusable, and warn and carry
 * on when only a part of it is. A state decoded from a path loads its clip at once, through
 * FromPath. What is encoded is the configured setup, not the momentary state of playback.
 */
#include "engine/anim/animator_settings.hpp"

#include "engine/core/resources.hpp"
#include "engine/platform/log.hpp"

namespace engine {

AnimatorState AnimatorState::FromPath(std::string_view clipPath, const std::string& where) {
  AnimatorState state;
  // The path is kept as given, so encoding writes back the same text. "Anims/Goods/glow" yields
  // the state name "glow", with or without a clip.
  state.clipPath = std::string(clipPath);
  state.name = AnimationClip::NameFromPath(clipPath);
  state.clip = AnimationClip::Load(clipPath);
  if (!state.clip)
    LogWarning(where + "no animation clip '" + state.clipPath + "' (looked for '" + state.clipPath +
               AnimationClip::kExtension + "' below '" + Resources::Root() + "'); state '" + state.name +
               "' plays nothing");
  return state;
}

AnimatorState AnimatorState::FromClip(std::shared_ptr<const AnimationClip> clip) {
  AnimatorState state;
  if (clip) {
    state.name = clip->name;
    state.clipPath = clip->path;
  }
  // Moved only after name and path have been read, since the move empties the pointer.
  state.clip = std::move(clip);
  return state;
}

// Keeps names unique. Adding an existing name also resets its current value, not just the default.
void AnimatorParameters::Add(std::string name, bool defaultValue) {
  if (AnimatorParameter* p = Find(name)) {
    p->defaultValue = p->value = defaultValue;
    return;
  }
  list.push_back({std::move(name), defaultValue, defaultValue});
}

// The pointer leads into the list, so a later Add that grows the list can invalidate it.
AnimatorParameter* AnimatorParameters::Find(std::string_view name) {
  for (AnimatorParameter& p : list)
    if (p.name == name) return &p;
  return nullptr;
}

const AnimatorParameter* AnimatorParameters::Find(std::string_view name) const {
  // Reuses the search above, which changes nothing, and hands its result out as const again.
  return const_cast<AnimatorParameters*>(this)->Find(name);
}

bool FieldCodec<AnimatorState>::Decode(const Json& j, AnimatorState& v, const DecodeContext& ctx) {
  if (!j.is_string()) return false;
  // A missing clip still counts as decoded: FromPath logs it, and the state stays reachable by
  // name.
  v = AnimatorState::FromPath(j.get<std::string>(), "template '" + ctx.templateName + "', object '" +
                                                        ctx.objectPath + "', field '" + ctx.fieldName + "': ");
  return true;
}

bool FieldCodec<AnimatorParameters>::Decode(const Json& j, AnimatorParameters& v, const DecodeContext& ctx) {
  if (!j.is_object()) return false;
  // The decoded object replaces earlier parameters instead of merging with them.
  v.list.clear();
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (!it->is_boolean()) {
      ctx.Warn("parameter '" + it.key() + "' must be true or false");
      continue;
    }
    v.Add(it.key(), it->get<bool>());
  }
  return true;
}

Json FieldCodec<AnimatorParameters>::Encode(const AnimatorParameters& v, const EncodeContext&) {
  Json out = Json::object();
  // Writes the default, not the current value, so a parameter switched during play does not alter
  // the template.
  for (const AnimatorParameter& p : v.list) out[p.name] = p.defaultValue;
  return out;
}

bool FieldCodec<AnimatorTransition>::Decode(const Json& j, AnimatorTransition& v, const DecodeContext& ctx) {
  if (!j.is_object()) return false;
  // An absent member is fine and leaves the default; only a wrong type fails.
  auto text = [&j](const char* key, std::string& out) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
  };
  // Reset first, so absent members take the defaults ("equals" is true) and not whatever v held
  // before.
  v = {};
  if (!text("from", v.from) || !text("to", v.to) || !text("when", v.when)) return false;
  if (auto it = j.find("equals"); it != j.end()) {
    if (!it->is_boolean()) return false;
    v.equals = it->get<bool>();
  }
  if (v.to.empty() || v.when.empty()) {
    ctx.Warn("a transition needs \"to\" (a state) and \"when\" (a parameter)");
    return false;
  }
  // Unknown members only warn, and do so after the required ones are checked, as the message names
  // the target state.
  for (auto it = j.begin(); it != j.end(); ++it)
    if (it.key() != "from" && it.key() != "to" && it.key() != "when" && it.key() != "equals")
      ctx.Warn("transition to '" + v.to + "': unknown member '" + it.key() + "'");
  return true;
}

Json FieldCodec<AnimatorTransition>::Encode(const AnimatorTransition& v, const EncodeContext&) {
  Json out = {{"to", v.to}, {"when", v.when}, {"equals", v.equals}};
  // An empty "from" stands for any state and is left out; decoding restores it as empty.
  if (!v.from.empty()) out["from"] = v.from;
  return out;
}

}  // namespace engine
