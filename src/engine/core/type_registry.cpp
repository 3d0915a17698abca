/*
 * Finds component types, fields and methods by linear search, where the first match wins, and
 * creates components that carry their TypeInfo. Entries are held by unique_ptr, so pointers given
 * out stay valid while more types are added.
 */
#include "engine/core/type_registry.hpp"

namespace engine {

const FieldInfo* TypeInfo::FindField(std::string_view field) const {
  for (const auto& f : fields)
    if (f.name == field) return &f;
  return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view method) const {
  for (const auto& m : methods)
    if (m.name == method) return &m;
  return nullptr;
}

bool TypeInfo::Invoke(Component& target, std::string_view method, const EventArg& arg) const {
  const MethodInfo* m = FindMethod(method);
  if (!m) return false;
  m->call(target, arg);
  return true;
}

std::unique_ptr<Component> TypeInfo::Create() const {
  auto c = create();
  // Templates recognise an existing component by comparing this pointer, so Create must be called
  // on the registry's own entry, not on a copy.
  AttachTypeInfo(*c, this);
  return c;
}

TypeRegistry& TypeRegistry::Instance() {
  // Built on first use, so registrations running as static initialisers in other source files find
  // it ready.
  static TypeRegistry registry;
  return registry;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  for (const auto& t : types_)
    if (t->name == name) return t.get();
  return nullptr;
}

const TypeInfo* TypeRegistry::Find(const std::type_info& type) const {
  const std::type_index index(type);
  for (const auto& t : types_)
    if (t->type == index) return t.get();
  return nullptr;
}

TypeInfo& TypeRegistry::Add(TypeInfo info) {
  types_.push_back(std::make_unique<TypeInfo>(std::move(info)));
  return *types_.back();
}

const TypeInfo* FindTypeInfo(const std::type_info& type) { return TypeRegistry::Instance().Find(type); }

void AttachTypeInfo(Component& component, const TypeInfo* info) { component.typeInfo_ = info; }

}  // namespace engine
