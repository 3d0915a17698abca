#pragma once
// One line of a play script, split into its command word and arguments.

#include <optional>
#include <string>
#include <vector>

struct ScriptLine {
  int number = 0;
  std::string text;  // the line as written, without its comment
  std::string verb;
  std::vector<std::string> args;
};

// Nothing for blank and comment-only lines ('#' starts a comment).
std::optional<ScriptLine> ParseScriptLine(int number, const std::string& raw);
