/*
 * Implements the static helpers for layout, object building, coordinates, delayed removal, capture
 * and time text. The coordinate helpers build on PivotInCanvas, which takes an element's pivot to
 * the screen and back into the canvas; centre and rectangle are then offsets from that point.
 * DelayDesOrDisObject and PrintScreenNextFrame only start a coroutine on the frame shown and
 * return, with the result arriving later through a callback. With no frame shown they log a
 * warning, and the callback is not called.
 */
#include "ui/ui_utils.hpp"

#include <SDL2/SDL.h>

#include <cmath>

#include "engine/input/input.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/canvas_renderer.hpp"
#include "levelplay/level_frame.hpp"
#include "levelplay/ugui_event_listener.hpp"
#include "screens/frame_manager.hpp"
#include "ui/image_encoding.hpp"

namespace {

// The frame shown (a level, else the main frame), which routines of these helpers run on.
engine::Behaviour* ShownFrame() {
  FrameManager* frames = FrameManager::Instance();
  if (!frames) return nullptr;
  if (LevelFrame* level = frames->CurrentFrame()) return level;
  return frames->MainFrame();
}

// `what` names the calling helper in the warning. False means the routine was not started, either
// for want of a frame or because StartCoroutine gave 0.
bool StartOnShownFrame(engine::Routine routine, const char* what) {
  engine::Behaviour* frame = ShownFrame();
  if (!frame) {
    engine::LogWarning(std::string(what) + ": no frame is shown to run on; nothing done");
    return false;
  }
  return frame->StartCoroutine(std::move(routine)) != 0;
}

// The element's pivot as a point of the canvas rectangle.
std::optional<engine::Vec2> PivotInCanvas(const engine::Canvas* canvas, const engine::GameObject* rectTrans) {
  if (!canvas || !rectTrans) return std::nullopt;
  const engine::Vec2 screen = canvas->WorldToScreen(rectTrans->rect().position().xy());
  engine::Vec2 local;
  if (!canvas->ScreenToLocal(canvas->rect(), screen, local)) return std::nullopt;
  return local;
}

std::string Name(const engine::GameObject* o) { return o ? "'" + o->name() + "'" : "a missing element"; }

}  // namespace

void UIUtils::AttachAndReset(engine::GameObject* go, engine::GameObject* parent,
                             const engine::GameObject* templateElement) {
  if (!go) return;  // every engine object has a UI rectangle; a missing one has none
  go->SetParent(parent, true);
  engine::RectTransform& r = go->rect();
  r.SetLocalPosition({0, 0, 0});
  r.localScale = {1, 1, 1};
  if (!templateElement) {
    // Zero offsets on all sides put the edges exactly on the anchors.
    r.sizeDelta = {0, 0};
    r.SetLocalPosition({0, 0, 0});
    r.SetOffsetMin({0, 0});
    r.SetOffsetMax({0, 0});
    return;
  }
  const engine::RectTransform& t = templateElement->rect();
  // Only size, position and offsets come from the template; its anchors, pivot, scale and rotation
  // are not copied.
  r.sizeDelta = t.sizeDelta;
  r.SetLocalPosition(t.localPosition());
  r.SetOffsetMax(t.offsetMax());
  r.SetOffsetMin(t.offsetMin());
}

// Uses the parent's world, or the current one when there is no parent. Gives null when neither
// exists, so callers must test the result before placing it.
engine::GameObject* UIUtils::NewObject(engine::GameObject* parent, const std::string& name) {
  engine::World* world = parent ? &parent->world() : engine::World::Current();
  if (!world) {
    engine::LogError("CreateSceneObject: there is no world to create '" + name + "' in");
    return nullptr;
  }
  return world->CreateObject(name, parent);
}

void UIUtils::Place(engine::GameObject& go, engine::Vec3 position, engine::Vec3 angle) {
  go.rect().SetLocalPosition(position);
  go.rect().localEulerAngles = angle;
}

engine::GameObject* UIUtils::CreateSceneObject(engine::GameObject* parent, const std::string& name,
                                               engine::Vec3 position, engine::Vec3 angle) {
  engine::GameObject* go = NewObject(parent, name.empty() ? "GameObject" : name);
  if (go) Place(*go, position, angle);
  return go;
}

void UIUtils::DestroyChildren(engine::GameObject* parent) {
  if (!parent) return;
  // Counting down keeps the remaining indices valid if a child leaves the list at once. The test
  // precedes the decrement, so three children give 2, 1, 0 and the unsigned index stays in range
  // inside the body.
  for (std::size_t i = parent->childCount(); i-- > 0;) parent->world().Destroy(parent->child(i));
}

