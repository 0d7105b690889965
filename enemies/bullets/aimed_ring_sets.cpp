// The AimedRing sets of the common families, each a row of the list and its
// own records, with its named operations calling the kind.
#include "enemies/bullets/aimed_ring_sets.h"

#include <array>

#include "enemies/families/families.h"
#include "game/sprite_assets.h"

namespace {

// Ring r's tick: first + r x step.
template <int Rings>
constexpr std::array<int, Rings> SteppedTicks(int first, int step) {
  // The array is value-initialised so every element is defined during constant evaluation.
  std::array<int, Rings> ticks{};
  // For the Szak52CVal3B row, first 60 and step 60 over 10 rings give ticks 60, 120, ..., 600. All
  // lie below the period 660, so each ring launches once per cycle, 60 counts after the one
  // before.
  for (int r = 0; r < Rings; ++r) ticks[r] = first + r * step;
  return ticks;
}

}  // namespace

// Each row becomes a records table of rings x size (10 x 12 = 120 for Szak52CVal3B) and a
// constexpr tick array. The row holds a pointer to that array's data, which is valid because the
// array is a namespace-scope constant. The brace list follows AimedRingSet's member order, so the
// aim offset k comes before speed. The bounds take the margin, a ship box whose right and bottom
// edges are 30, and true. cell, cells and restHeading keep their defaults of 16, 16 and
// AimedRestHeading. Being constinit, the row is fixed before any code runs.
#define ZV_AIMED_RING(set, owner, rings, size, ox, oy, speed, k, period, first, step, picture, margin, boxLeft, \
                      boxTop, anim)                                                                           \
  AimedShotRecord set[(rings) * (size)];                                                                      \
  constexpr auto set##Ticks = SteppedTicks<rings>(first, step);                                               \
  constinit const AimedRingSet set##Set{set,                                                                  \
                                        (rings) * (size),                                                     \
                                        size,                                                                 \
                                        FamilyOwner(owner),                                                       \
                                        ox,                                                                   \
                                        oy,                                                                   \
                                        k,                                                                    \
                                        speed,                                                                \
                                        period,                                                               \
                                        set##Ticks.data(),                                                    \
                                        &SpriteAssets::picture,                                               \
                                        {margin, {boxLeft, 30, boxTop, 30}, true},                            \
                                        anim};                                                                \
  void set##_Fire() { AimedRing_Fire(set##Set); }                                                             \
  void set##_FireOne(int i) { AimedRing_FireOne(set##Set, i); }                                               \
  void set##_Move() { AimedRing_Move(set##Set); }                                                             \
  void set##_Draw() { AimedRing_Draw(set##Set); }                                                             \
  void set##_Park() { AimedRing_Park(set##Set); }
#include "enemies/bullets/aimed_ring_list.h"
#undef ZV_AIMED_RING
