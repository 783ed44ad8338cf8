#pragma once
// gtest names a parameter by printing it; an entry prints as its program's
// name rather than as the bytes of its function pointers.
#include <ostream>

#include "programs/Programs.h"

namespace roulettes {
inline void PrintTo(const ProgramEntry& entry, std::ostream* os) { *os << entry.name; }
}  // namespace roulettes
