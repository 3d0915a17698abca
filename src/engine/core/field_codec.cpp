/*
 * Converts vectors, colours and object references from JSON, and colours back to it. A decoder
 * returns false when the value has the wrong shape. A reference given as a path is only queued
 * here and gets its object later.
 */
#include "engine/core/field_codec.hpp"

#include <cstdio>

namespace engine {

// Takes an array of 2 to count numbers, or an object with x, y and z members. Components not given
// keep their value in out, and those read before a failure stay written. count may be at most 3,
// the number of names.
bool DecodeVector(const Json& j, float* out, int count) {
  if (j.is_array()) {
    if (j.size() < 2 || j.size() > static_cast<std::size_t>(count)) return false;
    for (std::size_t i = 0; i < j.size(); ++i) {
      if (!NumberAs(j[i], out[i])) return false;
    }
    return true;
  }
  if (!j.is_object()) return false;
  static const char* const kNames[] = {"x", "y", "z"};
  for (int i = 0; i < count; ++i) {
    auto it = j.find(kNames[i]);
    if (it != j.end()) {
      if (!NumberAs(*it, out[i])) return false;
    }
  }
  return true;
}

bool DecodeColor(const Json& j, Color& out) {
  if (j.is_array()) {
    if (j.size() < 3 || j.size() > 4) return false;
    float c[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < j.size(); ++i) {
      if (!NumberAs(j[i], c[i])) return false;
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
  }
  if (!j.is_string()) return false;
  const std::string s = j.get<std::string>();
  if (s.size() != 7 && s.size() != 9) return false;
  if (s[0] != '#') return false;
  unsigned v[4] = {0, 0, 0, 255};
  // Byte i starts at offset 1 + 2i: #ff8000 gives 255, 128 and 0, and alpha keeps its 255.
  for (std::size_t i = 0; i * 2 + 1 < s.size(); ++i) {
    unsigned byte = 0;
    if (std::sscanf(s.c_str() + 1 + i * 2, "%2x", &byte) != 1) return false;
    v[i] = byte;
  }
  out = {v[0] / 255.f, v[1] / 255.f, v[2] / 255.f, v[3] / 255.f};
  return true;
}

Json EncodeColor(Color c) {
  auto byte = [](float f) {
    const float clamped = f < 0 ? 0 : (f > 1 ? 1 : f);
    // Adding 0.5 rounds to the nearest step: 0.5 becomes 127.5, then 128, written as 80.
    return static_cast<unsigned>(clamped * 255.0f + 0.5f);
  };
  char buf[10];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
  return std::string(buf);
}

bool FieldCodec<Ref<GameObject>>::Decode(const Json& j, Ref<GameObject>& v, const DecodeContext& ctx) {
  if (j.is_null()) {
    v = nullptr;
    return true;
  }
  if (j.is_object() && j.contains("external") && ctx.externals) {
    std::size_t index = 0;
    if (!NumberAs(j["external"], index)) return false;
    // An index past the end gives null but still counts as decoded.
    v = index < ctx.externals->size() ? (*ctx.externals)[index] : nullptr;
    return true;
  }
  if (!j.is_string()) return false;
  // The callback holds a reference to v, so the field must stay at its address until the path is
  // resolved.
  ctx.ResolveLater(j.get<std::string>(), [&v](GameObject* target) { v = target; });
  return true;
}

}  // namespace engine
