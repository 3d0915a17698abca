/*
 * Walks the world's objects and hands each active graphic on a canvas its place on the render
 * target. Draw, DrawCameraTarget, Signature and RenderToTexture share that walk and differ in the
 * transform, the layout size and the place they start from. A Placement carries transforms and
 * alpha down the tree by value, while the clip stack is shared and must be popped as often as it
 * is pushed. Camera textures are filled before the frame, and sprite textures are released after
 * it.
 */
#include "engine/ui/canvas_renderer.hpp"

#include <cmath>
#include <optional>

#include "engine/core/game_object.hpp"
#include "engine/platform/log.hpp"
#include "engine/render/clip_stack.hpp"
#include "engine/render/texture_cache.hpp"
#include "engine/ui/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/drawable_graphic.hpp"
#include "engine/ui/rect_mask.hpp"

namespace engine {
namespace {
CanvasRenderer* g_current = nullptr;

// The canvas's world-to-screen conversion as a transform (it is affine).
Affine2D ScreenFromWorld(const Canvas& canvas) {
  // The images of the origin and of the two unit axes determine an affine transform fully.
  const Vec2 origin = canvas.WorldToScreen({0, 0});
  const Vec2 across = canvas.WorldToScreen({1, 0}) - origin, up = canvas.WorldToScreen({0, 1}) - origin;
  return {across.x, across.y, up.x, up.y, origin.x, origin.y};
}

// The square root of the area's growth, which rotation and mirroring leave alone: 2 across and 8
// up give 4.
float AreaScale(const Affine2D& m) { return std::sqrt(std::abs(m.Determinant())); }

// What the parents put in force for an object.
struct Placement {
  const Canvas* canvas = nullptr;
  Affine2D targetFromWorld;
  float pixelsPerUnit = 1;
  Affine2D parentToWorld;
  float alpha = 1;
};

struct CanvasWalk {
  SDL_Renderer* renderer;
  TextRenderer* text;
  ClipStack& clip;
  Affine2D targetFromScreen;
  std::optional<Vec2> layoutSize;  // root canvases are laid out for this size first
  DrawSignature* sign = nullptr;    // set: the walk fingerprints what it would draw instead
  std::size_t drawn = 0;

  // `p` is a copy, so what an object changes here reaches its children but not its siblings.
  void Visit(GameObject& o, Placement p) {
    if (!o.activeInHierarchy() || o.destroyPending()) return;
    // A walk that starts at the canvas itself with `p` already filled in keeps that placement.
    if (Canvas* canvas = o.GetComponent<Canvas>(); canvas && canvas != p.canvas) {
      if (!canvas->isActiveAndEnabled()) return;
      // Layout changes the canvas's screen size and its rectangle's scale, so it has to come
      // before the transforms below are read.
      if (!p.canvas && layoutSize && canvas->screenSize() != *layoutSize)
        canvas->Layout(static_cast<int>(layoutSize->x), static_cast<int>(layoutSize->y));
      p.canvas = canvas;
      p.targetFromWorld = targetFromScreen * ScreenFromWorld(*canvas);
      // parentToWorld is still the parent's here, so this object's own transform is multiplied in.
      p.pixelsPerUnit = AreaScale(p.targetFromWorld * p.parentToWorld * o.rect().LocalToParent());
    }
    // The product LocalToWorld forms, built up one level at a time.
    const Affine2D localToWorld = p.parentToWorld * o.rect().LocalToParent();
    p.parentToWorld = localToWorld;
    // Not on a canvas yet: nothing to draw, but a canvas may sit further down and needs the
    // transforms gathered so far.
    if (!p.canvas) {
      VisitChildren(o, p);
      return;
    }
    if (const CanvasGroup* group = o.GetComponent<CanvasGroup>(); group && group->enabled())
      p.alpha = group->ignoreParentGroups ? group->alpha : p.alpha * group->alpha;

    const Affine2D localToTarget = p.targetFromWorld * localToWorld;
    const Rect rect = o.rect().rect();
    const RectMask* mask = o.GetComponent<RectMask>();
    const bool masking = mask && mask->isActiveAndEnabled();
    // Pushed before the object's own graphics, so they are clipped too. A return between here and
    // the Pop would leave the clip in force for later siblings.
    if (masking) clip.Push(TargetQuad(localToTarget, rect).Bounds());
    // No area means no clipping. An empty one skips the whole subtree, since nested masks can only
    // shrink it.
    if (const auto area = clip.current(); !area || (area->w > 0 && area->h > 0)) {
      const GraphicDrawContext context{renderer, localToTarget, rect, p.alpha, p.pixelsPerUnit, text};
      for (const auto& component : o.components()) {
        auto* graphic = dynamic_cast<DrawableGraphic*>(component.get());
        if (!graphic || !graphic->isActiveAndEnabled()) continue;
        if (sign) {
          // The graphic's pointer is signed along with its placement, so two graphics trading
          // places change the fingerprint.
          sign->Add(graphic).Add(localToTarget).Add(rect).Add(p.alpha).Add(p.pixelsPerUnit);
          if (area) sign->Add(*area);
          graphic->Sign(*sign);
        } else {
          graphic->Draw(context);
        }
        ++drawn;
      }
      VisitChildren(o, p);
    }
    if (masking) clip.Pop();
  }

