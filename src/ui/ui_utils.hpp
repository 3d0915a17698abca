#pragma once
// Small, stateless UI helpers the whole game uses: attaching and resetting elements, building and
// searching objects, canvas coordinates, delayed removal, screen capture and time strings.
//
// Canvas positions are in the canvas rectangle's local units; screen rectangles and offsets for
// capture count pixels from the bottom-left corner of the screen, y upwards.

#include <cstdint>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "core/call_back.hpp"
#include "core/singleton.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/log.hpp"
#include "engine/render/image_io.hpp"
#include "engine/render/texture_cache.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"

class UIUtils {
 public:
  using ScreenBytesCallBack = CallBack1<const std::vector<std::uint8_t>&>;

  // Writes anything that can be streamed to the log.
  template <class T>
  static void Log(const T& message) {
    std::ostringstream text;
    text << message;
    engine::Log(text.str());
  }

  // Puts `go` under `parent` with local position zero and scale one. With no template the
  // element then covers exactly its anchor area (with stretched anchors, the whole parent);
  // with one, its size, position and offsets are copied from the template.
  static void AttachAndReset(engine::GameObject* go, engine::GameObject* parent,
                             const engine::GameObject* templateElement = nullptr);
  // The descendant of `parent` at the slash path takes taps with `action` only (replacing any
  // earlier click handler); nothing happens when there is no such object.
  static void RegisterButton(const std::string& buttonPath, const CallBack& action, engine::GameObject* parent);

  // A new empty object under `parent` (the scene root when null) at this local position and
  // these local angles (degrees). An empty name gives "GameObject".
  static engine::GameObject* CreateSceneObject(engine::GameObject* parent, const std::string& name = {},
                                               engine::Vec3 position = {}, engine::Vec3 angle = {});
  // The same with a new T on it; an empty name gives T's class name.
  template <class T>
  static T* CreateSceneObject(engine::GameObject* parent, const std::string& name = {}, engine::Vec3 position = {},
                              engine::Vec3 angle = {}) {
    engine::GameObject* go = NewObject(parent, name.empty() ? SingletonTypeName(typeid(T)) : name);
    if (!go) return nullptr;
    T* component = go->AddComponent<T>();
    Place(*go, position, angle);
    return component;
  }

  // Destroys the direct children, last first.
  static void DestroyChildren(engine::GameObject* parent);
  // The direct children only, not `trans` itself.
  static void SetAllChildrenActive(engine::GameObject* trans, bool active);
  // `tf` and its direct children; grandchildren are left alone.
  static void SetAllChildrenLayer(engine::GameObject* tf, int layer);
  // Turns the canvas's pointer hit testing off or on; nothing when the object holds no canvas.
  static void SetCanvasRarcaster(engine::GameObject* canvasTransform, bool isEnable);
  // Gives `target` an image (its own, or a new one) showing `sprite` at its natural size.
  static engine::Image* AddImage(engine::GameObject* target, std::shared_ptr<engine::SpriteImage> sprite);

  // Depth-first by exact name, inactive objects included; `parent` itself is tried first.
  static engine::GameObject* FindHideChildSceneObject(engine::GameObject* parent, std::string_view childName);
  template <class T>
  static T* FindHideChildSceneObject(engine::GameObject* parent, std::string_view childName) {
    engine::GameObject* found = FindHideChildSceneObject(parent, childName);
    return found ? found->GetComponent<T>() : nullptr;
  }

  // The element's centre / rectangle in `canvas` coordinates; nothing (logged) when it cannot
  // be converted.
  static std::optional<engine::Vec2> GetCenterPosInCanvas(const engine::Canvas* canvas,
                                                          const engine::GameObject* rectTrans);
  static std::optional<engine::Rect> GetRectInCanvas(const engine::Canvas* canvas, const engine::GameObject* rectTrans);
  // `pos` scaled per axis by the ratio of the two canvases' sizes.
  static engine::Vec2 GetPositionForNewCanvas(const engine::Canvas* srcCanvas, const engine::Canvas* dstCanvas,
                                              engine::Vec2 pos);
  // GetCenterPosInCanvas plus half the screen, the halves in whole pixels.
  static std::optional<engine::Vec2> GetUIScreenPos(const engine::Canvas* canvas, const engine::GameObject* rectTrans);
  // The pointer relative to the centre of the screen, in pixels, y upwards.
  static engine::Vec2 GetMouseCenterPosInCanvas();
  // Moves `target` so that its centre lies at `dstCenter` (canvas coordinates).
  static void SetScreenPosition(engine::GameObject* target, const engine::Canvas* canvas, engine::Vec2 dstCenter);
  static engine::Vec2 AngleToVector2D(float angle);

  // After `delayTime` seconds of real time (spent fading out when `isFadeOut`), destroys or
  // deactivates `target`, then calls `ua`. Runs on the frame shown, and dies with it.
  static void DelayDesOrDisObject(engine::GameObject* target, float delayTime, bool isDestroy, bool isFadeOut,
                                  const CallBack& ua = {});
  static engine::Routine DelayDesOrDisObjectAs(engine::Ref<engine::GameObject> target, float delayTime, bool isDestroy,
                                               bool isFadeOut, CallBack ua);
  // Once the frame has been drawn, captures screen area `rect` and hands `ua` the picture
  // encoded as PNG (textureType 2) or JPEG (any other value). Runs on the frame shown.
  static void PrintScreenNextFrame(engine::Rect rect, const ScreenBytesCallBack& ua, int textureType,
                                   engine::Vec2 dest = {});
  static engine::Routine PrintScreenAc(engine::Rect rect, ScreenBytesCallBack ua, int textureType, engine::Vec2 dest);
  // Screen area `rect` as an opaque picture of its size, copied in at offset `dest`; black where
  // nothing was read (no renderer, or outside the screen).
  static engine::RgbaImage PrintScreen(engine::Rect rect, engine::Vec2 dest = {});

  // "hh:mm:ss" (hours past 99 take more digits) and "mm:ss" with total minutes.
  static std::string GetTimeStr(int time);
  static std::string GetTimeStrWithoutHour(int time);

 private:
  static engine::GameObject* NewObject(engine::GameObject* parent, const std::string& name);
  static void Place(engine::GameObject& go, engine::Vec3 position, engine::Vec3 angle);
};
