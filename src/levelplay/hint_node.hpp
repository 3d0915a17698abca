#pragma once
// The unlocked answer of a level: one or two illustrated pages side by side in a scroll view,
// turned with the page arrows. The pages are prepared on the template; a level with more hint
// records than pages shows none of them.

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_view.hpp"
#include "levelplay/hint_item.hpp"
#include "screens/node.hpp"

class HintNode : public Node {
 public:
  // The content's local x with the second page in view (the first is at 0).
  static constexpr float kSecondPageX = -560;
  // Seconds a page turn takes.
  static constexpr float kTurnTime = 0.1f;

  engine::Ref<engine::GameObject> grid;  // the pages' parent
  engine::Ref<engine::Image> icon_hint;
  engine::Ref<engine::ScrollView> scrollRect;
  engine::Ref<engine::GameObject> leftBtn;
  engine::Ref<engine::GameObject> rightBtn;
  std::vector<engine::Ref<HintItem>> hintItems;

  static void Describe(engine::TypeBuilder<HintNode>& t);

  void Open() override;
  void Close(bool isOpenLast) override;
  // Turns to the first page (isOn) or the second.
  void MoveTo(bool isOn);

 private:
  engine::GameObject* Content() const;
  // Shows each arrow unless the content already sits at its end.
  void ShowArrows();

  int hintCount_ = 0;
};
