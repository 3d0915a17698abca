#pragma once
// Content metadata for a zone whose level script renames it while playing (level 38's pot
// becomes "sw38_guo" once a chilli has boiled it dry). It does nothing in play; the content check
// accepts these names as use zones of the level, since no object carries them in the template.
//
//   {"name": "sw38_zao", "components": [{"type": "BoxCollider2D"}, {"type": "RuntimeName", "names": ["sw38_guo"]}]}

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/type_registry.hpp"

class RuntimeName : public engine::Behaviour {
 public:
  std::vector<std::string> names;

  static void Describe(engine::TypeBuilder<RuntimeName>& t);
};
