#include "levels/test_kitchen.hpp"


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
      if (go.name() == name) TakeOnClick({GoRef(&go)});
  });
  OnEnd(carrotsAnim, [this] { MakeUsable("spice"); });
  PassAtEnd(spiceAnim, kKitchenOverDelay, true);
  FailAtEnd(eggAnim, kKitchenOverDelay);
}

void TestKitchen::UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) {
  if (!ZoneIs(zoneGo, pot)) return;
  if (goodsName == "carrots") Play(carrotsAnim);
  else if (goodsName == "spice") Play(spiceAnim);
  else if (goodsName == "egg") Play(eggAnim);
}
