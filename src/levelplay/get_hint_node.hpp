#pragma once
// The hint offer of a level. A first rewarded video unlocks the text hint, shown here; a second
// one (offered only after the first) unlocks the answer pages of HintNode. What is unlocked is
// saved with the level records at once, so it stays unlocked.

#include <string>
#include <vector>

#include "data/level_data.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "screens/node.hpp"
#include "timing/ov_event_manager.hpp"

class GetHintNode : public Node {
 public:
  engine::Ref<engine::Text> text_ts;  // the text hint, shown once unlocked
  engine::Ref<engine::Image> icon_hint;
  engine::Ref<engine::Image> icon_xts;
  engine::Ref<engine::Image> icon_hdts;  // on the button that buys the text hint
  engine::Ref<engine::Image> icon_hdda;  // on the button that buys the answer
  engine::Ref<engine::Image> icon_wzda;  // on the button that shows the answer
  engine::Ref<engine::Button> btn_hdts;
  engine::Ref<engine::Button> btn_hdda;
  engine::Ref<engine::Button> btn_wzda;
  // Each tile's name is its index in the list of other games.
  std::vector<engine::Ref<engine::GameObject>> btnList;

  static void Describe(engine::TypeBuilder<GetHintNode>& t);

  void Init() override;
  void Open() override;
  // Never reopens the pop-up this one replaced.
  void Close(bool isOpenLast) override;

  // Shows what `data` has unlocked; the answer is offered only after the hint.
  void SetBtnState(LevelData data);
  void ClickTishi();
  void ClickDaAn();
  void ClickHint();
  // The rewarded video's result: args[0] is true when it was watched to the end. The first
  // reward unlocks the hint, the next one the answer.
  void onAnswerHandle(const std::string& tag, const Orvek::OVEventArgs& args);

 private:
  void OnOtherGame(engine::GameObject* go);
};
