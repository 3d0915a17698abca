/*
 * Wraps POSIX calls and std::filesystem so that failures come back as results and log lines. Both
 * whole-file writers go through WriteAtomically, which fills a temporary file, flushes it, renames
 * it over the target and then syncs the folder. The name CreateTempFile builds and the one
 * IsLeftoverTempName accepts must stay in step, or the clean-up of interrupted writes misses
 * files. The only shared state is the write fault, guarded by its mutex, and the temporary name
 * counter, which is atomic.
 */
#include "engine/platform/file_system.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <utility>

#include "engine/platform/log.hpp"

namespace engine::fs {
namespace {
namespace stdfs = std::filesystem;

constexpr std::size_t kWriteChunk = 64 * 1024;

std::mutex g_faultMutex;
std::function<bool(std::size_t)> g_writeFault;

// Returns a copy so the fault function runs without the mutex held. A write already under way
// keeps the fault it started with, even if SetWriteFault changes it meanwhile.
std::function<bool(std::size_t)> CurrentWriteFault() {
  std::lock_guard lock(g_faultMutex);
  return g_writeFault;
}

std::string Reason(int err) { return std::error_code(err, std::system_category()).message(); }

void LogFailure(std::string_view what, const std::string& path, const std::string& reason) {
  LogError(std::string(what) + " " + path + ": " + reason);
}

// "saves/a.json" gives "saves", "/a.json" gives "/" and a bare "a.json" gives ".", so the result
// can always be opened as a folder.
std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// A fresh name beside the target, so the final rename stays within one file system. O_EXCL keeps
// a leftover from a crash, or another writer, from being reused.
int CreateTempFile(const std::string& path, std::string& tempPath) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 16; ++attempt) {
    tempPath = path + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter++);
    const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    // Only a name already in use is worth another try with the next counter value. Any other error
    // goes back at once, with errno still set for the caller's message.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Answers 0 or the errno of the failure.
int WriteFully(int fd, const char* data, std::size_t size) {
  const auto fault = CurrentWriteFault();
  std::size_t done = 0;
  // The fault is asked before the size check, so it also runs once after the last byte. With
  // 100000 bytes and no short writes it sees 0, 65536 and 100000. An empty text asks it once, with
  // 0. Short writes continue from done, and EINTR simply repeats the write.
  for (;;) {
    if (fault && fault(done)) return ENOSPC;
    if (done == size) return 0;
    const ssize_t written = ::write(fd, data + done, std::min(kWriteChunk, size - done));
    if (written < 0 && errno != EINTR) return errno;
    if (written > 0) done += static_cast<std::size_t>(written);
  }
}

// Makes the rename itself durable. Best effort: the new file is already in place.
void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool WriteAtomically(const std::string& path, const char* data, std::size_t size) {
  std::string tempPath;
  const int fd = CreateTempFile(path, tempPath);
  if (fd < 0) {
    LogFailure("cannot write", path, Reason(errno));
    return false;
  }
  int err = WriteFully(fd, data, size);
  // The flush must succeed before the rename, or a crash could leave the new name pointing at data
  // that never reached the disk. Each later step keeps the first error, and close runs in every
  // case so the descriptor does not leak.
  if (err == 0 && ::fsync(fd) != 0) err = errno;
  if (::close(fd) != 0 && err == 0) err = errno;
  if (err == 0 && ::rename(tempPath.c_str(), path.c_str()) != 0) err = errno;
  if (err != 0) {
    ::unlink(tempPath.c_str());
    LogFailure("cannot write", path, Reason(err));
    return false;
  }
  SyncFolder(FolderOf(path));
  return true;
}

// Iterator is the flat or the recursive directory iterator. The loop is written out because a
// range-for would advance with the throwing operator++. An error while advancing ends the walk and
// is logged, but the files found so far stay in the list.
template <class Iterator>
void CollectFiles(const std::string& folder, std::string_view pattern,
                  std::vector<std::string>& files) {
  std::error_code ec;
  for (Iterator it(folder, stdfs::directory_options::skip_permission_denied, ec);
       !ec && it != Iterator(); it.increment(ec)) {
    // Kept apart from ec, so one entry whose type cannot be read, such as a file deleted
    // meanwhile, is skipped without ending the walk.
    std::error_code typeError;
    if (it->is_regular_file(typeError) &&
        MatchesPattern(it->path().filename().string(), pattern))
      files.push_back(it->path().string());
  }
  if (ec) LogFailure("cannot list", folder, ec.message());
}
}  // namespace

bool Exists(const std::string& path) {
  std::error_code ec;
  return stdfs::exists(path, ec);
}

bool IsDirectory(const std::string& path) {
  std::error_code ec;
  return stdfs::is_directory(path, ec);
}

std::optional<std::string> ReadAllText(const std::string& path) {
  // O_NONBLOCK: opening a FIFO would otherwise wait for a writer before the check below.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    if (errno != ENOENT && errno != ENOTDIR) LogFailure("cannot read", path, Reason(errno));
    return std::nullopt;
  }
  struct stat info {};
  // Checks the opened descriptor, not the path, so the answer holds for the very file that is read
  // below. A folder also opens for reading and is turned away here.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    LogFailure("cannot read", path, "not a regular file");
    ::close(fd);
    return std::nullopt;
  }
  std::string text;
  char buffer[16 * 1024];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      LogFailure("cannot read", path, Reason(errno));
      ::close(fd);
      return std::nullopt;
    }
    text.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return text;
}

