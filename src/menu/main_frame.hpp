#pragma once
// The title screen, with the level select and the collection of endings. Built fresh from its
// template at every visit to the menu, so Open runs once per visit.

#include <string>

#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/platform/system_language.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/toggle.hpp"
#include "screens/frame.hpp"

class MainSelectPanel;
class MainCollectPanel;

class MainFrame : public Frame {
 public:
  // Preference set once the opening story has been shown on the first start of play.
  static inline const std::string kOpeningShownKey = "isGet";
  // The opening story pop-up, opened by name through the node manager.
  static inline const std::string kOpeningNode = "BeginNode";

  engine::Ref<engine::Toggle> audioBtn;  // on = sound muted
  engine::Ref<engine::Image> title;
  engine::Ref<engine::Image> selectTitle;
  engine::Ref<engine::GameObject> startBtn;
  engine::Ref<engine::GameObject> dianZanBtn;  // its action is bound on the template
  engine::Ref<engine::GameObject> openingBtn;
  engine::Ref<engine::GameObject> moergameBtn;
  engine::Ref<MainSelectPanel> selectPanel;
  engine::Ref<MainCollectPanel> collectPanel;

  static void Describe(engine::TypeBuilder<MainFrame>& t);

  void Open() override;
  void ClickStart();
  void ShowCollect();
  void ClickMoerGame();
  void SetTitleIcon();
  void AudioPlay(bool isOn);
  void ShowHideBtn(bool bo);

  // The title picture's code: Korean players of the English game get "ko", Traditional Chinese
  // players of the Chinese game "cht"; otherwise the game language itself.
  static std::string TitleCode(const std::string& gameLanguage, engine::SystemLanguage systemLanguage);

 private:
  std::string GameLanguage() const;
  static void OpenOpening();
};
