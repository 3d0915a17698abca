/*
 * Finds or makes the root canvas that overlays are drawn on, and builds boxes, covers, labels and
 * buttons under a given parent. OverlayCanvas looks the canvas up by name in the current world on
 * each call, so no pointer is kept here that could outlive a world. A new canvas copies its
 * scaling and camera from the game's main canvas, and KeepOverlayOnTop later follows changes of
 * the match value. The widget helpers use the current world without checking it, so one must
 * exist.
 */
#include "engine/javasim/overlay_layer.hpp"

#include "engine/core/game_object_inl.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"

namespace engine::javasim {
namespace {
GameObject* FindCanvas(World& world) {
  // A canvas already marked for destruction is passed over, so new overlays are not hung on an
  // object about to vanish.
  for (const auto& root : world.roots())
    if (root->name() == kOverlayCanvasName && !root->destroyPending()) return root.get();
  return nullptr;
}

Canvas* CanvasOf(GameObject* o) { return o ? o->GetComponent<Canvas>() : nullptr; }
}  // namespace

GameObject* OverlayCanvas(bool create) {
  World* world = World::Current();
  if (!world) return nullptr;
  if (GameObject* found = FindCanvas(*world)) return found;
  if (!create) return nullptr;
  // Read before the new canvas is made, so it cannot be the new one.
  const Canvas* main = Canvas::Main();  // ours is laid out as the game's is
  GameObject* o = world->CreateObject(kOverlayCanvasName);
  o->SetSurviveSceneChange(true);
  o->SetHiddenFromHierarchy(true);
  Canvas* canvas = o->AddComponent<Canvas>();
  if (main) {
    canvas->referenceResolution = main->referenceResolution;
    canvas->matchWidthOrHeight = main->matchWidthOrHeight;
    canvas->worldCamera = main->worldCamera;  // one world space for both canvases
    canvas->Layout(static_cast<int>(main->screenSize().x), static_cast<int>(main->screenSize().y));
  }
  return o;
}

void KeepOverlayOnTop() {
  GameObject* o = OverlayCanvas(false);
  if (!o) return;
  o->SetAsLastSibling();
  // The game scales its canvas anew when the window changes shape; ours follows.
  Canvas* canvas = CanvasOf(o);
  const Canvas* main = Canvas::Main();
  // Layout is repeated only when the match value differs from the game's. The last test also keeps
  // our canvas from being compared with itself.
  if (canvas && main && main != canvas && canvas->matchWidthOrHeight != main->matchWidthOrHeight) {
    canvas->matchWidthOrHeight = main->matchWidthOrHeight;
    canvas->Layout(static_cast<int>(main->screenSize().x), static_cast<int>(main->screenSize().y));
  }
}

// Makes the canvas if needed. Without a world, or when the conversion fails, the answer is {0, 0},
// which is also the canvas centre, so callers cannot tell the two apart.
Vec2 OverlayPointFromScreen(Vec2 screen) {
  GameObject* o = OverlayCanvas();
  Canvas* canvas = CanvasOf(o);
  Vec2 local{};
  if (canvas && canvas->ScreenToLocal(o->rect(), screen, local)) return local;
  return {};
}

float OverlayPixelsPerUnit() {
  Canvas* canvas = CanvasOf(OverlayCanvas());
  // A factor of 1 stands in when there is no canvas, so callers can divide by the result.
  return canvas ? canvas->scaleFactor() : 1;
}

GameObject* AddBox(GameObject* parent, const std::string& name, Vec2 centre, Vec2 size, Color color, bool takesTaps) {
  GameObject* o = World::Current()->CreateObject(name, parent);
  o->rect().anchoredPosition = centre;
  o->rect().sizeDelta = size;
  Image* image = o->AddComponent<Image>();
  image->color = color;
  image->raycastTarget = takesTaps;
  return o;
}

GameObject* AddCover(GameObject* parent, const std::string& name, Color color) {
  GameObject* o = AddBox(parent, name, {}, {}, color);
  // The anchors sit on the parent's opposite corners and AddBox was given a zero size, so the
  // cover follows the parent's size.
  o->rect().anchorMin = {0, 0};
  o->rect().anchorMax = {1, 1};
  return o;
}

Text* AddLabel(GameObject* parent, const std::string& name, Vec2 centre, Vec2 size, const std::string& text,
               int fontSize, Color color) {
  GameObject* o = World::Current()->CreateObject(name, parent);
  o->rect().anchoredPosition = centre;
  o->rect().sizeDelta = size;
  Text* t = o->AddComponent<Text>();
  t->text = text;
  t->fontSize = fontSize;
  t->alignment = TextAnchor::MiddleCenter;
  t->color = color;
  // The label lets taps through, so a tap on a button's caption reaches the button beneath it.
  t->raycastTarget = false;
  return t;
}

GameObject* AddButton(GameObject* parent, const std::string& name, Vec2 centre, Vec2 size, const std::string& label,
                      Color color, std::function<void()> onClick) {
  GameObject* o = AddBox(parent, name, centre, size, color);
  AddLabel(o, name + "Label", {}, size, label, 30);
  Button* button = o->AddComponent<Button>();
  button->onClick.AddListener(*button, std::move(onClick));
  return o;
}

}  // namespace engine::javasim
