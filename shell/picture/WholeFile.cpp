#include "shell/picture/WholeFile.h"

#include <fcntl.h>
#include <locale.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

#include "shell/core/Translation.h"

#include "shell/picture/FileSteps.h"
#include "shell/picture/Leftovers.h"
#include "shell/picture/WriteInto.h"

namespace roulettes {

namespace {

using namespace file_steps;
using Kind = WriteFailure::Kind;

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

// Whether this user may give a new file the earlier one's owner.
bool MayGiveOwner(const struct stat& earlier) { return ::geteuid() == 0 || earlier.st_uid == ::geteuid(); }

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

// The finished file under the place's name: renamed over the file looked
// at (`earlier`), or where there was none, into the empty name. The name is
// looked at once more just before, and the rename works on the folder's
// entry itself: a name given meanwhile to another file, or to a link
// planted in a shared folder, never leads the new file anywhere else.
std::optional<WriteFailure> PutInPlace(const Place& place, const std::string& temporary, const struct stat* earlier) {
  const int folder = place.folder.get();
  if (!earlier) {
    if (RenameNew(folder, temporary, place.name)) return std::nullopt;
    return errno == EEXIST ? Swapped() : System(errno, false);
  }
  struct stat now {};
  if (::fstatat(folder, place.name.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0 || !SameFile(now, *earlier)) {
    return Swapped();
  }
  if (::renameat(folder, temporary.c_str(), folder, place.name.c_str()) != 0) return System(errno, true);
  return std::nullopt;
}

// A new file at the place, written beside it and renamed over it; `target`
// and `earlier` are the file there now, if any.
std::optional<WriteFailure> Replace(const Place& place, std::string_view bytes, int target,
                                    const struct stat* earlier) {
  if (auto left = ClearLeftovers(place, target, earlier)) return left;
  // Renamed over, the file would lose its other names, or its owner where
  // this user may not give it: decided before anything is made in a folder
  // that may take nothing.
  if (earlier && (earlier->st_nlink > 1 || !MayGiveOwner(*earlier))) return WriteInto(place, target, *earlier, bytes);
  const int folder = place.folder.get();
  std::string temporary;
  Descriptor fd(CreateIn(folder, TemporaryStem(), 0666, temporary));
  if (fd.get() < 0) {
    // A folder this user may not write: a file this user may write is
    // written into.
    if (earlier && (errno == EACCES || errno == EPERM)) return WriteInto(place, target, *earlier, bytes);
    return System(errno, earlier != nullptr);
  }
  if (earlier && !KeepOwnerAndMode(fd.get(), *earlier)) {
    fd.Close();
    ::unlinkat(folder, temporary.c_str(), 0);
    return WriteInto(place, target, *earlier, bytes);
  }
  std::optional<WriteFailure> failure;
  if (!WriteAllAt(fd.get(), bytes, 0) || ::fsync(fd.get()) != 0 || !fd.Close()) {
    failure = System(errno, earlier != nullptr);
  } else {
    failure = PutInPlace(place, temporary, earlier);
  }
  if (failure) ::unlinkat(folder, temporary.c_str(), 0);
  return failure;
}

std::string English(int error) {
  static const locale_t plain = ::newlocale(LC_ALL_MASK, "C", locale_t(0));
  return plain ? ::strerror_l(error, plain) : std::strerror(error);
}

std::string InLanguage(int error) {
  // The system's own translation, where the locale of the language in use
  // is installed; looked for again until it is found.
  static std::mutex guard;
  static std::map<std::string, locale_t> locales;
  const std::lock_guard<std::mutex> lock(guard);
  const std::string name = std::string(LanguageInUse().locale) + ".UTF-8";
  locale_t& found = locales[name];
  if (!found) found = ::newlocale(LC_CTYPE_MASK | LC_MESSAGES_MASK, name.c_str(), locale_t(0));
  return found ? ::strerror_l(error, found) : English(error);
}

}  // namespace

void IgnoreFileSizeSignal() { ::signal(SIGXFSZ, SIG_IGN); }

std::optional<WriteFailure> WriteWhole(const std::string& path, std::string_view bytes) {
  // Looked at before anything opens it: opening a pipe would wait for a
  // reader.
  Place place;
  if (!Find(path, place)) return System(errno, false);
  if (!place.exists) return Replace(place, bytes, -1, nullptr);
  const mode_t mode = place.seen.st_mode;
  if (S_ISFIFO(mode) || S_ISSOCK(mode)) return WriteFailure{Kind::NotAFile, 0, false, {}};
  if (S_ISDIR(mode)) return System(EISDIR, false);
  // Opened as this user may open it: a file the user may not write is
  // refused here and left as it is. A name made a link since it was looked
  // at is not followed.
  Descriptor target(
      ::openat(place.folder.get(), place.name.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW));
  if (target.get() < 0) return errno == ELOOP ? Swapped() : System(errno, S_ISREG(mode));
  struct stat earlier {};
  if (::fstat(target.get(), &earlier) != 0) return System(errno, true);
  if (!SameFile(earlier, place.seen)) return Swapped();
  if (!S_ISREG(earlier.st_mode)) return WriteIntoDevice(target, bytes);
  return Replace(place, bytes, target.get(), &earlier);
}

std::string Reason(const WriteFailure& failure) {
  std::string reason;
  switch (failure.kind) {
    case Kind::System: reason = English(failure.error); break;
    case Kind::NotAFile: reason = "a pipe or a socket, not a file"; break;
    case Kind::NotEncoded: reason = "the picture could not be encoded"; break;
    case Kind::Swapped: reason = "the file was replaced by another during the save"; break;
    case Kind::Interrupted: reason = "an earlier save of this file was cut short"; break;
  }
  if (!failure.copy.empty()) reason += "; its earlier contents are in " + failure.copy;
  return reason;
}

std::string Account(const WriteFailure& failure) {
  std::string why;
  switch (failure.kind) {
    case Kind::System: why = InLanguage(failure.error); break;
    case Kind::NotAFile: why = Tr("je to roura nebo soket, ne soubor"); break;
    case Kind::NotEncoded: why = Tr("obrázek se nepodařilo zakódovat"); break;
    case Kind::Swapped: why = Tr("soubor byl během ukládání nahrazen jiným"); break;
    case Kind::Interrupted: why = Tr("dřívější ukládání do tohoto souboru bylo přerušeno"); break;
  }
  std::vector<std::string> sentences{Tr("Důvod: {why}.", {{"why", why}})};
  if (failure.earlier_kept) sentences.push_back(Tr("Dřívější soubor tohoto jména zůstal beze změny."));
  if (!failure.copy.empty()) sentences.push_back(Tr("Jeho dřívější obsah je v souboru {path}.", {{"path", failure.copy}}));
  std::string account;
  for (const std::string& sentence : sentences) account.append(account.empty() ? "" : " ").append(sentence);
  return account;
}

}  // namespace roulettes