void UIUtils::SetAllChildrenActive(engine::GameObject* trans, bool active) {
  if (!trans) return;
  // Activation callbacks may move children about: walk a copy.
  std::vector<engine::Ref<engine::GameObject>> children;
  for (std::size_t i = 0; i < trans->childCount(); ++i) children.emplace_back(trans->child(i));
  for (const auto& child : children)
    if (child) child->SetActive(active);
}

void UIUtils::SetAllChildrenLayer(engine::GameObject* tf, int layer) {
  if (!tf) return;
  tf->SetLayer(layer);
  for (std::size_t i = 0; i < tf->childCount(); ++i) tf->child(i)->SetLayer(layer);
}

void UIUtils::SetCanvasRarcaster(engine::GameObject* canvasTransform, bool isEnable) {
  if (!canvasTransform) return;
  if (auto* canvas = canvasTransform->GetComponent<engine::Canvas>()) canvas->raycasterEnabled = isEnable;
}

engine::Image* UIUtils::AddImage(engine::GameObject* target, std::shared_ptr<engine::SpriteImage> sprite) {
  if (!target) return nullptr;
  // Switched off while the image is being set up. The object ends up active even if it was
  // inactive before the call.
  target->SetActive(false);
  auto* image = target->GetComponent<engine::Image>();
  if (!image) image = target->AddComponent<engine::Image>();
  image->sprite = std::move(sprite);
  image->SetNativeSize();
  target->SetActive(true);
  return image;
}

engine::GameObject* UIUtils::FindHideChildSceneObject(engine::GameObject* parent, std::string_view childName) {
  if (!parent) return nullptr;
  if (parent->name() == childName) return parent;
  // Each branch is searched to the bottom before the next, so a match deep under the first child
  // wins over a second child of the same name.
  for (std::size_t i = 0; i < parent->childCount(); ++i)
    if (engine::GameObject* found = FindHideChildSceneObject(parent->child(i), childName)) return found;
  return nullptr;
}

std::optional<engine::Vec2> UIUtils::GetCenterPosInCanvas(const engine::Canvas* canvas,
                                                          const engine::GameObject* rectTrans) {
  const std::optional<engine::Vec2> at = PivotInCanvas(canvas, rectTrans);
  if (!at) {
    engine::LogError("GetCenterPosInCanvas: could not get the centre of " + Name(rectTrans) + " in the canvas");
    return std::nullopt;
  }
  const engine::RectTransform& r = rectTrans->rect();
  const engine::Rect size = r.rect();
  // Moves from the pivot to the middle: a 100 by 40 element with pivot (0, 0) adds (50, 20), and
  // one with pivot (0.5, 0.5) adds nothing.
  return *at + engine::Vec2{(0.5f - r.pivot.x) * size.width, (0.5f - r.pivot.y) * size.height};
}

std::optional<engine::Rect> UIUtils::GetRectInCanvas(const engine::Canvas* canvas,
                                                     const engine::GameObject* rectTrans) {
  const std::optional<engine::Vec2> at = PivotInCanvas(canvas, rectTrans);
  if (!at) {
    engine::LogError("GetRectInCanvas: could not get the rectangle of " + Name(rectTrans) + " in the canvas");
    return std::nullopt;
  }
  const engine::RectTransform& r = rectTrans->rect();
  const engine::Rect size = r.rect();
  // Steps back from the pivot to the lower left corner: a 100 by 40 element with its pivot in the
  // middle at (10, 10) gives x -40 and y -10.
  return engine::Rect{at->x - r.pivot.x * size.width, at->y - r.pivot.y * size.height, size.width, size.height};
}

engine::Vec2 UIUtils::GetPositionForNewCanvas(const engine::Canvas* srcCanvas, const engine::Canvas* dstCanvas,
                                              engine::Vec2 pos) {
  if (!srcCanvas || !dstCanvas) return pos;
  const engine::Rect src = srcCanvas->rect().rect(), dst = dstCanvas->rect().rect();
  // A source without width or height has no ratio to scale by; the position is returned unchanged
  // rather than divided by zero.
  if (src.width == 0 || src.height == 0) return pos;
  // Going from 640 to 1280 units wide turns x 100 into 200, while y is scaled by the heights
  // alone.
  return {pos.x * dst.width / src.width, pos.y * dst.height / src.height};
}

