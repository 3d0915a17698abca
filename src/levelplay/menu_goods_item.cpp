/*
 * Runs one inventory slot from filling to use. SetGoodsData stores the record, sets the icon and
 * hands the record to the MenuGoods picture, whose trigger callbacks set isTrigger while the drag
 * handlers move it. OnBeginDrag saves the resting place in oldPos, OnDrag lifts the picture, and
 * OnEndDrag either spends a unit through UseGoods or sends the picture back. The returns and the
 * shake both work from oldPos, so it must be saved before they run.
 */
#include "levelplay/menu_goods_item.hpp"

#include <cmath>
#include <string>

#include "audio/audio_manager.hpp"
#include "core/game_controller.hpp"
#include "engine/core/game_object.hpp"
#include "levelplay/level_frame.hpp"
#include "levelplay/menu_frame.hpp"
#include "screens/frame_manager.hpp"
#include "ui/game_tool.hpp"
#include "ui/ui_utils.hpp"

void MenuGoodsItem::Describe(engine::TypeBuilder<MenuGoodsItem>& t) {
  t.Field("goods", &MenuGoodsItem::goods)
      .Field("goodsback", &MenuGoodsItem::goodsback)
      .Field("goodsNum", &MenuGoodsItem::goodsNum)
      .Field("iconSize", &MenuGoodsItem::iconSize);
}
ENGINE_REGISTER_COMPONENT(MenuGoodsItem);

namespace {

bool InputOpen() {
  GameController* controller = GameController::Instance();
  return !controller || controller->isInput;
}

}  // namespace

void MenuGoodsItem::Init() {
  if (goods) goods->Clear();
  data_ = nullptr;
  gameObject().SetActive(false);
  if (goods) {
    goods->gameObject().SetActive(false);
    goods->gameObject().rect().SetLocalPosition({0, 0, 0});
  }
}

// data_ is set first because both calls below read it. The slot's own object is not activated
// here, though Init and the last UseGoods switch it off.
void MenuGoodsItem::SetGoodsData(GoodsData* goodsData, std::shared_ptr<engine::SpriteImage> goodsIcon) {
  data_ = goodsData;
  SetGoodsSpriteOrPos(goodsIcon);
  RefreshNum();
}

void MenuGoodsItem::SetGoodsSpriteOrPos(const std::shared_ptr<engine::SpriteImage>& goodsIcon) {
  if (goodsback) ShowIcon(&goodsback->gameObject(), goodsIcon);
  if (!goods) return;
  ShowIcon(&goods->gameObject(), goodsIcon);
  goods->Init(data_);
  goods->gameObject().rect().SetLocalPosition({0, 0, 0});
}

void MenuGoodsItem::ShowIcon(engine::GameObject* target, const std::shared_ptr<engine::SpriteImage>& goodsIcon) const {
  // At its natural size an icon would spill over the neighbouring slots and above the bar.
  engine::Image* image = UIUtils::AddImage(target, goodsIcon);
  if (!image) return;
  image->preserveAspect = true;
  // With preserveAspect a 200 by 100 picture in the 72 by 72 box is drawn 72 by 36.
  target->rect().SetSize(iconSize);
}

void MenuGoodsItem::RefreshNum() {
  if (!goodsNum) return;
  // A single unit shows no number: 1 gives an empty text, 2 gives "2".
  goodsNum->text = (!data_ || data_->Num < 2) ? std::string() : std::to_string(data_->Num);
}

void MenuGoodsItem::AddGoodsNum(int num) {
  if (!data_) return;
  data_->Num += num;
  RefreshNum();
}

void MenuGoodsItem::ReturnPicture() {
  if (goods) goods->gameObject().rect().SetPosition(oldPos);
}

// Num 3 becomes 2 and the slot stays; Num 1 becomes 0 and the slot is emptied. Both data_ and the
// picture's own pointer are dropped before CompactSlots runs, so the bar finds this slot free.
void MenuGoodsItem::UseGoods() {
  if (!data_) return;
  data_->Num -= 1;
  if (data_->Num <= 0) {
    if (goods) goods->Clear();
    data_ = nullptr;
    isMove = false;
    gameObject().SetActive(false);
    if (goods) goods->gameObject().SetActive(false);
    ReturnPicture();
    if (MenuFrame* bar = MenuFrame::Instance()) bar->CompactSlots();
    return;
  }
  RefreshNum();
  ReturnPicture();
}

