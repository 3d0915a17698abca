#pragma once
// The optional argument of a method called by name (animation events, messages to objects).

#include <string>
#include <variant>

namespace engine {

struct EventArg {
  std::variant<std::monostate, int, float, std::string> value;

  EventArg() = default;
  EventArg(int v) : value(v) {}
  EventArg(float v) : value(v) {}
  EventArg(std::string v) : value(std::move(v)) {}
  EventArg(const char* v) : value(std::string(v)) {}

  bool empty() const { return std::holds_alternative<std::monostate>(value); }
};

}  // namespace engine
