// The families of one large enemy each: Szak50A, Szak51, Szak52C and Szak60
// sink from the top; the side singles Szak53L/R, Szak50L/R and Szak54L/R fly
// in from a side, stop, drop a block and leave.
#include "enemies/bullets/curling_whip_sets.h"
#include "enemies/bullets/formation_drop_sets.h"
#include "enemies/families/families.h"
#include "enemies/families/family_row_parts.h"
#include "enemies/families/single_enemy_behaviour.h"

using namespace family_rows;

EnemyRecord Szak50A[1];
EnemyRecord Szak51[1];
EnemyRecord Szak52C[1];
EnemyRecord Szak53L[1];
EnemyRecord Szak53R[1];
EnemyRecord Szak50L[1];
EnemyRecord Szak50R[1];
EnemyRecord Szak54L[1];
EnemyRecord Szak54R[1];
EnemyRecord Szak60[1];

namespace {

constexpr auto kAllZbak3Ring = Ring8(Add, {Zbak3, Zbak3, Zbak3, Zbak3, Zbak3, Zbak3, Zbak3, Zbak3});
constexpr auto kMixedRing = Ring8(Add, {Zbak3, Zbak3, Zbak3, Zbak3, Zbak2, Zbak2, Zbak2, Zbak3});
// Szak60's body is so large that its ring is drawn twice, the second time
// 100 pixels further down and right.
constexpr ExplosionPiece kSzak60Cells[] = {
    CellAt(Zbak3, Keyed, -25, 35), CellAt(Zbak3, Keyed, 135, 35), CellAt(Zbak3, Keyed, 55, -45),
    CellAt(Zbak3, Keyed, 55, 115), CellAt(Zbak2, Keyed, -3, -23), CellAt(Zbak2, Keyed, 113, -23),
    CellAt(Zbak2, Keyed, -3, 93),  CellAt(Zbak3, Keyed, 113, 93), CellAt(Zbak3, Keyed, 75, 135),
    CellAt(Zbak3, Keyed, 235, 135), CellAt(Zbak3, Keyed, 155, 55), CellAt(Zbak3, Keyed, 155, 215),
    CellAt(Zbak2, Keyed, 97, 77),  CellAt(Zbak2, Keyed, 213, 77), CellAt(Zbak2, Keyed, 97, 193),
    CellAt(Zbak3, Keyed, 213, 193)};

// A large enemy goes on moving while its cells burn, whatever the effects
// setting, and leaves noHit alone.
template <int N>
constexpr FamilyDef Large(const char* name, EnemyRecord (&table)[N], SpawnRule spawn, PieceList cells) {
  return FamilyRow(name, table, spawn, SameInEveryMode(cells));
}

// The sinking enemies draw a sideways speed their fall never uses; the draw
// stays, since the numbers drawn after it depend on it.
template <int N>
constexpr FamilyDef Sinker(const char* name, EnemyRecord (&table)[N], int xRange, float y, PieceList ring) {
  return Large(name, table, Spawn(PlusRandom(FieldX(180), xRange), Fixed(y), PlusRandom(47, 50), PlusRandom(60, 60)),
               ring);
}

// The side singles fly in at 200 and leave at 280 pixels per second.
template <int N>
constexpr FamilyDef SideSingle(const char* name, EnemyRecord (&table)[N], int x800, SpawnValue y) {
  return Large(name, table, Spawn(Fixed(FieldX(x800)), y, Fixed(200), Fixed(280)), Pieces(kMixedRing));
}

// Szak53L/R keep the counters of their spiral streams across stages.
template <int N>
constexpr FamilyDef SpiralSideSingle(const char* name, EnemyRecord (&table)[N], int x800) {
  FamilyDef f = SideSingle(name, table, x800, PlusRandom(100, 60));
  f.resetKeeps = KeepFireCounters;
  return f;
}

}  // namespace

constinit const FamilyDef Szak50AFamily = Sinker("Szak50A", Szak50A, 300, -120, Pieces(kMixedRing));
constinit const FamilyDef Szak51Family = Sinker("Szak51", Szak51, 200, -220, Pieces(kAllZbak3Ring));
constinit const FamilyDef Szak52CFamily = Sinker("Szak52C", Szak52C, 240, -160, Pieces(kMixedRing));
constinit const FamilyDef Szak53LFamily = SpiralSideSingle("Szak53L", Szak53L, -20);
constinit const FamilyDef Szak53RFamily = SpiralSideSingle("Szak53R", Szak53R, 620);
constinit const FamilyDef Szak50LFamily = SideSingle("Szak50L", Szak50L, -20, PlusRandom(50, 50));
constinit const FamilyDef Szak50RFamily = SideSingle("Szak50R", Szak50R, 640, PlusRandom(50, 50));
constinit const FamilyDef Szak54LFamily = SideSingle("Szak54L", Szak54L, -20, Fixed(-150));
constinit const FamilyDef Szak54RFamily = SideSingle("Szak54R", Szak54R, 620, Fixed(-150));
constinit const FamilyDef Szak60Family = Large("Szak60", Szak60,
                                               Spawn(PlusRandom(FieldX(180), 140), Fixed(-300), Fixed(80), Fixed(80)),
                                               Pieces(kSzak60Cells));

