/*
 * Decodes a sound file into a mixer chunk and wraps it with its length, channel count and sample
 * rate. Load reads the authored format from the header first, then hands the same stream to the
 * mixer; the clip owns the resulting chunk until it is destroyed.
 */
#include "engine/audio/audio_clip.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>
#include <utility>

#include "engine/audio/audio_file_format.hpp"
#include "engine/platform/log.hpp"

namespace engine {
namespace {

// Seconds held by a chunk in the open mixer's format.
double ChunkLength(const Mix_Chunk& chunk) {
  int frequency = 0;
  int channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&frequency, &format, &channels) == 0) return 0;
  // A frame is one sample for each channel: 16-bit stereo takes 2 * 2 = 4 bytes, so 176400 bytes
  // at 44100 Hz last 1 second.
  const double bytesPerFrame = (SDL_AUDIO_BITSIZE(format) / 8) * channels;
  return bytesPerFrame > 0 ? chunk.alen / bytesPerFrame / frequency : 0;
}

AudioFileFormat MixerFormat() {
  AudioFileFormat format;
  Uint16 sampleFormat = 0;
  Mix_QuerySpec(&format.frequency, &sampleFormat, &format.channels);
  return format;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (!file) {
    LogError("cannot load sound '" + path + "': " + SDL_GetError());
    return nullptr;
  }
  // A header that is not understood falls back to the mixer's own format.
  const AudioFileFormat format = ReadAudioFileFormat(file).value_or(MixerFormat());
  // The 1 makes the mixer close the stream, on failure too, so nothing here closes it.
  Mix_Chunk* samples = Mix_LoadWAV_RW(file, 1);
  if (!samples) {
    LogError("cannot load sound '" + path + "': " + Mix_GetError());
    return nullptr;
  }
  return std::make_shared<AudioClip>(std::filesystem::path(path).stem().string(),
                                     ChunkLength(*samples), format.channels, format.frequency,
                                     samples);
}

AudioClip::AudioClip(std::string name, double length, int channels, int frequency,
                     Mix_Chunk* samples)
    : name_(std::move(name)),
      length_(length),
      channels_(channels),
      frequency_(frequency),
      samples_(samples) {}

// Mix_FreeChunk accepts null, and halts channels still playing the chunk before freeing it.
AudioClip::~AudioClip() { Mix_FreeChunk(samples_); }

}  // namespace engine
