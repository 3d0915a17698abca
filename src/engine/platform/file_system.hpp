#pragma once
// Plain file access for saves, preferences and logs. Nothing here throws: failures answer
// false / nullopt / empty and, where they are real errors, log the path and the OS reason.
//
// Whole-file writes are atomic: the text goes to a temporary file in the same folder, is flushed
// to disk, and only then renamed over the target. A crash or a full disk leaves either the old
// file or the new one, never half of each.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::fs {

bool Exists(const std::string& path);
bool IsDirectory(const std::string& path);

// The file's bytes as they are (no newline or encoding conversion). Nullopt when the file is
// missing (silently) or cannot be read (logged). Only regular files are read: a FIFO or a device
// in a file's place would block or never end.
std::optional<std::string> ReadAllText(const std::string& path);

// Moves a file that cannot be used out of the way, so nothing writes over it: to "<path>.corrupt",
// or ".corrupt.1" … ".corrupt.4" when earlier copies are kept. With all five taken the newest
// replaces ".corrupt.4", so the oldest copies survive. The kept name, or nullopt (logged).
std::optional<std::string> KeepAside(const std::string& path);
inline constexpr int kKeptCopies = 5;

// Removes what interrupted atomic writes left in the folder and its subfolders
// ("<name>.tmp.<pid>.<n>"). Only safe while no other process writes there (see DataFolderLock).
// Answers the number removed.
int RemoveLeftoverTempFiles(const std::string& folder);

// A write past the file size limit (ulimit -f) then fails with EFBIG like a full disk, instead of
// killing the process in the middle of a save. Process-wide; the engine calls it at start.
void IgnoreFileSizeSignal();

// Atomically replace (or create) the file. The folder must already exist: these never create
// parent folders, so a mistyped path cannot scatter folders around; call CreateDirectory first.
bool WriteAllText(const std::string& path, std::string_view text);
bool WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes);

// Creates the folder and any missing parents. True when it exists as a folder afterwards.
bool CreateDirectory(const std::string& path);

// Regular files in the folder (and its subfolders when recursive) whose file name matches the
// pattern, as "<folder>/<relative path>", sorted. Empty when the folder is missing.
std::vector<std::string> ListFiles(const std::string& folder, bool recursive,
                                   std::string_view pattern = "*");

// Glob on a single name: '*' matches any run of characters, '?' exactly one byte.
bool MatchesPattern(std::string_view name, std::string_view pattern);

// Removes a file or an empty folder. True when nothing is left at the path (a missing path
// counts as removed); a non-empty folder is refused.
bool Remove(const std::string& path);

// Moves or renames, replacing an existing target file. Same file system only.
bool Rename(const std::string& from, const std::string& to);

namespace testing {
// Consulted before each chunk of an atomic write, and once more before the flush, with the bytes
// already written; answering true makes the write fail there as a full disk would. An empty
// function turns the fault off. Writes are made in chunks of 64 KiB.
void SetWriteFault(std::function<bool(std::size_t bytesSoFar)> fault);
}  // namespace testing

}  // namespace engine::fs
