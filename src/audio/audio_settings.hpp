#pragma once
// The player's sound settings as "Audio.json" keeps them:
//   {"mute":"False","muisc":"0.6","sound":"1"}
// Every value is a JSON string and the keys come in this order, the misspelt "muisc" included,
// because saves already on players' devices use exactly this form. Reading is lenient about form
// (string or plain JSON value, any case of True/False, surrounding spaces) but strict about
// meaning: a value that is missing or does not read as what it should be is left out, with a
// warning, so one bad value never costs the player the other two.

#include <optional>
#include <string>
#include <string_view>

struct AudioSettings {
  std::optional<bool> mute;
  std::optional<float> muisc;  // the music source's volume, 0 to 1
  std::optional<float> sound;  // the shared sound source's volume, 0 to 1

  // The file's text, without the byte order mark.
  static std::string Write(bool mute, float muisc, float sound);
  // Nullopt (logged) when the text is not one JSON object; a byte order mark is skipped. Volumes
  // outside 0 to 1 are clamped into it. `fileName` only names the file in the warnings.
  static std::optional<AudioSettings> Read(std::string_view text, std::string_view fileName);
};
