#pragma once
// One level's button in the level select: its number, a lock cover while it is locked (a tap
// rattles the lock) and a badge once it has been passed.

#include <string>

#include "data/level_data.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/ui/text.hpp"

class MainSelectPanel;

class MainSelectLevelItem : public engine::Behaviour {
 public:
  static constexpr float kSelectedScale = 1.1f;
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::GameObject> back;  // background and tap target
  engine::Ref<engine::GameObject> cannot;
  engine::Ref<engine::GameObject> pass;
  engine::Ref<MainSelectPanel> grid;

  static void Describe(engine::TypeBuilder<MainSelectLevelItem>& t);

  const ::LevelData& LevelData() const { return levelData; }

  void Init(const ::LevelData& level, MainSelectPanel* panel);
  void SetState();
  void SelectItem(bool isOn);
  void OnClickItem();
  void ShakeLock();

 private:
  engine::Routine RattleLock();

  ::LevelData levelData;
  engine::CoroutineId lockShake_ = 0;
};
