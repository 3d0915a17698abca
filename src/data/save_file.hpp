#pragma once
// Writes one of the player's save files and tells the player when saving stopped working.
//
// A failed save (full disk, read-only folder, file size limit) leaves the old file whole; the
// game keeps playing from memory and every later save tries again. The player sees one notice
// per run of failures: the first failure shows it, a later success re-arms it.

#include <string>
#include <string_view>

namespace SaveFile {

// MiscUtils::CreateTextFile, plus the notice on failure. True when the file was written.
bool Write(const std::string& path, std::string_view contents);

// Tells the player once (until the next successful save) that progress is not being kept.
// `why` goes to the log.
void ReportFailure(const std::string& why);
void ReportSuccess();

// The notice's text in the player's language.
std::string NoticeText();
// The key of that notice in the game's texts.
inline constexpr const char* kFailedKey = "savefailed";

}  // namespace SaveFile
