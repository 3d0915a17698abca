/*
 * Splits a raw script line at whitespace after cutting its comment and trimming both ends.
 */
#include "automation/script_line.hpp"

#include <sstream>

std::optional<ScriptLine> ParseScriptLine(int number, const std::string& raw) {
  // Without a '#', find gives npos and substr keeps the whole line.
  std::string text = raw.substr(0, raw.find('#'));
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.pop_back();
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return std::nullopt;
  text = text.substr(first);
  ScriptLine line;
  line.number = number;
  line.text = text;
  std::istringstream words(text);
  words >> line.verb;
  for (std::string w; words >> w;) line.args.push_back(w);
  return line;
}
