#include "shell/qt/Copies.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace roulettes {

namespace {

// More copies than anyone opens; past them, the first place again.
constexpr int kMostCopies = 1000;

// The folder, open, where it is the user's own with mode 0700; else -1.
int OwnFolder(const std::string& path, bool ours_to_fix) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat folder {};
  bool own = ::fstat(fd, &folder) == 0 && folder.st_uid == ::geteuid();
  // A folder made here under a strict umask may lack the owner's bits.
  if (own && (folder.st_mode & 0777) != 0700) own = ours_to_fix && ::fchmod(fd, 0700) == 0;
  if (!own) ::close(fd);
  return own ? fd : -1;
}

std::string Absolute(const char* variable) {
  const char* value = std::getenv(variable);
  return value && value[0] == '/' ? value : "";
}

// Where the locks are: the runtime folder, else one of our own under the
// cache folder; -1 where neither will do.
int LockFolder() {
  if (const std::string runtime = Absolute("XDG_RUNTIME_DIR"); !runtime.empty()) {
    if (const int fd = OwnFolder(runtime, false); fd >= 0) return fd;
  }
  std::string cache = Absolute("XDG_CACHE_HOME");
  if (cache.empty()) {
    const std::string home = Absolute("HOME");
    if (home.empty()) return -1;
    cache = home + "/.cache";
  }
  ::mkdir(cache.c_str(), 0700);
  const std::string folder = cache + "/roulettes";
  ::mkdir(folder.c_str(), 0700);
  return OwnFolder(folder, true);
}

}  // namespace

int CopyNumber(const std::string& program) {
  const int folder = LockFolder();
  if (folder < 0) return 0;
  int number = 0;
  for (int copy = 0; copy < kMostCopies; ++copy) {
    const std::string name = "roulettes-" + program + "-" + std::to_string(copy) + ".lock";
    const int fd = ::openat(folder, name.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd < 0) continue;
    struct stat lock {};
    const bool usable = ::fstat(fd, &lock) == 0 && S_ISREG(lock.st_mode) && lock.st_uid == ::geteuid();
    if (usable && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      number = copy;  // held, open, until the process ends
      break;
    }
    ::close(fd);
  }
  ::close(folder);
  return number;
}

}  // namespace roulettes
