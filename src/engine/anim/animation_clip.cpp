/*
 * Turns the JSON text of a clip into sorted curves and events, and samples those curves at a given
 * time. Parse checks the nesting depth, builds the document and hands it to a ClipParser, which
 * fills a new clip and settles its length and event times last. Faulty content is logged and
 * skipped, while unreadable JSON gives null. Sorting the keys is what lets KeyAfter search them by
 * halves, and both KeyAt and Evaluate rest on that search. A loader registered at static
 * initialisation leads the resource cache to Parse as well.
 */
#include "engine/anim/animation_clip.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/field_codec.hpp"
#include "engine/core/json_position.hpp"
#include "engine/core/json_read.hpp"
#include "engine/core/resources.hpp"
#include "engine/platform/log.hpp"

namespace engine {
namespace {

using Json = nlohmann::json;

struct PropertyName {
  std::string_view name;
  AnimProperty property;
};
// "alpha" and "color.a" are two spellings of one property. A track that has both gets two curves
// for it, since ReadCurve does not merge them.
constexpr PropertyName kProperties[] = {
    {"position.x", AnimProperty::PositionX}, {"position.y", AnimProperty::PositionY},
    {"position.z", AnimProperty::PositionZ}, {"rotation", AnimProperty::Rotation},
    {"scale.x", AnimProperty::ScaleX},       {"scale.y", AnimProperty::ScaleY},
    {"scale", AnimProperty::Scale},          {"color.r", AnimProperty::ColorR},
    {"color.g", AnimProperty::ColorG},       {"color.b", AnimProperty::ColorB},
    {"color.a", AnimProperty::ColorA},       {"alpha", AnimProperty::ColorA},
    {"size.x", AnimProperty::SizeX},         {"size.y", AnimProperty::SizeY},
    {"active", AnimProperty::Active},        {"sprite", AnimProperty::Sprite},
};

std::string TrackLabel(const std::string& path) {
  return path.empty() ? "the track of the animated object" : "track '" + path + "'";
}

bool IsColor(AnimProperty p) {
  return p == AnimProperty::ColorR || p == AnimProperty::ColorG || p == AnimProperty::ColorB ||
         p == AnimProperty::ColorA;
}

// Serves a single clip: hasLength_ and latest_ collect facts while the members are read, and
// FinishTimes uses them at the end.
class ClipParser {
 public:
  explicit ClipParser(AnimationClip& clip) : clip_(clip) {}

  void Read(const Json& j) {
    if (!j.is_object()) {
      Warn("expected an object with \"length\", \"loop\", \"tracks\" and \"events\"");
      return;
    }
    // nlohmann::json keeps object members sorted by key, so "events" comes before "length"
    // whatever the file's order. Checks that need the length must therefore wait for FinishTimes.
    for (auto it = j.begin(); it != j.end(); ++it) {
      const std::string& key = it.key();
      if (key == "length") ReadLength(*it);
      else if (key == "loop") ReadLoop(*it);
      else if (key == "tracks") ReadTracks(*it);
      else if (key == "events") ReadEvents(*it);
      else Warn("unknown member '" + key + "'");
    }
    FinishTimes();
  }

 private:
  void Warn(const std::string& problem) const {
    LogWarning("animation clip '" + (clip_.path.empty() ? clip_.name : clip_.path) + "': " + problem);
  }

  void ReadLength(const Json& j) {
    // A length of 0 is valid and counts as given. After a rejected value hasLength_ stays false,
    // so FinishTimes falls back to latest_.
    if (double seconds = 0; NumberAs(j, seconds) && seconds >= 0) {
      clip_.length = seconds;
      hasLength_ = true;
    } else {
      Warn("\"length\" must be a number of seconds, 0 or more; using the last key or event time");
    }
  }

  void ReadLoop(const Json& j) {
    if (j.is_boolean()) clip_.loop = j.get<bool>();
    else Warn("\"loop\" must be true or false");
  }

