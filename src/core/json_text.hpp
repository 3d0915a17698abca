#pragma once
// The JSON text of the save files. Written compact, with object members in the order they were
// inserted and everything outside printable ASCII as \u escapes (uppercase hex, UTF-16 code
// units), so a save is plain ASCII whatever the texts hold. Read leniently: any spacing, with or
// without a UTF-8 byte order mark.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

class JsonText {
 public:
  static constexpr std::string_view kBom = "\xEF\xBB\xBF";

  static std::string Write(const nlohmann::ordered_json& value);
  // Nullopt when the text is not one JSON value, or nests deeper than engine::json::kMaxDepth;
  // the reason goes to *error when given.
  static std::optional<nlohmann::ordered_json> Parse(std::string_view text, std::string* error = nullptr);
  static std::string_view StripBom(std::string_view text);
};
