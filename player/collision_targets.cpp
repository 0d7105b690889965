#include "player/collision_targets.h"

#include <iterator>
#include <utility>

#include "enemies/families/families.h"
#include "stages/common/boss_list.h"

namespace {

template <int N>
constexpr TargetGroup Family(EnemyRecord (&table)[N], void (*hit)(int)) {
  return {table, N, hit, nullptr, nullptr};
}
constexpr TargetGroup Single(EnemyRecord (&record)[1], void (*hit)()) {
  return {record, 1, nullptr, hit, nullptr};
}

#define FAMILY(name) Family(name, name##_Hit)
#define SINGLE(name) Single(name, name##_Hit)

// An enemy's column: a box and its points.
constexpr WeaponColumn Hits(int left, int right, float cutOff, int points) {
  return {left, right, cutOff, points, Award::ScoreAdd, 0};
}
// Points added to the score even outside the scoring modes.
constexpr WeaponColumn DirectHits(int left, int right, float cutOff, int points) {
  return {left, right, cutOff, points, Award::Direct, 0};
}

// Every boss is tested once its top edge is on the screen, and takes this
// much damage per hit, times FrameDelta: a shot that hits one ends there, a
// volley shot flies on and wears the boss down on every frame of contact.
constexpr float kBossCutOff = 0;
constexpr float kShotDamage = 100;
constexpr float kVolleyDamage = 3;
constexpr int kBossTop = 10, kBossBottom = 200;

// A boss row, from the boss's hit box: the ordinary shots share one x
// range, the volley's reaches further right.
TargetRow BossRow(const BossDef& boss) {
  const BossHitBox& b = boss.hitBox;
  return {boss.name,
          {{nullptr, 0, nullptr, nullptr, &boss}},
          kBossTop,
          kBossBottom,
          {{b.left, b.right, kBossCutOff, b.subPoints, Award::ScoreAdd, kShotDamage},
           {b.left, b.right, kBossCutOff, b.mainPoints, Award::ScoreAdd, kShotDamage},
           {b.left, b.volleyRight, kBossCutOff, b.volleyPoints, Award::ScoreAdd, kVolleyDamage}},
          0,
          b.bombDamage};
}

// Szak60 shrugs off its first 24 contacts, from every weapon together.
constexpr int kSzak60Toughness = 25;

// The sub and main boxes of Szak50A run from x + 60 to x + 20 of the enemy,
// a range no point lies in: only the volley reaches it. It never appears in
// play.
constexpr int kSzak50AShotLeft = 60, kSzak50AShotRight = 20;

// Sub shot, main shot, volley shot; every x range and y range is from the
// record's truncated top-left corner, bounds included.
constexpr TargetRow kFamilyRows[] = {
    {"Szak10", {FAMILY(Szak10)}, -60, 50,
     {Hits(-40, 50, -45, 100), Hits(-60, 70, -45, 50), Hits(-20, 70, -45, 50)}, 0},
    {"Szak3", {FAMILY(Szak3)}, -60, 60,
     {Hits(-40, 60, -30, 250), Hits(-40, 60, -30, 250), Hits(0, 60, -30, 250)}, 0},
    {"Szak4", {FAMILY(Szak4)}, -60, 60,
     {Hits(-40, 80, -30, 250), Hits(-40, 80, -30, 250), Hits(0, 80, -30, 250)}, 0},
    {"Szak1L, Szak1R", {FAMILY(Szak1L), FAMILY(Szak1R)}, -60, 50,
     {Hits(-40, 40, -50, 100), Hits(-60, 60, -50, 50), Hits(-20, 60, -50, 50)}, 0},
    {"Szak6A, Szak6B, Szak6C, Szak9", {FAMILY(Szak6A), FAMILY(Szak6B), FAMILY(Szak6C), FAMILY(Szak9)}, -60, 50,
     {Hits(-40, 60, -30, 100), Hits(-60, 80, -30, 50), Hits(-20, 80, -30, 50)}, 0},
    {"Szak6L, Szak6R", {FAMILY(Szak6L), FAMILY(Szak6R)}, -60, 50,
     {Hits(-40, 60, -60, 150), Hits(-60, 80, -60, 50), Hits(-20, 80, -60, 50)}, 0},
    {"Szak12", {FAMILY(Szak12)}, -60, 50,
     {Hits(-40, 60, -30, 100), Hits(-60, 80, -30, 50), Hits(-20, 80, -30, 50)}, 0},
    {"Szak13L, Szak13R", {FAMILY(Szak13L), FAMILY(Szak13R)}, -60, 50,
     {Hits(-40, 60, -30, 200), Hits(-60, 80, -30, 50), Hits(-20, 80, -30, 50)}, 0},
    {"Szak52L, Szak52R", {FAMILY(Szak52L), FAMILY(Szak52R)}, -60, 50,
     {Hits(0, 140, -30, 100), Hits(0, 140, -30, 50), Hits(0, 180, 5, 50)}, 0},
    {"Szak21A to Szak22C",
     {FAMILY(Szak21A), FAMILY(Szak21B), FAMILY(Szak21C), FAMILY(Szak22A), FAMILY(Szak22B), FAMILY(Szak22C)},
     -60, 50,
     {DirectHits(0, 30, -30, 20), Hits(0, 30, -30, 50), Hits(0, 70, -30, 50)}, 0},
    {"Szak30A to Szak31B",
     {FAMILY(Szak30A), FAMILY(Szak31A), FAMILY(Szak32A), FAMILY(Szak33A), FAMILY(Szak30B), FAMILY(Szak31B)},
     -60, 50,
     {Hits(0, 40, -30, 100), Hits(0, 40, -30, 50), Hits(0, 80, -30, 50)}, 0},
    {"Szak32B", {FAMILY(Szak32B)}, -60, 50,
     {Hits(0, 40, -32, 100), Hits(0, 40, -32, 50), Hits(0, 80, -32, 50)}, 0},
    {"Szak33B", {FAMILY(Szak33B)}, -60, 50,
     {Hits(0, 40, -30, 100), Hits(0, 40, -30, 50), Hits(0, 80, -30, 50)}, 0},
    {"Szak40A, Szak41A, Szak40B, Szak41B", {FAMILY(Szak40A), FAMILY(Szak41A), FAMILY(Szak40B), FAMILY(Szak41B)},
     -60, 50,
     {Hits(0, 60, -30, 250), Hits(0, 60, -30, 250), Hits(0, 100, -30, 250)}, 0},
    {"Szak50A", {SINGLE(Szak50A)}, -60, 50,
     {Hits(kSzak50AShotLeft, kSzak50AShotRight, -30, 100), Hits(kSzak50AShotLeft, kSzak50AShotRight, -30, 50),
      Hits(40, 80, -30, 50)},
     0},
    {"Szak51", {SINGLE(Szak51)}, -60, 50,
     {Hits(60, 120, -30, 100), Hits(60, 120, -30, 50), Hits(40, 180, 5, 50)}, 0},
    {"Szak52C", {SINGLE(Szak52C)}, -60, 50,
     {Hits(60, 80, -30, 100), Hits(60, 80, -30, 50), Hits(40, 140, 5, 50)}, 0},
    {"Szak53L to Szak54R",
     {SINGLE(Szak53L), SINGLE(Szak53R), SINGLE(Szak50L), SINGLE(Szak50R), SINGLE(Szak54L), SINGLE(Szak54R)},
     -60, 50,
     {Hits(60, 80, -30, 300), Hits(60, 80, -30, 300), Hits(40, 140, -30, 300)}, 0},
    {"Szak60", {SINGLE(Szak60)}, -60, 200,
     {Hits(60, 180, -30, 500), Hits(60, 180, -30, 500), Hits(40, 240, -30, 500)}, kSzak60Toughness},
};
static_assert(std::size(kFamilyRows) == FamilyTargetRowCount);

// The family rows, then one row per boss in the boss list's order.
template <std::size_t... F, std::size_t... B>
std::array<TargetRow, TargetRowCount> AllRows(std::index_sequence<F...>, std::index_sequence<B...>) {
  return {{kFamilyRows[F]..., BossRow(*BossList[B])...}};
}

}  // namespace

const std::array<TargetRow, TargetRowCount> TargetRows =
    AllRows(std::make_index_sequence<FamilyTargetRowCount>(), std::make_index_sequence<BossCount>());

WeaponColumn TargetRow_Column(const TargetRow& row, ShotKind kind) {
  if (kind != ShotKind::Bomb) return row.column[static_cast<int>(kind)];
  WeaponColumn col = row.column[static_cast<int>(ShotKind::Main)];
  col.bossDamage = row.bombDamage;
  return col;
}
