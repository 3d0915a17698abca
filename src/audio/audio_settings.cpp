/*
 * Converts the sound settings to and from their JSON text. Read parses the text once, then has
 * ReadMember find each key and hand its value to ReadTruth or ReadVolume, which return nullopt for
 * what they cannot accept. ReadMember turns that into a warning and an empty field, so the fields
 * succeed or fail independently. Write stores all three values as text, and the readers accept
 * strings as well as plain JSON values.
 */
#include "audio/audio_settings.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

#include "core/json_text.hpp"
#include "core/misc_utils.hpp"
#include "engine/audio/audio_backend.hpp"
#include "engine/core/field_codec.hpp"
#include "engine/platform/log.hpp"

namespace {

// The result is a view into the caller's string, which must outlive it.
std::string_view Trim(std::string_view text) {
  const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// The string " true " reads as true; the number 1 and the string "yes" give nullopt.
std::optional<bool> ReadTruth(const nlohmann::ordered_json& value) {
  if (value.is_boolean()) return value.get<bool>();
  if (!value.is_string()) return std::nullopt;
  const std::string_view text = Trim(value.get_ref<const std::string&>());
  if (EqualsIgnoringCase(text, "True")) return true;
  if (EqualsIgnoringCase(text, "False")) return false;
  return std::nullopt;
}

std::optional<float> ReadVolume(const nlohmann::ordered_json& value) {
  float volume = 0;
  if (value.is_number()) {
    if (!engine::NumberAs(value, volume)) return std::nullopt;  // beyond a float (1e300)
  } else if (value.is_string()) {
    std::string_view text = Trim(value.get_ref<const std::string&>());
    // from_chars accepts no leading plus, so "+0.5" is read as 0.5 by dropping it first.
    if (text.starts_with('+')) text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), volume);
    // The whole text must be consumed: "0.5x" is refused rather than read as 0.5.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  } else {
    return std::nullopt;
  }
  // from_chars also parses "inf" and "nan"; these are refused before clamping, so "inf" does not
  // become full volume.
  if (!std::isfinite(volume)) return std::nullopt;
  return engine::ClampVolume(volume);
}

template <class T, class Reader>
std::optional<T> ReadMember(const nlohmann::ordered_json& json, const char* key, Reader read, std::string_view fileName,
                            std::string_view what, std::string_view setting) {
  const std::string prefix = std::string(fileName) + ": ";
  const std::string keep = "; the " + std::string(setting) + " is left as it is";
  const auto it = json.find(key);
  if (it == json.end()) {
    engine::LogWarning(prefix + "no \"" + key + "\"" + keep);
    return std::nullopt;
  }
  std::optional<T> parsed = read(*it);
  // For a "sound" of "loud" the message reads: "sound" is "loud", not a number; the sound volume
  // is left as it is.
  if (!parsed) engine::LogWarning(prefix + "\"" + key + "\" is " + it->dump() + ", not " + std::string(what) + keep);
  return parsed;
}

}  // namespace

std::string AudioSettings::Write(bool mute, float muisc, float sound) {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["mute"] = MiscUtils::ToText(mute);
  json["muisc"] = MiscUtils::ToText(muisc);
  json["sound"] = MiscUtils::ToText(sound);
  return JsonText::Write(json);
}

std::optional<AudioSettings> AudioSettings::Read(std::string_view text, std::string_view fileName) {
  const std::optional<nlohmann::ordered_json> json = JsonText::Parse(text);
  if (!json || !json->is_object()) {
    engine::LogWarning(std::string(fileName) + (json ? " holds no settings object" : " is not JSON") +
                       "; the sound settings are left as they are");
    return std::nullopt;
  }
  // From here a result is returned even when all three fields end up empty, so callers check each
  // field.
  AudioSettings settings;
  settings.mute = ReadMember<bool>(*json, "mute", ReadTruth, fileName, "True or False", "mute setting");
  settings.muisc = ReadMember<float>(*json, "muisc", ReadVolume, fileName, "a number", "music volume");
  settings.sound = ReadMember<float>(*json, "sound", ReadVolume, fileName, "a number", "sound volume");
  return settings;
}
