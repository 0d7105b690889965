#include "player/star_field.h"

#include "engine/qz_draw.h"
#include "engine/qz_random.h"
#include "engine/qz_system.h"
#include "game/screen_layout.h"
#include "game/sprite_assets.h"

StarSpeck Starfield[StarSpeckCount];

namespace {

// The streaks are 3x10 cells side by side on the status-line sheet.
constexpr int kCellLeft = 139;
constexpr int kCellTop = 70;
constexpr int kCellWidth = 3;
constexpr int kCellHeight = 10;

// A restart column covers the 640 pixels from the screen's left edge in
// both layouts; on the wide screen the part left of the field is clipped.
constexpr int kRestartColumns = 640;
constexpr int kRestartRise = 50;

void Draw(const StarSpeck& s) {
  const int left = kCellLeft + kCellWidth * s.kind;
  qzDraw::Blit(static_cast<int>(s.x), static_cast<int>(s.y), SpriteAssets::MYMY, left, kCellTop, left + kCellWidth,
               kCellTop + kCellHeight);
}

// Four draws in this order: kind, column, height above the top, speed.
void Restart(StarSpeck& s, int range, int base) {
  s.kind = qzRandom::Next() % StarKinds;
  s.x = static_cast<float>(qzRandom::Next() % kRestartColumns);
  s.y = static_cast<float>(-qzRandom::Next() % kRestartRise);
  s.vy = static_cast<float>(qzRandom::Next() % range + base);
}

}  // namespace

void Starfield_Update(int range, int base) {
  for (StarSpeck& s : Starfield) {
    Draw(s);
    s.y += s.vy * FrameDelta;
    s.x += s.vx * FrameDelta;
    s.vx = 0;
    if (s.y > static_cast<float>(ScreenLayout.screenHeight)) Restart(s, range, base);
  }
}

void Starfield_Scatter() {
  // Draws in this order per speck: kind, x, y, speed.
  for (StarSpeck& s : Starfield) {
    s.kind = qzRandom::Next() % StarKinds;
    s.x = static_cast<float>(qzRandom::Next() % 1240 - 400);
    s.y = static_cast<float>(qzRandom::Next() % 480);
    s.vx = 0;
    s.vy = static_cast<float>(qzRandom::Next() % 100 + 100);
  }
}
