// One scheduler run with 500 registrations: entries, timers and render steps across 100 targets.
#include <benchmark/benchmark.h>

#include <vector>

#include "timing/ov_schedule.hpp"

namespace {

struct Unit {
  long calls = 0;
  void Step(float) { ++calls; }
  void Timer(float) { ++calls; }
  void Late(float) { ++calls; }
};

void BM_OVScheduleUpdate500(benchmark::State& state) {
  using Orvek::OVLoopHandler;
  Orvek::OVSchedule schedule;
  std::vector<Unit> units(100);
  for (std::size_t i = 0; i < units.size(); ++i) {
    Unit* u = &units[i];
    const int priority = static_cast<int>(i % 7) * 100;
    schedule.AddScheduleEntry(OVLoopHandler::Method(u, &Unit::Step), u, priority, false);
    schedule.AddScheduleTimer(OVLoopHandler::Method(u, &Unit::Timer), u, 0.05f, false);
    schedule.AddScheduleRender(OVLoopHandler::Method(u, &Unit::Late), u, false);
  }
  // And 200 targets with one entry each: 500 in all.
  std::vector<Unit> extra(200);
  for (Unit& u : extra) schedule.AddScheduleEntry(OVLoopHandler::Method(&u, &Unit::Step), &u, false);
  schedule.Update(1.0f / 60);  // the first run sorts
  for (auto _ : state) schedule.Update(1.0f / 60);
  state.counters["registrations"] = static_cast<double>(schedule.count());
}
BENCHMARK(BM_OVScheduleUpdate500)->Unit(benchmark::kMicrosecond);

}  // namespace
