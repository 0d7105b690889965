// Explosions, smoke, debris, engine flames and the bomb fragment.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "painters.h"
#include "random.h"

namespace assetmaker {
namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// Colour of burning gas: white when hottest (heat 1), through yellow and the
// picture's own hue to dull red and smoke (heat 0).
Rgb HeatColour(float heat, float hue) {
  // Four bands of width 0.25, each mixing from the cooler colour to the hotter one. For example,
  // heat 0.6 gives Mix(flame, yellow, 0.4).
  const Rgb white{255, 250, 225}, yellow{255, 215, 90}, flame = Hsv(hue, 0.9f, 1.0f), ember{190, 45, 20},
            smoke{80, 64, 56};
  // Callers add a puff's ±0.15 offset and a cooling factor, so heat can fall outside 0..1. The
  // clamp keeps it at white or smoke.
  heat = std::clamp(heat, 0.0f, 1.0f);
  if (heat > 0.75f) return Mix(yellow, white, (heat - 0.75f) / 0.25f);
  if (heat > 0.5f) return Mix(flame, yellow, (heat - 0.5f) / 0.25f);
  if (heat > 0.25f) return Mix(ember, flame, (heat - 0.25f) / 0.25f);
  return Mix(smoke, ember, heat / 0.25f);
}

// Puffs of one blast: the same layout in every frame, so that the frames read
// as one cloud growing.
struct Puff {
  float angle, distance, size, heat;
};

std::vector<Puff> MakePuffs(const AssetRow& row, int count) {
  // Seeding from the stem alone gives every frame the identical layout.
  Random random(row.stem);
  std::vector<Puff> puffs;
  for (int i = 0; i < count; ++i)
    puffs.push_back({random.Range(0, kTau), random.Range(0.1f, 1.0f), random.Range(0.3f, 0.55f),
                     random.Range(-0.15f, 0.15f)});
  return puffs;
}

Point CellCentre(const Canvas& cell) { return {cell.width() / 2.0f, cell.height() / 2.0f}; }

float CellReach(const Canvas& cell) { return std::min(cell.width(), cell.height()) / 2.0f - 1.5f; }

}  // namespace

void PaintExplosion(Image& image, const AssetRow& row) {
  const std::vector<Puff> puffs = MakePuffs(row, 9);
  const bool smoky = row.style == "smoky";
  ForEachCell(image, row, [&](Canvas& cell, int index) {
    const float t = CellProgress(row, index);
    const Point centre = CellCentre(cell);
    const float limit = CellReach(cell);
    // The square root makes the cloud grow fast early: at t = 0.25 it already spans 0.35 + 0.65 *
    // 0.5 = 0.675 of the limit.
    const float reach = limit * (0.35f + 0.65f * std::sqrt(t));
    const float fade = 1.0f - 0.8f * t;
    const float cooling = smoky ? 1.35f : 1.0f;
    for (const Puff& p : puffs) {
      const float d = p.distance * reach * 0.55f;
      // The radius is capped at limit - d so a puff's glow ends inside the cell.
      const float r = std::min(reach * p.size * 1.4f, limit - d);
      const Point at{centre.x + std::cos(p.angle) * d, centre.y + std::sin(p.angle) * d};
      // Smoky rows cool 1.35 times faster. At t = 0.74 the base heat is about 0, so those puffs
      // have turned to smoke while plain ones are still ember-coloured.
      AddGlow(cell, at, r, HeatColour(1.0f - t * cooling + p.heat, row.hue) * (0.75f * fade), 1.3f);
    }
    // The white core shrinks and dims to nothing at t = 1.
    AddGlow(cell, centre, reach * 0.7f * (1.0f - t), Rgb{255, 255, 235} * (1.0f - t), 2.0f);
  });
}

void PaintSmoke(Image& image, const AssetRow& row) {
  const std::vector<Puff> puffs = MakePuffs(row, 8);
  ForEachCell(image, row, [&](Canvas& cell, int index) {
    const float t = CellProgress(row, index);
    const Point centre = CellCentre(cell);
    const float limit = CellReach(cell);
    const float reach = limit * (0.3f + 0.7f * t);
    const Rgb grey = Mix(Hsv(row.hue, 0.12f, 0.62f), Hsv(row.hue, 0.1f, 0.3f), t);
    // Puffs thin out from the last one as the cloud spreads.
    const int shown = std::max(3, static_cast<int>(std::lround(puffs.size() * (1.0f - 0.5f * t))));
    for (int i = 0; i < shown; ++i) {
      const Puff& p = puffs[i];
      const float d = p.distance * reach * 0.6f;
      const float r = std::min(reach * p.size, limit - d);
      const Point at{centre.x + std::cos(p.angle) * d, centre.y + std::sin(p.angle) * d - t * limit * 0.15f};
      FillCircle(cell, at, r, Lit(grey, at.x - r, at.y - r, 2 * r, 2 * r));
    }
  });
}

