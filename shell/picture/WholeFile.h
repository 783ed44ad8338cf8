#pragma once
// Puts a file on disk whole or not at all. The bytes are already encoded;
// they go into a temporary file beside the target, which is flushed to the
// disk and checked before it is renamed over the target. Any failure
// removes the temporary file and leaves an earlier file of that name
// exactly as it was. A target that exists and is no regular file (a device
// such as /dev/full, a pipe) cannot be replaced: it is written into, and
// every write is checked the same way. Encoding is the caller's job.

#include <string>
#include <string_view>

namespace roulettes {

// Empty on success, else why it failed, in the system's words
// ("No space left on device").
std::string WriteWhole(const std::string& path, std::string_view bytes);

}  // namespace roulettes
