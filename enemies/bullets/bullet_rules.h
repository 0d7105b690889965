// The rules every enemy bullet set follows, whatever its kind: where a free
// record waits, the scheduled launch counters, the test that kills the ship,
// and the records' state at the start of a stage.
#pragma once

// A free record waits here: outside the clip rectangle, below every bound
// and far from every ship box.
constexpr float BulletParkX = -500;
constexpr float BulletParkY = 2550;

// Where, measured from the ship's top-left corner to the bullet's, a bullet
// kills the ship; all four limits count as inside.
struct ShipBox {
  float minDx, maxDx, minDy, maxDy;
};

// Whether a bullet's corner lies in the box.
bool BulletRules_InShipBox(float x, float y, const ShipBox& box);

// While the ship lives: the ship dies when the bullet's corner lies in the
// box. The bullet flies on.
void BulletRules_ShipTest(float x, float y, const ShipBox& box);

template <class Record>
void BulletRules_Free(Record& r) {
  r.active = 0;
  r.x = BulletParkX;
  r.y = BulletParkY;
}

// A scheduled set's Fire steps every record's counter first, free or not; a
// counter that reaches the period goes back to `wrapTo` at once, before any
// launch test, so a tick equal to the period never launches.
template <class Record>
void BulletRules_StepLaunchCounters(Record* records, int count, int period, int wrapTo = 0) {
  for (int i = 0; i < count; ++i)
    if (++records[i].launchCounter >= period) records[i].launchCounter = wrapTo;
}

// How a falling shot's picture meets the screen: the colour-keyed copy or
// the additive blend.
enum class DropBlit { Keyed, Add };

// The animation cell a record starts a stage with.
enum class ShotAnimStart { Random10, Zero };

struct ShotRecord;
// One frame of a flying falling shot: the set's speeds written into the
// record, the fall and any sideways slide, the free below the field (or on a
// bomb, for a set the bomb clears), then the ship test, which a shot just
// freed still makes at its parked place.
struct FallingShotRule {
  float fallSpeed;
  float sideways;  // 0: the shot keeps its column and its vx
  bool bombClear;
  ShipBox box;
};
void BulletRules_FallStep(ShotRecord& r, const FallingShotRule& rule);

// The per-stage reset of a falling-bullet set: every record free and still,
// its animation cell drawn or 0, record by record.
void ShotRecords_Park(ShotRecord* records, int count, ShotAnimStart anim);
// The bosses' falling-shot sets start a stage the same way with a random
// cell, and with their launch counters at 0 too.
void BossShotRecords_Park(ShotRecord* records, int count);
