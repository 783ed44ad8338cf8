#include "shell/picture/WholeFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <locale.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <random>
#include <utility>
#include <vector>

namespace roulettes {

namespace {

using Kind = WriteFailure::Kind;

// A file descriptor, closed when it goes.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // False with errno set where closing reported an error.
  bool Close() { return ::close(std::exchange(fd_, -1)) == 0; }

 private:
  int fd_;
};

WriteFailure System(int error, bool earlier_kept) { return {Kind::System, error, earlier_kept, {}}; }

// Every byte, through short writes and interruptions; false with errno set.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(std::size_t(written));
  }
  return true;
}

bool WriteAllAt(int fd, std::string_view bytes, off_t offset) {
  while (!bytes.empty()) {
    const ssize_t written = ::pwrite(fd, bytes.data(), bytes.size(), offset);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(std::size_t(written));
    offset += written;
  }
  return true;
}

// All that `from` holds, from its start into `to` from its start, a piece
// at a time however large the file; how many bytes, or -1 with errno set.
off_t CopyContents(int from, int to) {
  std::vector<char> piece(1 << 16);
  for (off_t offset = 0;;) {
    const ssize_t got = ::pread(from, piece.data(), piece.size(), offset);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return got < 0 ? -1 : offset;
    if (!WriteAllAt(to, std::string_view(piece.data(), std::size_t(got)), offset)) return -1;
    offset += got;
  }
}

// Temporary names: ".roulettes-MARK-PID-LETTERS" for a new file being
// written, which is a leftover once its process is gone; and
// ".roulettes-earlier-PID-LETTERS" for the copy of a file that is written
// into, which no save removes: after a crash it may be the only copy.
constexpr std::string_view kTemporary = ".roulettes-";
constexpr std::string_view kCopy = ".roulettes-earlier-";
constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kRandomLetters = 6;

// The host and the processes this process sees, as eight hex digits: a
// process id in a name is judged only by a process that sees the same
// processes, never across machines sharing a folder or across containers.
// FNV-1a, so that every build and every run agree.
const std::string& SystemMark() {
  static const std::string mark = [] {
    std::string seen;
    utsname host{};
    if (::uname(&host) == 0) seen = host.nodename;
    char space[128];
    const ssize_t length = ::readlink("/proc/self/ns/pid", space, sizeof space);
    if (length > 0) seen.append(space, std::size_t(length));
    std::uint32_t hash = 2166136261u;
    for (const unsigned char c : seen) hash = (hash ^ c) * 16777619u;
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", unsigned(hash));
    return std::string(hex);
  }();
  return mark;
}