std::optional<engine::Vec2> UIUtils::GetUIScreenPos(const engine::Canvas* canvas, const engine::GameObject* rectTrans) {
  const std::optional<engine::Vec2> centre = GetCenterPosInCanvas(canvas, rectTrans);
  if (!centre) return std::nullopt;
  // The canvas cannot be null here, since a null one would have given no centre above.
  const engine::Vec2 screen = canvas->screenSize();
  // Integer division drops the odd pixel: a screen 641 wide adds 320, not 320.5.
  return *centre + engine::Vec2{static_cast<float>(static_cast<int>(screen.x) / 2),
                                static_cast<float>(static_cast<int>(screen.y) / 2)};
}

engine::Vec2 UIUtils::GetMouseCenterPosInCanvas() {
  const engine::Canvas* canvas = engine::Canvas::Main();
  // Without a main canvas a screen of 640 by 1136 is assumed.
  const engine::Vec2 screen = canvas ? canvas->screenSize() : engine::Vec2{640, 1136};
  const int width = static_cast<int>(screen.x), height = static_cast<int>(screen.y);
  // The input reports y downwards from the top; this answers y upwards, like the canvas.
  const engine::Vec2 pointer = engine::Input::Get().pointerPosition();
  // On a 640 by 1136 screen a pointer at (320, 100) gives x 0 and y 1136 - 100 - 568 = 468, in the
  // upper half.
  return {pointer.x - static_cast<float>(width / 2), static_cast<float>(height) - pointer.y - static_cast<float>(height / 2)};
}

void UIUtils::SetScreenPosition(engine::GameObject* target, const engine::Canvas* canvas, engine::Vec2 dstCenter) {
  const std::optional<engine::Vec2> centre = GetCenterPosInCanvas(canvas, target);
  // The failure is already logged by GetCenterPosInCanvas; the target stays where it is.
  if (!centre) return;
  engine::Vec2& at = target->rect().anchoredPosition;
  // Shifting by the difference avoids working out anchors and pivot. It counts one unit of
  // anchoredPosition as one canvas unit.
  at = at + (dstCenter - *centre);
}

// Takes degrees, counted from the x axis towards y: 0 gives (1, 0) and 90 gives (0, 1), up to
// rounding. The factor is pi / 180.
engine::Vec2 UIUtils::AngleToVector2D(float angle) {
  const float r = angle * 0.017453292f;
  const float x = std::cos(r), y = std::sin(r);
  const float length = std::sqrt(x * x + y * y);
  // Dividing by the length removes rounding error. An angle that is not finite makes the
  // comparison false and gives the zero vector.
  return length > 0 ? engine::Vec2{x / length, y / length} : engine::Vec2{};
}

void UIUtils::DelayDesOrDisObject(engine::GameObject* target, float delayTime, bool isDestroy, bool isFadeOut,
                                  const CallBack& ua) {
  StartOnShownFrame(DelayDesOrDisObjectAs(target, delayTime, isDestroy, isFadeOut, ua), "DelayDesOrDisObject");
}

// The parameters are held by value because the routine outlives the call that started it;
// references to the caller's arguments would dangle. The target is a Ref and is tested again after
// waiting, since it may be gone by then.
engine::Routine UIUtils::DelayDesOrDisObjectAs(engine::Ref<engine::GameObject> target, float delayTime, bool isDestroy,
                                               bool isFadeOut, CallBack ua) {
  engine::Ref<engine::CanvasGroup> group;
  bool addedGroup = false;
  // The fade itself takes up the delay. With a fade but no target there is no wait at all, and
  // `ua` is called straight away.
  if (!isFadeOut) {
    co_await engine::WaitForSecondsRealtime{delayTime};
  } else if (target) {
    group = target->GetComponent<engine::CanvasGroup>();
    if (!group) {
      group = target->AddComponent<engine::CanvasGroup>();
      addedGroup = true;
    }
    // Keeps the element from taking input while it fades.
    group->blocksRaycasts = false;
    group->interactable = false;
    constexpr float kFadeStep = 0.1f;
    // From alpha 1 this takes about ten steps, each a tenth of the delay: 2 seconds give steps of
    // 0.2. A group that starts at half alpha finishes in about half the time. The group is tested
    // on every pass because it may vanish during a wait.
    while (group && group->alpha > 0) {
      group->alpha -= kFadeStep;
      co_await engine::WaitForSecondsRealtime{delayTime * kFadeStep};
    }
  }
  if (isDestroy) {
    if (target) target->world().Destroy(target.get());
  } else if (target) {
    target->SetActive(false);
    if (isFadeOut && group) {
      // The object is hidden by now, so its alpha can go back to 1 without a flash and it will be
      // visible when activated again. A group added only for the fade is removed.
      group->alpha = 1;
      if (addedGroup) target->world().Destroy(group.get());
    }
  }
  // Called even when the target disappeared during the wait.
  if (ua) ua();
}

