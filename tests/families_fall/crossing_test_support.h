// The crossing families as the stage frames reach them, by name, and the
// record and picture checks their tests share.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "enemies/enemy_test_support.h"
#include "enemies/families/crossing_families.h"
#include "enemies/families/family_template.h"
#include "engine/qz_draw.h"
#include "engine/qz_random.h"
#include "engine/qz_system.h"
#include "game/game_state.h"
#include "game/resets.h"
#include "game/sprite_assets.h"
#include "player/player_state.h"

namespace crossingtest {

struct Named {
  const FamilyDef* row;
  void (*move)();
  void (*draw)();
};

inline const Named& Of(const FamilyDef& f) {
  static const std::vector<Named> all = {
#define ZV_CROSSING_FAMILY(name) {&name##Family, name##_Move, name##_Draw},
#include "enemies/families/crossing_family_list.h"
#undef ZV_CROSSING_FAMILY
  };
  for (const Named& n : all)
    if (n.row == &f) return n;
  ADD_FAILURE() << f.name << " is not a crossing family";
  return all.front();
}

// Every family parked and every lock table cleared, as a new game leaves them.
inline void ClearAll() { Game_ResetForNewGame(); }

// A live enemy in the slot, nothing else set.
inline EnemyRecord& PlaceLive(const FamilyDef& f, int slot, float x, float y, float vx = 0, float vy = 0) {
  EnemyRecord& r = f.table[slot];
  r = EnemyRecord{};
  r.active = 1;
  r.x = x;
  r.y = y;
  r.vx = vx;
  r.vy = vy;
  return r;
}

inline bool SameRecord(const EnemyRecord& a, const EnemyRecord& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Every pixel of the back buffer inside the field, row by row.
inline std::vector<uint16_t> FieldPixels() {
  std::vector<uint16_t> out;
  plat::LockedSurface lock;
  EXPECT_EQ(plat::LockSurface(BackBuffer, &lock), plat::DisplayResult::Ok);
  for (int y = ClipRect.top; y < ClipRect.bottom; ++y)
    for (int x = ClipRect.left; x < ClipRect.right; ++x)
      out.push_back(lock.pixels[static_cast<size_t>(y) * (lock.pitch / 2) + x]);
  plat::UnlockSurface(BackBuffer);
  return out;
}

inline int LitPixels() {
  int lit = 0;
  for (uint16_t p : FieldPixels()) lit += p != 0;
  return lit;
}

// One colour-keyed copy as the back buffer should show it.
struct Placed {
  int object;
  int left, top, width, height;  // source rectangle
  int x, y;                      // where its corner lands
};

// Checks copies drawn in this order over a black back buffer: every non-key
// pixel of a copy that no later copy covers shows in place, and every pixel
// of the field outside all copies stays black.
inline void ExpectCopies(const std::vector<Placed>& copies) {
  int compared = 0, wrong = 0, stray = 0;
  for (size_t i = 0; i < copies.size(); ++i) {
    const Placed& p = copies[i];
    plat::Surface* source = SpriteObjectTable[p.object].surface;
    uint16_t key = 0, high = 0;
    plat::GetColorKey(source, &key, &high);
    for (int v = 0; v < p.height; ++v)
      for (int u = 0; u < p.width; ++u) {
        int x = p.x + u, y = p.y + v;
        if (x < ClipRect.left || x >= ClipRect.right || y < ClipRect.top || y >= ClipRect.bottom) continue;
        bool covered = false;
        for (size_t j = i + 1; j < copies.size(); ++j) {
          const Placed& q = copies[j];
          covered |= x >= q.x && x < q.x + q.width && y >= q.y && y < q.y + q.height;
        }
        uint16_t s = PixelAt(source, p.left + u, p.top + v);
        if (covered || s == key) continue;
        ++compared;
        wrong += PixelAt(BackBuffer, x, y) != s;
      }
  }
  plat::LockedSurface lock;
  EXPECT_EQ(plat::LockSurface(BackBuffer, &lock), plat::DisplayResult::Ok);
  for (int y = ClipRect.top; y < ClipRect.bottom; ++y)
    for (int x = ClipRect.left; x < ClipRect.right; ++x) {
      bool inside = false;
      for (const Placed& p : copies) inside |= x >= p.x && x < p.x + p.width && y >= p.y && y < p.y + p.height;
      stray += !inside && lock.pixels[static_cast<size_t>(y) * (lock.pitch / 2) + x] != 0;
    }
  plat::UnlockSurface(BackBuffer);
  EXPECT_GT(compared, 500);
  EXPECT_EQ(wrong, 0) << "of " << compared << " pixels";
  EXPECT_EQ(stray, 0) << "pixels lit outside the copies";
}

}  // namespace crossingtest