// A new file `folder` + `stem` + random letters, that no one else uses;
// created with `mode`, the umask applied by the system.
int CreateIn(const std::string& folder, const std::string& stem, mode_t mode, std::string& name) {
  std::random_device seed;
  std::minstd_rand random(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = folder + stem;
    for (std::size_t i = 0; i < kRandomLetters; ++i) name += kLetters[random() % kLetters.size()];
    const int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// The process that left a temporary file of this system's pattern, 0 for
// any other name.
pid_t LeftBy(std::string_view name) {
  const std::string& mark = SystemMark();
  if (!name.starts_with(kTemporary)) return 0;
  name.remove_prefix(kTemporary.size());
  if (!name.starts_with(mark) || name.size() < mark.size() + 1 || name[mark.size()] != '-') return 0;
  name.remove_prefix(mark.size() + 1);
  const std::size_t dash = name.find('-');
  if (dash == 0 || dash > 9 || dash == std::string_view::npos) return 0;
  pid_t pid = 0;
  for (const char c : name.substr(0, dash)) {
    if (c < '0' || c > '9') return 0;
    pid = pid * 10 + (c - '0');
  }
  const std::string_view letters = name.substr(dash + 1);
  if (letters.size() != kRandomLetters || letters.find_first_not_of(kLetters) != std::string_view::npos) return 0;
  return pid;
}

// Removes from the folder the temporary files that processes of this
// system left when they ended part way through a write: this user's regular
// files of the pattern, whose process is no longer alive.
void RemoveLeftovers(const std::string& folder) {
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return;
  const int fd = ::dirfd(dir);
  while (const dirent* entry = ::readdir(dir)) {
    const pid_t pid = LeftBy(entry->d_name);
    if (pid <= 0 || pid == ::getpid()) continue;
    if (::kill(pid, 0) == 0 || errno != ESRCH) continue;  // alive, or not ours to judge
    struct stat file {};
    if (::fstatat(fd, entry->d_name, &file, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(file.st_mode) ||
        file.st_uid != ::geteuid()) {
      continue;
    }
    ::unlinkat(fd, entry->d_name, 0);
  }
  ::closedir(dir);
}

// Gives a new file the earlier one's owner and mode; false where the system
// does not let this user.
bool KeepOwnerAndMode(int fd, const struct stat& earlier) {
  struct stat made {};
  if (::fstat(fd, &made) != 0) return false;
  if ((made.st_uid != earlier.st_uid || made.st_gid != earlier.st_gid) &&
      ::fchown(fd, earlier.st_uid, earlier.st_gid) != 0) {
    return false;
  }
  return ::fchmod(fd, earlier.st_mode & 07777) == 0;
}

std::optional<WriteFailure> WriteIntoDevice(Descriptor& device, std::string_view bytes) {
  // Only the opening must not wait; a device's writes take the time they take.
  const int flags = ::fcntl(device.get(), F_GETFL);
  if (flags < 0 || ::fcntl(device.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) return System(errno, false);
  const bool written = WriteAll(device.get(), bytes);
  const int error = errno;
  if (!device.Close() && written) return System(errno, false);
  if (!written) return System(error, false);
  return std::nullopt;
}

// The finished bytes into the earlier file itself, which so keeps its
// links, owner and mode: its contents are copied beside it first, and put
// back where the new ones cannot be written whole.
std::optional<WriteFailure> WriteInto(Descriptor& target, const std::string& file, const std::string& folder,
                                      std::string_view bytes) {
  const Descriptor reading(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (reading.get() < 0) return System(errno, true);
  std::string name;
  const Descriptor copy(CreateIn(folder, std::string(kCopy) + std::to_string(::getpid()) + "-", 0600, name));
  if (copy.get() < 0) return System(errno, true);
  if (CopyContents(reading.get(), copy.get()) < 0 || ::fsync(copy.get()) != 0) {
    const int error = errno;
    ::unlink(name.c_str());
    return System(error, true);
  }
  if (WriteAllAt(target.get(), bytes, 0) && ::ftruncate(target.get(), off_t(bytes.size())) == 0 &&
      ::fsync(target.get()) == 0) {
    ::unlink(name.c_str());
    return std::nullopt;
  }
  const int error = errno;
  const off_t size = CopyContents(copy.get(), target.get());
  if (size >= 0 && ::ftruncate(target.get(), size) == 0 && ::fsync(target.get()) == 0) {
    ::unlink(name.c_str());
    return System(error, true);
  }
  WriteFailure failure = System(error, false);
  failure.copy = name;
  return failure;
}

// A new file at `file`, written beside it and renamed over it; `earlier`
// and `target` are the file there now, if any.
std::optional<WriteFailure> Replace(const std::string& file, std::string_view bytes, const struct stat* earlier,
                                    Descriptor* target) {
  const std::size_t slash = file.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
  RemoveLeftovers(folder);
  const std::string stem = std::string(kTemporary) + SystemMark() + "-" + std::to_string(::getpid()) + "-";
  std::string temporary;
  Descriptor fd(CreateIn(folder, stem, 0666, temporary));
  if (fd.get() < 0) return System(errno, earlier != nullptr);
  if (earlier && (earlier->st_nlink > 1 || !KeepOwnerAndMode(fd.get(), *earlier))) {
    // Renamed over, the file would lose its other names or its owner.
    fd.Close();
    ::unlink(temporary.c_str());
    return WriteInto(*target, file, folder, bytes);
  }
  bool done = WriteAllAt(fd.get(), bytes, 0) && ::fsync(fd.get()) == 0;
  int error = errno;
  if (!fd.Close() && done) {
    done = false;
    error = errno;
  }
  if (done && ::rename(temporary.c_str(), file.c_str()) != 0) {
    done = false;
    error = errno;
  }
  if (done) return std::nullopt;
  ::unlink(temporary.c_str());
  return System(error, earlier != nullptr);
}

std::string English(int error) {
  static const locale_t plain = ::newlocale(LC_ALL_MASK, "C", locale_t(0));
  return plain ? ::strerror_l(error, plain) : std::strerror(error);
}

std::string Czech(int error) {
  // The system's own translation, where its Czech locale is installed;
  // looked for again until it is found.
  static std::mutex guard;
  static locale_t czech = locale_t(0);
  const std::lock_guard<std::mutex> lock(guard);
  if (!czech) czech = ::newlocale(LC_CTYPE_MASK | LC_MESSAGES_MASK, "cs_CZ.UTF-8", locale_t(0));
  return czech ? ::strerror_l(error, czech) : English(error);
}

}  // namespace

std::optional<WriteFailure> WriteWhole(const std::string& path, std::string_view bytes) {
  // Looked at before anything opens it: opening a pipe would wait for a
  // reader.
  struct stat named {};
  if (::stat(path.c_str(), &named) != 0) {
    if (errno != ENOENT) return System(errno, false);
    return Replace(path, bytes, nullptr, nullptr);
  }
  if (S_ISFIFO(named.st_mode) || S_ISSOCK(named.st_mode)) return WriteFailure{Kind::NotAFile, 0, false, {}};
  if (S_ISDIR(named.st_mode)) return System(EISDIR, false);
  // Opened as this user may open it: a file the user may not write is
  // refused here and left as it is.
  Descriptor target(::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (target.get() < 0) return System(errno, S_ISREG(named.st_mode));
  struct stat earlier {};
  if (::fstat(target.get(), &earlier) != 0) return System(errno, true);
  if (S_ISFIFO(earlier.st_mode) || S_ISSOCK(earlier.st_mode)) return WriteFailure{Kind::NotAFile, 0, false, {}};
  if (!S_ISREG(earlier.st_mode)) return WriteIntoDevice(target, bytes);
  // A link is followed: the file it names is replaced, the link stays.
  char resolved[PATH_MAX];
  const std::string file = ::realpath(path.c_str(), resolved) ? std::string(resolved) : path;
  return Replace(file, bytes, &earlier, &target);
}

std::string Reason(const WriteFailure& failure) {
  std::string reason;
  switch (failure.kind) {
    case Kind::System: reason = English(failure.error); break;
    case Kind::NotAFile: reason = "a pipe or a socket, not a file"; break;
    case Kind::NotEncoded: reason = "the picture could not be encoded"; break;
  }
  if (!failure.copy.empty()) reason += "; its earlier contents are in " + failure.copy;
  return reason;
}

std::string CzechAccount(const WriteFailure& failure) {
  std::string why;
  switch (failure.kind) {
    case Kind::System: why = Czech(failure.error); break;
    case Kind::NotAFile: why = "je to roura nebo soket, ne soubor"; break;
    case Kind::NotEncoded: why = "obrázek se nepodařilo zakódovat"; break;
  }
  std::string account = "Důvod: " + why + ".";
  if (failure.earlier_kept) account += " Dřívější soubor tohoto jména zůstal beze změny.";
  if (!failure.copy.empty()) account += " Jeho dřívější obsah je v souboru " + failure.copy + ".";
  return account;
}

}  // namespace roulettes
