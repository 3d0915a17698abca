/*
 * Taps collect the water, the noodles and the pot, and UseGoods turns them into the cooking steps,
 * the last of which passes the level when its clip ends. Open starts the flyover timer and Close
 * cancels it, so the two belong together.
 */
#include "levels/level_12.hpp"

void Level_12::Describe(engine::TypeBuilder<Level_12>& t) {
  t.Field("guoDJ", &Level_12::guoDJ)
      .Field("shDJ", &Level_12::shDJ)
      .Field("pmDJ", &Level_12::pmDJ)
      .Field("guoZone", &Level_12::guoZone)
      .Field("bomb", &Level_12::bomb)
      .Field("cooking", &Level_12::cooking)
      .Field("sw12_fj", &Level_12::sw12_fj)
      .Field("sw12_jr", &Level_12::sw12_jr)
      .Field("shuiAnim", &Level_12::shuiAnim)
      .Field("boomAnim", &Level_12::boomAnim);
}
ENGINE_REGISTER_COMPONENT(Level_12);

void Level_12::Init() {
  LevelFrame::Init();
  PassAtEnd(cooking);
  FailAtEnd(boomAnim);
  TakeOnClick({shDJ});
  TakeOnClick({pmDJ});
  // The bomb's clip fails the level through the wiring above.
  OnClick(bomb, [this] { Play(boomAnim); });
  // Needs its own handler because taking the pot also starts a clip.
  OnClick(guoDJ, [this] {
    Take(guoDJ);
    Play(sw12_jr);
  });
}

void Level_12::Open() {
  LevelFrame::Open();
  PlayAfter(kFlyoverDelay, sw12_fj);
}

// The flyover's timeout must not reach into the next frame (a restart within four seconds).
void Level_12::Close() {
  LevelFrame::Close();
  // Cancelling them all means no handle to the flyover has to be kept.
  CancelAllTimeouts();
}

void Level_12::UseGoods(const std::string& goodsName, engine::GameObject*) {
  if (ItemIs(goodsName, guoDJ)) Show(guoZone);
  else if (ItemIs(goodsName, shDJ)) Play(shuiAnim);
  else if (ItemIs(goodsName, pmDJ)) Play(cooking);
}
