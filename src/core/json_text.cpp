/*
 * Turns a JSON tree into compact ASCII text and reads such text back. Write descends through
 * AppendValue, which calls itself for members and elements and passes strings through a UTF-8
 * decoder into an escaper. Parse drops a leading byte order mark and leaves the rest to the
 * engine's reader.
 */
#include "core/json_text.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "engine/core/json_read.hpp"

namespace {

void AppendUnitEscape(std::string& out, std::uint32_t unit) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  out += "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(unit >> shift) & 0xF];
}

void AppendCodePoint(std::string& out, std::uint32_t cp) {
  if (cp >= 0x20 && cp <= 0x7E) {
    if (cp == '"' || cp == '\\') out += '\\';
    out += static_cast<char>(cp);
  } else if (cp <= 0xFFFF) {
    AppendUnitEscape(out, cp);
  } else {
    cp -= 0x10000;
    AppendUnitEscape(out, 0xD800 + (cp >> 10));
    AppendUnitEscape(out, 0xDC00 + (cp & 0x3FF));
  }
}

// Decodes one UTF-8 sequence at `text[i]`, advancing `i`. A malformed byte reads as U+FFFD and
// is skipped alone, so one bad byte never swallows the characters after it.
std::uint32_t NextCodePoint(std::string_view text, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  // The lead byte's high bits tell the length: 0xC3 >> 5 is 6, so two bytes. A stray continuation
  // byte matches no pattern and gets 0.
  int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || i + length > text.size()) {
    ++i;
    return 0xFFFD;
  }
  // Keeps the payload bits of the lead byte: for C3 A9, 0xC3 & 0x1F is 3, and joining the low six
  // bits of A9 gives 0xE9.
  std::uint32_t cp = length == 1 ? lead : lead & (0x7F >> length);
  for (int k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[i + k]);
    if ((next & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (next & 0x3F);
  }
  // Smallest code point that needs each length, indexed by length. It rejects overlong forms such
  // as C0 80, which would decode to 0.
  static constexpr std::array<std::uint32_t, 5> kShortest = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kShortest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return 0xFFFD;
  }
  i += length;
  return cp;
}

void AppendString(std::string& out, std::string_view text) {
  out += '"';
  // No increment here: NextCodePoint moves i by at least one byte on every path, so the loop ends.
  for (std::size_t i = 0; i < text.size();) AppendCodePoint(out, NextCodePoint(text, i));
  out += '"';
}

// JSON has no NaN or infinity, so those become null. Otherwise to_chars gives the shortest text
// that reads back as the same double, at most 24 characters; 2.0 comes out as 2.
void AppendFloat(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  out.append(buffer.data(), result.ptr);
}

void AppendValue(std::string& out, const nlohmann::ordered_json& value) {
  using Type = nlohmann::ordered_json::value_t;
  switch (value.type()) {
    case Type::object: {
      out += '{';
      bool first = true;
      for (const auto& [key, member] : value.items()) {
        if (!first) out += ',';
        first = false;
        AppendString(out, key);
        out += ':';
        AppendValue(out, member);
      }
      out += '}';
      return;
    }
    case Type::array: {
      out += '[';
      for (std::size_t i = 0; i < value.size(); ++i) {
        if (i > 0) out += ',';
        AppendValue(out, value[i]);
      }
      out += ']';
      return;
    }
    case Type::string: AppendString(out, value.get_ref<const std::string&>()); return;
    case Type::boolean: out += value.get<bool>() ? "true" : "false"; return;
    case Type::number_integer: out += std::to_string(value.get<std::int64_t>()); return;
    // Kept apart from the signed case so that values above the int64 maximum keep their magnitude.
    case Type::number_unsigned: out += std::to_string(value.get<std::uint64_t>()); return;
    case Type::number_float: AppendFloat(out, value.get<double>()); return;
    default: out += "null"; return;  // null, binary, discarded
  }
}

}  // namespace

std::string JsonText::Write(const nlohmann::ordered_json& value) {
  std::string out;
  AppendValue(out, value);
  return out;
}

std::optional<nlohmann::ordered_json> JsonText::Parse(std::string_view text, std::string* error) {
  return engine::json::Parse<nlohmann::ordered_json>(StripBom(text), error);
}

// Removes at most one mark. The result points into the caller's text and must not outlive it.
std::string_view JsonText::StripBom(std::string_view text) {
  if (text.starts_with(kBom)) text.remove_prefix(kBom.size());
  return text;
}
