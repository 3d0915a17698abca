#pragma once
// Shows one frame at a time under the canvas: builds the new frame from its template, then
// destroys the frames shown before (with every pop-up attached to them), and sets how the
// canvas scales to the screen (again whenever the screen changes size: a desktop window can be
// resized at any time, a phone's screen cannot).

#include <string>

#include "core/call_back.hpp"
#include "engine/ui/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "screens/frame.hpp"

class LevelFrame;

class FrameManager : public engine::Behaviour {
 public:
  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::Camera> mainCamera;
  // Screen pixels per reference unit along the side the canvas matches.
  static inline float canvasScale = 1;

  static void Describe(engine::TypeBuilder<FrameManager>& t);
  // The manager on the scene object "Canvas" (found again after it was destroyed).
  static FrameManager* Instance();

  void Init();
  Frame* OpenFrame(const std::string& framePath, bool isLevel, const CallBack& finishCallback = {});
  template <class T>
  T* OpenFrame(bool isLevel, const CallBack& finishCallback = {}) {
    return dynamic_cast<T*>(OpenFrame(engine::TypeRegistry::Instance().Find(typeid(T))->name, isLevel, finishCallback));
  }
  void ResetFrame();
  template <class T>
  T* GetFrame() const {
    return canvas ? canvas->gameObject().GetComponentInChildren<T>(true) : nullptr;
  }

  LevelFrame* CurrentFrame() const;
  void SetCurrentFrame(LevelFrame* frame);
  Frame* MainFrame() const { return mainFrame_.get(); }
  void SetMainFrame(Frame* frame) { mainFrame_ = frame; }

 protected:
  void OnDestroy() override;
  void Update() override;

 private:
  Frame* CreateFrame(const std::string& frameName, bool isLevel);
  void DestroyFrame(Frame* frame);

  static inline engine::Ref<FrameManager> instance;
  engine::Ref<Frame> currentFrame_;
  engine::Ref<Frame> mainFrame_;
  engine::Vec2 scaledFor_{0, 0};  // the screen size Init last chose the scaling for
};
