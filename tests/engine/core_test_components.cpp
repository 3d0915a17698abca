/*
 * Holds the journal that the core tests share and makes the two test components known to the
 * engine by name, so that templates and SendMessage can reach what they describe.
 */
#include "core_test_components.hpp"

namespace coretest {

// The vector is built on the first call, so it is ready for whichever caller comes first, and its
// entries stay until a test clears them.
std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

void Sample::Describe(engine::TypeBuilder<Sample>& t) {
  t.Field("count", &Sample::count)
      .Field("speed", &Sample::speed)
      .Field("flag", &Sample::flag)
      .Field("text", &Sample::text)
      .Field("mood", &Sample::mood)
      .Field("offset", &Sample::offset)
      .Field("where", &Sample::where)
      .Field("tint", &Sample::tint)
      .Field("target", &Sample::target)
      .Field("pot", &Sample::pot)
      .Field("other", &Sample::other)
      .Field("hideList", &Sample::hideList)
      .Field("moods", &Sample::moods)
      .Method("Ping", &Sample::Ping)
      .Method("SetCount", &Sample::SetCount)
      .Method("SetSpeed", &Sample::SetSpeed)
      .Method("Say", &Sample::Say)
      .Method("Feel", &Sample::Feel);
}

ENGINE_REGISTER_COMPONENT(Recorder);
ENGINE_REGISTER_COMPONENT(Sample);

}  // namespace coretest
