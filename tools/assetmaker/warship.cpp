/*
 * Paints a large craft whose proportions, wing shape, optional parts and colours come from a
 * Random and a hue. MakePlan draws the fixed choices, WingHalves may draw more and DrawWarship
 * draws the band count, so the order of calls fixes which ship a given seed yields. Parts are laid
 * out in frame units, with x = 0.5 as the centreline, and mapped to pixels through the
 * DesignFrame. Painting runs back to front: ring, wings, nacelles, prongs, hull, spine, bands and
 * turrets. Then comes Outline, and last the core and glows, which are drawn after Outline and so
 * get no rim.
 */
#include "warship.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace assetmaker {
namespace {

enum class WingShape { kSwept, kDelta, kForward, kTwin };

// hullWidth and span are half-widths in frame units measured from the centreline; the hull reaches
// 0.5 + 1.2 × hullWidth and the wing tips reach 0.5 + span.
struct Plan {
  float hullWidth, span;
  WingShape wings;
  bool prongs, nacelles, ring;
  Rgb hull, wing, dark, accent;
};

Plan MakePlan(Random& random, float hue) {
  Plan plan;
  plan.hullWidth = random.Range(0.1f, 0.16f);
  plan.span = random.Range(0.4f, 0.48f);
  // The cast picks a WingShape by its position in the enum, so the 4 passed here must match the
  // number of enumerators.
  plan.wings = static_cast<WingShape>(random.Below(4));
  plan.prongs = random.Below(2) == 1;
  plan.nacelles = random.Below(2) == 1;
  plan.ring = random.Below(3) == 0;
  plan.hull = Hsv(hue, 0.35f, 0.72f);
  plan.wing = Hsv(hue + 12, 0.6f, 0.55f);
  plan.dark = Hsv(hue, 0.55f, 0.33f);
  // The accent sits on the opposite side of the colour wheel from the hull.
  plan.accent = Hsv(hue + 180, 0.45f, 0.85f);
  return plan;
}

// Seam size passed to Plated: one twenty-second of the shorter canvas side, but never under 6; a
// 256×256 canvas gives about 11.6, and a 100×100 one gives 6.
float Seam(const Canvas& canvas) { return std::max(6.0f, std::min(canvas.width(), canvas.height()) / 22.0f); }

// Half outlines of the right wing (the left is its mirror).
std::vector<std::vector<Point>> WingHalves(const Plan& p, Random& random) {
  // root is where the trailing edge meets the hull side.
  const float root = p.hullWidth * 0.8f, s = p.span;
  switch (p.wings) {
    case WingShape::kDelta:
      return {{{0.5f, 0.12f}, {0.5f + s, 0.62f}, {0.5f + s * 0.9f, 0.72f}, {0.5f + root, 0.8f}, {0.5f, 0.8f}}};
    case WingShape::kForward:
      return {{{0.5f, 0.42f}, {0.5f + s * 0.8f, 0.5f}, {0.5f + s, 0.78f}, {0.5f + s * 0.88f, 0.84f},
               {0.5f + root, 0.7f}, {0.5f, 0.7f}}};
    case WingShape::kTwin: {
      const float lower = random.Range(0.52f, 0.6f);
      // Twin wings return two halves, a front wing and a rear wing starting at the random lower,
      // and each becomes its own polygon.
      return {{{0.5f, 0.14f}, {0.5f + s, 0.24f}, {0.5f + s, 0.34f}, {0.5f + root, 0.4f}, {0.5f, 0.4f}},
              {{0.5f, lower}, {0.5f + s * 0.8f, lower + 0.08f}, {0.5f + s * 0.75f, lower + 0.16f},
               {0.5f + root, lower + 0.18f}, {0.5f, lower + 0.18f}}};
    }
    case WingShape::kSwept:
    // Swept is also the fallback for any value outside the four listed.
    default: {
      const float tip = random.Range(0.32f, 0.55f), chord = random.Range(0.12f, 0.2f);
      return {{{0.5f, 0.22f}, {0.5f + s, tip}, {0.5f + s, tip + chord}, {0.5f + s * 0.55f, tip + chord + 0.12f},
               {0.5f, 0.82f}}};
    }
  }
}

void DrawTurret(Canvas& canvas, Point at, float radius, const Plan& p) {
  // The barrel is drawn first, extending 2.6 radii toward +y, so the turret body painted next
  // covers its base.
  FillCapsule(canvas, at, {at.x, at.y + radius * 2.6f}, std::max(1.0f, radius * 0.32f), Solid(Rgb{205, 205, 215}));
  FillCircle(canvas, at, radius, Lit(p.accent, at.x - radius, at.y - radius, 2 * radius, 2 * radius));
  FillCircle(canvas, at, radius * 0.4f, Solid(p.dark));
}

}  // namespace

