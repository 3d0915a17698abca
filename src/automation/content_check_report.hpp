#pragma once
// The problems found so far. Each is kept once: a fault seen through several templates (a
// nested template's missing sprite) is reported by the first file that showed it.

#include <set>
#include <string>
#include <vector>

#include "automation/content_check.hpp"

namespace engine {
class LogCapture;
}

class ContentReport {
 public:
  void Add(const std::string& file, const std::string& what);
  // The warnings and errors captured while loading `file`.
  void AddLogged(const std::string& file, const engine::LogCapture& log);
  const std::vector<ContentProblem>& problems() const { return problems_; }

 private:
  std::vector<ContentProblem> problems_;
  std::set<std::string> seen_;
};
