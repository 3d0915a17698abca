#pragma once
// Reading JSON that comes from files: saves, preferences, templates, clips, tables. Every reader
// of outside JSON goes through Parse, so no input nests deeper than kMaxDepth (deeper values would
// exhaust the stack in the recursive code that walks or prints them), and messages quote a bad
// value by Excerpt, never whole.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine::json {

inline constexpr int kMaxDepth = 64;

// The deepest nesting of arrays and objects in the text (strings skipped), counted only up to
// `limit` + 1, in one pass.
int NestingDepth(std::string_view text, int limit = kMaxDepth);

// At most `maxChars` bytes of the text on one line, "…" marking a cut.
std::string Excerpt(std::string_view text, std::size_t maxChars = 60);

template <class Json>
  requires nlohmann::detail::is_basic_json<Json>::value
std::string Excerpt(const Json& value, std::size_t maxChars = 60) {
  return Excerpt(std::string_view(value.dump(-1, ' ', false, Json::error_handler_t::replace)), maxChars);
}

// One JSON value, or nullopt with the reason in *error (when given).
template <class Json>
std::optional<Json> Parse(std::string_view text, std::string* error = nullptr) {
  if (NestingDepth(text) > kMaxDepth) {
    if (error) *error = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
    return std::nullopt;
  }
  try {
    return Json::parse(text);
  } catch (const std::exception& e) {
    if (error) *error = Excerpt(std::string_view(e.what()), 160);
    return std::nullopt;
  }
}

}  // namespace engine::json
