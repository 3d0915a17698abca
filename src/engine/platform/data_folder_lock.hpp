#pragma once
// One running copy per data folder. Two copies saving into the same folder would each rewrite
// the progress files from their own memory and undo the other's progress.
//
// The lock is an advisory flock on "<folder>/.lock", which the kernel drops when the process
// ends in any way, so a copy that was killed never blocks the next start. The file holds the
// holder's process id, for the message of the copy that is refused.

#include <optional>
#include <string>

namespace engine {

class DataFolderLock {
 public:
  // Takes the lock, creating the folder when missing. Nullopt when another process holds it
  // (`error` names it) or the lock file cannot be made (`error` says why).
  static std::optional<DataFolderLock> Acquire(const std::string& folder, std::string& error);

  DataFolderLock(DataFolderLock&& other) noexcept;
  DataFolderLock& operator=(DataFolderLock&& other) noexcept;
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  ~DataFolderLock();

 private:
  explicit DataFolderLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

}  // namespace engine
