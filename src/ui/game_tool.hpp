#pragma once
// Stateless game helpers: get-or-add of components, objects and sprites, and the text-to-number
// conversions and compact number forms the tables and counters use.
//
// The parsers answer nothing when a text is not a number (the caller decides what that means);
// config texts write a minus sign as "_".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/enum_traits.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/platform/log.hpp"
#include "engine/ui/image.hpp"

class GameTool {
 public:
  // The object's T, added when it has none.
  template <class T>
  static T* GetCom(engine::GameObject* go) {
    if (!go) return nullptr;
    if (T* found = go->GetComponent<T>()) return found;
    return go->AddComponent<T>();
  }

  // The T of the descendant of `parent` at the slash path.
  template <class T>
  static T* Find(engine::GameObject* parent, std::string_view path) {
    engine::GameObject* found = parent ? parent->Find(path) : nullptr;
    return found ? found->GetComponent<T>() : nullptr;
  }

  // A new component of the registered class named `scriptName`; nothing when no class has it.
  static engine::Component* AddScript(engine::GameObject* go, std::string_view scriptName);
  template <class T>
  static T* AddScript(engine::GameObject* go) {
    const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find(typeid(T));
    return info ? dynamic_cast<T*>(AddScript(go, info->name)) : nullptr;
  }

  // A new empty object ("GameObject" when the name is empty), under `parent` keeping its world
  // placement when one is given.
  static engine::GameObject* CreateSceneObject(const std::string& name, engine::GameObject* parent = nullptr);
  static void SetParent(engine::GameObject* obj, engine::GameObject* parent);
  // The sprite at `spritePath` below "Sprites" on `image`, at its natural size when `isNative`.
  static void SetImageSprite(engine::Image* image, const std::string& spritePath, bool isNative);
  static void ClearChild(engine::GameObject* container);
  // Whether the component exists and is enabled.
  static bool GetActive(const engine::Behaviour* mb) { return mb && mb->enabled(); }
  // By the built-in layer names ("Default", "TransparentFX", "Ignore Raycast", "Water", "UI").
  static void SetLayer(engine::GameObject* g, std::string_view layerName);

  // The value named exactly `str`; nothing (logged) when none is.
  template <engine::NamedEnum T>
  static std::optional<T> StrToEnum(std::string_view str) {
    std::optional<T> value = engine::EnumFromName<T>(str);
    if (!value) engine::LogError("StrToEnum: '" + std::string(str) + "' names no value");
    return value;
  }
  // A blank text is 0.
  static std::optional<float> StrToFloat(std::string_view str);
  static std::optional<int> StrToInt(std::string_view str);
  // "x,y,z" (missing parts 0, extra parts ignored, surrounding double quotes allowed); "" and
  // "0" are the zero vector.
  static std::optional<engine::Vec3> StrToVector3(std::string_view str);
  static bool IsNum(std::string_view value);

  // 12345 -> "1.2345万", 123456789 -> "1.234568亿", 1500 with isQian -> "1.5千".
  static std::string NumToStr(std::int64_t num, bool isQian);
  // Cut (not rounded) to one decimal: 12999 -> "1.2万", 123456789 -> "1.2亿", 9999 -> "9999".
  static std::string KeepGoldNum(std::int64_t num);

  // Removes `count` elements from `index` by moving elements from the end into the gap; the order
  // of what remains is not kept.
  template <class T>
  static void ArrayDeleteAt(std::vector<T>& source, int index, int count) {
    const int length = static_cast<int>(source.size());
    if (index < 0 || count < 0 || index + count > length) {
      engine::LogError("ArrayDeleteAt: cannot remove " + std::to_string(count) + " elements at " +
                       std::to_string(index) + " from " + std::to_string(length));
      return;
    }
    int fromEnd = length - 1;
    for (int j = 0; j < length - count; ++j)
      if (j >= index && j < index + count) source[static_cast<std::size_t>(j)] = std::move(source[static_cast<std::size_t>(fromEnd--)]);
    source.resize(static_cast<std::size_t>(length - count));
  }
};