  void ReadTracks(const Json& j) {
    if (!j.is_array()) {
      Warn("\"tracks\" must be a list");
      return;
    }
    for (const Json& t : j) {
      if (!t.is_object()) {
        Warn("a track must be an object");
        continue;
      }
      AnimTrack track;
      // The path is read ahead of the other members because the curve warnings name it, and
      // "color.r" would otherwise be visited before "path".
      if (auto p = t.find("path"); p != t.end()) {
        if (p->is_string()) track.path = p->get<std::string>();
        else Warn("a track's \"path\" must be a text");
      }
      for (auto it = t.begin(); it != t.end(); ++it) {
        if (it.key() == "path") continue;
        ReadCurve(track, it.key(), *it);
      }
      // A track whose curves were all rejected is dropped, so a stored track has at least one
      // curve.
      if (!track.curves.empty()) clip_.tracks.push_back(std::move(track));
    }
  }

  // Adds the curve only when the property is known and at least one key is valid. That keeps the
  // rule that a curve is never empty, which lets KeyAt and Evaluate use front() unchecked.
  void ReadCurve(AnimTrack& track, const std::string& name, const Json& j) {
    const std::string where = TrackLabel(track.path) + ", '" + name + "'";
    const auto known = std::find_if(std::begin(kProperties), std::end(kProperties),
                                    [&](const PropertyName& p) { return p.name == name; });
    if (known == std::end(kProperties)) {
      Warn(TrackLabel(track.path) + ": unknown property '" + name + "'");
      return;
    }
    AnimCurve curve;
    curve.property = known->property;
    if (!j.is_array()) {
      Warn(where + ": keys must be a list of [time, value]");
      return;
    }
    for (const Json& k : j) {
      AnimKey key;
      if (ReadKey(curve.property, k, key)) curve.keys.push_back(std::move(key));
      else Warn(where + ": key " + json::Excerpt(k) + " is not [time, value] or [time, value, \"constant\"]");
    }
    if (curve.keys.empty()) {
      Warn(where + ": no keys");
      return;
    }
    // Stable, so keys with equal times keep their file order. With [1, 5] followed by [1, 9] the
    // value jumps at 1 s, and the 9 holds from there on.
    std::stable_sort(curve.keys.begin(), curve.keys.end(),
                     [](const AnimKey& a, const AnimKey& b) { return a.time < b.time; });
    // After the sort the last key is the latest one. It counts towards the length when the clip
    // states none.
    latest_ = std::max(latest_, curve.keys.back().time);
    if (IsColor(curve.property)) track.animatesColor = true;
    if (curve.property == AnimProperty::Sprite) track.animatesSprite = true;
    track.curves.push_back(std::move(curve));
  }

  // Accepts [0.5, 2] or [0.5, 2, "constant"]; a third entry must be "constant" or "linear". On
  // false the key may be half filled, and the caller discards it.
  static bool ReadKey(AnimProperty property, const Json& k, AnimKey& key) {
    if (!k.is_array() || k.size() < 2 || k.size() > 3 || !NumberAs(k[0], key.time)) return false;
    const Json& v = k[1];
    if (property == AnimProperty::Sprite) {
      if (!v.is_string()) return false;
      key.sprite = v.get<std::string>();
    } else if (property == AnimProperty::Active) {
      // Numbers are reduced to 0 or 1, so 0.3 counts as active.
      if (v.is_boolean()) key.value = v.get<bool>() ? 1.f : 0.f;
      else if (v.is_number()) key.value = v.get<double>() != 0 ? 1.f : 0.f;
      else return false;
    } else {
      if (!NumberAs(v, key.value)) return false;
    }
    if (k.size() == 3) {
      if (k[2] == "constant") key.constant = true;
      else if (k[2] != "linear") return false;
    }
    // Truth values and sprites cannot blend.
    if (property == AnimProperty::Active || property == AnimProperty::Sprite) key.constant = true;
    return true;
  }

