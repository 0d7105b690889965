// The four DropPair sets of the large single enemies, each a row of the list
// and its own records, with its named operations calling the kind.
#include "enemies/bullets/drop_pair_sets.h"

#include "enemies/bullets/aimed_fan_rules.h"
#include "enemies/families/families.h"
#include "game/sprite_assets.h"

namespace {

// Entry p is pair p's tick: when the counters reach 70, records 6 and 7 start.
constexpr int kFamilyDropTicks[DropPairPairs] = {10, 20, 30, 70, 80, 90, 130, 140, 150, 160};
constexpr ShipBox kFamilyDropBox{0, 20, 0, 20};

}  // namespace

// The family sets keep AimedShotRecord, so they reset through the aimed-shot park and not through
// DropPair_ParkShots.
void DropPair_ParkAimed(const DropPairSet<AimedShotRecord>& set) {
  AimedScheduled_Park(set.records, DropPairRecords, 0);
}

// Each row binds fallField to dy, so every move writes the row's fall speed into dy before adding
// it to y. Each row is cleared by the bomb and draws from VAL405, with cellSize and drawPasses
// left at their defaults. Fire is handed the set's own FirePair, so every pair start goes through
// that named function.
#define ZV_DROP_PAIR(set, owner, period, left, right, rowY, fall, drift, leftCell, rightCell)                  \
  AimedShotRecord set[DropPairRecords];                                                                     \
  constinit const DropPairSet<AimedShotRecord> set##Set{                                                    \
      set,  &AimedShotRecord::dy, FamilyOwner(owner), period, kFamilyDropTicks, left, right, rowY, fall, \
      drift, true, kFamilyDropBox, &SpriteAssets::VAL405, leftCell, rightCell};                             \
  void set##_FirePair(int i, int first) { DropPair_FirePair(set##Set, i, first); }                          \
  void set##_Fire() { DropPair_Fire(set##Set, set##_FirePair); }                                            \
  void set##_Move() { DropPair_Move(set##Set); }                                                            \
  void set##_Draw() { DropPair_Draw(set##Set); }                                                            \
  void set##_Park() { DropPair_ParkAimed(set##Set); }
#include "enemies/bullets/drop_pair_list.h"
#undef ZV_DROP_PAIR
