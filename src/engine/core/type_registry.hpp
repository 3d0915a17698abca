#pragma once
// Component classes registered by name, with the fields templates may set and the methods
// that may be called by name. Each class describes itself in one static function:
//
//   static void Describe(engine::TypeBuilder<MyAnimEvent>& t) {
//     t.Field("endState", &MyAnimEvent::endState).Method("EndEvent", &MyAnimEvent::EndEvent);
//   }
//   ENGINE_REGISTER_COMPONENT(MyAnimEvent);   // in the class's .cpp
//
// A derived class that has no Describe of its own is described by its base's (make the base's
// Describe a template over the builder's class to share it).

#include <charconv>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/event_arg.hpp"
#include "engine/core/field_codec.hpp"

namespace engine {

enum class ArgKind { None, Int, Float, Text, Enum };

struct FieldInfo {
  std::string name;
  bool isReference = false;  // a single object or component reference: binds by name when unset
  std::function<bool(Component&, const Json&, const DecodeContext&)> decode;
  std::function<Json(const Component&, const EncodeContext&)> encode;
  std::function<void(Component&, GameObject&)> bindTo;  // references only
};

struct MethodInfo {
  std::string name;
  ArgKind arg = ArgKind::None;
  std::function<void(Component&, const EventArg&)> call;
};

struct TypeInfo {
  std::string name;
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;

  const FieldInfo* FindField(std::string_view field) const;
  const MethodInfo* FindMethod(std::string_view method) const;
  // Calls the named method; false when the type has no such method.
  bool Invoke(Component& target, std::string_view method, const EventArg& arg) const;
  // A new, unattached component of this type.
  std::unique_ptr<Component> Create() const;
};

class TypeRegistry {
 public:
  static TypeRegistry& Instance();
  const TypeInfo* Find(std::string_view name) const;
  const TypeInfo* Find(const std::type_info& type) const;
  TypeInfo& Add(TypeInfo info);
  const std::vector<std::unique_ptr<TypeInfo>>& types() const { return types_; }

 private:
  std::vector<std::unique_ptr<TypeInfo>> types_;
};

// Converts a called method's argument to the parameter type.
template <class A>
A ConvertArg(const EventArg& arg);

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  template <class C, class F>
    requires std::is_base_of_v<C, T>
  TypeBuilder& Field(std::string name, F C::*member) {
    FieldInfo f;
    f.name = name;
    f.isReference = FieldCodec<F>::kReference;
    f.decode = [member](Component& c, const Json& j, const DecodeContext& ctx) {
      return FieldCodec<F>::Decode(j, static_cast<T&>(c).*member, ctx);
    };
    f.encode = [member](const Component& c, const EncodeContext& ctx) {
      return FieldCodec<F>::Encode(static_cast<const T&>(c).*member, ctx);
    };
    if constexpr (FieldCodec<F>::kReference) {
      f.bindTo = [member](Component& c, GameObject& target) {
        if constexpr (std::is_same_v<F, Ref<GameObject>>) {
          static_cast<T&>(c).*member = &target;
        } else {
          static_cast<T&>(c).*member = target.GetComponent<typename RefTarget<F>::type>();
        }
      };
    }
    info_.fields.push_back(std::move(f));
    return *this;
  }

  template <class C>
    requires std::is_base_of_v<C, T>
  TypeBuilder& Method(std::string name, void (C::*fn)()) {
    info_.methods.push_back({std::move(name), ArgKind::None,
                             [fn](Component& c, const EventArg&) { (static_cast<T&>(c).*fn)(); }});
    return *this;
  }

  template <class C, class A>
    requires std::is_base_of_v<C, T>
  TypeBuilder& Method(std::string name, void (C::*fn)(A)) {
    using Arg = std::remove_cvref_t<A>;
    info_.methods.push_back({std::move(name), KindOf<Arg>(), [fn](Component& c, const EventArg& arg) {
                               (static_cast<T&>(c).*fn)(ConvertArg<Arg>(arg));
                             }});
    return *this;
  }

 private:
  template <class R>
  struct RefTarget;
  template <class U>
  struct RefTarget<Ref<U>> {
    using type = U;
  };
  template <class Arg>
  static constexpr ArgKind KindOf() {
    if constexpr (std::is_enum_v<Arg>) return ArgKind::Enum;
    else if constexpr (std::is_integral_v<Arg>) return ArgKind::Int;
    else if constexpr (std::is_floating_point_v<Arg>) return ArgKind::Float;
    else return ArgKind::Text;
  }
  TypeInfo& info_;
};

template <class A>
A ConvertArg(const EventArg& arg) {
  if constexpr (std::is_same_v<A, std::string>) {
    if (auto* s = std::get_if<std::string>(&arg.value)) return *s;
    if (auto* i = std::get_if<int>(&arg.value)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&arg.value)) return std::to_string(*f);
    return {};
  } else if constexpr (std::is_enum_v<A>) {
    if (auto* i = std::get_if<int>(&arg.value)) return static_cast<A>(*i);
    if constexpr (NamedEnum<A>) {
      if (auto* s = std::get_if<std::string>(&arg.value))
        if (auto v = EnumFromName<A>(*s)) return *v;
    }
    return A{};
  } else {
    if (auto* i = std::get_if<int>(&arg.value)) return static_cast<A>(*i);
    if (auto* f = std::get_if<float>(&arg.value)) return static_cast<A>(*f);
    if (auto* s = std::get_if<std::string>(&arg.value)) {
      double parsed = 0;
      std::from_chars(s->data(), s->data() + s->size(), parsed);
      return static_cast<A>(parsed);
    }
    return A{};
  }
}

template <class T>
bool RegisterComponent(std::string name) {
  TypeInfo info;
  info.name = std::move(name);
  info.type = typeid(T);
  TypeInfo& added = TypeRegistry::Instance().Add(std::move(info));
  added.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
  TypeBuilder<T> builder(added);
  if constexpr (requires { T::Describe(builder); }) T::Describe(builder);
  return true;
}

}  // namespace engine

#define ENGINE_REGISTER_COMPONENT(Type) \
  [[maybe_unused]] static const bool fk_registered_component_##Type = ::engine::RegisterComponent<Type>(#Type)
