#pragma once
// One tab of a TabPageGroup: a tap selects it, shows its page and its selection background, and
// hides the page and background of the tab selected before. Tapping the selected tab does nothing.

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "ui/tab_page_group.hpp"

class Tab : public engine::Behaviour {
 public:
  bool isOn = false;
  engine::Ref<engine::GameObject> targetPage;
  engine::Ref<TabPageGroup> tabPageGroup;  // required
  engine::Ref<engine::GameObject> selectBackground;

  static void Describe(engine::TypeBuilder<Tab>& t);

  // Shows or hides the page and background by isOn; a tab that is on becomes the group's current.
  void Init();

 protected:
  void Start() override;

 private:
  void OnClick(engine::GameObject* go);
};
