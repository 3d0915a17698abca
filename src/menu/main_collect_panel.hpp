#pragma once
// The collection of endings: one picture slot per ending, covered until it is collected. It
// only reads the endings table, and refreshes the covers every time it is shown.

#include <vector>

#include "data/collect_data.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"

// One slot; the ending's picture is part of the slot's template.
class MainCollectItem : public engine::Behaviour {
 public:
  int index = 0;  // the Id of the ending shown
  engine::Ref<engine::GameObject> select;  // the cover

  static void Describe(engine::TypeBuilder<MainCollectItem>& t);

  void Init(const CollectData& collect);
};

class MainCollectPanel : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> backBtn;
  std::vector<engine::Ref<MainCollectItem>> collcetList;

  static void Describe(engine::TypeBuilder<MainCollectPanel>& t);

  // Hides the panel and wires its back button.
  void Open();
  void Show();
  void Hide();
};
