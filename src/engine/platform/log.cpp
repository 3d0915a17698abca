/*
 * Writes each message to standard error behind a prefix for its level and, while a LogCapture
 * exists, stores a copy in the newest one. One mutex covers both the writing and the changes to
 * g_capture. Captures link back through previous_, so nested ones must end in reverse order of
 * creation.
 */
#include "engine/platform/log.hpp"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {
std::mutex g_mutex;
LogCapture* g_capture = nullptr;

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
    default: return "";
  }
}
}  // namespace

void LogAt(LogLevel level, std::string_view message) {
  std::lock_guard lock(g_mutex);
  // A string_view need not end in a null character, so the length is passed as the precision.
  std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
  if (g_capture) g_capture->entriesForSink().push_back({level, std::string(message)});
}

void Log(std::string_view message) { LogAt(LogLevel::Log, message); }
void LogWarning(std::string_view message) { LogAt(LogLevel::Warning, message); }
void LogError(std::string_view message) { LogAt(LogLevel::Error, message); }

LogCapture::LogCapture() {
  std::lock_guard lock(g_mutex);
  previous_ = g_capture;
  g_capture = this;
}

LogCapture::~LogCapture() {
  std::lock_guard lock(g_mutex);
  g_capture = previous_;
}

bool LogCapture::contains(LogLevel level, std::string_view text) const {
  for (const auto& e : entries_)
    if (e.level == level && e.text.find(text) != std::string::npos) return true;
  return false;
}

bool LogCapture::contains(std::string_view text) const {
  for (const auto& e : entries_)
    if (e.text.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace engine
