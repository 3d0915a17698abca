/*
 * Keeps a second copy of the game off a data folder by holding an flock on an open descriptor for
 * as long as the object lives. Acquire creates the folder, opens the lock file, tries the lock
 * without waiting and then writes its process id, which HolderOf reads in a refused copy. The
 * descriptor has one owner: a move leaves -1 behind, which the destructor skips.
 */
#include "engine/platform/data_folder_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/platform/file_system.hpp"

namespace engine {
namespace {
// Answers an empty string unless the file holds digits only, for instance when it is read between
// the holder's ftruncate and pwrite.
std::string HolderOf(int fd) {
  char buffer[32] = {};
  const ssize_t got = ::pread(fd, buffer, sizeof buffer - 1, 0);
  std::string pid(buffer, got > 0 ? static_cast<std::size_t>(got) : 0);
  while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
  return pid.find_first_not_of("0123456789") == std::string::npos && !pid.empty() ? " (process " + pid + ")" : "";
}
}  // namespace

std::optional<DataFolderLock> DataFolderLock::Acquire(const std::string& folder, std::string& error) {
  if (!fs::CreateDirectory(folder)) {
    error = "cannot create the data folder " + folder;
    return std::nullopt;
  }
  const std::string path = folder + "/.lock";
  // O_CLOEXEC keeps a program started by the game from inheriting the descriptor and holding the
  // lock after the game has ended. O_NOFOLLOW refuses a symlink, so the truncation below cannot
  // empty the file it points to.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    error = "cannot open " + path + ": " + std::strerror(errno);
    return std::nullopt;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved at once, because the calls that build the message may change errno.
    const int err = errno;
    error = err == EWOULDBLOCK ? "the game is already running on the data folder " + folder + HolderOf(fd)
                               : "cannot lock " + path + ": " + std::strerror(err);
    ::close(fd);
    return std::nullopt;
  }
  const std::string pid = std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) < 0) {
    // Only the message of a refused second copy reads it; the lock itself holds.
  }
  return DataFolderLock(fd);
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);  // closing the last descriptor releases the lock
}

}  // namespace engine