// What each single enemy adds to its row: its body picture, and for the
// side ones their path and the sets their stop fires.
namespace {

constexpr SingleBody kSzak50ABody{&SpriteAssets::SZAK50, 140, 120};
constexpr SingleBody kSzak51Body{&SpriteAssets::SZAK51, 240, 220};
constexpr SingleBody kSzak52CBody{&SpriteAssets::SZAK52, 200, 160};
constexpr SingleBody kSzak60Body{&SpriteAssets::SZAK60, 300, 300};
constexpr SingleBody kSzak53Body{&SpriteAssets::SZAK53, 200, 160};
constexpr SingleBody kSzak50Body{&SpriteAssets::SZAK50, 200, 160};
constexpr SingleBody kSzak54Body{&SpriteAssets::SZAK54, 200, 160};

constexpr float kLeft = 1, kRight = -1, kUp = -1, kDown = 1;

// Szak53L/R and Szak50L/R fly in level near the top and climb away; the
// way is the side they come from.
constexpr SidePathDef Climber(float way, int maxX800, FireOp block, FireOp whipA = nullptr,
                              FireOp whipB = nullptr, FireOp otherBlock = nullptr) {
  return {45, 50, way, 0, kUp, 250, static_cast<float>(FieldX(maxX800)), {block, nullptr},
          {otherBlock, whipA, whipB}};
}
// Szak54L/R come in diagonally from a top corner and dive away.
constexpr SidePathDef Diver(float way, FireOp block) {
  return {40, 40, way, 170, kDown, 150, static_cast<float>(FieldX(620)), {block, nullptr}, {}};
}

constexpr SidePathDef kSzak53LPath = Climber(kLeft, 620, Szak53LVal20241_Fire);
constexpr SidePathDef kSzak53RPath = Climber(kRight, 620, Szak53RVal20241_Fire);
constexpr SidePathDef kSzak50LPath =
    Climber(kLeft, 620, Szak50LVal20241_Fire, Szak50LVall3017_Fire, Szak50LVall3018_Fire);
// Under the mode flags Szak50R also drops Szak50L's block, around Szak50L
// wherever that one is.
constexpr SidePathDef kSzak50RPath =
    Climber(kRight, 640, Szak50RVal20241_Fire, Szak50RVall3017_Fire, Szak50RVall3018_Fire, Szak50LVal20241_Fire);
constexpr SidePathDef kSzak54LPath = Diver(kLeft, Szak54LVal20241_Fire);
constexpr SidePathDef kSzak54RPath = Diver(kRight, Szak54RVal20241_Fire);

}  // namespace

#define ZV_SINKER(name, body)                              \
  void name##_Move() { Sinker_Move(name##Family); }        \
  void name##_Draw() { SingleEnemy_Draw(name##Family, body); }
ZV_SINKER(Szak50A, kSzak50ABody)
ZV_SINKER(Szak51, kSzak51Body)
ZV_SINKER(Szak52C, kSzak52CBody)
#undef ZV_SINKER

void Szak60_Move() { StepSinker_Move(Szak60Family, Szak60Val201_Fire); }
void Szak60_Draw() { SingleEnemy_Draw(Szak60Family, kSzak60Body); }

#define ZV_SIDE_SINGLE(name, body, path)                            \
  void name##_Move() { SidePath_Move(name##Family, path); }         \
  void name##_Draw() { SingleEnemy_Draw(name##Family, body); }
ZV_SIDE_SINGLE(Szak53L, kSzak53Body, kSzak53LPath)
ZV_SIDE_SINGLE(Szak53R, kSzak53Body, kSzak53RPath)
ZV_SIDE_SINGLE(Szak50L, kSzak50Body, kSzak50LPath)
ZV_SIDE_SINGLE(Szak50R, kSzak50Body, kSzak50RPath)
ZV_SIDE_SINGLE(Szak54L, kSzak54Body, kSzak54LPath)
ZV_SIDE_SINGLE(Szak54R, kSzak54Body, kSzak54RPath)
#undef ZV_SIDE_SINGLE
