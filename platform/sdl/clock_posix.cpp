#include <time.h>

#include "platform/clock.h"

namespace plat {
namespace {

int64_t MonotonicMicros() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<int64_t>(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}

// Both clocks count from the first reading, which the engine's static start-up
// takes before main; one source keeps them consistent with each other.
int64_t Epoch() {
  static const int64_t epoch = MonotonicMicros();
  return epoch;
}

}  // namespace

int64_t PerfFrequency() { return 1000000; }
int64_t PerfCounter() { return MonotonicMicros() - Epoch(); }
uint32_t Milliseconds() { return static_cast<uint32_t>((MonotonicMicros() - Epoch()) / 1000); }
uint32_t TimerMinPeriod() { return 1; }
// Linux timers already have millisecond resolution.
void BeginTimerPeriod(uint32_t) {}
void EndTimerPeriod(uint32_t) {}

void SleepMs(uint32_t ms) {
  timespec ts{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000L};
  while (nanosleep(&ts, &ts) != 0) {
  }
}

std::time_t CalendarTime() { return std::time(nullptr); }
std::tm LocalTime() {
  std::time_t t = std::time(nullptr);
  std::tm out{};
  localtime_r(&t, &out);
  return out;
}

}  // namespace plat
