/*
 * Both ways of adding share one set of seen keys and append to one list, so problems keep the
 * order in which they were first reported.
 */
#include "automation/content_check_report.hpp"

#include "engine/platform/log.hpp"

void ContentReport::Add(const std::string& file, const std::string& what) {
  if (seen_.insert(file + ": " + what).second) problems_.push_back({file, what});
}

void ContentReport::AddLogged(const std::string& file, const engine::LogCapture& log) {
  for (const auto& entry : log.entries()) {
    if (entry.level == engine::LogLevel::Log) continue;
    // Keyed by the message alone, which names its template itself.
    if (seen_.insert(entry.text).second) problems_.push_back({file, entry.text});
  }
}
