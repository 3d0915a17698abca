// The level scripts' vocabulary (see level_frame.hpp). Handlers are bound to the level, so a
// click, an animation end or a timeout that outlives the level is skipped instead of running on
// a destroyed frame.

#include "audio/audio_manager.hpp"
#include "core/game_controller.hpp"
#include "engine/platform/log.hpp"
#include "levelplay/level_frame.hpp"
#include "levelplay/menu_frame.hpp"
#include "levelplay/ugui_event_listener.hpp"
#include "screens/frame_manager.hpp"
#include "timing/set_timeout.hpp"
#include "ui/common_animation.hpp"

// Wraps h in a lambda that drops the clicked object, so both overloads fill the same onClick
// field. The last wiring of an object wins, whether it came from here, the other overload or
// TakeOnClick.
void LevelFrame::OnClick(const GoRef& x, Handler h) {
  if (!x) return;
  UGUIEventListener::Get(x.get())->onClick =
      UGUIEventListener::VoidDelegate::Bind(this, [h = std::move(h)](engine::GameObject*) { h(); });
}

void LevelFrame::OnClick(const GoRef& x, ClickHandler h) {
  if (!x) return;
  UGUIEventListener::Get(x.get())->onClick = UGUIEventListener::VoidDelegate::Bind(this, std::move(h));
}

// The handler captures nothing: the clicked object arrives as its argument, and the bar is looked
// up at the click, so objects can be wired before a bar exists.
void LevelFrame::TakeOnClick(std::initializer_list<GoRef> xs) {
  for (const GoRef& x : xs) OnClick(x, ClickHandler([](engine::GameObject* go) {
                               if (MenuFrame* bar = MenuFrame::Instance()) bar->AddGoods(go);
                             }));
}

// Clears whatever OnClick or TakeOnClick wired; a later OnClick makes the object clickable again.
void LevelFrame::StopClicks(const GoRef& x) {
  if (x) UGUIEventListener::Get(x.get())->onClick = {};
}

// An animation has one end handler. PassAtEnd and FailAtEnd also go through here, so the last of
// these calls on the same animation replaces the earlier ones.
void LevelFrame::OnEnd(const AnimRef& a, Handler h) {
  if (a) a->onEndEvent = CallBack::Bind(this, std::move(h));
}

void LevelFrame::OnEvent(const AnimRef& a, int n, Handler h) {
  if (!a) return;
  // For example, n = 2 selects onEvent2, while 0 or 4 selects nothing and is logged without
  // touching the animation's handlers.
  CallBack* event = n == 1 ? &a->onEvent1 : n == 2 ? &a->onEvent2 : n == 3 ? &a->onEvent3 : nullptr;
  if (!event) {
    engine::LogError(gameObject().name() + ": an animation has no event " + std::to_string(n) + " to wire");
    return;
  }
  *event = CallBack::Bind(this, std::move(h));
}

void LevelFrame::PassAtEnd(const AnimRef& a, float delay, bool isCollect) {
  OnEnd(a, [this, delay, isCollect] { OverFrame(true, delay, isCollect); });
}

void LevelFrame::FailAtEnd(const AnimRef& a, float delay, bool isCollect) {
  OnEnd(a, [this, delay, isCollect] { OverFrame(false, delay, isCollect); });
}

// Suits a collection that can still change while the animation runs. isCollect must hold a
// function, since calling an empty std::function throws.
void LevelFrame::PassAtEnd(const AnimRef& a, float delay, std::function<bool()> isCollect) {
  OnEnd(a, [this, delay, isCollect = std::move(isCollect)] { OverFrame(true, delay, isCollect()); });
}

void LevelFrame::Take(const GoRef& x) {
  MenuFrame* bar = MenuFrame::Instance();
  if (x && bar) bar->AddGoods(x.get());
}

void LevelFrame::OnAlphaEnd(CommonAnimation* t, Handler h) {
  if (t) t->alphaEndAction = CallBack::Bind(this, std::move(h));
}

void LevelFrame::AddItem(const std::string& goodsName) {
  if (MenuFrame* bar = MenuFrame::Instance()) bar->AddGoods(goodsName);
}

void LevelFrame::PutBack(const std::string& goodsName) {
  if (MenuFrame* bar = MenuFrame::Instance()) bar->ResetGoods(goodsName);
}

void LevelFrame::PutBack(const GoRef& x) {
  if (x) PutBack(x->name());
}

