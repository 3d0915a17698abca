#pragma once
// The channel count and sample rate a sound file was authored with, read from its header.
// The mixer converts every clip to its own output format, so this is the only place the
// original values survive.

#include <optional>

struct SDL_RWops;

namespace engine {

struct AudioFileFormat {
  int channels = 0;
  int frequency = 0;
};

// Understands RIFF WAVE and Ogg Vorbis. Leaves the stream where it was; nullopt for anything else.
std::optional<AudioFileFormat> ReadAudioFileFormat(SDL_RWops* stream);

}  // namespace engine
