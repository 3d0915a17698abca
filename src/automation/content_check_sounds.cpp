// Every sound of the game has a clip under "Audio/" (in the assets or the generated content) that
// decodes; so any sound name the content uses, once it is a sound name, has its clip.
#include <filesystem>

#include "audio/audio_sound_type.hpp"
#include "automation/content_check_context.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/core/resources.hpp"
#include "engine/platform/log.hpp"

void CheckSounds(ContentContext& ctx) {
  for (const auto& entry : engine::EnumTraits<AudioSoundType>::entries()) {
    if (entry.value == AudioSoundType::None) continue;
    const std::string name(entry.name);
    const std::string path = "Audio/" + name;
    const auto file = engine::Resources::ResolveFile(path, {".wav", ".ogg"});
    if (!file) {
      ctx.report.Add(path,
                     "no clip for the sound '" + name + "' (.wav or .ogg, in the assets or the generated content)");
      continue;
    }
    engine::LogCapture log;
    if (engine::AudioClip::Load(*file)) continue;
    std::string why = "the clip of the sound '" + name + "' cannot be decoded";
    if (!log.entries().empty()) why += " (" + log.entries().back().text + ")";
    ctx.report.Add(path + std::filesystem::path(*file).extension().string(), why);
  }
}
