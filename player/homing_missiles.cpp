#include "player/homing_missiles.h"

#include <cmath>
#include <numbers>

#include "enemies/bullets/aiming.h"
#include "enemies/bullets/chain_path.h"
#include "enemies/families/families.h"
#include "engine/qz_blend.h"
#include "engine/qz_system.h"
#include "game/game_state.h"
#include "game/screen_layout.h"
#include "game/sprite_assets.h"
#include "player/lock_on.h"
#include "player/player_state.h"
#include "player/score.h"

#define ZV_DEFINE_SWARM(name)                                    \
  HomingMissile name##Missiles[MissileStreams][MissilesPerStream]; \
  int name##MissileCounters[MissileStreams];
ZV_MISSILE_SWARMS(ZV_DEFINE_SWARM)
#undef ZV_DEFINE_SWARM

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kRestX = -500, kRestY = 2550;
constexpr float kRestAngle = -3 * kPi / 180;
constexpr float kClockRate = 30;
constexpr int kPoints = 300;
constexpr int kPicture = 20;
constexpr int kHardest = 3;
// Missiles home on the mark's point that the lasers fly at too, and reach
// it anywhere in the 40 x 40 window from the mark's corner.
constexpr float kContactSize = 40;

// The launch curve in bands of the curve clock, as a missile curving right
// steps it.
constexpr ChainBand kCurveBands[] = {
    {0, 5, 6, 3},    {6, 10, 6, 1},   {11, 15, 7, 0},  {16, 20, 7, -2},
    {21, 25, 7, -7}, {26, 30, 3, -7}, {31, 40, 1, -7}, {41, 45, 0, -7},
};
constexpr ChainPath kCurve = MakeChainPath(kCurveBands);
// From here on the missile homes or flies straight.
constexpr float kCurveEnd = 45;
constexpr float kFlightStep = 10;
// Without a lock the straight flight climbs faster than it sidesteps.
constexpr float kUnlockedClimb = 16;

struct SwarmRow {
  HomingMissile (*missiles)[MissilesPerStream];
  int* counters;
  EnemyRecord* targets;  // slot t of the family is stream t's target
  LockOnTarget* marks;
  int side;              // -1 curves left, +1 right
  float launchTurn;      // added to the heading at every start
  void (*hit)(int slot);
};

constexpr int kLeft = -1, kRight = 1;
#define ZV_SWARM(name) \
  .missiles = name##Missiles, .counters = name##MissileCounters, .targets = name, .marks = name##LockOnTargets

// Every start of a Szak6L missile turns its heading half a circle.
const SwarmRow kSzak6L{ZV_SWARM(Szak6L), .side = kLeft, .launchTurn = kPi, .hit = Szak6L_Hit};
const SwarmRow kSzak6R{ZV_SWARM(Szak6R), .side = kRight, .launchTurn = 0, .hit = Szak6R_Hit};
const SwarmRow kSzak13L{ZV_SWARM(Szak13L), .side = kLeft, .launchTurn = 0, .hit = Szak13L_Hit};
const SwarmRow kSzak13R{ZV_SWARM(Szak13R), .side = kRight, .launchTurn = 0, .hit = Szak13R_Hit};
#undef ZV_SWARM

void Rest(HomingMissile& m) {
  m.active = 0;
  m.x = kRestX;
  m.y = kRestY;
}

void FireOne(const SwarmRow& row, int t, int j) {
  if (!LockOn_SlotInTable(t, MissileStreams) || !LockOn_SlotInTable(j, MissilesPerStream)) return;
  HomingMissile& m = row.missiles[t][j];
  if (m.active != 0) return;
  m.active = 1;
  m.x = PlayerX + 20;
  m.y = PlayerY + 10;
  m.clock = 0;
  m.angle += row.launchTurn;
}

// The cycle reaches 1 to 14 before it wraps, so missile 0 of a stream
// never starts.
void Launch(const SwarmRow& row) {
  for (int t = 0; t < MissileStreams; ++t) {
    if (row.targets[t].active == 0) continue;
    int& counter = row.counters[t];
    counter += 1;
    if (counter >= 1 && counter <= MissileFinisher) FireOne(row, t, counter);
    if (counter >= MissileCycle) counter = 0;
  }
}

