#pragma once
// The pause menu over a level (the level keeps running under it): restart, home, guide, hint,
// the sound volume and tiles for the maker's other games. Closing never reopens the pop-up it
// replaced.

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "screens/node.hpp"

class MenuNode : public Node {
 public:
  engine::Ref<engine::GameObject> resetBtn;
  engine::Ref<engine::GameObject> homeBtn;
  engine::Ref<engine::GameObject> guideBtn;
  engine::Ref<engine::GameObject> dianzanBtn;  // bound by the template, if at all
  engine::Ref<engine::Image> tishiBtn;
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Image> soundIcon;  // shows the speaker off while the volume is 0
  // Each tile's name is its index in the list of other games.
  std::vector<engine::Ref<engine::GameObject>> btnList;

  static void Describe(engine::TypeBuilder<MenuNode>& t);

  void Init() override;
  void Open() override;
  void Close(bool isOpenLast) override;
  void SetAudioValue(float value);

 private:
  void OnHomeBtn(engine::GameObject* go);
  void OnResetBtn(engine::GameObject* go);
  void OnGuideBtn(engine::GameObject* go);
  void OnTishiBtn(engine::GameObject* go);
  void OnOtherGame(engine::GameObject* go);
  void ShowSoundIcon(float value);
};
