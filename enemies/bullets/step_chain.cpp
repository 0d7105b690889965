/*
 * Runs a StepChain set. Spawn counts emitter ticks on the owner's counter and launches a free
 * segment each period, Move walks each flying segment along the set's path by its own timer, Draw
 * blits the flying ones additively, and Park returns every segment to a hidden point. Passing
 * below the field frees a segment and zeroes its timer, so the next Launch can reuse it.
 */
#include "enemies/bullets/step_chain.h"

#include "engine/qz_blend.h"
#include "engine/qz_system.h"
#include "game/screen_layout.h"

namespace {

constexpr int kParkX = -500, kParkY = 500;

// The timer grows by timerRate times the frame time, and ChainPath_Step moves the segment from
// that timer and the mirror.
void Step(const StepChainSet& set, ChainSegment& s) {
  s.pathTimer += set.timerRate * FrameDelta;
  ChainPath_Step(*set.path, s.pathTimer, set.mirror, s.x, s.y);
  if (s.y > BottomY(600)) {
    s.active = 0;
    s.pathTimer = 0;
  }
}

}  // namespace

void StepChain_Launch(const StepChainSet& set, int i) {
  ChainSegment& s = set.segments[i];
  if (s.active != 0) return;
  s.active = 1;
  // A free segment's timer is already 0.
  s.x = static_cast<int>(set.owner.X()) + set.offsetX;
  s.y = static_cast<int>(set.owner.Y()) + set.offsetY;
}

void StepChain_Spawn(const StepChainSet& set) {
  int& c = set.owner.Counter();
  c += 1;
  // With period 4, ticks 4, 8 and on to 196 launch segments 1 to 49. Tick 200 gives k = 50, which
  // fails the length test, so the block below launches segment 0 and zeroes the counter.
  if (c % set.period == 0) {
    const int k = c / set.period;
    if (k < StepChainLength) StepChain_Launch(set, k);
  }
  if (c == StepChainLength * set.period) {
    StepChain_Launch(set, 0);
    c = 0;
  }
}

void StepChain_Move(const StepChainSet& set) {
  for (int i = 0; i < StepChainLength; ++i) {
    ChainSegment& s = set.segments[i];
    if (s.active == 1) Step(set, s);
    // The ship test runs on every segment, free ones at their park point included.
    if (set.box) BulletRules_ShipTest(static_cast<float>(s.x), static_cast<float>(s.y), *set.box);
  }
}

void StepChain_Draw(const StepChainSet& set) {
  for (int i = 0; i < StepChainLength; ++i) {
    const ChainSegment& s = set.segments[i];
    if (s.active != 0) qzDraw::BlitAdd(s.x, s.y, *set.picture, 0, 0, set.side, set.side);
  }
}

void StepChain_Park(const StepChainSet& set) {
  for (int i = 0; i < StepChainLength; ++i) set.segments[i] = ChainSegment{kParkX, kParkY, 0, 0};
}
