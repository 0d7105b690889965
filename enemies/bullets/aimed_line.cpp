/*
 * Runs the AimedLine kind: Fire launches every free record of each line, record j at speeds[j],
 * and clears its drift timer; Move drifts, flies, frees and tests the ship; Draw strokes the lines
 * or draws each record's look; Park and ParkAll reset at stage start, and ParkAll also zeroes the
 * launch counters.
 */
#include "enemies/bullets/aimed_line.h"

#include "enemies/bullets/aimed_fan_rules.h"
#include "engine/qz_gdi.h"
#include "engine/qz_random.h"
#include "engine/qz_system.h"
#include "player/player_state.h"

namespace {

constexpr float kDriftRate = 260;  // timer units per second
// At 260 units a second the timer reaches 300 after about 1.15 seconds of flight, which is how
// long the slide lasts.
constexpr float kDriftLimit = 300;

// The slide comes before the aimed step; once the timer passes the limit it
// is held there and every later frame passes it again, so no frame slides.
void Drift(const LineDrift& drift, AimedShotRecord& r, float& timer) {
  timer += kDriftRate * FrameDelta;
  if (timer <= kDriftLimit) {
    // Example: speed 200 and frame time 0.01 move 1 pixel sideways and 0.2 down.
    r.x += static_cast<float>(drift.side) * r.speed * FrameDelta / 2;
    r.y += r.speed * FrameDelta / 10;
  }
  if (timer > kDriftLimit) timer = kDriftLimit;
}

bool Frees(const AimedLineSet& set, const AimedShotRecord& lead) {
  return Aimed_OutOfBounds(lead, set.bounds) || (set.bombClear && BombActive == 1);
}

void DrawStrokes(const AimedLineSet& set) {
  const LineStrokeLook& look = *set.strokes;
  for (int pass = 0; pass < look.passes; ++pass) {
    // One pair a and b per pass, shared by every segment of every line in it.
    const int a = qzRandom::Next() % 100;
    const int b = qzRandom::Next() % 100;
    for (int l = 0; l < set.lines; ++l) {
      const AimedShotRecord* line = set.records + l * set.perLine;
      if (line[0].active == 0) continue;
      for (int k = 0; k + 1 < set.perLine; ++k) {
        const uint32_t red = static_cast<uint32_t>(look.redBase - a);
        const uint32_t green = static_cast<uint32_t>(look.greens[k] - b);
        // Red goes in the low byte, green in the next and blue in the third; with redBase 255 and
        // a 40, the red is 215.
        const uint32_t colour = red | green << 8 | static_cast<uint32_t>(look.blue) << 16;
        qzDraw::Line(static_cast<int>(line[k].x), static_cast<int>(line[k].y), static_cast<int>(line[k + 1].x),
                     static_cast<int>(line[k + 1].y), colour, look.firstWidth + k);
      }
    }
  }
}

}  // namespace

void AimedLine_Fire(const AimedLineSet& set) {
  for (int l = 0; l < set.lines; ++l) {
    const int slot = set.firstSlot + l;
    for (int j = 0; j < set.perLine; ++j) {
      AimedShotRecord& r = set.records[l * set.perLine + j];
      // Only free records restart, so a line with some shots still flying relaunches just its
      // freed ones.
      if (r.active != 0) continue;
      r.active = 1;
      r.x = set.owner.X(slot) + set.offsetX;
      r.y = set.owner.Y(slot) + set.offsetY;
      r.x0 = r.x;
      r.y0 = r.y;
      r.speed = set.speeds[j];
      Aim_AtShip(r, set.aimK, set.turn);
      if (set.drift) set.drift->timers[l * set.perLine + j] = 0;
    }
  }
}

void AimedLine_Move(const AimedLineSet& set) {
  int count = set.lines * set.perLine;
  for (int i = 0; i < count; ++i) {
    AimedShotRecord& r = set.records[i];
    if (r.active == 1) {
      if (set.drift) Drift(*set.drift, r, set.drift->timers[i]);
      Aim_Fly(r);
    }
    // WholeLine tests the line's first record: with perLine 6, record 9 looks at record 6.
    if (set.freeing == LineFreeing::PerRecord) {
      if (Frees(set, r)) BulletRules_Free(r);
    } else if (Frees(set, set.records[i - i % set.perLine])) {
      // The line's first record has already moved in this pass; the line
      // stays where it is, so its faster shots lie beyond the bounds.
      r.active = 0;
    }
    if (r.active == 1) BulletRules_ShipTest(r.x, r.y, set.box);
  }
}

void AimedLine_Draw(const AimedLineSet& set) {
  if (set.strokes) {
    DrawStrokes(set);
    return;
  }
  int count = set.lines * set.perLine;
  for (int i = 0; i < count; ++i)
    if (set.drawsEveryRecord || set.records[i].active != 0) Aimed_DrawLook(set.records[i], set.look);
}

void AimedLine_Park(const AimedLineSet& set) {
  AimedShotRecords_Park(set.records, set.lines * set.perLine, {10, true});
}

// Park keeps the launch counters; ParkAll also zeroes them.
void AimedLine_ParkAll(const AimedLineSet& set) { AimedScheduled_Park(set.records, set.lines * set.perLine, 10); }
