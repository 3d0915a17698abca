#pragma once
// The frame scheduler: per-frame callbacks and interval timers keyed by their owner (the target),
// run in ascending priority once per frame. Removal while running only marks a registration; it is
// taken out at the end of the run, so the walk never loses its place.

#include <memory>
#include <unordered_map>
#include <vector>

#include "core/call_back.hpp"

namespace Orvek {

enum class OVScheduleType { SCHEDULE = 0, TIMER = 1, RENDER = 2 };

using OVLoopHandler = CallBack1<float>;

class OVSchedule;

class OVBasicSchedule {
 public:
  static inline int Schedule_ID = 0;  // registrations made so far

  OVBasicSchedule(OVScheduleType type, const OVLoopHandler& handler, const void* target, int priority,
                  bool pasued);
  virtual ~OVBasicSchedule() = default;
  OVBasicSchedule(const OVBasicSchedule&) = delete;
  OVBasicSchedule& operator=(const OVBasicSchedule&) = delete;

  int ID() const { return m_id; }
  bool pasued() const { return m_pasued; }
  void pasued(bool value) { m_pasued = value; }
  int priority() const { return m_priority; }
  void priority(int value) { m_priority = value; }
  const OVLoopHandler& loopHandler() const { return m_loopHandler; }
  OVScheduleType type() const { return m_scheduleType; }
  const void* target() const { return m_target; }

  virtual void Update(float dlt);
  void Destroy();  // forgets target and handler

  bool isDirty = false;  // marked for removal

 protected:
  OVScheduleType m_scheduleType;
  const void* m_target;
  OVLoopHandler m_loopHandler;
  int m_priority;
  bool m_pasued;
  int m_id;
};

class OVScheduleEntry : public OVBasicSchedule {
 public:
  OVScheduleEntry(const OVLoopHandler& handler, const void* target, int priority, bool pasued);
};

class OVScheduleRender : public OVBasicSchedule {
 public:
  static constexpr int RENDER_PRIORITY = 5000;
  OVScheduleRender(const OVLoopHandler& handler, const void* target, bool pasued);
};

class OVScheduleTimer : public OVBasicSchedule {
 public:
  // `owner` is the scheduler a finished timer removes itself from.
  OVScheduleTimer(OVSchedule& owner, const OVLoopHandler& handler, const void* target, float interval,
                  float delay, int repeat, int priority, bool pasued);

  // Calls the handler (with 0) at most once per run; time beyond one interval is not made up.
  void Update(float dlt) override;
  void ResetTimer(bool pasued, float interval, float delay, int repeat, int priority);

 private:
  OVSchedule& m_owner;
  float m_interval = 0;
  float m_delay = 0;
  int m_repeat = 0;  // <= 0: for ever
  bool m_useDelay = false;
  bool m_forever = false;
  float m_elapsed = 0;
  int m_timerExecuted = 0;
};

class OVSchedule {
 public:
  // The shared scheduler, installed at start-up.
  static inline std::unique_ptr<OVSchedule> SP;

  OVSchedule() = default;
  OVSchedule(const OVSchedule&) = delete;
  OVSchedule& operator=(const OVSchedule&) = delete;

  // `pasued` is the initial paused state. Adding an existing (handler, target) revives it if it was
  // removed and updates its paused flag; a timer also restarts with the new values.
  void AddScheduleEntry(const OVLoopHandler& handler, const void* target, bool pasued);
  void AddScheduleEntry(const OVLoopHandler& handler, const void* target, int priority, bool pasued);
  void AddScheduleTimer(const OVLoopHandler& handler, const void* target, float interval, bool pasued);
  void AddScheduleTimer(const OVLoopHandler& handler, const void* target, float interval, int priority,
                        bool pasued);
  void AddScheduleTimer(const OVLoopHandler& handler, const void* target, float interval, float delay,
                        int repeat, int priority, bool pasued);
  void AddScheduleRender(const OVLoopHandler& handler, const void* target, bool pasued);

  void PauseShcedule(const OVLoopHandler& handler, const void* target);
  void ResumeShcedule(const OVLoopHandler& handler, const void* target);
  void RemoveSchedule(const OVLoopHandler& handler, const void* target);
  void RemoveAllSchedule(const void* target);

  // One run with the frame's delta time in seconds.
  void Update(float dlt);

  std::size_t count() const { return m_lists.size(); }

 private:
  void addSchedule(const OVLoopHandler& handler, const void* target, float interval, float delay,
                   int repeat, int priority, bool pasued, OVScheduleType type);
  OVBasicSchedule* find(const OVLoopHandler& handler, const void* target) const;
  void markRemoved(OVBasicSchedule& schedule);
  void removeMarked();

  std::unordered_map<const void*, std::vector<OVBasicSchedule*>> m_Alls;
  std::vector<std::unique_ptr<OVBasicSchedule>> m_lists;  // highest priority first; owns them
  std::vector<OVBasicSchedule*> m_removeLists;
  bool m_isSort = false;
  int m_isRemoveDirty = 0;
};

}  // namespace Orvek