void LevelFrame::RemoveItem(const GoRef& x) {
  MenuFrame* bar = MenuFrame::Instance();
  if (x && bar) bar->RemoveGoods(x->name());
}

// Asks the slots, not the item table: a record in goodsDataList that no slot points to does not
// count as held.
bool LevelFrame::BarHolds(const GoRef& x) const {
  const MenuFrame* bar = MenuFrame::Instance();
  return x && bar && bar->FindGoods(x->name());
}

void LevelFrame::MakeUsable(const GoRef& x) {
  if (x) MakeUsable(x->name());
}

// Changes the bar's working record, which slots point to, so it works before and after the item is
// picked up. Sync refills those records from the item table, so a call made before the bar is
// synced to this level is lost, and the change does not carry over to the next level.
void LevelFrame::MakeUsable(const std::string& goodsName) {
  MenuFrame* bar = MenuFrame::Instance();
  GoodsData* record = bar ? bar->FindData(goodsName) : nullptr;
  if (!record) {
    engine::LogError(gameObject().name() + ": no item record '" + goodsName +
                     "' to make usable, so no zone will ever take it");
    return;
  }
  record->IsUse = true;
}

bool LevelFrame::ItemIs(const std::string& goodsName, const GoRef& x) { return x && goodsName == x->name(); }

// Compares names, not identity, so two objects with the same name count as the same zone.
bool LevelFrame::ZoneIs(const engine::GameObject* zone, const GoRef& x) { return zone && x && zone->name() == x->name(); }

bool LevelFrame::ZoneIs(const engine::GameObject* zone, const std::string& zoneName) {
  return zone && zone->name() == zoneName;
}

void LevelFrame::Play(const AnimRef& a) {
  if (a) a->Play();
}

void LevelFrame::Show(const AnimRef& a) {
  if (a) a->gameObject().SetActive(true);
}

void LevelFrame::Hide(const AnimRef& a) {
  if (a) a->Hide();
}

void LevelFrame::Show(const GoRef& x) {
  if (x) x->SetActive(true);
}

void LevelFrame::Hide(const GoRef& x) {
  if (x) x->SetActive(false);
}

bool LevelFrame::IsActive(const GoRef& x) { return x && x->activeSelf(); }

bool LevelFrame::IsActive(const AnimRef& a) { return a && a->gameObject().activeSelf(); }

void LevelFrame::SwitchOnAnimator(const GoRef& x) {
  if (!x) return;
  if (auto* animator = x->GetComponent<engine::Animator>()) animator->SetEnabled(true);
  else engine::LogWarning(x->name() + " has no animator to switch on");
}

void LevelFrame::PlaySound(AudioSoundType s) {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayTempSound(s);
}

// Cancel accepts only a method, so among these verbs only CancelAllTimeouts can stop a wait
// started with a handler.
void LevelFrame::After(float seconds, Handler h) { SetTimeout::add(seconds, CallBack::Bind(this, std::move(h)), true); }

void LevelFrame::AfterCall(float seconds, CallBack call) { SetTimeout::add(seconds, std::move(call), true); }

// The call is bound to the animation, not to the level, so Cancel, which builds its call from the
// level, does not match it.
void LevelFrame::PlayAfter(float seconds, const AnimRef& a) {
  if (a) AfterCall(seconds, CallBack::Method(a.get(), &MyAnimEvent::Play));
}

void LevelFrame::CancelCall(const CallBack& call) { SetTimeout::remove(call); }

// This also drops the pending OpenOverNode of an ending, so a level that uses it must do so before
// OverFrame, not after.
void LevelFrame::CancelAllTimeouts() { SetTimeout::RemoveAll(); }

// The gate is a single flag, not a counter: one OpenInput undoes any number of BlockInput calls.
void LevelFrame::BlockInput() {
  if (GameController* controller = GameController::Instance()) controller->isInput = false;
}

void LevelFrame::OpenInput() {
  if (ShownLevelIsOver()) return;
  if (GameController* controller = GameController::Instance()) controller->isInput = true;
}

// Static callers have no level at hand, so the frame manager supplies the one on screen. With no
// manager or no current frame the answer is false, and OpenInput may open the gate.
bool LevelFrame::ShownLevelIsOver() {
  FrameManager* frames = FrameManager::Instance();
  const LevelFrame* level = frames ? frames->CurrentFrame() : nullptr;
  return level && level->IsOver();
}
