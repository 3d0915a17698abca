#pragma once
// Names of enumeration values, so templates, animation events and tables can name them.
//   ENGINE_ENUM_NAMES(MyAnimEndState, {"hide", MyAnimEndState::hide}, {"show", MyAnimEndState::show})

#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

namespace engine {

template <class E>
struct EnumEntry {
  std::string_view name;
  E value;
};

// Specialised by ENGINE_ENUM_NAMES for each enumeration that has names.
template <class E>
struct EnumTraits;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumTraits<E>::entries(); };

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
  for (const auto& e : EnumTraits<E>::entries())
    if (e.name == name) return e.value;
  return std::nullopt;
}

template <NamedEnum E>
std::string_view EnumName(E value) {
  for (const auto& e : EnumTraits<E>::entries())
    if (e.value == value) return e.name;
  return {};
}

}  // namespace engine

// Use at global scope, after the enumeration's declaration.
#define ENGINE_ENUM_NAMES(Enum, ...)                                         \
  template <>                                                               \
  struct engine::EnumTraits<Enum> {                                         \
    static std::span<const engine::EnumEntry<Enum>> entries() {             \
      static constexpr engine::EnumEntry<Enum> kEntries[] = {__VA_ARGS__};  \
      return kEntries;                                                      \
    }                                                                       \
  }
