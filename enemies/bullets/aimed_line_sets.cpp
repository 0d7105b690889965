// The twenty-two AimedLine sets of the common families, each a row of the
// list with its own records and speeds, and its named operations calling the
// kind.
#include "enemies/bullets/aimed_line_sets.h"

#include "enemies/families/families.h"
#include "game/screen_layout.h"
#include "game/sprite_assets.h"

namespace {

// A shape groups the constants a list row names by one word: the aim offset, freeing bounds and
// freeing style, bomb clearing, the ship box, and whether every record is drawn. LineRow copies
// these into the set field by field.
struct LineShape {
  float aimK;
  AimedBounds bounds;
  LineFreeing freeing;
  bool bombClear;
  ShipBox box;
  bool drawsEveryRecord;
};
// The right bound is the screen's offscreen right edge, so Vall301 lines last until they leave the
// screen; the other shapes free at FieldX(620).
constexpr LineShape Vall301Lines{
    15, {30, static_cast<float>(ScreenLayout.rightOffscreen)}, LineFreeing::WholeLine, true, {0, 30, 10, 30}, false};
constexpr LineShape PerRecord{
    22, {20, static_cast<float>(FieldX(620))}, LineFreeing::PerRecord, true, {10, 30, 20, 30}, true};
constexpr LineShape WholeLine{
    22, {20, static_cast<float>(FieldX(620))}, LineFreeing::WholeLine, false, {10, 30, 20, 30}, true};

// The last field is the cell count. A count of 1 draws VALL301 rotated toward its heading, while
// VAL201 (7 cells) and VAL20241 (24 cells) are additive strips of 20-pixel square cells.
constexpr AimedLook VALL301{&SpriteAssets::VALL301, 30, 1};
constexpr AimedLook VAL201{&SpriteAssets::VAL201, 20, 7};
constexpr AimedLook VAL20241{&SpriteAssets::VAL20241, 20, 24};

// Lines and N are given by the row and OwnerSlots is deduced from the owner array. Since speeds
// binds only to an array of exactly N floats, a row whose speed count differs from n does not
// compile.
template <int Lines, int N, int OwnerSlots>
constexpr AimedLineSet LineRow(AimedShotRecord (&records)[Lines * N], EnemyRecord (&owner)[OwnerSlots],
                               int firstSlot, float ox, float oy, const LineShape& shape, AimedLook look,
                               const float (&speeds)[N]) {
  // Rejects at compile time a row with more lines than its owner has slots.
  static_assert(Lines <= OwnerSlots);
  // The braces follow AimedLineSet's member order, so shape and look fields are interleaved with
  // the row's own values.
  return {records,     Lines,          N,         FamilyOwner(owner), firstSlot, ox,         oy,
          shape.aimK,  0,              speeds,    shape.bounds, shape.freeing, shape.bombClear, shape.box,
          look,        shape.drawsEveryRecord};
}

}  // namespace

// Each row defines its records table of lines x n (Szak6LVall301: 3 x 5 = 15), its speeds in an
// anonymous namespace, and a constinit set built by LineRow. It also defines four named operations
// that forward to the AimedLine kind.
#define ZV_AIMED_LINE(set, owner, slot, lines, n, ox, oy, shape, picture, ...)                          \
  AimedShotRecord set[(lines) * (n)];                                                                   \
  namespace {                                                                                           \
  constexpr float set##Speeds[] = {__VA_ARGS__};                                                          \
  }                                                                                                     \
  constinit const AimedLineSet set##Set = LineRow<lines, n>(set, owner, slot, ox, oy, shape, picture, set##Speeds); \
  void set##_Fire() { AimedLine_Fire(set##Set); }                                                       \
  void set##_Move() { AimedLine_Move(set##Set); }                                                       \
  void set##_Draw() { AimedLine_Draw(set##Set); }                                                       \
  void set##_Park() { AimedLine_Park(set##Set); }
#include "enemies/bullets/aimed_line_list.h"
#undef ZV_AIMED_LINE
