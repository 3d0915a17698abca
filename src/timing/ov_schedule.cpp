/*
 * Runs owners' callbacks once per frame in priority order. Every registration passes through
 * addSchedule, which either updates the existing (handler, target) pair or creates an object owned
 * by m_lists and indexed by target in m_Alls. Update sorts if needed, walks the list and only then
 * frees what was marked, so a handler may add, pause or remove registrations, its own included,
 * during the walk. Paused registrations get no time, so a timer's elapsed count freezes.
 */
#include "timing/ov_schedule.hpp"

#include <algorithm>

#include "engine/platform/log.hpp"

namespace Orvek {

namespace {
// Lower values run first: by default, per-frame entries come before timers, and both before render
// callbacks at 5000.
constexpr int kEntryPriority = 500;
constexpr int kTimerPriority = 1000;
}  // namespace

OVBasicSchedule::OVBasicSchedule(OVScheduleType type, const OVLoopHandler& handler, const void* target,
                                 int priority, bool pasued)
    : m_scheduleType(type),
      m_target(target),
      m_loopHandler(handler),
      m_priority(priority),
      m_pasued(pasued),
      m_id(++Schedule_ID) {}

void OVBasicSchedule::Update(float dlt) { m_loopHandler(dlt); }

void OVBasicSchedule::Destroy() {
  m_target = nullptr;
  m_loopHandler = nullptr;
}

OVScheduleEntry::OVScheduleEntry(const OVLoopHandler& handler, const void* target, int priority, bool pasued)
    : OVBasicSchedule(OVScheduleType::SCHEDULE, handler, target, priority, pasued) {}

OVScheduleRender::OVScheduleRender(const OVLoopHandler& handler, const void* target, bool pasued)
    : OVBasicSchedule(OVScheduleType::RENDER, handler, target, RENDER_PRIORITY, pasued) {}

OVScheduleTimer::OVScheduleTimer(OVSchedule& owner, const OVLoopHandler& handler, const void* target,
                                 float interval, float delay, int repeat, int priority, bool pasued)
    : OVBasicSchedule(OVScheduleType::TIMER, handler, target, priority, pasued), m_owner(owner) {
  // The constructor shares this with re-registration, so the flags derived from delay and repeat
  // are worked out in one place.
  ResetTimer(pasued, interval, delay, repeat, priority);
}

void OVScheduleTimer::ResetTimer(bool pasued, float interval, float delay, int repeat, int priority) {
  m_priority = priority;
  m_interval = interval;
  m_delay = delay;
  m_pasued = pasued;
  m_repeat = repeat;
  m_useDelay = m_delay > 0;
  m_forever = m_repeat <= 0;
  m_elapsed = 0;
  m_timerExecuted = 0;
}

void OVScheduleTimer::Update(float dlt) {
  const float before = m_elapsed;
  m_elapsed += dlt;
  if (m_forever && !m_useDelay) {
    if (m_elapsed >= m_interval) {
      // Cleared before the handler runs, so a handler that registers itself again is not
      // overwritten. An interval of 0 fires on every run.
      m_elapsed = 0;
      m_loopHandler(0);
    }
    return;
  }
  if (m_useDelay) {
    if (m_elapsed >= m_delay) {
      m_elapsed = before;  // the interval counts from the end of the delay
      // The end of the delay is itself a call and counts towards the repeats: with delay 2 and
      // repeat 1, the handler runs once, when 2 seconds have passed, and the timer is done.
      ++m_timerExecuted;
      m_useDelay = false;
      m_loopHandler(0);
    }
  } else if (m_elapsed >= m_interval) {
    // Time past the interval is dropped: with interval 1 and steps of 0.4, the count reaches 1.2
    // on the third run, fires and starts again from 0, so calls come every 1.2 seconds.
    m_elapsed = 0;
    ++m_timerExecuted;
    m_loopHandler(0);
  }
  // Checked after the handler: if it registered itself again, ResetTimer has set the count back to
  // 0 and the timer lives on. The removal only marks this object, so it stays valid until the run
  // ends.
  if (!m_forever && m_timerExecuted >= m_repeat) m_owner.RemoveSchedule(m_loopHandler, m_target);
}

void OVSchedule::AddScheduleEntry(const OVLoopHandler& handler, const void* target, bool pasued) {
  addSchedule(handler, target, 0, 0, 0, kEntryPriority, pasued, OVScheduleType::SCHEDULE);
}

void OVSchedule::AddScheduleEntry(const OVLoopHandler& handler, const void* target, int priority, bool pasued) {
  addSchedule(handler, target, 0, 0, 0, priority, pasued, OVScheduleType::SCHEDULE);
}

void OVSchedule::AddScheduleTimer(const OVLoopHandler& handler, const void* target, float interval,
                                  bool pasued) {
  addSchedule(handler, target, interval, 0, -1, kTimerPriority, pasued, OVScheduleType::TIMER);
}

void OVSchedule::AddScheduleTimer(const OVLoopHandler& handler, const void* target, float interval,
                                  int priority, bool pasued) {
  addSchedule(handler, target, interval, 0, -1, priority, pasued, OVScheduleType::TIMER);
}

void OVSchedule::AddScheduleTimer(const OVLoopHandler& handler, const void* target, float interval,
                                  float delay, int repeat, int priority, bool pasued) {
  addSchedule(handler, target, interval, delay, repeat, priority, pasued, OVScheduleType::TIMER);
}

void OVSchedule::AddScheduleRender(const OVLoopHandler& handler, const void* target, bool pasued) {
  // The render class sets this priority itself, so callers cannot choose another.
  addSchedule(handler, target, 0, 0, 0, OVScheduleRender::RENDER_PRIORITY, pasued, OVScheduleType::RENDER);
}

void OVSchedule::addSchedule(const OVLoopHandler& handler, const void* target, float interval, float delay,
                             int repeat, int priority, bool pasued, OVScheduleType type) {
  if (!target) {
    engine::LogError("OVSchedule: a registration needs a target object; not added");
    return;
  }
  if (OVBasicSchedule* existing = find(handler, target)) {
    if (existing->isDirty) {  // removed but still in the lists: revive it
      existing->isDirty = false;
      std::erase(m_removeLists, existing);
      // Keeps the counter equal to the length of m_removeLists.
      --m_isRemoveDirty;
    }
    if (auto* timer = dynamic_cast<OVScheduleTimer*>(existing)) {
      // Compared before ResetTimer overwrites the old priority; without the flag the list would
      // keep its former order.
      if (timer->priority() != priority) m_isSort = true;
      timer->ResetTimer(pasued, interval, delay, repeat, priority);
    } else {
      // Anything but a timer keeps the type and priority of its first registration.
      existing->pasued(pasued);
    }
    return;
  }
  std::unique_ptr<OVBasicSchedule> made;
  switch (type) {
    case OVScheduleType::SCHEDULE:
      made = std::make_unique<OVScheduleEntry>(handler, target, priority, pasued);
      break;
    case OVScheduleType::TIMER:
      made = std::make_unique<OVScheduleTimer>(*this, handler, target, interval, delay, repeat, priority, pasued);
      break;
    case OVScheduleType::RENDER:
      made = std::make_unique<OVScheduleRender>(handler, target, pasued);
      break;
  }
  // m_Alls holds plain pointers and m_lists the ownership, so an object must leave both together.
  m_Alls[target].push_back(made.get());
  m_lists.push_back(std::move(made));
  m_isSort = true;
}

// Returns marked registrations too: addSchedule needs them for reviving, while pause and resume
// filter them out.
OVBasicSchedule* OVSchedule::find(const OVLoopHandler& handler, const void* target) const {
  auto it = m_Alls.find(target);
  if (it == m_Alls.end()) return nullptr;
  const auto& list = it->second;
  for (auto s = list.rbegin(); s != list.rend(); ++s)
    if ((*s)->loopHandler() == handler) return *s;
  return nullptr;
}

void OVSchedule::PauseShcedule(const OVLoopHandler& handler, const void* target) {
  if (OVBasicSchedule* s = find(handler, target); s && !s->isDirty) s->pasued(true);
}

void OVSchedule::ResumeShcedule(const OVLoopHandler& handler, const void* target) {
  if (OVBasicSchedule* s = find(handler, target); s && !s->isDirty) s->pasued(false);
}

void OVSchedule::markRemoved(OVBasicSchedule& schedule) {
  // A finished timer may already have been removed by its own handler; a second mark would queue
  // it twice.
  if (schedule.isDirty) return;
  schedule.isDirty = true;
  m_removeLists.push_back(&schedule);
  ++m_isRemoveDirty;
}

void OVSchedule::RemoveSchedule(const OVLoopHandler& handler, const void* target) {
  if (OVBasicSchedule* s = find(handler, target)) markRemoved(*s);
}

void OVSchedule::RemoveAllSchedule(const void* target) {
  auto it = m_Alls.find(target);
  if (it == m_Alls.end()) return;
  // Marking leaves this list as it is, so the loop stays valid; removeMarked shortens it later.
  for (OVBasicSchedule* s : it->second) markRemoved(*s);
}

void OVSchedule::Update(float dlt) {
  if (m_isSort) {
    m_isSort = false;
    // Run from the end: lowest priority value first, the oldest first among equals.
    std::sort(m_lists.begin(), m_lists.end(), [](const auto& a, const auto& b) {
      // Stored in reverse of running order: priorities 500, 5000 and 1000 become 5000, 1000, 500,
      // and the walk starts at 500. IDs only grow, so the smaller of two is the older.
      return a->priority() != b->priority() ? a->priority() > b->priority() : a->ID() > b->ID();
    });
  }
  // Registrations added by a handler land behind the walk and wait for the next run; removed
  // ones stay in place, marked, and are skipped.
  for (std::size_t i = m_lists.size(); i-- > 0;) {
    // A handler that adds a registration may make m_lists reallocate, but the object itself does
    // not move, so `s` stays valid.
    OVBasicSchedule* s = m_lists[i].get();
    if (!s->pasued() && !s->isDirty) s->Update(dlt);
  }
  // Waits until the walk is over, since erasing from m_lists earlier would shift the positions
  // still to be visited. A removal made between runs also waits until here.
  if (m_isRemoveDirty > 0) removeMarked();
}

void OVSchedule::removeMarked() {
  for (std::size_t r = m_removeLists.size(); r-- > 0;) {
    OVBasicSchedule* s = m_removeLists[r];
    // Needs the target, so this lookup must come before Destroy clears it.
    auto owner = m_Alls.find(s->target());
    if (!s->isDirty || owner == m_Alls.end()) continue;
    std::erase(owner->second, s);
    if (owner->second.empty()) m_Alls.erase(owner);
    s->Destroy();
    // Frees the object, so it comes last; `s` must not be used after this.
    std::erase_if(m_lists, [s](const auto& p) { return p.get() == s; });
  }
  // The pointers left in here now refer to freed objects and must go before the next run.
  m_removeLists.clear();
  m_isRemoveDirty = 0;
}

}  // namespace Orvek