void Steer(const SwarmRow& row, HomingMissile& m, const LockOnTarget& mark) {
  m.clock += kClockRate * FrameDelta;
  ChainPath_Step(kCurve, m.clock, row.side, m.x, m.y);
  if (m.clock < kCurveEnd) return;
  if (mark.locked != 0) {
    m.x += kFlightStep * std::cos(m.angle);
    m.y += kFlightStep * std::sin(m.angle);
    const MarkOffset o = LockOn_OffsetToMark(mark, m.x, m.y);
    m.dx = o.dx;
    m.dy = o.dy;
    m.angle = Aim_Heading(o.dx, o.dy);
  } else {
    m.x += kFlightStep * std::cos(m.angle);
    m.y += kUnlockedClimb * std::sin(m.angle);
  }
}

bool OutOfField(const HomingMissile& m) {
  return m.x + kPicture < static_cast<float>(ScreenLayout.fieldLeft) ||
         m.x > static_cast<float>(ScreenLayout.fieldRight) || m.y + kPicture < 0 ||
         m.y > static_cast<float>(ScreenLayout.screenHeight);
}

bool Touches(const HomingMissile& m, const LockOnTarget& mark) {
  const float rx = m.x - static_cast<float>(mark.x), ry = m.y - static_cast<float>(mark.y);
  return rx >= 0 && rx <= kContactSize && ry >= 0 && ry <= kContactSize;
}

// Retirement and contact test every missile, flying or not; the contact
// window is the mark's place even while it is not locked.
void Update(const SwarmRow& row) {
  for (int t = 0; t < MissileStreams; ++t) {
    const LockOnTarget& mark = row.marks[t];
    for (int j = 0; j < MissilesPerStream; ++j) {
      HomingMissile& m = row.missiles[t][j];
      if (m.active != 0) Steer(row, m, mark);
      if (OutOfField(m) || BombActive == 1) {
        Rest(m);
        m.clock = 0;
      }
      if (!Touches(m, mark)) continue;
      Rest(m);
      if (j != MissileFinisher) continue;
      row.hit(t);
      Score_Add(kPoints);
    }
  }
}

void Draw(const SwarmRow& row) {
  if (ShipType != 1) return;
  for (int t = 0; t < MissileStreams; ++t)
    for (const HomingMissile& m : row.missiles[t])
      if (m.active != 0)
        qzDraw::BlitAdd(static_cast<int>(m.x), static_cast<int>(m.y), SpriteAssets::ZOR10, 0, 0, kPicture, kPicture);
}

void Park(const SwarmRow& row) {
  for (int t = 0; t < MissileStreams; ++t) {
    for (HomingMissile& m : row.missiles[t]) {
      Rest(m);
      m.dx = m.dy = m.clock = 0;
      m.angle = kRestAngle;
    }
  }
}

}  // namespace

#define ZV_DEFINE_SWARM_ENTRY_POINTS(name)                                   \
  void Missile##name##_Launch() { Launch(k##name); }                         \
  void Missile##name##_FireOne(int t, int j) { FireOne(k##name, t, j); }     \
  void Missile##name##_Update() { Update(k##name); }                         \
  void Missile##name##_Draw() { Draw(k##name); }
ZV_MISSILE_SWARMS(ZV_DEFINE_SWARM_ENTRY_POINTS)
#undef ZV_DEFINE_SWARM_ENTRY_POINTS

void Missiles_LaunchAll() {
#define ZV_LAUNCH(name) Missile##name##_Launch();
  ZV_MISSILE_SWARMS(ZV_LAUNCH)
#undef ZV_LAUNCH
}

void Missiles_LaunchAtHardest() {
  if (Difficulty == kHardest) Missiles_LaunchAll();
}

void Missiles_UpdateAll() {
#define ZV_UPDATE(name) Missile##name##_Update();
  ZV_MISSILE_SWARMS(ZV_UPDATE)
#undef ZV_UPDATE
}

void MissileCounters_Reset() {
#define ZV_CLEAR(name) \
  for (int& c : name##MissileCounters) c = 0;
  ZV_MISSILE_SWARMS(ZV_CLEAR)
#undef ZV_CLEAR
}

void HomingMissiles_ParkAll() {
#define ZV_PARK(name) Park(k##name);
  ZV_MISSILE_SWARMS(ZV_PARK)
#undef ZV_PARK
}
