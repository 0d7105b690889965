// Enemy and boss bullets, arms and beams: bright shapes on key black, since
// most of them are added onto the screen and some are also keyed.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "painters.h"

namespace assetmaker {
namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
const Rgb kWhite{255, 255, 240};

Point Centre(const Canvas& cell) { return {cell.width() / 2.0f, cell.height() / 2.0f}; }

float Reach(const Canvas& cell) { return std::min(cell.width(), cell.height()) / 2.0f - 1.5f; }

void DrawOrb(Canvas& cell, float hue, float size, float brightness) {
  const Point c = Centre(cell);
  const float reach = Reach(cell) * size;
  AddGlow(cell, c, reach, Hsv(hue, 0.85f, brightness), 1.1f);
  AddGlow(cell, c, reach * 0.45f, kWhite * brightness, 1.4f);
}

// An energy limb: a glowing bar of beads from one end to the other, ending in
// three claws where it is a hand.
void DrawLimb(Canvas& cell, Point from, Point to, float thickness, float hue, bool claws = true) {
  AddLineGlow(cell, from, to, thickness, Hsv(hue, 0.8f, 0.75f), 1.2f);
  const int beads = std::max(2, static_cast<int>(std::hypot(to.x - from.x, to.y - from.y) / (thickness * 1.6f)));
  for (int i = 0; i <= beads; ++i) {
    const float t = static_cast<float>(i) / beads;
    AddGlow(cell, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}, thickness * 0.7f,
            Hsv(hue + 30, 0.5f, 0.9f), 1.5f);
  }
  if (!claws) return;
  const float heading = std::atan2(to.y - from.y, to.x - from.x);
  for (const float spread : {-0.6f, 0.0f, 0.6f}) {
    const float a = heading + spread;
    AddLineGlow(cell, to, {to.x + std::cos(a) * thickness * 1.3f, to.y + std::sin(a) * thickness * 1.3f},
                thickness * 0.35f, kWhite * 0.8f, 1.0f);
  }
}

}  // namespace

void PaintBullet(Image& image, const AssetRow& row) {
  ForEachCell(image, row, [&](Canvas& cell, int index) {
    const float phase = kTau * index / row.cellCount();
    const Point c = Centre(cell);
    const float reach = Reach(cell);
    if (row.style == "pulse") {
      DrawOrb(cell, row.hue, 0.75f + 0.25f * std::sin(phase), 0.85f + 0.15f * std::cos(phase));
    } else if (row.style == "spin") {
      // A four-pointed star turning through a quarter turn over the cycle.
      for (int k = 0; k < 4; ++k) {
        const float a = phase / 4.0f + k * kTau / 4.0f;
        AddLineGlow(cell, c, {c.x + std::cos(a) * reach * 0.8f, c.y + std::sin(a) * reach * 0.8f}, reach * 0.3f,
                    Hsv(row.hue, 0.8f, 0.9f), 1.2f);
      }
      AddGlow(cell, c, reach * 0.5f, kWhite, 1.5f);
    } else if (row.style == "big" || row.style == "dim") {
      // Each cell is one column of a volley: shift the hue a little per cell.
      const float hue = row.hue + index * 14.0f;
      const float brightness = row.style == "dim" ? 0.3f : 1.0f;
      FillRing(cell, c, reach * 0.8f, reach * 0.62f, Solid(Hsv(hue, 0.7f, 0.8f * brightness)));
      DrawOrb(cell, hue, 0.6f, brightness);
    } else if (row.style == "needle") {
      const float w = static_cast<float>(cell.width()), h = static_cast<float>(cell.height());
      AddLineGlow(cell, {w / 2, h * 0.2f}, {w / 2, h * 0.8f}, w / 2 - 1.5f, Hsv(row.hue, 0.85f, 1.0f), 1.1f);
      AddLineGlow(cell, {w / 2, h * 0.25f}, {w / 2, h * 0.75f}, w * 0.18f, kWhite, 1.0f);
    } else if (row.style == "ring") {
      FillRing(cell, c, reach * 0.85f, reach * 0.55f, Solid(Hsv(row.hue, 0.75f, 0.9f)));
      AddGlow(cell, c, reach * 0.5f, Hsv(row.hue + 20, 0.5f, 0.8f), 1.2f);
    } else {
      DrawOrb(cell, row.hue, 1.0f, 1.0f);
    }
  });
}