void MenuGoodsItem::OnBeginDrag(engine::PointerEventData& /*eventData*/) {
  StopShake();  // the picture rests in its slot before it is lifted again
  // Read after StopShake, or the sideways offset of a running shake would be saved as the resting
  // place.
  if (goods) oldPos = goods->gameObject().rect().position();
}

void MenuGoodsItem::OnDrag(engine::PointerEventData& eventData) {
  if (!goods) return;
  if (!data_ || !InputOpen()) {
    ReturnPicture();
    return;
  }
  FrameManager* frames = FrameManager::Instance();
  engine::Canvas* canvas = frames ? frames->canvas.get() : nullptr;
  if (!canvas) return;
  engine::Vec2 local;
  if (!canvas->ScreenToLocal(canvas->gameObject().rect(), eventData.position, local)) return;
  const engine::Vec2 world = canvas->gameObject().rect().LocalToWorld().Apply(local);
  // The event that crosses the threshold just sets isMove; the picture follows from the next one.
  // With oldPos.y at -4 the pointer must pass -3.5, and a pointer then at (2, -3) puts the picture
  // at (1.5, -2.5).
  if (isMove) {
    engine::RectTransform& picture = goods->gameObject().rect();
    picture.SetPosition({world.x + kFingerOffset.x, world.y + kFingerOffset.y, 0});
    picture.localZ = 0;
  } else if (world.y - oldPos.y > kLiftDistance) {
    isMove = true;
  }
}

void MenuGoodsItem::OnEndDrag(engine::PointerEventData& /*eventData*/) {
  if (goods && goods->isTrigger && InputOpen() && data_) {
    // The item table must name a sound for every usable item; without one the item is not used.
    if (auto sound = GameTool::StrToEnum<AudioSoundType>(data_->Sound)) {
      if (AudioManager* audio = AudioManager::Instance()) audio->PlayTempSound(*sound);
      FrameManager* frames = FrameManager::Instance();
      // The level is told before the slot's own UseGoods, which on the last unit clears the data_
      // and triggerGo read here.
      if (LevelFrame* level = frames ? frames->CurrentFrame() : nullptr)
        level->UseGoods(data_->IconID, goods->triggerGo.get());
      UseGoods();
      return;
    }
  }
  const bool refused = isMove;  // lifted out of the bar, and no zone took it
  isMove = false;
  ReturnPicture();
  if (refused) RefuseDrop();
}

// The picture is back in its slot; a short shake and a soft sound tell the player the scene
// did not take the item there.
void MenuGoodsItem::RefuseDrop() {
  if (!goods) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayTempSound(AudioSoundType::goods_back);
  // A shake still running is stopped first, so that two routines do not move the picture at once
  // and shake_ names the live one.
  StopShake();
  shake_ = StartCoroutine(Shake());
}

// A sine that fades out linearly: at t = 0.025 the fade is 0.917 and the sine is at its first
// peak, so the offset is about 0.073. Unscaled time keeps it running while game time is paused.
engine::Routine MenuGoodsItem::Shake() {
  constexpr double kSeconds = 0.3;
  constexpr float kWorldAmplitude = 0.08f;  // about 9 canvas units
  constexpr double kSwings = 3;
  for (double t = 0; t < kSeconds; t += gameObject().world().time().unscaledDeltaTime()) {
    const double fade = 1 - t / kSeconds;
    const float offset = static_cast<float>(kWorldAmplitude * fade * std::sin(2 * M_PI * kSwings * t / kSeconds));
    if (goods) goods->gameObject().rect().SetPosition({oldPos.x + offset, oldPos.y, oldPos.z});
    co_await engine::WaitForNextFrame{};
  }
  shake_ = 0;
  ReturnPicture();
}

void MenuGoodsItem::StopShake() {
  // With no shake running the picture must stay put: on a first drag oldPos is not saved yet, and
  // returning would move it to the origin.
  if (shake_ == 0) return;
  StopCoroutine(shake_);
  shake_ = 0;
  ReturnPicture();
}

void MenuGoodsItem::OnPointerClick(engine::PointerEventData& /*eventData*/) {}
