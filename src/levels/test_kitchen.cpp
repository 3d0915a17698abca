#include "levels/test_kitchen.hpp"

#include "engine/platform/log.hpp"
#include "levelplay/menu_frame.hpp"
#include "levelplay/ugui_event_listener.hpp"

ENGINE_REGISTER_COMPONENT(TestKitchen);

namespace {
// Scene objects a tap takes into the bar; each is named like its item.
constexpr const char* kTakeable[] = {"carrot", "salt", "pepper", "egg"};

template <class Visit>
void EachDescendant(engine::GameObject& at, const Visit& visit) {
  for (std::size_t i = 0; i < at.childCount(); ++i) {
    visit(*at.child(i));
    EachDescendant(*at.child(i), visit);
  }
}
}  // namespace

void TestKitchen::Describe(engine::TypeBuilder<TestKitchen>& t) {
  t.Field("pot", &TestKitchen::pot)
      .Field("carrotsAnim", &TestKitchen::carrotsAnim)
      .Field("spiceAnim", &TestKitchen::spiceAnim)
      .Field("eggAnim", &TestKitchen::eggAnim);
}

void TestKitchen::Init() {
  LevelFrame::Init();
  // Several objects may carry one item's name (the three carrots), so wire them all.
  EachDescendant(gameObject(), [this](engine::GameObject& go) {
    for (const char* name : kTakeable)
      if (go.name() == name)
        UGUIEventListener::Get(&go)->onClick = UGUIEventListener::VoidDelegate::Method(this, &TestKitchen::Take);
  });
  if (carrotsAnim) carrotsAnim->onEndEvent = CallBack::Method(this, &TestKitchen::OnCarrotsIn);
  if (spiceAnim) spiceAnim->onEndEvent = CallBack::Method(this, &TestKitchen::OnSoupDone);
  if (eggAnim) eggAnim->onEndEvent = CallBack::Method(this, &TestKitchen::OnEggSpoiled);
}

void TestKitchen::Take(engine::GameObject* go) {
  if (MenuFrame* bar = MenuFrame::Instance()) bar->AddGoods(go);
}

void TestKitchen::UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) {
  if (!zoneGo || zoneGo != pot.get()) return;
  if (goodsName == "carrots" && carrotsAnim) carrotsAnim->Play();
  else if (goodsName == "spice" && spiceAnim) spiceAnim->Play();
  else if (goodsName == "egg" && eggAnim) eggAnim->Play();
}

void TestKitchen::OnCarrotsIn() {
  MenuFrame* bar = MenuFrame::Instance();
  GoodsData* spice = bar ? bar->FindData("spice") : nullptr;
  if (spice) spice->IsUse = true;
  else engine::LogError("TestKitchen: no item record 'spice' to make usable");
}

void TestKitchen::OnSoupDone() { OverFrame(true, kOverDelay, true); }

void TestKitchen::OnEggSpoiled() { OverFrame(false, kOverDelay, false); }
