// Three single pictures that fall through the field once per start. Their
// 440x300 pictures are never loaded, so they show sprite object 0.
#include "engine/qz_draw.h"
#include "engine/qz_system.h"
#include "game/background_layers.h"

BgTile BgStillA, BgStillB, BgStillC;

namespace {

constexpr int kUnloadedPicture = 0;
constexpr int kWidth = 440, kHeight = 300;
constexpr float kStartX = 100.0f, kStartY = -300.0f;
constexpr float kGoneBelow = 480.0f;

void Start(BgTile& p) {
  if (p.active != 0) return;
  p.x = kStartX;
  p.y = kStartY;
  p.active = 1;
}

void Draw(const BgTile& p) {
  if (p.active == 0) return;
  qzDraw::Blit(static_cast<int>(p.x), static_cast<int>(p.y), kUnloadedPicture, 0, 0, kWidth, kHeight);
}

// The speed is set after the step, so the first step after a start falls at
// whatever speed the picture had before.
void Move(BgTile& p, float speed) {
  if (p.active == 0) return;
  p.y += p.speed * FrameDelta;
  p.speed = speed;
  if (p.y > kGoneBelow) {
    p.active = 0;
    p.x = -500.0f;
    p.y = 2550.0f;
  }
}

}  // namespace

void BgStillA_Start() { Start(BgStillA); }
void BgStillA_Draw() { Draw(BgStillA); }
void BgStillA_Move() { Move(BgStillA, 180.0f); }
void BgStillB_Start() { Start(BgStillB); }
void BgStillB_Draw() { Draw(BgStillB); }
void BgStillB_Move() { Move(BgStillB, 220.0f); }
void BgStillC_Start() { Start(BgStillC); }
void BgStillC_Draw() { Draw(BgStillC); }
void BgStillC_Move() { Move(BgStillC, 220.0f); }
