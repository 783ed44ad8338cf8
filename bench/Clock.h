#pragma once
// Wall and CPU clocks for the window benchmarks.
#include <sys/resource.h>

#include <chrono>

namespace roulettes::bench {

using Clock = std::chrono::system_clock;

inline double Seconds(Clock::time_point t) { return std::chrono::duration<double>(t.time_since_epoch()).count(); }
inline double Now() { return Seconds(Clock::now()); }

// CPU time of this process so far, user and system.
inline double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

}  // namespace roulettes::bench