bool WriteAllText(const std::string& path, std::string_view text) {
  return WriteAtomically(path, text.data(), text.size());
}

bool WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes) {
  return WriteAtomically(path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

bool CreateDirectory(const std::string& path) {
  std::error_code ec;
  stdfs::create_directories(path, ec);
  // The outcome decides, not ec: a folder that already existed or that another process has just
  // made counts as success.
  if (IsDirectory(path)) return true;
  LogFailure("cannot create folder", path, ec ? ec.message() : "not a folder");
  return false;
}

std::vector<std::string> ListFiles(const std::string& folder, bool recursive,
                                   std::string_view pattern) {
  std::vector<std::string> files;
  if (!IsDirectory(folder)) return files;
  if (recursive)
    CollectFiles<stdfs::recursive_directory_iterator>(folder, pattern, files);
  else
    CollectFiles<stdfs::directory_iterator>(folder, pattern, files);
  // Directory iteration has no defined order; sorting makes the result repeatable.
  std::sort(files.begin(), files.end());
  return files;
}

bool MatchesPattern(std::string_view name, std::string_view pattern) {
  // Greedy scan that backtracks to the last '*' on a mismatch: linear in practice.
  std::size_t n = 0, p = 0, star = std::string_view::npos, starName = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      starName = n;
    } else if (star != std::string_view::npos) {
      // Lets the last '*' take one more character and tries the rest of the pattern again. For
      // "aab" against "*ab", the first 'a' matches, the second fails against 'b', so the scan
      // restarts at the second 'a' and then matches to the end.
      p = star + 1;
      n = ++starName;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

bool Remove(const std::string& path) {
  std::error_code ec;
  stdfs::remove(path, ec);
  if (!ec) return true;
  LogFailure("cannot remove", path, ec.message());
  return false;
}

bool Rename(const std::string& from, const std::string& to) {
  std::error_code ec;
  stdfs::rename(from, to, ec);
  if (!ec) return true;
  LogError("cannot rename " + from + " to " + to + ": " + ec.message());
  return false;
}

std::optional<std::string> KeepAside(const std::string& path) {
  std::string kept;
  for (int copy = 0; copy < kKeptCopies; ++copy) {
    kept = path + ".corrupt" + (copy == 0 ? "" : "." + std::to_string(copy));
    std::error_code ec;
    // symlink_status does not follow links, so a dangling symlink also counts as a taken name.
    // When no name is free the loop runs out with the last one still in kept.
    if (!stdfs::exists(stdfs::symlink_status(kept, ec))) break;
  }
  if (!Rename(path, kept)) return std::nullopt;
  return kept;
}

namespace {
bool IsLeftoverTempName(std::string_view name) {
  // "<name>.tmp.<digits>.<digits>", as CreateTempFile makes them.
  const auto digitsAt = [&](std::size_t from, std::size_t to) {
    return from < to && std::all_of(name.begin() + static_cast<std::ptrdiff_t>(from),
                                     name.begin() + static_cast<std::ptrdiff_t>(to),
                                     [](char c) { return c >= '0' && c <= '9'; });
  };
  // Works from the end, since the target's own name may contain dots. In "save.json.tmp.812.3" the
  // last dot is at 17 and the one before it at 13, the four characters before that are ".tmp", and
  // "812" and "3" are digits. The early returns keep lastDot - 1 and pidDot - 4 from wrapping
  // around.
  const std::size_t lastDot = name.rfind('.');
  if (lastDot == std::string_view::npos || lastDot == 0) return false;
  const std::size_t pidDot = name.rfind('.', lastDot - 1);
  if (pidDot == std::string_view::npos || pidDot < 4) return false;
  return name.substr(pidDot - 4, 4) == ".tmp" && digitsAt(pidDot + 1, lastDot) && digitsAt(lastDot + 1, name.size());
}
}  // namespace

int RemoveLeftoverTempFiles(const std::string& folder) {
  int removed = 0;
  for (const std::string& file : ListFiles(folder, /*recursive=*/true, "*.tmp.*.*")) {
    const std::string_view name = std::string_view(file).substr(file.find_last_of('/') + 1);
    // The glob above only narrows the list: "notes.tmp.old.bak" matches it too, and must not be
    // deleted.
    if (!IsLeftoverTempName(name)) continue;
    if (::unlink(file.c_str()) == 0) ++removed;
    else LogFailure("cannot remove", file, Reason(errno));
  }
  if (removed > 0) Log("removed " + std::to_string(removed) + " unfinished save(s) left in " + folder);
  return removed;
}

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

namespace testing {
void SetWriteFault(std::function<bool(std::size_t bytesSoFar)> fault) {
  std::lock_guard lock(g_faultMutex);
  g_writeFault = std::move(fault);
}
}  // namespace testing

}  // namespace engine::fs
