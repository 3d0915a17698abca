/*
 * Supplies the name and the parent object for components that SingletonMono creates on demand. Its
 * Instance first asks for the holder, giving up when that is null, and then names the new child
 * after the type. Registered types use their registry name; others are demangled and stripped of
 * namespaces.
 */
#include "core/singleton.hpp"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/type_registry.hpp"
#include "engine/platform/log.hpp"

namespace {

std::string Demangled(const std::type_info& type) {
  int status = 0;
  char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string out = status == 0 && name ? name : type.name();
  // The demangled buffer comes from malloc, so it is freed here after the copy; freeing null is
  // harmless.
  std::free(name);
  return out;
}

// "Orvek::Foo<Bar::Baz>" -> "Foo<Bar::Baz>": drop the qualifiers outside template arguments.
std::string WithoutQualifiers(const std::string& name) {
  std::size_t start = 0;
  int depth = 0;
  // Testing i + 1 keeps the lookahead in bounds and copes with an empty name.
  for (std::size_t i = 0; i + 1 < name.size(); ++i) {
    if (name[i] == '<' || name[i] == '(') ++depth;
    else if (name[i] == '>' || name[i] == ')') --depth;
    else if (depth == 0 && name[i] == ':' && name[i + 1] == ':') start = i + 2;
  }
  return name.substr(start);
}

}  // namespace

std::string SingletonTypeName(const std::type_info& type) {
  if (const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find(type)) return info->name;
  return WithoutQualifiers(Demangled(type));
}

engine::GameObject* SingletonMonoHolder() {
  engine::World* world = engine::World::Current();
  if (!world) {
    engine::LogError("SingletonMono: no world to create the instance in");
    return nullptr;
  }
  if (engine::GameObject* found = world->Find("SingletonMono")) return found;
  engine::GameObject* holder = world->CreateObject("SingletonMono");
  holder->SetSurviveSceneChange(true);
  return holder;
}
