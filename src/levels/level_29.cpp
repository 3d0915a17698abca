/*
 * Drives the scales puzzle through the tianping animator. Each thing laid on a pan sets that pan's
 * flag, and once both xinzang and yumao are showing, the "end" flag starts the balance. The end
 * event from the component beside the animator then reveals pmDJ, which is taken and used to play
 * cooking and pass. The she1 and she2 animations fail the level when they end.
 */
#include "levels/level_29.hpp"

#include "levelplay/ugui_event_listener.hpp"

void Level_29::Describe(engine::TypeBuilder<Level_29>& t) {
  t.Field("pmDJ", &Level_29::pmDJ)
      .Field("shDJ", &Level_29::shDJ)
      .Field("xzDJ", &Level_29::xzDJ)
      .Field("ymDJ", &Level_29::ymDJ)
      .Field("shui", &Level_29::shui)
      .Field("left", &Level_29::left)
      .Field("right", &Level_29::right)
      .Field("xinzang", &Level_29::xinzang)
      .Field("yumao", &Level_29::yumao)
      .Field("cooking", &Level_29::cooking)
      .Field("shuiAnim", &Level_29::shuiAnim)
      .Field("she1", &Level_29::she1)
      .Field("she2", &Level_29::she2)
      .Field("tianping", &Level_29::tianping);
}
ENGINE_REGISTER_COMPONENT(Level_29);

void Level_29::Init() {
  LevelFrame::Init();
  FailAtEnd(she1);
  FailAtEnd(she2);
  PassAtEnd(cooking);
  OnEnd(shuiAnim, [this] { Show(shui); });
  OnEnd(TianPingEvent(), [this] {
    Show(pmDJ);
    OpenInput();
    PlaySound(AudioSoundType::faguang);
  });
  // The heart's take is added to whatever its listener already does, not put in its place.
  if (xzDJ)
    UGUIEventListener::Get(xzDJ.get())->onClick +=
        UGUIEventListener::VoidDelegate::Bind(this, [this](engine::GameObject*) { Take(xzDJ); });
  TakeOnClick({shDJ});
  TakeOnClick({ymDJ});
  // The noodles the balanced scales give are taken like any other item.
  TakeOnClick({pmDJ});
}

void Level_29::UseGoods(const std::string& goodsName, engine::GameObject* zoneGo) {
  if (ItemIs(goodsName, pmDJ)) {
    Play(cooking);
  } else if (ItemIs(goodsName, shDJ)) {
    if (zoneGo) zoneGo->SetName(zoneGo->name() + "-sh");
    Show(shuiAnim);
    BlockInput();
  } else if (ItemIs(goodsName, xzDJ)) {
    PlaceOnScales(xinzang, zoneGo);
  } else if (ItemIs(goodsName, ymDJ)) {
    PlaceOnScales(yumao, zoneGo);
  }
}

void Level_29::TianPingEnd() {
  // Runs after every placement. With only the heart down, yumao is still inactive and nothing
  // happens; adding the feather makes both active and sets "end".
  if (IsActive(xinzang) && IsActive(yumao) && tianping) tianping->SetBool("end", true);
}

void Level_29::Place(const GoRef& o, const GoRef& p, const char* flag) {
  if (!o || !p) return;
  o->SetParent(p.get());
  if (tianping) tianping->SetBool(flag, true);
  // The pan's name gains a "1", so "pan" would become "pan1", and a lookup by the old name no
  // longer finds it.
  p->SetName(p->name() + "1");
}

void Level_29::PlaceOnScales(const GoRef& o, engine::GameObject* zoneGo) {
  // Showing comes before TianPingEnd, which counts a thing as laid only if it is active.
  Show(o);
  if (ZoneIs(zoneGo, left)) Place(o, left, "left");
  else if (ZoneIs(zoneGo, right)) Place(o, right, "right");
  // Set after Place has changed the parent, because a local position is measured from the parent:
  // the default logVec puts the thing 110 units below the pan's origin.
  if (o) o->rect().SetLocalPosition(logVec);
  PlaySound(AudioSoundType::delete_);
  TianPingEnd();
}

LevelFrame::AnimRef Level_29::TianPingEvent() const {
  return tianping ? AnimRef(tianping->gameObject().GetComponent<MyAnimEvent>()) : AnimRef();
}