void DrawWarship(Canvas& canvas, const DesignFrame& f, Random& random, float hue, int turretPairs) {
  const Plan p = MakePlan(random, hue);
  const float seam = Seam(canvas);
  const float scale = f.Scale();
  const float w = p.hullWidth;

  // The ring goes down first so every other part overlaps it.
  if (p.ring) {
    const Point centre = f(0.5f, 0.5f);
    FillRing(canvas, centre, scale * 0.47f, scale * 0.39f, Plated(p.dark * 1.3f, canvas, seam));
  }
  const std::vector<std::vector<Point>> wings = WingHalves(p, random);
  for (const std::vector<Point>& half : wings)
    FillPolygon(canvas, f(MirroredOutline(half, 0.5f)), Plated(p.wing, canvas, seam));
  if (p.nacelles) {
    for (const float side : {-1.0f, 1.0f}) {
      // Nacelles sit 0.09 frame units outside the hull's half-width on each side.
      const float u = 0.5f + side * (w + 0.09f);
      FillCapsule(canvas, f(u, 0.07f), f(u, 0.45f), scale * 0.05f, Lit(p.hull * 0.9f, 0, 0, canvas.width(), canvas.height()));
      FillCapsule(canvas, f(u, 0.2f), f(u, 0.34f), scale * 0.018f, Solid(p.accent));
    }
  }
  if (p.prongs) {
    for (const float side : {-1.0f, 1.0f}) {
      const float u = 0.5f + side * (w + 0.04f);
      // Each prong is a quad that narrows from 0.08 wide at v 0.5 to 0.03 at v 0.97 and leans
      // outward by side × 0.03.
      FillPolygon(canvas, f({{u - 0.04f, 0.5f}, {u + 0.04f, 0.5f}, {u + side * 0.03f + 0.015f, 0.97f},
                             {u + side * 0.03f - 0.015f, 0.97f}}),
                  Plated(p.wing * 1.1f, canvas, seam));
    }
  }
  const std::vector<Point> hullHalf = {{0.5f, 0.01f},      {0.5f + w * 0.7f, 0.02f}, {0.5f + w, 0.15f},
                                       {0.5f + w * 1.2f, 0.5f}, {0.5f + w, 0.85f},   {0.5f + w * 0.4f, 0.99f},
                                       {0.5f, 0.99f}};
  FillPolygon(canvas, f(MirroredOutline(hullHalf, 0.5f)), Plated(p.hull, canvas, seam));
  // A raised spine and armour bands across the hull.
  FillPolygon(canvas, f(MirroredOutline({{0.5f, 0.06f}, {0.5f + w * 0.4f, 0.1f}, {0.5f + w * 0.4f, 0.86f}, {0.5f, 0.92f}}, 0.5f)),
              Lit(p.hull * 1.15f, 0, 0, canvas.width(), canvas.height()));
  const int bands = 2 + random.Below(3);
  for (int i = 0; i < bands; ++i) {
    // Bands sit at the centres of equal slices of 0.18 to 0.78; two bands give v = 0.33 and 0.63.
    const float v = 0.18f + 0.6f * (i + 0.5f) / bands, h = 0.022f;
    FillPolygon(canvas, f({{0.5f - w * 1.05f, v}, {0.5f + w * 1.05f, v}, {0.5f + w * 0.9f, v + h}, {0.5f - w * 0.9f, v + h}}),
                Solid(p.dark));
  }
  // Turrets spread along the wings.
  for (int i = 0; i < turretPairs; ++i) {
    // Pairs spread evenly from 0.35 to 0.9 of the way along the wing (three pairs give 0.35, 0.625
    // and 0.9); a single pair sits at 0.6, which also keeps the division clear of zero.
    const float along = turretPairs == 1 ? 0.6f : 0.35f + 0.55f * i / (turretPairs - 1);
    // Forward wings start at v 0.42 at the root, lower than the other shapes, so their turrets
    // move 0.25 further down.
    const float v = 0.3f + 0.25f * along + (p.wings == WingShape::kForward ? 0.25f : 0.0f);
    for (const float side : {-1.0f, 1.0f})
      DrawTurret(canvas, f(0.5f + side * (w + (p.span - w) * along * 0.85f), v), scale * 0.04f, p);
  }
  // Outline runs after every body part so the rim follows the finished silhouette; the core and
  // glows painted below sit on top of it.
  Outline(canvas, Hsv(hue, 0.6f, 0.2f));

  const Point core = f(0.5f, 0.52f);
  const float r = scale * 0.08f;
  FillCircle(canvas, core, r, Solid(Hsv(hue + 180, 0.6f, 0.5f)));
  FillRing(canvas, core, r, r * 0.78f, Solid(Hsv(hue, 0.25f, 0.92f)));
  AddGlow(canvas, core, r * 0.95f, Hsv(hue + 180, 0.7f, 1.0f), 1.0f);
  for (const float side : {-1.0f, 1.0f}) {
    // Engine glows sit near v = 0.045, the end of the frame opposite the nose.
    AddGlow(canvas, f(0.5f + side * w * 0.35f, 0.045f), scale * 0.04f, Rgb{255, 170, 80}, 1.2f);
    if (p.nacelles) AddGlow(canvas, f(0.5f + side * (w + 0.09f), 0.06f), scale * 0.05f, Rgb{255, 150, 70}, 1.2f);
    if (p.prongs) AddGlow(canvas, f(0.5f + side * (w + 0.07f), 0.95f), scale * 0.03f, Hsv(hue + 180, 0.6f, 1.0f), 1.2f);
  }
}

}  // namespace assetmaker
