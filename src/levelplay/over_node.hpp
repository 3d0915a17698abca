#pragma once
// The pop-up that ends every level. SetLevel records the result (a pass saves the level and moves
// the saved progress on; a collected ending is unlocked), shows the pass or fail title and
// picture and plays the title's opening tween. The buttons (restart, home, next after a pass)
// appear, and the input gate opens, only when the tween's size channel ends. The rect ad sits on
// the box "AdsBox" below them, placed again whenever the screen changes size.
//
//   auto* over = dynamic_cast<OverNode*>(NodeManager::OpenNode("OverNode", true, true));
//   if (over) over->SetLevel(pass, pass ? "cg" : "sx", isCollect);

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/ui/image.hpp"
#include "screens/node.hpp"
#include "ui/common_animation.hpp"

class OverNode : public Node {
 public:
  // The last level always shows this picture, whatever the result.
  static inline const std::string kLastLevelPicture = "sw30-jst";
  static constexpr int kLastLevel = 50;

  engine::Ref<engine::Image> icon;     // the ending picture
  engine::Ref<engine::Image> collect;  // the collection badge
  engine::Ref<engine::GameObject> AdsBox;
  engine::Ref<engine::GameObject> resetBtn;
  engine::Ref<engine::GameObject> homeBtn;
  engine::Ref<engine::GameObject> nextBtn;
  engine::Ref<CommonAnimation> anim;  // on the title image
  bool isPass = false;

  static void Describe(engine::TypeBuilder<OverNode>& t);

  void Open() override;
  void SetLevel(bool isPass, const std::string& spr, bool isCollect);
  void ShowBtn(bool bo);
  void NextLevel();

 protected:
  void OnDestroy() override;
  void LateUpdate() override;  // after the canvas has scaled itself for a new screen size

 private:
  void PlaceRectAd();
  void OnTitleShown();
  static void GoHome();
  static int CurLevel();

  engine::Vec2 adPlacedFor_{0, 0};  // the screen size the rect ad was placed for
};
