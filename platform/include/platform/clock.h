// Clocks of the platform: a high-resolution monotonic tick source for the frame
// gate, a 32-bit millisecond clock for frame times and deadlines, sleeping and
// the calendar time used to seed the random numbers.
#pragma once
#include <cstdint>
#include <ctime>

namespace plat {

// Ticks of the high-resolution source; both readings start near 0 at process
// start, so deadlines far in the 32-bit future stay far away.
int64_t PerfFrequency();
int64_t PerfCounter();

// Milliseconds since process start, wrapping modulo 2^32.
uint32_t Milliseconds();

// The finest period the millisecond clock offers (1 on this platform).
uint32_t TimerMinPeriod();
void BeginTimerPeriod(uint32_t ms);
void EndTimerPeriod(uint32_t ms);

void SleepMs(uint32_t ms);

// Calendar time in seconds and the local broken-down time.
std::time_t CalendarTime();
std::tm LocalTime();

}  // namespace plat
