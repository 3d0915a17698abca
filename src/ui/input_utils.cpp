/*
 * Answers mouse and touch questions from the engine's single pointer. Each question switches on
 * the platform group: the mouse branch checks the button number, the touch branch whether that
 * touch exists this frame. UI tests use either the event system's own answer or HitsOn, which
 * narrows a full raycast to one canvas. The event system and the managers may be absent, so they
 * are fetched and checked on each call.
 */
#include "ui/input_utils.hpp"

#include <string_view>
#include <vector>

#include "engine/input/input.hpp"
#include "engine/platform/app_services.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "screens/frame_manager.hpp"
#include "screens/tip_manager.hpp"

namespace {

const engine::Input& In() { return engine::Input::Get(); }

// A touch stays in the list through the frame it ends in.
int TouchCount() { return In().pointerHeld() || In().pointerReleasedThisFrame() ? 1 : 0; }

// Index 0 is the only one that can pass. Counting the release frame as a touch is what lets
// OnReleased answer true on touch platforms.
bool TouchExists(int index) { return index >= 0 && index < TouchCount(); }

// Only the primary button is tracked.
bool MouseButtonTracked(int index) { return index == 0; }

// Keeps the order in which RaycastAll reports its hits, which PointerUITag relies on when it takes
// the first. A missing event system or canvas gives an empty list.
std::vector<engine::RaycastResult> HitsOn(const engine::Canvas* canvas, engine::Vec2 screen) {
  std::vector<engine::RaycastResult> hits;
  const engine::EventSystem* events = engine::EventSystem::Current();
  if (!events || !canvas) return hits;
  for (engine::RaycastResult& hit : events->RaycastAll(screen))
    if (hit.canvas.get() == canvas) hits.push_back(std::move(hit));
  return hits;
}

}  // namespace

InputPlatform InputUtils::Platform() {
  const engine::AppServices* app = engine::AppServices::Current();
  // Without app services the name falls back to "Desktop", so the mouse rules apply.
  const std::string_view name = app ? app->Platform() : "Desktop";
  if (name == "Android" || name == "iOS") return InputPlatform::Touch;
  if (name == "Desktop" || name == "Windows" || name == "macOS" || name == "Web") return InputPlatform::Mouse;
  return InputPlatform::Other;
}

bool InputUtils::OnPressed(int index, InputPlatform platform) {
  switch (platform) {
    case InputPlatform::Mouse: return MouseButtonTracked(index) && In().pointerPressedThisFrame();
    case InputPlatform::Touch: return TouchExists(index) && In().pointerPressedThisFrame();
    default: return false;
  }
}

// For touch, OnPressed and OnHeld are never both true in one frame; the mouse branch does not
// exclude the press frame.
bool InputUtils::OnHeld(int index, InputPlatform platform) {
  switch (platform) {
    case InputPlatform::Mouse: return MouseButtonTracked(index) && In().pointerHeld();
    // Moved or stationary: down, and not in the frame it began.
    case InputPlatform::Touch: return TouchExists(index) && In().pointerHeld() && !In().pointerPressedThisFrame();
    default: return false;
  }
}

bool InputUtils::OnReleased(int index, InputPlatform platform) {
  switch (platform) {
    case InputPlatform::Mouse: return MouseButtonTracked(index) && In().pointerReleasedThisFrame();
    case InputPlatform::Touch: return TouchExists(index) && In().pointerReleasedThisFrame();
    default: return false;
  }
}

engine::Vec2 InputUtils::GetTouchPosition(int index, InputPlatform platform) {
  switch (platform) {
    case InputPlatform::Mouse: return In().pointerPosition();  // the one mouse, whichever button
    // (0, 0) is also a real screen position, so a caller that must tell it from "no touch" has to
    // ask about the touch's state first.
    case InputPlatform::Touch: return TouchExists(index) ? In().pointerPosition() : engine::Vec2{};
    default: return {};
  }
}

// The movement comes from the event system rather than the input object, so it is zero when there
// is no event system.
engine::Vec2 InputUtils::GetTouchDeltaPosition(int index, InputPlatform platform) {
  const engine::EventSystem* events = engine::EventSystem::Current();
  const engine::Vec2 moved = events ? events->pointer().delta : engine::Vec2{};
  switch (platform) {
    case InputPlatform::Mouse: return moved;
    case InputPlatform::Touch: return TouchExists(index) ? moved : engine::Vec2{};
    default: return {};
  }
}

// An empty optional means no frame manager or no element under the pointer; an element's tag is
// returned as it is, whatever its text.
std::optional<std::string> InputUtils::PointerUITag() {
  const FrameManager* frames = FrameManager::Instance();
  if (!frames) return std::nullopt;
  const std::vector<engine::RaycastResult> hits = HitsOn(frames->canvas.get(), In().pointerPosition());
  if (hits.empty()) return std::nullopt;
  return hits.front().gameObject->tag();
}

bool InputUtils::IsPointerOverUIObject() {
  const engine::EventSystem* events = engine::EventSystem::Current();
  return events && events->IsPointerOverUIElement();
}

// Other finger numbers are answered false without asking the event system.
bool InputUtils::IsPointerOverUIObject(int fingerID) { return fingerID == 0 && IsPointerOverUIObject(); }

bool InputUtils::IsPointerOverUIObject(engine::Vec2 screenPosition) {
  const engine::EventSystem* events = engine::EventSystem::Current();
  return events && events->IsPointerOverUIElement(screenPosition);
}

bool InputUtils::IsPointerOverUIObject(const engine::Canvas* canvas, engine::Vec2 screenPosition) {
  return !HitsOn(canvas, screenPosition).empty();
}

void InputUtils::GetTouchEscape(InputPlatform platform) {
  // Desktops answer Escape through the game controller. The engine reports the Back key only in
  // the frame it goes down, which is as held as it gets here.
  if (platform != InputPlatform::Touch || !In().GetKeyDown(engine::Key::Escape)) return;
  // Nothing quits here: the request is made only when the tip invokes the callback.
  if (TipManager* tips = TipManager::Instance())
    tips->OpenTip(TipType::ChooseTip, "True？", 0, CallBack::Function([] {
                    // The services are looked up again when the callback runs, since they may have
                    // gone since the tip was opened.
                    if (engine::AppServices* app = engine::AppServices::Current()) app->RequestQuit();
                  }));
}
