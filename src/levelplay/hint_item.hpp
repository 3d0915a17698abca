#pragma once
// One page of a level's answer: the picture and its caption, prepared on the answer pop-up's
// template and filled from one hint record.

#include "data/level_hint.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

class HintItem : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Text> text;

  static void Describe(engine::TypeBuilder<HintItem>& t);

  // The picture "Hint/" + TipImg keeps the page's size; the caption is the text of the record's Id.
  void Init(const LevelHint& hint);
};
