// Drawing the player's shots: volley shots, then main shots with the main
// muzzle flash, then sub shots with the sub flashes, all as added light.
#include "player/shot_draw.h"

#include "engine/qz_blend.h"
#include "game/game_state.h"
#include "game/sprite_assets.h"
#include "player/player_state.h"
#include "player/shot_tables.h"
#include "player/shot_volley_table.h"

namespace {

// One kind of shot picture: the sprite for Difficulty 1 and 2, the one for
// Difficulty 3, its size, and where it sits against the position it is drawn
// for.
struct ShotPicture {
  const int* normal;
  const int* hard;
  int width, height;
  int offsetX, offsetY;
};

namespace sa = SpriteAssets;
constexpr ShotPicture kVolleyLate{&sa::ZOR2, &sa::ZOR22, 20, 20, 0, 0};
constexpr ShotPicture kVolleyEarly{&sa::ZOR1, &sa::ZOR11, 30, 30, -5, -5};
constexpr ShotPicture kMainFlash{&sa::FLHST, &sa::FLHST3, 70, 36, -5, -15};
constexpr ShotPicture kMainBands[3] = {
    {&sa::SFLH1, &sa::SFLH11, 60, 60, 0, 0},
    {&sa::SFLH2, &sa::SFLH22, 60, 60, 0, 0},
    {&sa::SFLH3, &sa::SFLH33, 60, 60, 0, 0},
};
constexpr ShotPicture kSubBands[3] = {
    {&sa::FLW1_3, &sa::FLW11, 120, 60, -30, 0},
    {&sa::FLW2_1, &sa::FLW22, 60, 60, 0, 0},
    {&sa::FLW3_2, &sa::FLW33, 60, 60, 0, 0},
};
constexpr ShotPicture kSubFlash{&sa::FLHST2, &sa::FLHST3, 70, 36, -5, -15};
constexpr ShotPicture kSubSideFlash{&sa::FLHST22, &sa::FLHST33, 124, 70, -32, -40};

// Only Difficulty 1, 2 and 3 have shot pictures.
void Draw(const ShotPicture& p, int x, int y) {
  const int* object = nullptr;
  if (Difficulty == 1 || Difficulty == 2) object = p.normal;
  if (Difficulty == 3) object = p.hard;
  if (object == nullptr) return;
  qzDraw::BlitAdd(x + p.offsetX, y + p.offsetY, *object, 0, 0, p.width, p.height);
}

void DrawVolleyGroup(int first, const ShotPicture& p) {
  for (int k = first; k < first + VolleyGroupSize; ++k) {
    const VolleyShot& s = VolleyShots[k];
    if (s.active != 0) Draw(p, s.x, s.y);
  }
}

int Band(int slot) { return slot / ShotBandSize; }

}  // namespace

void PlayerShots_Draw() {
  if (ShipType != 1) return;
  const int sx = static_cast<int>(PlayerX), sy = static_cast<int>(PlayerY);

  DrawVolleyGroup(2 * VolleyGroupSize, kVolleyLate);
  DrawVolleyGroup(3 * VolleyGroupSize, kVolleyLate);
  DrawVolleyGroup(0, kVolleyEarly);
  DrawVolleyGroup(VolleyGroupSize, kVolleyEarly);

  // The main flash lies under the main shots, the sub flashes over the
  // first sub shot.
  for (int k = 0; k < PlayerShotCount; ++k) {
    if (MainShotFired != 0) Draw(kMainFlash, sx, sy);
    const PlayerShot& s = MainShots[k];
    if (s.active != 0) Draw(kMainBands[Band(k)], s.x, s.y);
    MainShotFired = 0;
  }
  for (int k = 0; k < PlayerShotCount; ++k) {
    const PlayerShot& s = SubShots[k];
    if (s.active != 0) Draw(kSubBands[Band(k)], s.x, s.y);
    if (SubShotFired != 0) {
      Draw(kSubFlash, sx, sy);
      if (SideShots == 1) Draw(kSubSideFlash, sx, sy);
    }
    SubShotFired = 0;
  }
}
