#pragma once
// Which of the running copies of a program this process is, so that a
// second copy's window opens beside the first rather than on it. Each copy
// holds a lock, a file "roulettes-PROGRAM-N.lock" locked with flock(), until
// the process ends; the system frees it however the process ends.
//
// The locks live only in a folder that is the user's own with mode 0700:
// the runtime folder ($XDG_RUNTIME_DIR), else "roulettes" under the user's
// cache folder, made where it is missing. They are opened without following
// links and without waiting, and whatever is there that is not the user's
// regular file is passed over, so no one else can plant a name that keeps
// a window from opening. Without such a folder every copy is the first.

#include <string>

namespace roulettes {

// 0 for the only copy, 1 for the second, and so on.
int CopyNumber(const std::string& program);

}  // namespace roulettes