void PaintDebris(Image& image, const AssetRow& row) {
  struct Shard {
    float angle, speed, size, spin, hueShift;
  };
  Random random(row.stem);
  std::vector<Shard> shards;
  // The shards are made once, before the cells, so each frame moves the same 14 pieces.
  for (int i = 0; i < 14; ++i)
    shards.push_back({random.Range(0, kTau), random.Range(0.45f, 1.0f), random.Range(0.07f, 0.14f),
                      random.Range(-3, 3), random.Range(-25, 25)});
  ForEachCell(image, row, [&](Canvas& cell, int index) {
    const float t = CellProgress(row, index);
    const Point centre = CellCentre(cell);
    const float limit = CellReach(cell);
    // The flash exists only for t below 0.4 and fades to zero brightness at 0.4.
    if (t < 0.4f) AddGlow(cell, centre, limit * (0.4f + t), Rgb{255, 240, 200} * (1.0f - t / 0.4f), 1.8f);
    for (const Shard& s : shards) {
      const float size = s.size * limit * 2.0f;
      // The distance is capped so the shard's outer point, plus a pixel, stays within the cell's
      // reach.
      const float d = std::min(s.speed * (0.1f + 0.9f * t) * limit, limit - size - 1.0f);
      const Point at{centre.x + std::cos(s.angle) * d, centre.y + std::sin(s.angle) * d};
      const float turn = s.angle + s.spin * t * 4.0f;
      std::vector<Point> triangle;
      for (int k = 0; k < 3; ++k) {
        // The first corner sits at full size and the other two at 0.55, making a lopsided shard
        // whose turning is visible.
        const float a = turn + k * kTau / 3.0f, r = size * (k == 0 ? 1.0f : 0.55f);
        triangle.push_back({at.x + std::cos(a) * r, at.y + std::sin(a) * r});
      }
      const Rgb colour = Hsv(row.hue + s.hueShift, 0.55f, 1.0f - 0.65f * t);
      FillPolygon(cell, triangle, Solid(colour));
      AddGlow(cell, at, size * 1.6f, colour * 0.35f, 1.5f);
    }
  });
}

void PaintFire(Image& image, const AssetRow& row) {
  Random random(row.stem);
  // One random offset per cell, indexed by the cell number in the loop below.
  std::vector<float> flicker(row.cellCount());
  for (float& f : flicker) f = random.Range(-0.12f, 0.12f);
  ForEachCell(image, row, [&](Canvas& cell, int index) {
    // The flame hangs off the top of an enemy flying down the screen, so its
    // root is at the bottom of the cell and its tongue points up.
    const float phase = kTau * index / row.cellCount();
    const float w = cell.width() / 2.0f - 2.0f;
    const float cx = cell.width() / 2.0f + std::sin(phase * 2.0f) * 1.2f;
    const float base = cell.height() - 3.0f;
    // The glow around the tip must end inside the cell.
    const float length = std::min(cell.height() * (0.68f + 0.14f * std::sin(phase) + flicker[index]), base - w - 3.0f);
    const Point root{cx, base - w}, tip{cx + std::sin(phase * 3.0f) * 2.0f, base - length};
    AddLineGlow(cell, root, tip, w + 1.0f, Hsv(row.hue, 0.95f, 0.9f), 1.0f);
    AddLineGlow(cell, root, {cx, base - length * 0.6f}, w * 0.7f, Hsv(row.hue + 25, 0.6f, 1.0f), 1.2f);
    AddGlow(cell, root, w, Rgb{255, 250, 230}, 1.4f);
  });
}

void PaintBomb(Image& image, const AssetRow& row) {
  Canvas cell(image);
  const Point centre = CellCentre(cell);
  const float limit = CellReach(cell);
  Random random(row.stem);
  for (int i = 0; i < 12; ++i) {
    // Twelve evenly spaced spokes, each jittered by up to 0.15 radians and given a random length
    // between 0.7 and 1 of the reach.
    const float a = kTau * i / 12 + random.Range(-0.15f, 0.15f);
    const float r = limit * random.Range(0.7f, 1.0f);
    AddLineGlow(cell, centre, {centre.x + std::cos(a) * r, centre.y + std::sin(a) * r}, 3.0f,
                Hsv(row.hue, 0.5f, 1.0f), 1.0f);
  }
  FillRing(cell, centre, limit * 0.62f, limit * 0.48f, Solid(Hsv(row.hue, 0.7f, 0.95f)));
  AddGlow(cell, centre, limit * 0.5f, Rgb{255, 255, 230}, 1.3f);
}

}  // namespace assetmaker
