// The sound settings ("Audio.json") and the engine's preference file.
#include "audio/audio_settings.hpp"
#include "engine/platform/preferences.hpp"
#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = fuzz::Text(data, size);
  AudioSettings::Read(text, "Audio.json");
  const std::string path = fuzz::ScratchFolder() + "/prefs.json";
  fuzz::WriteFile(path, text);
  engine::Preferences prefs(path);
  for (const char* key : {"a", "mute", "volume", "name"}) {
    prefs.GetInt(key, 0);
    prefs.GetFloat(key, 0);
    prefs.GetString(key, "");
  }
  prefs.SetInt("a", 1);  // saves the whole file back
  return 0;
}