  void VisitChildren(GameObject& o, const Placement& p) {
    for (std::size_t i = 0; i < o.childCount(); ++i) Visit(*o.child(i), p);
  }
};
}  // namespace

CanvasRenderer::CanvasRenderer(World& world, SDL_Renderer* renderer)
    : world_(world), renderer_(renderer), previous_(g_current) {
  g_current = this;
  // The callback holds `this`, so the destructor has to remove it from the world.
  system_ = world_.AddSystem(FramePhase::Draw, [this] { Draw(); });
}

CanvasRenderer::~CanvasRenderer() {
  world_.RemoveSystem(system_);
  if (g_current == this) g_current = previous_;
}

CanvasRenderer* CanvasRenderer::Current() { return g_current; }

TextRenderer* CanvasRenderer::textRenderer() {
  if (!fontTried_) {
    // Set before the attempt, so a font that fails to open is not tried again each frame.
    fontTried_ = true;
    font_ = Font::OpenDefault();  // logs when it cannot
    if (font_) text_ = std::make_unique<TextRenderer>(renderer_, *font_);
  }
  return text_.get();
}

void CanvasRenderer::Draw() {
  if (!renderer_) return;
  // The canvases fill the viewport: the game's screen inside the window's bars.
  SDL_Rect viewport{0, 0, 0, 0};
  SDL_RenderGetViewport(renderer_, &viewport);
  const int width = viewport.w, height = viewport.h;
  if (width <= 0 || height <= 0) return;
  const Vec2 screen{static_cast<float>(width), static_cast<float>(height)};
  // Done first, so graphics that show these textures in the frame get this frame's content.
  for (Camera* camera : Camera::AllCameras())
    if (camera->targetTexture && camera->isActiveAndEnabled()) DrawCameraTarget(*camera->targetTexture, screen);
  ClipStack clip(renderer_);
  CanvasWalk walk{renderer_, textRenderer(), clip, {}, screen};
  for (const auto& root : world_.roots()) walk.Visit(*root, {});
  drawn_ = walk.drawn;
  // Has to follow the drawing, because the budget spares the sprites used in the frame just drawn.
  SpriteImage::EndFrame();  // textures of sprites no longer shown may go
}

std::uint64_t CanvasRenderer::Signature() {
  int width = 0, height = 0;
  // Gives 0, without walking, when there is no renderer or its size cannot be read.
  if (!renderer_ || SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) return 0;
  DrawSignature signature;
  signature.Add(width).Add(height);
  ClipStack clip(nullptr);  // only tracks the masks' rectangles
  // Signing never calls a graphic's Draw, so no text renderer is passed and the font is not opened
  // for it.
  CanvasWalk walk{renderer_, nullptr, clip, {}, Vec2{static_cast<float>(width), static_cast<float>(height)}, &signature};
  for (const auto& root : world_.roots()) walk.Visit(*root, {});
  return signature.value();
}

void CanvasRenderer::DrawCameraTarget(RenderTexture& target, Vec2 screen) {
  if (!target.Begin()) return;
  {
    // The block ends the clip stack's life before End, while the texture is still the target.
    ClipStack clip(renderer_);
    const Affine2D targetFromScreen = Affine2D::Scale({target.width() / screen.x, target.height() / screen.y});
    CanvasWalk walk{renderer_, textRenderer(), clip, targetFromScreen, screen};
    for (const auto& root : world_.roots()) walk.Visit(*root, {});
  }
  target.End();
}

bool CanvasRenderer::RenderToTexture(GameObject& root, RenderTexture& target, TextureFraming framing,
                                     SDL_Color clear) {
  Canvas* canvas = root.GetComponentInParent<Canvas>();
  if (!canvas) {
    LogWarning("render to texture: '" + root.name() + "' is on no canvas");
    return false;
  }
  const Vec2 size{static_cast<float>(target.width()), static_cast<float>(target.height())};
  Affine2D targetFromScreen = Affine2D::Scale({size.x / canvas->screenSize().x, size.y / canvas->screenSize().y});
  if (framing == TextureFraming::Rect) {
    const Rect r = root.rect().rect();
    if (r.width == 0 || r.height == 0) {
      LogWarning("render to texture: '" + root.name() + "' has an empty rectangle");
      return false;
    }
    // The rectangle's top-left corner to the texture's, y turned downwards.
    const Affine2D targetFromLocal{size.x / r.width, 0, 0, -size.y / r.height, -r.x * size.x / r.width,
                                   size.y + r.y * size.y / r.height};
    // Goes from screen back to world, to the root's local space, then to the texture. For a 200 x
    // 100 rectangle centred on its local origin and a 400 x 200 texture, the corner (-100, 50)
    // lands on (0, 0).
    targetFromScreen = targetFromLocal * root.rect().WorldToLocal() * ScreenFromWorld(*canvas).Inverse();
  }
  // Begun after the checks above, so a refused call does not clear the texture, and no return can
  // skip End.
  if (!target.Begin(clear)) return false;

  Placement p;
  // Filling in the canvas beforehand also keeps Visit from laying it out again.
  p.canvas = canvas;
  p.targetFromWorld = targetFromScreen * ScreenFromWorld(*canvas);
  p.pixelsPerUnit = AreaScale(p.targetFromWorld * canvas->rect().LocalToWorld());
  // Only what lies above the root: Visit applies the root's own transform and group itself, and
  // they would count twice.
  if (const GameObject* parent = root.parent()) {
    p.parentToWorld = parent->rect().LocalToWorld();
    p.alpha = CanvasGroup::AlphaAt(*parent);
  }
  std::size_t drawn = 0;
  {
    ClipStack clip(renderer_);
    CanvasWalk walk{renderer_, textRenderer(), clip, targetFromScreen, std::nullopt};
    walk.Visit(root, p);
    drawn = walk.drawn;
  }
  target.End();
  drawn_ = drawn;
  return true;
}

}  // namespace engine
