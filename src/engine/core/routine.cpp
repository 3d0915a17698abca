/*
 * Logs any exception that escapes a coroutine body and swallows it, so the routine finishes as
 * done and nothing is thrown out of Resume.
 */
#include "engine/core/routine.hpp"

#include <exception>
#include <string>

#include "engine/platform/log.hpp"

namespace engine {

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    LogError(std::string("coroutine ended by an exception: ") + e.what());
  } catch (...) {
    LogError("coroutine ended by an unknown exception");
  }
}

}  // namespace engine
