// The player's ship and everything it fires: shots, muzzle flashes, the
// laser, the power item and the lock mark.

#include <algorithm>
#include <cmath>
#include <vector>

#include "painters.h"
#include "pixel_font.h"

namespace assetmaker {
namespace {

// Maps the ship's 60x70 design onto the canvas, folding one side in as the
// ship rolls: the wing that dips away from the viewer looks shorter.
struct ShipFrame {
  // scaleX and scaleY map the 60x70 design grid onto the canvas; leftSide and rightSide shrink
  // distances from the centre line x 30 on each side, and shift moves that line, all in design
  // units before scaling.
  float scaleX, scaleY, leftSide, rightSide, shift;
  Point operator()(float x, float y) const {
    const float dx = x - 30.0f;
    // With bank 1 (leftSide 0.55, rightSide 0.9, shift -2), design x 55 lands at 28 + 25 x 0.9 =
    // 50.5 and x 5 at 28 - 25 x 0.55 = 14.25, before scaleX; y is only scaled.
    return {(30.0f + shift + dx * (dx < 0 ? leftSide : rightSide)) * scaleX, y * scaleY};
  }
  // Maps each point in order, so the outline's winding is unchanged.
  std::vector<Point> operator()(const std::vector<Point>& design) const {
    std::vector<Point> placed;
    for (const Point& p : design) placed.push_back((*this)(p.x, p.y));
    return placed;
  }
};

// The coloured glow goes first and the near-white core, at 0.4 of the radius, is added over it.
void AddBolt(Canvas& cell, Point from, Point to, float radius, float hue) {
  AddLineGlow(cell, from, to, radius, Hsv(hue, 0.85f, 0.95f), 1.3f);
  AddLineGlow(cell, from, to, radius * 0.4f, Rgb{235, 245, 255}, 1.0f);
}

}  // namespace

void DrawShip(Canvas& canvas, float bank, float hue) {
  // Both factors grow with the roll's size only; its sign picks which side gets which.
  const float dip = 0.45f * std::fabs(bank), rise = 0.1f * std::fabs(bank);
  const ShipFrame frame{canvas.width() / 60.0f, canvas.height() / 70.0f, 1.0f - (bank > 0 ? dip : rise),
                        1.0f - (bank > 0 ? rise : dip), -2.0f * bank};
  const Rgb hull = Hsv(hue, 0.25f, 0.85f), wing = Hsv(hue, 0.75f, 0.8f), dark = Hsv(hue, 0.6f, 0.28f);
  // The rising wing catches the light.
  auto sideLit = [&](Rgb colour) -> Shader {
    // The centre line comes from the folded frame, so it follows the shift.
    const Shader lit = Lit(colour, 0, 0, canvas.width(), canvas.height());
    const float centre = frame(30, 0).x;
    // Captures by value: the returned shader outlives this call and its local lit shader. For bank
    // 1, pixels left of the centre get 1.25 times the lit colour and those right of it 0.75 times.
    return [=](float x, float y) {
      const float side = x < centre ? bank : -bank;
      return lit(x, y) * (1.0f + 0.25f * side);
    };
  };
  // Half outlines on the design grid, from the centre line x 30 outward; the body runs from the
  // nose at y 3 to the tail at y 64.
  const std::vector<Point> wingHalf = {{30, 28}, {37, 29}, {55, 46}, {56, 52}, {47, 53}, {36, 50}, {30, 50}};
  const std::vector<Point> finHalf = {{30, 50}, {35, 51}, {42, 61}, {40, 64}, {33, 61}, {30, 61}};
  const std::vector<Point> bodyHalf = {{30, 3}, {33, 11}, {35, 24}, {36, 40}, {35, 54}, {33, 63}, {30, 64}};
  // Wings, then fins, then body, so each later part covers the roots of the earlier ones.
  FillPolygon(canvas, frame(MirroredOutline(wingHalf, 30)), sideLit(wing));
  FillPolygon(canvas, frame(MirroredOutline(finHalf, 30)), sideLit(wing * 0.8f));
  FillPolygon(canvas, frame(MirroredOutline(bodyHalf, 30)), sideLit(hull));
  // Wing stripes and the canopy.
  for (const float side : {-1.0f, 1.0f}) {
    // Each stripe runs diagonally from 8 to 22 design units out, from y 37 to y 47.
    FillCapsule(canvas, frame(30 + side * 8, 37), frame(30 + side * 22, 47), 1.2f * frame.scaleX,
                Solid(Hsv(hue + 180, 0.5f, 0.95f)));
  }
  const Point canopy = frame(30, 21);
  FillEllipse(canvas, canopy, 2.6f * frame.scaleX, 6.0f * frame.scaleY, Solid(Rgb{40, 70, 110}));
  // A small highlight, offset up and toward the left of the dark canopy glass.
  FillEllipse(canvas, {canopy.x - 0.6f * frame.scaleX, canopy.y - 2 * frame.scaleY}, 1.2f * frame.scaleX,
              2.5f * frame.scaleY, Solid(Rgb{200, 235, 255}));
  Outline(canvas, dark);
  // Engine glows are added after the outline pass, just behind the tail at y 65.
  for (const float x : {26.5f, 33.5f})
    AddGlow(canvas, frame(x, 65), 4.0f * frame.scaleX, Rgb{255, 170, 60}, 1.2f);
}

void PaintShip(Image& image, const AssetRow& row) {
  // Cell 3 flies level; cells 4 to 6 roll further left, 0 to 2 further right.
  ForEachCell(image, row, [&](Canvas& cell, int index) { DrawShip(cell, (index - 3) / 3.0f, row.hue); });
}

void PaintShot(Image& image, const AssetRow& row) {
  Canvas cell(image);
  const float w = static_cast<float>(cell.width()), h = static_cast<float>(cell.height());
  if (row.style == "orb") {
    AddGlow(cell, {w / 2, h / 2}, w / 2 - 1.5f, Hsv(row.hue, 0.8f, 0.95f), 1.2f);
    AddGlow(cell, {w / 2, h / 2}, w / 4, Rgb{240, 250, 255}, 1.5f);
  } else if (row.style == "missile") {
    // The missile points up: exhaust glow at 0.8 of the height, fins below the body at 0.82, body
    // from 0.2 to 0.65.
    AddGlow(cell, {w / 2, h * 0.8f}, h * 0.2f, Hsv(row.hue, 0.9f, 1.0f), 1.0f);
    FillPolygon(cell, {{w / 2, h * 0.7f}, {w * 0.78f, h * 0.82f}, {w * 0.22f, h * 0.82f}},
                Solid(Hsv(row.hue + 180, 0.4f, 0.7f)));
    FillCapsule(cell, {w / 2, h * 0.2f}, {w / 2, h * 0.65f}, w * 0.12f, Lit(Rgb{220, 220, 230}, 0, 0, w, h));
  } else if (row.style == "twin") {
    // Two thin bolts at three and five eighths of the width.
    for (const float x : {w * 0.375f, w * 0.625f}) AddBolt(cell, {x, h * 0.15f}, {x, h * 0.85f}, w * 0.055f, row.hue);
  } else {
    // "up", or leaning with the band it flies in.
    const float lean = row.style == "left" ? -1.0f : row.style == "right" ? 1.0f : 0.0f;
    // A leaning bolt runs from the bottom to the top, its ends 0.12 of the width either side of
    // centre; for "left" on a 16-pixel cell it goes from x 9.92 to x 6.08.
    AddBolt(cell, {w / 2 - lean * w * 0.12f, h * 0.85f}, {w / 2 + lean * w * 0.12f, h * 0.15f}, w * 0.13f,
            row.hue);
  }
}

void PaintFlash(Image& image, const AssetRow& row) {
  Canvas cell(image);
  const float w = static_cast<float>(cell.width()), h = static_cast<float>(cell.height());
  const Rgb colour = Hsv(row.hue, 0.7f, 1.0f), white{255, 250, 235};
  if (row.style == "side") {
    for (const float side : {-1.0f, 1.0f}) {
      const Point at{w / 2 + side * w * 0.33f, h * 0.58f};
      AddGlow(cell, at, h * 0.26f, colour, 1.2f);
      // Each side flash throws a streak up and outward from a point a third of the width off
      // centre.
      AddLineGlow(cell, at, {at.x + side * w * 0.1f, at.y - h * 0.36f}, h * 0.1f, white * 0.8f, 1.5f);
      AddGlow(cell, at, h * 0.1f, white, 1.5f);
    }
  } else {
    const Point at{w / 2, h * 0.62f};
    // A wide horizontal band, 12% to 88% of the width, crossed by a streak rising to 0.1 of the
    // height, with a white core at their meeting point.
    AddLineGlow(cell, {w * 0.12f, at.y}, {w * 0.88f, at.y}, h * 0.26f, colour * 0.8f, 1.5f);
    AddLineGlow(cell, at, {at.x, h * 0.1f}, w * 0.08f, white * 0.8f, 1.3f);
    AddGlow(cell, at, h * 0.3f, white, 1.6f);
  }
}

void PaintLaser(Image& image, const AssetRow& row) {
  Canvas cell(image);
  const float w = static_cast<float>(cell.width()), h = static_cast<float>(cell.height());
  FillCapsule(cell, {w / 2, 4}, {w / 2, h - 4}, w * 0.2f, Solid(Hsv(row.hue, 0.85f, 0.9f)));
  // The white core starts one pixel further in at each end and is 0.4 times the outer radius.
  FillCapsule(cell, {w / 2, 5}, {w / 2, h - 5}, w * 0.08f, Solid(Rgb{240, 255, 230}));
}

void PaintItem(Image& image, const AssetRow& row) {
  Canvas cell(image);
  const float w = static_cast<float>(cell.width()), h = static_cast<float>(cell.height());
  const Point centre{w / 2, h / 2};
  AddGlow(cell, centre, w * 0.45f, Hsv(row.hue, 0.8f, 0.6f), 1.0f);
  FillRing(cell, centre, w * 0.4f, w * 0.33f, Solid(Hsv(row.hue, 0.6f, 1.0f)));
  // Letter scale grows with the cell: a 30-pixel item gets scale 2, so "P" is 10 pixels wide and
  // lands at (10, 8) after integer halving.
  const int scale = std::max(1, cell.width() / 15);
  DrawText(cell, (cell.width() - TextWidth("P", scale)) / 2, (cell.height() - kGlyphHeight * scale) / 2, "P",
           scale, Solid(Rgb{255, 255, 235}));
}

void PaintLockMark(Image& image, const AssetRow& row) {
  Canvas cell(image);
  const float w = static_cast<float>(cell.width()), h = static_cast<float>(cell.height());
  const Shader red = Solid(Hsv(row.hue, 0.85f, 1.0f));
  const float m = 4, arm = w * 0.22f, r = 1.3f;
  for (const float sx : {0.0f, 1.0f}) {
    for (const float sy : {0.0f, 1.0f}) {
      // sx and sy pick the right and bottom corners, 4 pixels in; the arms then point back toward
      // the middle.
      const Point corner{sx ? w - m : m, sy ? h - m : m};
      FillCapsule(cell, corner, {corner.x + (sx ? -arm : arm), corner.y}, r, red);
      FillCapsule(cell, corner, {corner.x, corner.y + (sy ? -arm : arm)}, r, red);
    }
  }
  FillRing(cell, {w / 2, h / 2}, w * 0.2f, w * 0.2f - 2.0f, red);
  for (const float s : {-1.0f, 1.0f}) {
    // Ticks run from 0.12 to 0.3 of the size out from the centre, crossing the 2-pixel ring at
    // 0.2.
    FillCapsule(cell, {w / 2 + s * w * 0.12f, h / 2}, {w / 2 + s * w * 0.3f, h / 2}, 1.0f, red);
    FillCapsule(cell, {w / 2, h / 2 + s * h * 0.12f}, {w / 2, h / 2 + s * h * 0.3f}, 1.0f, red);
  }
}

}  // namespace assetmaker
