#pragma once
// The world owns every scene object and runs the frame: input, pointer events, Update,
// coroutines, animation, trigger contacts, LateUpdate, drawing, end-of-frame waits and finally
// the destroys requested during the frame.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/coroutine_scheduler.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"

namespace engine {

enum class FramePhase { Input, PointerEvents, Animation, Triggers, Draw, COUNT };

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world of the running game (the latest one created).
  static World* Current();

  // A new object under `parent` (nullptr: the scene root), active unless asked otherwise.
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr, bool active = true);
  // Deferred to the end of the frame; the object stays findable until then.
  void Destroy(GameObject* object);
  void Destroy(Component* component);
  // Runs the deferred destroys now (the frame loop calls this last).
  void FlushDestroys();
  // Destroys (deferred, like Destroy) every root object that does not survive scene changes.
  void ClearScene();

  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  // An active object by name or slash path from the root ("Canvas/Level_1").
  GameObject* Find(std::string_view nameOrPath) const;
  // Depth-first over the whole scene, inactive objects included.
  GameObject* FindDeep(std::string_view name) const;

  // Engine subsystems hook into the phases of the frame.
  using SystemId = std::size_t;
  SystemId AddSystem(FramePhase phase, std::function<void()> step);
  void RemoveSystem(SystemId id);

  // One frame; `realDeltaSeconds` is the measured (or virtual) time since the previous frame.
  void RunFrame(double realDeltaSeconds);
  // Frames may skip their draw phase when nobody looks at them (a headless script between its
  // screenshots); DrawNow draws the current state on demand.
  void SetDrawing(bool on) { drawing_ = on; }
  bool drawing() const { return drawing_; }
  void DrawNow() { RunSystems(FramePhase::Draw); }
  // Decides, after LateUpdate, whether this frame's draw phase runs; it is handed whether
  // drawing is on. Without one, frames draw while drawing is on.
  void SetDrawGate(std::function<bool(bool drawingOn)> gate) { drawGate_ = std::move(gate); }
  // Whether the latest frame ran its draw phase, how long that took, and how many frames did.
  bool lastFrameDrawn() const { return lastFrameDrawn_; }
  double lastDrawSeconds() const { return lastDrawSeconds_; }
  unsigned long long drawnFrames() const { return drawnFrames_; }
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  CoroutineScheduler& coroutines() { return coroutines_; }

  std::size_t behaviourCount() const { return behaviours_.size() - behaviourHoles_; }

 private:
  friend class GameObject;
  friend class Behaviour;
  void Register(Component& component);
  void Unregister(Component& component);
  void DestroyNow(GameObject* object);
  void DestroyNow(Component* component);
  void RunStartsAndUpdates();
  void RunLateUpdates();
  void RunSystems(FramePhase phase);

  struct System {
    SystemId id;
    FramePhase phase;
    std::function<void()> step;
  };

  std::vector<std::unique_ptr<GameObject>> roots_;
  static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);
  std::vector<class Behaviour*> behaviours_;  // in registration order; nullptr where one was removed
  std::size_t behaviourHoles_ = 0;
  std::vector<class Behaviour*> behaviourSnapshot_;
  std::vector<Ref<GameObject>> pendingObjectDestroys_;
  std::vector<Ref<Component>> pendingComponentDestroys_;
  std::vector<System> systems_;
  bool drawing_ = true;
  std::function<bool(bool)> drawGate_;
  bool lastFrameDrawn_ = false;
  double lastDrawSeconds_ = 0;
  unsigned long long drawnFrames_ = 0;
  SystemId nextSystemId_ = 1;
  Time time_;
  CoroutineScheduler coroutines_{time_};
  World* previousCurrent_ = nullptr;
};

}  // namespace engine
