// Enemy craft of the families: nose down, because they fly toward the player.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "design_frame.h"
#include "painters.h"
#include "random.h"
#include "warship.h"

namespace assetmaker {
namespace {

// A full turn in radians, used to space the rotor blades evenly.
constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// Sizes are in the design frame's 0..1 square, x 0.5 being the centre line and y growing toward
// the nose; each half outline runs from x 0.5 outward and back. The random draws come in a fixed
// order, so one seed gives one craft.
void DrawFighter(Canvas& cell, const DesignFrame& f, Random& random, float hue) {
  const float body = random.Range(0.08f, 0.13f), span = random.Range(0.36f, 0.47f);
  // A negative sweep pulls the wing's leading corner toward the engine end: sweep -0.2 puts it at
  // y 0.25, sweep 0.12 at y 0.57.
  const float sweep = random.Range(-0.2f, 0.12f), chord = random.Range(0.16f, 0.26f);
  const Rgb hull = Hsv(hue, 0.55f, 0.78f), wing = Hsv(hue + 20, 0.7f, 0.62f);
  const std::vector<Point> wingHalf = {{0.5f, 0.35f},
                                       {0.5f + span, 0.45f + sweep},
                                       {0.5f + span, 0.45f + sweep + chord * 0.5f},
                                       {0.5f + body, 0.45f + chord + 0.1f},
                                       {0.5f, 0.45f + chord + 0.1f}};
  // Wings go down before the body, so the body covers their root; plates are a ninth of the cell
  // height but at least 6 pixels, e.g. 10 for a 90-pixel cell.
  FillPolygon(cell, f(MirroredOutline(wingHalf, 0.5f)), Plated(wing, cell, std::max(6.0f, cell.height() / 9.0f)));
  // Half the craft get fins; the fin's draw is the last one, so it shifts no other part of the
  // shape.
  if (random.Below(2) == 1) {
    const float fin = random.Range(0.18f, 0.28f);
    FillPolygon(cell, f(MirroredOutline({{0.5f, 0.05f}, {0.5f + fin, 0.02f}, {0.5f + body, 0.25f}, {0.5f, 0.25f}}, 0.5f)),
                Solid(wing * 0.85f));
  }
  const std::vector<Point> bodyHalf = {{0.5f, 0.98f},      {0.5f + body * 0.6f, 0.82f}, {0.5f + body, 0.5f},
                                       {0.5f + body, 0.15f}, {0.5f + body * 0.6f, 0.03f}, {0.5f, 0.02f}};
  FillPolygon(cell, f(MirroredOutline(bodyHalf, 0.5f)), Plated(hull, cell, std::max(6.0f, cell.height() / 9.0f)));
  for (const float side : {-1.0f, 1.0f}) {
    // Guns sit 0.03 inside each wing tip and reach 0.08 of the frame scale toward the nose.
    const Point tip = f(0.5f + side * (span - 0.03f), 0.45f + sweep + chord * 0.5f);
    FillCapsule(cell, tip, {tip.x, tip.y + f.Scale() * 0.08f}, std::max(1.0f, f.Scale() * 0.02f),
                Solid(Rgb{200, 200, 210}));
  }
  Outline(cell, Hsv(hue, 0.6f, 0.22f));
  // The glowing eye near the nose, and the engines at the back (the top).
  AddGlow(cell, f(0.5f, 0.72f), f.Scale() * 0.09f, Hsv(hue + 180, 0.8f, 1.0f), 1.0f);
  for (const float side : {-1.0f, 1.0f})
    AddGlow(cell, f(0.5f + side * body * 0.55f, 0.06f), f.Scale() * 0.07f, Rgb{255, 170, 80}, 1.2f);
}

}  // namespace

void PaintEnemy(Image& image, const AssetRow& row) {
  ForEachCell(image, row, [&](Canvas& cell, int index) {
    // Every cell starts from the same seed: the frames of one craft share its shape.
    Random random(row.stem);
    DesignFrame frame = FrameWithMargin(cell, 3.0f + std::min(cell.width(), cell.height()) * 0.02f);
    // Bank runs from -1 on the first cell to 1 on the last; with five cells, cell 2 flies level.
    if (row.style == "bank") frame.bank = 2.0f * CellProgress(row, index) - 1.0f;
    if (row.style == "heavy")
      DrawWarship(cell, frame, random, row.hue, cell.width() >= 150 ? 2 : 1);
    else
      DrawFighter(cell, frame, random, row.hue);
  });
}

void PaintRotatedEnemy(Image& image, const AssetRow& row) {
  // Drawn turned to any angle: everything stays inside the inscribed circle,
  // where a turned copy keeps it.
  Canvas cell(image);
  Random random(row.stem);
  const Point centre{cell.width() / 2.0f, cell.height() / 2.0f};
  // The 2.5-pixel inset keeps tips off the edge: a 64x64 cell gives a reach of 29.5.
  const float reach = std::min(cell.width(), cell.height()) / 2.0f - 2.5f;
  const int blades = 5 + random.Below(4);
  const Rgb blade = Hsv(row.hue, 0.65f, 0.75f), hub = Hsv(row.hue + 30, 0.4f, 0.8f);
  for (int i = 0; i < blades; ++i) {
    const float a = kTau * i / blades;
    // The trailing corner lies 45% of a blade's sector past the tip; with six blades that is 27
    // degrees.
    const float b = a + kTau / blades * 0.45f;
    FillPolygon(cell,
                {{centre.x + std::cos(a) * reach * 0.4f, centre.y + std::sin(a) * reach * 0.4f},
                 {centre.x + std::cos(a) * reach, centre.y + std::sin(a) * reach},
                 {centre.x + std::cos(b) * reach * 0.55f, centre.y + std::sin(b) * reach * 0.55f}},
                Lit(blade, centre.x - reach, centre.y - reach, 2 * reach, 2 * reach));
  }
  // The hub covers the blade roots out to 0.55 of the reach; the dark ring drawn next lies inside
  // it.
  FillCircle(cell, centre, reach * 0.55f, Lit(hub, centre.x - reach, centre.y - reach, reach, reach));
  FillRing(cell, centre, reach * 0.42f, reach * 0.34f, Solid(Hsv(row.hue, 0.7f, 0.35f)));
  Outline(cell, Hsv(row.hue, 0.6f, 0.22f));
  AddGlow(cell, centre, reach * 0.3f, Hsv(row.hue + 180, 0.8f, 1.0f), 1.0f);
}

}  // namespace assetmaker