void UIUtils::PrintScreenNextFrame(engine::Rect rect, const ScreenBytesCallBack& ua, int textureType,
                                   engine::Vec2 dest) {
  StartOnShownFrame(PrintScreenAc(rect, ua, textureType, dest), "PrintScreenNextFrame");
}

engine::Routine UIUtils::PrintScreenAc(engine::Rect rect, ScreenBytesCallBack ua, int textureType, engine::Vec2 dest) {
  // Waits until the frame is drawn, so that the capture holds a finished picture.
  co_await engine::WaitForEndOfFrame{};
  const engine::RgbaImage picture = PrintScreen(rect, dest);
  const std::vector<std::uint8_t> bytes = textureType == 2 ? EncodePng(picture) : EncodeJpg(picture);
  // The bytes belong to this routine and go when it ends; a callback that needs them later must
  // copy them.
  if (ua) ua(bytes);
}

engine::RgbaImage UIUtils::PrintScreen(engine::Rect rect, engine::Vec2 dest) {
  // Rounds to whole pixels, with halves going away from zero: a width of 10.5 gives 11.
  const int width = static_cast<int>(std::lround(rect.width)), height = static_cast<int>(std::lround(rect.height));
  // Starts opaque black, which is what remains wherever the loop below copies nothing.
  engine::RgbaImage picture(width, height, {0, 0, 0, 255});
  engine::CanvasRenderer* renderer = engine::CanvasRenderer::Current();
  const std::optional<engine::RgbaImage> frame =
      renderer ? engine::ReadRenderedPixels(renderer->renderer()) : std::nullopt;
  // A failed read still returns a picture of the requested size, so PrintScreenAc encodes and
  // delivers a black one.
  if (!frame) {
    engine::LogError("PrintScreen: nothing has been drawn to capture");
    return picture;
  }
  const int fromX = static_cast<int>(std::lround(rect.x)), fromY = static_cast<int>(std::lround(rect.y));
  const int toX = static_cast<int>(std::lround(dest.x)), toY = static_cast<int>(std::lround(dest.y));
  // Both pictures are stored top row first; the coordinates count from the bottom.
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Turns a height from the bottom into a stored row: in a frame 100 high, fromY 10 and y 0
      // give row 89.
      const int screenRow = frame->height - 1 - (fromY + y);
      if (!frame->Contains(fromX + x, screenRow)) continue;
      SDL_Color c = frame->Get(fromX + x, screenRow);
      // Makes the copy opaque whatever alpha was read.
      c.a = 255;
      // The same flip for the target: with a height of 20 and toY 0, y 0 lands in row 19, the
      // bottom one.
      picture.Set(toX + x, height - 1 - (toY + y), c);
    }
  }
  return picture;
}

// Works out each digit separately, which supplies the leading zeros: 3725 gives 01, 02 and 05,
// hence "01:02:05". From 100 hours the first number has two digits, so 360000 gives "100:00:00".
// Expects a time of zero or more, as negative digits would each bring a minus sign.
std::string UIUtils::GetTimeStr(int time) {
  const int r = time % 3600;
  return std::to_string(time / 36000) + std::to_string(time % 36000 / 3600) + ":" + std::to_string(r / 600) +
         std::to_string(r % 600 / 60) + ":" + std::to_string(r % 60 / 10) + std::to_string(r % 10);
}

// Minutes are not wrapped at the hour: 3725 gives "62:05". The time must not be negative here
// either.
std::string UIUtils::GetTimeStrWithoutHour(int time) {
  return std::to_string(time / 600) + std::to_string(time % 600 / 60) + ":" + std::to_string(time % 60 / 10) +
         std::to_string(time % 10);
}

void UIUtils::RegisterButton(const std::string& buttonPath, const CallBack& action, engine::GameObject* parent) {
  engine::GameObject* button = parent ? parent->Find(buttonPath) : nullptr;
  if (!button) return;
  // Assigns where the buttons and tabs add with +=, so repeated registration does not pile up
  // handlers. The action is captured by copy because the handler outlives this call.
  UGUIEventListener::Get(button, AudioSoundType::None)->onClick =
      UGUIEventListener::VoidDelegate::Function([action](engine::GameObject*) { action(); });
}
