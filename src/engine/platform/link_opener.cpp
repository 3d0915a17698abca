/*
 * Checks whether a string is a plain web link, and starts helper programs directly through
 * posix_spawnp. The check and the launch are separate steps: OpenWithDesktop hands its string on
 * to SpawnDetached as it is. A started child is left to a detached thread, so the caller never
 * waits for it.
 */
#include "engine/platform/link_opener.hpp"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <system_error>
#include <thread>

#include "engine/platform/log.hpp"

extern char** environ;

namespace engine {
namespace {
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    const char c = text[i];
    // Only the text is folded, so the prefix has to be given in lower case.
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != prefix[i]) return false;
  }
  return true;
}

// The child starts with no blocked signals and default handlers whatever this process set.
void ResetSignals(posix_spawnattr_t& attributes) {
  sigset_t signals;
  sigemptyset(&signals);
  posix_spawnattr_setsigmask(&attributes, &signals);
  // The set was still empty when it became the signal mask above; adding these earlier would block
  // them in the child.
  sigaddset(&signals, SIGPIPE);
  sigaddset(&signals, SIGCHLD);
  posix_spawnattr_setsigdefault(&attributes, &signals);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
}
}  // namespace

bool IsWebLink(std::string_view url) {
  std::size_t schemeLength = 0;
  if (StartsWithNoCase(url, "http://")) schemeLength = 7;
  if (StartsWithNoCase(url, "https://")) schemeLength = 8;
  if (schemeLength == 0 || url.size() == schemeLength) return false;
  // The cast keeps UTF-8 bytes, negative where char is signed, from counting as control
  // characters.
  for (const char c : url)
    if (static_cast<unsigned char>(c) <= ' ' || c == '\x7f') return false;
  return true;
}

bool SpawnDetached(const std::vector<std::string>& argv) {
  if (argv.empty()) return false;
  std::vector<char*> args;
  for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);

  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  ResetSignals(attributes);
  pid_t child = 0;
  const int err = posix_spawnp(&child, args[0], nullptr, &attributes, args.data(), environ);
  posix_spawnattr_destroy(&attributes);
  if (err != 0) {
    const std::string reason = std::error_code(err, std::system_category()).message();
    LogError("cannot start " + argv[0] + ": " + reason);
    return false;
  }
  // The program already runs, so failing to create the thread only costs a warning and the result
  // stays true.
  try {
    std::thread([child] {
      while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
      }
    }).detach();
  } catch (const std::system_error& error) {
    LogWarning("started " + argv[0] + " but cannot wait for it: " + error.what());
  }
  return true;
}

bool OpenWithDesktop(const std::string& url) { return SpawnDetached({"xdg-open", url}); }

}  // namespace engine
