/*
 * Gives a test its own directory under the system's temporary path, with operator/ to name things
 * inside it.
 */
#pragma once
// A fresh, empty folder for one test, removed with everything in it afterwards.

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <string_view>

class PlatformTestFolder {
 public:
  PlatformTestFolder() {
    // mkdtemp replaces the X characters in place, so it needs a writable buffer, which then holds
    // the real path.
    std::string pattern = (std::filesystem::temp_directory_path() / "fk-platform-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
  }
  ~PlatformTestFolder() {
    // The overload with an error code reports failure without throwing, which a destructor must
    // not do.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  // A copy would remove the same folder while the other object still uses it.
  PlatformTestFolder(const PlatformTestFolder&) = delete;
  PlatformTestFolder& operator=(const PlatformTestFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string operator/(std::string_view name) const { return path_ + "/" + std::string(name); }

 private:
  std::string path_;
};
