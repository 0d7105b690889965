#include "game/boss_parade.h"

#include "engine/qz_draw.h"
#include "engine/qz_system.h"
#include "game/sprite_assets.h"

ParadeEntry ParadeEntries[ParadeEntryCount];

namespace {

// Two of the pictures are never loaded: their object number stays 0, the
// screen-sized work picture, which every source rectangle below fits in
// both layouts.
constexpr int kNeverLoaded = 0;

struct ParadeRow {
  const int* picture;
  int width, height;
  // Centred on x 320 and just above the top, in both layouts alike.
  float startX, startY;
};

const ParadeRow kRows[ParadeEntryCount] = {
    {.picture = &SpriteAssets::BOSS11, .width = 440, .height = 360, .startX = 100, .startY = -360},
    {.picture = &kNeverLoaded, .width = 440, .height = 380, .startX = 100, .startY = -380},
    {.picture = &SpriteAssets::BOSS31, .width = 460, .height = 380, .startX = 90, .startY = -380},
    {.picture = &SpriteAssets::BOSS41, .width = 440, .height = 380, .startX = 100, .startY = -380},
    {.picture = &SpriteAssets::BOSS51, .width = 380, .height = 460, .startX = 130, .startY = -460},
    // Starts higher than its picture is tall.
    {.picture = &SpriteAssets::BOSS61, .width = 440, .height = 400, .startX = 100, .startY = -460},
    {.picture = &SpriteAssets::BOSS71, .width = 500, .height = 400, .startX = 70, .startY = -400},
    {.picture = &kNeverLoaded, .width = 480, .height = 380, .startX = 80, .startY = -380},
};

constexpr float kFallSpeed = 178.0f;
constexpr float kGoneBelow = 480.0f;
constexpr float kParkX = -500.0f, kParkY = 2550.0f;

void Start(int k) {
  ParadeEntry& e = ParadeEntries[k];
  if (e.active != 0) return;
  e.x = kRows[k].startX;
  e.y = kRows[k].startY;
  e.active = 1;
}

}  // namespace

void BossParade_Schedule() {
  for (ParadeEntry& e : ParadeEntries) {
    e.counter += 1;
    for (int k = 0; k < ParadeEntryCount; ++k)
      if (e.counter == ParadeStartFrame(k)) Start(k);
    if (e.counter == ParadeCycle) e.counter = 0;
  }
}

void BossParade_Draw() {
  bool any = false;
  for (const ParadeEntry& e : ParadeEntries) any = any || e.active != 0;
  if (!any) return;
  // Parked entries lie outside the clip rectangle.
  for (int k = 0; k < ParadeEntryCount; ++k)
    qzDraw::Blit(static_cast<int>(ParadeEntries[k].x), static_cast<int>(ParadeEntries[k].y), *kRows[k].picture, 0, 0,
                 kRows[k].width, kRows[k].height);
}

// The speed is set after the step: the first step after a start falls at
// the speed left from before, 0 after a reset.
void BossParade_Move() {
  for (ParadeEntry& e : ParadeEntries) {
    if (e.active != 0) {
      e.y += e.speed * FrameDelta;
      e.speed = kFallSpeed;
    }
    if (e.y > kGoneBelow) {
      e.active = 0;
      e.x = kParkX;
      e.y = kParkY;
    }
  }
}

void BossParade_Park() {
  for (ParadeEntry& e : ParadeEntries) e = {.counter = 0, .x = kParkX, .y = kParkY, .speed = 0.0f, .active = 0};
}
