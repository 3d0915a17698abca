#pragma once
// Small message dialogs above everything else on the canvas: a choice (confirm, cancel, close),
// an alert (confirm, close) or a notice that goes away by itself or when tapped. A dialog may
// close itself after a wait in real time, as if cancelled.
//
//   TipManager::Instance()->OpenTip(TipType::ChooseTip, "The End", 0,
//                                   CallBack::Method(this, &OverNode::GoHome));
//
// Dialogs are the templates "tips/" + the type's name, with the children "Describe" (a text),
// "BtnSure", "BtnClose", "BtnCancel" (as the type needs), "Background" (a notice's tap area) and
// "Timer" (shown only while the dialog waits to close itself), found by name at any depth.

#include <string>

#include "core/call_back.hpp"
#include "engine/core/component.hpp"
#include "engine/core/enum_traits.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"

enum class TipType { ChooseTip = 0, AlertTip = 1, SimpleTip = 2 };

ENGINE_ENUM_NAMES(TipType, {"ChooseTip", TipType::ChooseTip}, {"AlertTip", TipType::AlertTip},
                  {"SimpleTip", TipType::SimpleTip});

class TipManager : public engine::Behaviour {
 public:
  // Made on first use (and again once destroyed): the object "TipManager" over the whole canvas.
  // nullptr without a world.
  static TipManager* Instance();

  // waitTime: real-time seconds before the dialog closes as if cancelled; 0 for none (a notice
  // then stays 2 s). The actions may be empty.
  void OpenTip(TipType tipType, const std::string& describe, float waitTime, const CallBack& sureAction = {},
               const CallBack& cancelAction = {});
  // The dialog routine itself, for callers that run it on their own behaviour.
  engine::Routine OpenTipAc(TipType tipType, std::string describe, float waitTime, CallBack sureAction,
                            CallBack cancelAction);
  // The dialog, inactive: the choice and alert dialogs are built once and reused, every notice
  // is new. nullptr when its template is missing.
  engine::GameObject* GetTip(TipType tipType);
  // Hides `go`, then runs `ua`.
  void ButtonCallBack(engine::GameObject* go, const CallBack& ua);

 protected:
  void OnDestroy() override;

 private:
  static inline engine::Ref<TipManager> instance;
};
