#pragma once
// How each kind of template-settable field is read from and written to JSON.
// Decode returns false when the JSON value does not fit the field (the caller warns).

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/enum_traits.hpp"
#include "engine/core/field_context.hpp"
#include "engine/core/math.hpp"
#include "engine/core/resources.hpp"

namespace engine {

using Json = nlohmann::json;

template <class T>
struct FieldCodec;

template <class T>
concept ComponentType = std::is_base_of_v<Component, T>;

bool DecodeColor(const Json& j, Color& out);
Json EncodeColor(Color c);
bool DecodeVector(const Json& j, float* out, int count);

template <>
struct FieldCodec<bool> {
  static constexpr bool kReference = false;
  static bool Decode(const Json& j, bool& v, const DecodeContext&) {
    if (!j.is_boolean()) return false;
    v = j.get<bool>();
    return true;
  }
  static Json Encode(bool v, const EncodeContext&) { return v; }
};

// A JSON number as T when it fits: a float for a whole-number field must be whole and in range,
// and no conversion is allowed to overflow (1e20 does not go into an int, nor 1e300 into a float).
template <class AnyJson, class T>
  requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
bool NumberAs(const AnyJson& j, T& out) {
  if (!j.is_number()) return false;
  if constexpr (std::is_floating_point_v<T>) {
    const double d = j.template get<double>();
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max())) return false;
    out = static_cast<T>(d);
    return true;
  } else {
    if (j.is_number_float()) {
      const double d = j.template get<double>();
      // Exclusive upper bound: max() + 1 is exact as a double, max() itself may not be.
      if (!(d >= static_cast<double>(std::numeric_limits<T>::min()) &&
            d < static_cast<double>(std::numeric_limits<T>::max()) + 1.0) ||
          d != std::trunc(d))
        return false;
      out = static_cast<T>(d);
      return true;
    }
    if (j.is_number_unsigned()) {
      const auto u = j.template get<std::uint64_t>();
      if (u > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return false;
      out = static_cast<T>(u);
      return true;
    }
    const auto i = j.template get<std::int64_t>();
    if (!std::in_range<T>(i)) return false;
    out = static_cast<T>(i);
    return true;
  }
}

template <class T>
  requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
struct FieldCodec<T> {
  static constexpr bool kReference = false;
  static bool Decode(const Json& j, T& v, const DecodeContext&) { return NumberAs(j, v); }
  static Json Encode(T v, const EncodeContext&) { return v; }
};

template <>
struct FieldCodec<std::string> {
  static constexpr bool kReference = false;
  static bool Decode(const Json& j, std::string& v, const DecodeContext&) {
    if (!j.is_string()) return false;
    v = j.get<std::string>();
    return true;
  }
  static Json Encode(const std::string& v, const EncodeContext&) { return v; }
};

template <>
struct FieldCodec<Vec2> {
  static constexpr bool kReference = false;
  static bool Decode(const Json& j, Vec2& v, const DecodeContext&) { return DecodeVector(j, &v.x, 2); }
  static Json Encode(Vec2 v, const EncodeContext&) { return Json::array({v.x, v.y}); }
};

template <>
struct FieldCodec<Vec3> {
  static constexpr bool kReference = false;
  static bool Decode(const Json& j, Vec3& v, const DecodeContext&) { return DecodeVector(j, &v.x, 3); }
  static Json Encode(Vec3 v, const EncodeContext&) { return Json::array({v.x, v.y, v.z}); }
};

template <>
struct FieldCodec<Color> {
  static constexpr bool kReference = false;
  static bool Decode(const Json& j, Color& v, const DecodeContext&) { return DecodeColor(j, v); }
  static Json Encode(Color v, const EncodeContext&) { return EncodeColor(v); }
};

// Enumerations by name (or by number).
template <NamedEnum E>
struct FieldCodec<E> {
  static constexpr bool kReference = false;
  static bool Decode(const Json& j, E& v, const DecodeContext&) {
    if (j.is_number_integer()) {
      // Only the numbers of named values: anything else is no value of E.
      for (const auto& e : EnumTraits<E>::entries())
        if (j == static_cast<std::int64_t>(e.value)) {
          v = e.value;
          return true;
        }
      return false;
    }
    if (!j.is_string()) return false;
    auto parsed = EnumFromName<E>(j.get<std::string>());
    if (!parsed) return false;
    v = *parsed;
    return true;
  }
  static Json Encode(E v, const EncodeContext&) { return std::string(EnumName(v)); }
};

// Object references: a path relative to the template root ("." is the root itself).
template <>
struct FieldCodec<Ref<GameObject>> {
  static constexpr bool kReference = true;
  static bool Decode(const Json& j, Ref<GameObject>& v, const DecodeContext& ctx);
  static Json Encode(const Ref<GameObject>& v, const EncodeContext& ctx) {
    return ctx.ReferenceTo(v.get());
  }
};

// Component references: the first component of that type on the referenced object.
template <ComponentType C>
struct FieldCodec<Ref<C>> {
  static constexpr bool kReference = true;
  static bool Decode(const Json& j, Ref<C>& v, const DecodeContext& ctx) {
    if (!j.is_string()) {  // null or an external reference: known at once
      Ref<GameObject> object;
      if (!FieldCodec<Ref<GameObject>>::Decode(j, object, ctx)) return false;
      v = object ? object->GetComponent<C>() : nullptr;
      return true;
    }
    DecodeContext where = ctx;
    ctx.ResolveLater(j.get<std::string>(), [&v, where](GameObject* target) {
      v = target ? target->GetComponent<C>() : nullptr;
      if (target && !v) where.Warn("object '" + target->name() + "' has no component of the field's type");
    });
    return true;
  }
  static Json Encode(const Ref<C>& v, const EncodeContext& ctx) {
    return ctx.ReferenceTo(v ? &v->gameObject() : nullptr);
  }
};

// Loaded resources (sprites, sounds, clips) by path below the assets root.
template <LoadableResource R>
struct FieldCodec<std::shared_ptr<R>> {
  static constexpr bool kReference = false;
  static bool Decode(const Json& j, std::shared_ptr<R>& v, const DecodeContext& ctx) {
    if (j.is_null()) {
      v = nullptr;
      return true;
    }
    if (!j.is_string()) return false;
    v = Resources::Load<R>(j.get<std::string>());
    if (!v) ctx.Warn("no resource '" + j.get<std::string>() + "'");
    return true;
  }
  static Json Encode(const std::shared_ptr<R>& v, const EncodeContext&) {
    return v ? Json(v->resourcePath()) : Json(nullptr);
  }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static constexpr bool kReference = false;
  static bool Decode(const Json& j, std::vector<T>& v, const DecodeContext& ctx) {
    if (!j.is_array()) return false;
    v.clear();
    v.resize(j.size());  // sized first: pending references keep the element addresses
    for (std::size_t i = 0; i < j.size(); ++i)
      if (!FieldCodec<T>::Decode(j[i], v[i], ctx)) return false;
    return true;
  }
  static Json Encode(const std::vector<T>& v, const EncodeContext& ctx) {
    Json out = Json::array();
    for (const auto& e : v) out.push_back(FieldCodec<T>::Encode(e, ctx));
    return out;
  }
};

}  // namespace engine
