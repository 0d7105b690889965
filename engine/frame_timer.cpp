// The frame gate and the millisecond wait timers.
#include <cmath>

#include "engine/qz_draw.h"
#include "engine/qz_system.h"
#include "engine/qz_text.h"
#include "platform/clock.h"

FrameTimerState FrameTimer;
float FrameDelta;
uint32_t LastFrameTime;
uint32_t WaitTimers[WaitTimerCount + 1];
double TwoPi = 2.0 * M_PI;
uint32_t OverlayDeadline = plat::Milliseconds();

namespace {

// The coarse fallback reads the same millisecond clock, so that the two
// readings a frame compares always come from one source.
uint32_t CoarseMilliseconds() { return plat::Milliseconds(); }

uint32_t ChosenMilliseconds() {
  return FrameTimer.useTimeGetTime ? plat::Milliseconds() : CoarseMilliseconds();
}

// The gate's clock: the performance counter where there is one.
int64_t GateReading() { return FrameTimer.counterAvailable ? plat::PerfCounter() : ChosenMilliseconds(); }

bool ValidWaitNumber(int n) { return n >= 1 && n <= 10; }

}  // namespace

EngineClockObject::EngineClockObject() {
  plat::BeginTimerPeriod(1);
  qzSystem::SetFrameRate(60);
  qzSystem::SetFrameLimiter(1);
}

EngineClockObject::~EngineClockObject() { plat::EndTimerPeriod(1); }

EngineClockObject EngineClock;

namespace qzSystem {

uint32_t TimeGetTime() { return plat::Milliseconds(); }

int SetFrameRate(int rate) {
  FrameTimer.rate = static_cast<uint64_t>(static_cast<uint32_t>(rate));
  FrameTimer.useTimeGetTime = plat::TimerMinPeriod() < 10 ? 1 : 0;
  int64_t frequency = plat::PerfFrequency();
  if (frequency > 0) {
    FrameTimer.counterAvailable = 1;
    FrameTimer.counterFrequency = frequency;
    FrameTimer.ticksPerFrame =
        FrameTimer.rate > 0 ? frequency / static_cast<int64_t>(FrameTimer.rate) : 0;
    FrameTimer.lastFrameTick = plat::PerfCounter();
  } else {
    FrameTimer.counterAvailable = 0;
    FrameTimer.ticksPerFrame = FrameTimer.rate > 0 ? 1000 / static_cast<int64_t>(FrameTimer.rate) : 0;
    FrameTimer.lastFrameTick = ChosenMilliseconds();
  }
  FrameTimer.lastFrameMs = plat::Milliseconds();
  return 1;
}

void SetFrameLimiter(int on) {
  FrameTimer.limiterOn = on;
  qzDraw::SetWaitVBlank(on == 0 ? 1 : 0);
}

int WaitFrame() {
  const int64_t reading = GateReading();
  FrameTimer.latestTick = reading;
  int64_t elapsed = reading - FrameTimer.lastFrameTick;
  if (elapsed < 0) FrameTimer.lastFrameTick = reading;
  if (FrameTimer.limiterOn && elapsed < FrameTimer.ticksPerFrame) return 0;
  FrameTimer.lastFrameTick = reading;
  uint32_t now = ChosenMilliseconds();
  FrameDelta = static_cast<float>(now - FrameTimer.lastFrameMs) / 1000.0f;
  FrameTimer.lastFrameMs = plat::Milliseconds();
  return 1;
}

int64_t MicrosToNextFrame() {
  if (!FrameTimer.limiterOn || FrameTimer.ticksPerFrame <= 0) return 0;
  const int64_t reading = GateReading();
  int64_t left = FrameTimer.lastFrameTick + FrameTimer.ticksPerFrame - reading;
  if (left <= 0) return 0;
  // A clock that went backwards is rebased by the next WaitFrame, which then
  // waits one whole interval.
  if (left > FrameTimer.ticksPerFrame) left = FrameTimer.ticksPerFrame;
  const int64_t perSecond = FrameTimer.counterAvailable ? FrameTimer.counterFrequency : 1000;
  // Rounded up: waking before the gate opens would only cost another pass.
  return (left * 1000000 + perSecond - 1) / perSecond;
}

void ResetFrameTime() {
  FrameDelta = 0;
  LastFrameTime = plat::Milliseconds();
}

void UpdateFrameDelta() {
  uint32_t now = plat::Milliseconds();
  FrameDelta = static_cast<float>(now - LastFrameTime) / 1000.0f;
  LastFrameTime = now;
}

int SetWait(int number, int milliseconds) {
  if (!ValidWaitNumber(number))
    return Error("qzSystem::SetWait", qzText::Cp932("ウェイトNoが範囲外です"), 0);
  WaitTimers[number] = plat::Milliseconds() + static_cast<uint32_t>(milliseconds);
  return 1;
}

int InitWait(int number) {
  if (!ValidWaitNumber(number))
    return Error("qzSystem::InitWait", qzText::Cp932("ウェイトNoが範囲外です"), 0);
  WaitTimers[number] = WaitTimerUnarmed;
  return 1;
}

int IsWaitOver(int number) {
  // Callers pass 1 to 11; anything else reads as not over rather than
  // outside the table.
  if (number < 1 || number > WaitTimerCount) return 0;
  return plat::Milliseconds() >= WaitTimers[number] ? 1 : 0;
}

void Delay(int milliseconds) {
  WaitTimers[11] = plat::Milliseconds() + static_cast<uint32_t>(milliseconds);
  while (!(plat::Milliseconds() > WaitTimers[11])) plat::SleepMs(1);
  ResetFrameTime();
}

}  // namespace qzSystem