void PaintRotatedBullet(Image& image, const AssetRow& row) {
  // Turned to the bullet's heading when drawn: the art points up and stays
  // inside the inscribed circle, which a turned copy keeps.
  Canvas cell(image);
  const Point c = Centre(cell);
  const float r = std::min(cell.width(), cell.height()) / 2.0f - 2.0f;
  const Rgb colour = Hsv(row.hue, 0.85f, 1.0f);
  if (row.style == "segment") {
    FillCircle(cell, c, r * 0.62f, Lit(colour * 0.8f, c.x - r, c.y - r, 2 * r, 2 * r));
    FillRing(cell, c, r * 0.62f, r * 0.45f, Solid(Hsv(row.hue, 0.4f, 1.0f)));
    AddGlow(cell, c, r * 0.4f, kWhite * 0.7f, 1.3f);
  } else if (row.style == "head") {
    FillPolygon(cell, {{c.x, c.y - r * 0.95f}, {c.x + r * 0.6f, c.y}, {c.x + r * 0.3f, c.y + r * 0.7f},
                       {c.x - r * 0.3f, c.y + r * 0.7f}, {c.x - r * 0.6f, c.y}},
                Lit(colour, c.x - r, c.y - r, 2 * r, 2 * r));
    AddGlow(cell, {c.x, c.y - r * 0.1f}, r * 0.45f, kWhite, 1.3f);
  } else {
    // "dart": a glowing shaft with an arrow head.
    AddLineGlow(cell, {c.x, c.y + r * 0.65f}, {c.x, c.y - r * 0.3f}, r * 0.33f, colour * 0.9f, 1.1f);
    FillPolygon(cell, {{c.x, c.y - r * 0.97f}, {c.x + r * 0.45f, c.y - r * 0.3f}, {c.x - r * 0.45f, c.y - r * 0.3f}},
                Solid(Mix(colour, kWhite, 0.4f)));
    AddLineGlow(cell, {c.x, c.y + r * 0.5f}, {c.x, c.y - r * 0.6f}, r * 0.14f, kWhite, 1.0f);
  }
}

void PaintArm(Image& image, const AssetRow& row) {
  Canvas cell(image);
  const float w = static_cast<float>(cell.width()), h = static_cast<float>(cell.height());
  const float thickness = std::min(w, h) * 0.16f;
  const float m = thickness + 2.0f;  // the glow stays clear of the edges
  if (row.style == "fall") {
    DrawLimb(cell, {w / 2, m}, {w / 2, h - m - thickness}, thickness, row.hue);
  } else if (row.style == "diag-left") {
    DrawLimb(cell, {w - m, m}, {m + thickness, h - m - thickness}, thickness, row.hue);
  } else if (row.style == "diag-right") {
    DrawLimb(cell, {m, m}, {w - m - thickness, h - m - thickness}, thickness, row.hue);
  } else {
    // A long arm reaching down from its shoulder at a top corner.
    const bool left = row.style == "claw-left";
    const Point shoulder{left ? w - m : m, m}, elbow{w / 2, h * 0.45f},
        hand{left ? m + thickness : w - m - thickness, h - m - thickness};
    AddGlow(cell, shoulder, thickness * 1.2f, Hsv(row.hue, 0.6f, 0.9f), 1.0f);
    DrawLimb(cell, shoulder, elbow, thickness * 0.8f, row.hue, false);
    DrawLimb(cell, elbow, hand, thickness * 0.8f, row.hue);
  }
}

void PaintBeam(Image& image, const AssetRow& row) {
  // The strike flash: thin, wide, widest, then fading.
  static constexpr float kWidths[] = {0.12f, 0.28f, 0.42f, 0.3f};
  static constexpr float kBrightness[] = {1.0f, 1.0f, 0.9f, 0.45f};
  ForEachCell(image, row, [&](Canvas& cell, int index) {
    const int k = std::min(index, 3);
    const float w = static_cast<float>(cell.width()), h = static_cast<float>(cell.height());
    const float radius = w * kWidths[k];
    AddLineGlow(cell, {w / 2, radius + 2}, {w / 2, h - radius - 2}, radius, Hsv(row.hue, 0.8f, kBrightness[k]), 1.0f);
    AddLineGlow(cell, {w / 2, radius + 2}, {w / 2, h - radius - 2}, radius * 0.35f, kWhite * kBrightness[k], 1.0f);
  });
}

}  // namespace assetmaker
