/*
 * Shows message dialogs on a layer stretched over the canvas. OpenTip starts OpenTipAc, which
 * takes a hidden dialog from GetTip, fills in its text and button handlers, shows it and, if there
 * is a wait, closes it afterwards. Choice and alert dialogs are hidden by their buttons and
 * reused; notices, and dialogs whose wait runs out, are destroyed. The routine can outlive its
 * dialog, so it holds the dialog by Ref and tests it again after the wait.
 */
#include "screens/tip_manager.hpp"

#include "core/resources_manager.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/log.hpp"
#include "engine/ui/text.hpp"
#include "levelplay/ugui_event_listener.hpp"
#include "screens/frame_manager.hpp"
#include "ui/ui_utils.hpp"

ENGINE_REGISTER_COMPONENT(TipManager);

namespace {

constexpr float kSimpleTipSeconds = 2;

// A direct child by name that is not about to be destroyed (a timed-out dialog lingers until the
// end of its frame and must not be reused).
engine::GameObject* LiveChild(const engine::GameObject& parent, std::string_view name) {
  for (std::size_t i = 0; i < parent.childCount(); ++i) {
    engine::GameObject* c = parent.child(i);
    // A pending and a live child can share the name, so the search goes on past the pending one.
    if (c->name() == name && !c->destroyPending()) return c;
  }
  return nullptr;
}

}  // namespace

TipManager* TipManager::Instance() {
  if (!instance) {
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    FrameManager* frames = FrameManager::Instance();
    engine::GameObject* canvas = frames ? &frames->gameObject() : nullptr;
    engine::GameObject* go = world->CreateObject("TipManager", canvas);
    go->rect().anchorMin = {0, 0};
    go->rect().anchorMax = {1, 1};
    UIUtils::AttachAndReset(go, canvas);  // stretched: always the canvas's size
    instance = go->AddComponent<TipManager>();
  }
  return instance.get();
}

void TipManager::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

void TipManager::OpenTip(TipType tipType, const std::string& describe, float waitTime, const CallBack& sureAction,
                         const CallBack& cancelAction) {
  StartCoroutine(OpenTipAc(tipType, describe, waitTime, sureAction, cancelAction));
}

engine::GameObject* TipManager::GetTip(TipType tipType) {
  const std::string name(engine::EnumName(tipType));
  // A notice never reuses another, so several can be on screen at once, each with its own text and
  // wait.
  engine::GameObject* tip = tipType == TipType::SimpleTip ? nullptr : LiveChild(gameObject(), name);
  if (!tip) {
    tip = ResourcesManager::Instance()->GetSceneObject("tips/" + name, name, &gameObject());
    if (!tip) {
      engine::LogError("tip dialog template 'tips/" + name + "' is missing; the dialog is not shown");
      return nullptr;
    }
    engine::RectTransform& r = tip->rect();
    r.anchoredPosition = {0, 0};
    r.sizeDelta = {0, 0};
    r.localScale = {1, 1, 1};
  }
  // Kept inactive until the caller has set the text and handlers, so a reused dialog does not show
  // its former message.
  tip->SetActive(false);
  return tip;
}

void TipManager::ButtonCallBack(engine::GameObject* go, const CallBack& ua) {
  // Hidden before the action runs: an action that opens the same type of dialog again can get this
  // very object, and hiding it afterwards would hide the new message.
  if (go) go->SetActive(false);
  if (ua) ua();
}

// The parameters are taken by value because the routine goes on after the wait, when the objects
// OpenTip was given references to may be gone.
engine::Routine TipManager::OpenTipAc(TipType tipType, std::string describe, float waitTime, CallBack sureAction,
                                      CallBack cancelAction) {
  gameObject().SetAsLastSibling();
  const engine::Ref<engine::GameObject> tip = GetTip(tipType);
  if (!tip) co_return;
  if (auto* text = UIUtils::FindHideChildSceneObject<engine::Text>(tip.get(), "Describe")) text->text = describe;

  using Click = UGUIEventListener::VoidDelegate;
  // Each opening replaces what the reused dialog's buttons did before.
  auto onClick = [&](std::string_view child, Click handler) {
    if (engine::GameObject* button = UIUtils::FindHideChildSceneObject(tip.get(), child))
      UGUIEventListener::Get(button)->onClick = std::move(handler);
  };
  if (tipType == TipType::SimpleTip) {
    if (waitTime == 0) waitTime = kSimpleTipSeconds;
    onClick("Background", Click::Bind(this, [tip](engine::GameObject*) {
              if (tip) tip->world().Destroy(tip.get());
            }));
  } else {
    onClick("BtnSure", Click::Bind(this, [this, tip, sureAction](engine::GameObject*) {
              ButtonCallBack(tip.get(), sureAction);
            }));
    // Unlike the other buttons, this one runs neither action.
    onClick("BtnClose", Click::Bind(this, [tip](engine::GameObject*) {
              if (tip) tip->SetActive(false);
            }));
    if (tipType == TipType::ChooseTip)
      onClick("BtnCancel", Click::Bind(this, [this, tip, cancelAction](engine::GameObject*) {
                ButtonCallBack(tip.get(), cancelAction);
              }));
  }
  tip->SetActive(true);

  // Shown again when a reused dialog that once had no wait is given one.
  if (engine::GameObject* timer = UIUtils::FindHideChildSceneObject(tip.get(), "Timer")) timer->SetActive(waitTime > 0);
  if (waitTime == 0) co_return;

  // This routine may run on another behaviour: from here on only the dialog and the copied
  // action are used, never the manager.
  co_await engine::WaitForSecondsRealtime{waitTime};
  // Only a dialog still shown is cancelled: with a 5 s wait, one confirmed at 3 s and still hidden
  // at 5 s is left alone. cancelAction may itself lead to the dialog's destruction, hence the
  // second test.
  if (tip && !tip->destroyPending() && tip->activeSelf()) {
    if (cancelAction) cancelAction();
    if (tip) tip->world().Destroy(tip.get());
  }
}
