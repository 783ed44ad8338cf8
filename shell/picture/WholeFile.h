#pragma once
// Puts a file on disk whole or not at all, under exactly the bytes of the
// name it is given. The bytes are already encoded; encoding is the
// caller's job.
//
// The name is looked up once: its links are followed as the system follows
// them, to a file or to where a link's file would be, and from then on the
// folder that holds it is worked in through a descriptor, the file's own
// name in it never followed. A name given to another file during the save
// (a link planted in a shared folder) stops the save, or is what the
// rename replaces; never the file a link leads to.
//
// A new file, or one that replaces an earlier file, is written into a
// temporary file beside the target, flushed to the disk and checked before
// it is renamed over the target; it takes the earlier file's owner and
// mode. An earlier file the user may not write is refused and left as it
// is. An earlier file that has other hard links, or whose owner this user
// cannot give, or in a folder the user may not write, is written into
// instead, so that it stays the same file: a copy of its contents is kept
// beside it (in memory where the folder takes none) until the new ones are
// whole, and put back when they cannot be. A device (/dev/null, /dev/full)
// is written into; a pipe or a socket is refused at once, and nothing ever
// waits for a reader. Any failure leaves an earlier file of that name as it
// was and no file of its own behind.
//
// Temporary names are short and of one pattern, whatever the target's
// length; a save clears what writers that are no longer alive left beside
// its target, and nothing else: their temporary files are removed, and the
// earlier contents of a file one of them was writing into are put back,
// or, where that file is not there any more, kept and said (Leftovers.h).

#include <optional>
#include <string>
#include <string_view>

namespace roulettes {

// Why a file was not written.
struct WriteFailure {
  enum class Kind {
    System,      // the system refused: `error` says why
    NotAFile,    // the name is a pipe or a socket
    NotEncoded,  // there were no bytes to write: encoding had failed
    Swapped,     // the name was given to another file during the save
    Interrupted,  // an earlier save of the file was cut short: `copy` holds what it had
  };
  Kind kind = Kind::System;
  int error = 0;
  // An earlier file of that name is there, as it was.
  bool earlier_kept = false;
  // Where the earlier contents are when they could not be put back into
  // the file, which is then neither the earlier one nor the new one; or
  // what an interrupted save had kept of them.
  std::string copy;
};

// Nothing on success.
std::optional<WriteFailure> WriteWhole(const std::string& path, std::string_view bytes);

// For a process that writes files, at its start: a write past the file
// size limit (RLIMIT_FSIZE) then fails (EFBIG), and WriteWhole puts back
// what was there, instead of the process ending (SIGXFSZ) with a file cut
// short.
void IgnoreFileSizeSignal();

// Why, in the system's English words ("No space left on device"), with
// where the earlier contents are kept when that is needed.
std::string Reason(const WriteFailure& failure);
// Why, in the language in use (the system's words in it where the system
// has them, else in English), and what became of an earlier file of that
// name, in whole sentences: "Důvod: Na zařízení není volné místo. Dřívější
// soubor tohoto jména zůstal beze změny."
std::string Account(const WriteFailure& failure);

}  // namespace roulettes