  void ReadEvents(const Json& j) {
    if (!j.is_array()) {
      Warn("\"events\" must be a list");
      return;
    }
    for (const Json& e : j) {
      AnimEvent event;
      if (ReadEvent(e, event)) {
        // Events extend the fallback length too: with the last key at 1 s and an event at 1.5 s, a
        // clip without "length" lasts 1.5 s.
        latest_ = std::max(latest_, event.time);
        clip_.events.push_back(std::move(event));
      }
    }
  }

  // Only a missing or mistyped "time" or "method" rejects the event. A bad argument is reported
  // and the event is kept without it. The contains tests come first because operator[] on a const
  // object requires the key to exist.
  bool ReadEvent(const Json& e, AnimEvent& event) const {
    if (!e.is_object() || !e.contains("method") || !e["method"].is_string() || !e.contains("time") ||
        !NumberAs(e["time"], event.time)) {
      Warn("event " + json::Excerpt(e) + " needs a \"time\" in seconds and a \"method\" name");
      return false;
    }
    event.method = e["method"].get<std::string>();
    int args = 0;
    for (auto it = e.begin(); it != e.end(); ++it) {
      const std::string& key = it.key();
      if (key == "time" || key == "method") continue;
      int whole = 0;
      float number = 0;
      // "int" takes only numbers written as integers, so 2.0 is refused there. An unknown member
      // leaves this false as well, which is why the name is tested before the type below.
      const bool fits = (key == "int" && it->is_number_integer() && NumberAs(*it, whole)) ||
                        (key == "float" && NumberAs(*it, number)) ||
                        ((key == "text" || key == "enum") && it->is_string());
      if (key != "int" && key != "float" && key != "text" && key != "enum") {
        Warn("event '" + event.method + "': unknown member '" + key + "'");
      } else if (!fits) {
        Warn("event '" + event.method + "': \"" + key + "\" value " + json::Excerpt(*it) + " has the wrong type or range");
      } else if (++args > 1) {
        Warn("event '" + event.method + "': more than one argument; \"" + key + "\" ignored");
      } else if (key == "int") {
        event.arg = EventArg(whole);
      } else if (key == "float") {
        event.arg = EventArg(number);
      } else {
        event.arg = EventArg(it->get<std::string>());
      }
    }
    return true;
  }

  // The order matters: the length must be final before events are clamped to it, and the sort
  // comes after the clamp so that events moved to the same end keep their file order.
  void FinishTimes() {
    if (!hasLength_) clip_.length = std::max(0.0, latest_);
    if (clip_.loop && clip_.length <= 0) Warn("a looping clip needs a length above 0; it plays once");
    for (AnimEvent& e : clip_.events) {
      if (e.time >= 0 && e.time <= clip_.length) continue;
      Warn("event '" + e.method + "' at " + std::to_string(e.time) + " s lies outside the clip; moved to its " +
           (e.time < 0 ? "start" : "end"));
      // std::clamp needs its lower bound not above the upper one. This holds because ReadLength
      // refuses negative lengths and the fallback is at least 0. In a 2 s clip an event at 2.5
      // moves to 2.
      e.time = std::clamp(e.time, 0.0, clip_.length);
    }
    std::stable_sort(clip_.events.begin(), clip_.events.end(),
                     [](const AnimEvent& a, const AnimEvent& b) { return a.time < b.time; });
  }

