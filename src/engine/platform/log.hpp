#pragma once
// Three-level logging to standard error. Tests install a sink to capture what was logged.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Log, Warning, Error };

void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
void LogAt(LogLevel level, std::string_view message);

// Captures every message logged while it lives (and still writes them to standard error).
class LogCapture {
 public:
  struct Entry {
    LogLevel level;
    std::string text;
  };
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Entry>& entries() const { return entries_; }
  // True when some message of that level contains the text.
  bool contains(LogLevel level, std::string_view text) const;
  bool contains(std::string_view text) const;
  void clear() { entries_.clear(); }
  std::vector<Entry>& entriesForSink() { return entries_; }

 private:
  std::vector<Entry> entries_;
  LogCapture* previous_;
};

}  // namespace engine