  AnimationClip& clip_;
  bool hasLength_ = false;
  // The latest key or event time so far. It starts at 0, so negative times cannot pull the
  // fallback length below that.
  double latest_ = 0;
};


// The constant exists for its initialiser, which registers the loader during static
// initialisation.
[[maybe_unused]] const bool kLoaderRegistered = [] {
  Resources::RegisterLoader<AnimationClip>(
      {AnimationClip::kExtension}, [](const std::string& file, const std::string& path) -> std::shared_ptr<AnimationClip> {
        auto text = Resources::ReadFile(file);
        if (!text) return nullptr;
        return AnimationClip::Parse(AnimationClip::NameFromPath(path), *text, path);
      });
  return true;
}();

}  // namespace

namespace {
// The first key after `time`, counting a key within the slack as reached.
std::vector<AnimKey>::const_iterator KeyAfter(const std::vector<AnimKey>& keys, double time) {
  // Needs keys sorted by time. For keys at 0 and 1, a time of 0.99995 searches for 1.00005 and so
  // already counts the key at 1 as reached.
  return std::upper_bound(keys.begin(), keys.end(), time + kAnimTimeSlack,
                          [](double t, const AnimKey& k) { return t < k.time; });
}
}  // namespace

// Suits values that cannot blend, such as sprites. It shares KeyAfter with Evaluate, so both
// change keys at the same moment.
const AnimKey& AnimCurve::KeyAt(double time) const {
  auto after = KeyAfter(keys, time);
  return after == keys.begin() ? keys.front() : *(after - 1);
}

// Between two keys the value is blended linearly unless the earlier one is constant. Keys (0, 10)
// and (2, 20) at 0.5 s give a fraction of 0.25 and a value of 12.5.
float AnimCurve::Evaluate(double time) const {
  auto after = KeyAfter(keys, time);
  if (after == keys.begin()) return keys.front().value;
  if (after == keys.end()) return keys.back().value;
  const AnimKey& a = *(after - 1);
  const AnimKey& b = *after;
  if (a.constant) return a.value;
  // The slack can select a key slightly before its time, which makes the numerator negative; the
  // clamp then holds the key's own value. The divisor is above 0, because b lies beyond the
  // searched time and a does not.
  const double f = std::clamp((time - a.time) / (b.time - a.time), 0.0, 1.0);
  return a.value + static_cast<float>(f) * (b.value - a.value);
}

// Null means the text was nested too deeply or was not readable JSON. Valid JSON of the wrong
// shape, such as a list at the top, still gives a clip, with a warning and no tracks.
std::shared_ptr<AnimationClip> AnimationClip::Parse(std::string name, std::string_view json, std::string path) {
  const std::string label = path.empty() ? name : path;
  if (json::NestingDepth(json) > json::kMaxDepth) {
    LogError("animation clip '" + label + "': nested deeper than " + std::to_string(json::kMaxDepth) + " levels");
    return nullptr;
  }
  Json j;
  try {
    j = Json::parse(json);
  } catch (const Json::parse_error& e) {
    // The library counts bytes from 1 and LineColumn is given an offset from 0, so byte 12 becomes
    // 11. A position of 0 stays 0 instead of wrapping round.
    const auto [line, column] = LineColumn(json, e.byte > 0 ? e.byte - 1 : 0);
    LogError("animation clip '" + label + "': malformed JSON at line " + std::to_string(line) + ", column " +
             std::to_string(column) + ": " + json::Excerpt(std::string_view(e.what()), 160));
    return nullptr;
  } catch (const Json::exception& e) {  // a number too large for a double (1e400)
    LogError(std::string("animation clip '" + label + "'") + ": unreadable JSON: " + json::Excerpt(std::string_view(e.what()), 160));
    return nullptr;
  }
  auto clip = std::make_shared<AnimationClip>();
  clip->name = std::move(name);
  clip->path = std::move(path);
  ClipParser(*clip).Read(j);
  return clip;
}

std::shared_ptr<AnimationClip> AnimationClip::Load(std::string_view path) {
  return Resources::Load<AnimationClip>(path);
}

std::string AnimationClip::NameFromPath(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const std::string_view ext = kExtension;
  // The full extension is tried first, as cutting "pour.anim.json" at its last dot would leave
  // "pour.anim". Other names lose what follows the last dot, so "pour.json" gives "pour"; a dot in
  // first place is not a cut.
  if (name.size() > ext.size() && name.substr(name.size() - ext.size()) == ext) {
    name.remove_suffix(ext.size());
  } else if (const std::size_t dot = name.find_last_of('.'); dot != std::string_view::npos && dot > 0) {
    name = name.substr(0, dot);
  }
  return std::string(name);
}

}  // namespace engine
