// Background tiles. A layer stacks one tile above the next every 480 rows, so
// every tile's texture and features repeat with that period and the top edge
// joins the bottom one.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "painters.h"
#include "random.h"

namespace assetmaker {
namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// Value noise, 0..1, that repeats every `period` rows.
class TileNoise {
 public:
  // Two extra columns give the right-most cell a neighbour for interpolation. The rows repeat
  // every rows_ * cellSize pixels, which equals the period only when cellSize divides it: 480 / 96
  // gives 5 rows.
  TileNoise(Random& random, int width, int period, int cellSize) : cell_(cellSize) {
    columns_ = width / cellSize + 2;
    rows_ = std::max(1, period / cellSize);
    values_.resize(static_cast<std::size_t>(columns_) * rows_);
    for (float& v : values_) v = random.Unit();
  }
  // Bilinear blend of the four lattice values around the point, weighted by Smooth. floor keeps
  // negative coordinates in the cell below rather than rounding toward zero.
  float At(float x, float y) const {
    const float gx = x / cell_, gy = y / cell_;
    const int x0 = static_cast<int>(std::floor(gx)), y0 = static_cast<int>(std::floor(gy));
    const float fx = Smooth(gx - x0), fy = Smooth(gy - y0);
    const float top = Lerp(Value(x0, y0), Value(x0 + 1, y0), fx);
    const float bottom = Lerp(Value(x0, y0 + 1), Value(x0 + 1, y0 + 1), fx);
    return Lerp(top, bottom, fy);
  }

 private:
  // Smoothstep: maps 0 to 0, 0.5 to 0.5 and 1 to 1, with zero slope at both ends so cell borders
  // leave no creases.
  static float Smooth(float t) { return t * t * (3 - 2 * t); }
  static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
  // Columns clamp, so there is no horizontal wrap. Rows wrap with a double modulo so negative rows
  // stay in range: y = -1 with 5 rows gives row 4.
  float Value(int x, int y) const {
    x = std::clamp(x, 0, columns_ - 1);
    y = ((y % rows_) + rows_) % rows_;
    return values_[static_cast<std::size_t>(y) * columns_ + x];
  }
  int cell_, columns_, rows_;
  std::vector<float> values_;
};

// Draws a feature at its place and one tile period above and below, so that a
// feature crossing the top or bottom edge continues on the other side.
template <typename Draw>
void Wrapped(const Canvas& canvas, Draw draw) {
  // Three copies, one tile height apart, cover any feature that reaches less than a tile height
  // past either edge.
  for (const float shift : {-1.0f, 0.0f, 1.0f}) draw(shift * canvas.height());
}

void DrawGirders(Canvas& canvas, Random& random, float hue) {
  const float w = static_cast<float>(canvas.width()), h = static_cast<float>(canvas.height());
  const Rgb steel = Hsv(hue, 0.25f, 0.5f), dark = Hsv(hue, 0.3f, 0.25f);
  // The loop from -1 to 6 draws diagonals from -step down to 7 * step. The bays cut by the top and
  // bottom edges therefore match, because a whole number of bays fills the tile.
  const float step = h / 6;  // bracing bays, a whole number per tile
  for (const float side : {0.0f, 1.0f}) {
    const float inner = side ? w - 58 : 58, outer = side ? w - 8 : 8;
    // The uprights run 10 pixels past each edge so their rounded ends stay off the tile.
    for (const float x : {inner, outer}) FillCapsule(canvas, {x, -10}, {x, h + 10}, 4, Lit(steel, x - 4, 0, 8, h));
    for (int i = -1; i <= 6; ++i) {
      const float y = i * step;
      FillCapsule(canvas, {inner, y}, {outer, y}, 3, Solid(steel * 0.9f));
      FillCapsule(canvas, {inner, y}, {outer, y + step}, 2, Solid(dark));
      AddGlow(canvas, {inner, y + step / 2}, 5, Hsv(hue + 180, 0.7f, 0.9f), 1.5f);
    }
  }
  // One cross beam per tile.
  const float y = random.Range(0, h);
  Wrapped(canvas, [&](float shift) {
    FillPolygon(canvas, {{58, y + shift}, {w - 58, y + shift + 30}, {w - 58, y + shift + 44}, {58, y + shift + 14}},
                Lit(steel * 0.85f, 0, y + shift, w, 44));
  });
}

void DrawRocks(Canvas& canvas, Random& random, float hue) {
  const float w = static_cast<float>(canvas.width()), h = static_cast<float>(canvas.height());
  // Rock count scales with width: one rock per 40 pixels.
  const int count = static_cast<int>(w / 40);
  for (int i = 0; i < count; ++i) {
    const Point centre{random.Range(20, w - 20), random.Range(0, h)};
    const float size = random.Range(10, 38);
    std::vector<float> radii;
    // The radii and, below, the crater offset are drawn from the generator before Wrapped is
    // called, so all three copies share one outline and consume no extra random numbers.
    for (int k = 0; k < 11; ++k) radii.push_back(size * random.Range(0.7f, 1.0f));
    const Rgb rock = Hsv(hue + random.Range(-15, 15), 0.35f, random.Range(0.35f, 0.55f));
    const Point crater{random.Range(-0.3f, 0.3f) * size, random.Range(-0.3f, 0.3f) * size};
    Wrapped(canvas, [&](float shift) {
      const Point at{centre.x, centre.y + shift};
      std::vector<Point> outline;
      for (int k = 0; k < 11; ++k) {
        const float a = kTau * k / 11;
        outline.push_back({at.x + std::cos(a) * radii[k], at.y + std::sin(a) * radii[k]});
      }
      FillPolygon(canvas, outline, Lit(rock, at.x - size, at.y - size, 2 * size, 2 * size));
      FillCircle(canvas, {at.x + crater.x, at.y + crater.y}, size * 0.25f, Solid(rock * 0.6f));
    });
  }
}

void DrawPlates(Canvas& canvas, Random& random, float hue) {
  const float w = static_cast<float>(canvas.width()), h = static_cast<float>(canvas.height());
  const int count = 7;
  for (int i = 0; i < count; ++i) {
    const float pw = random.Range(50, 110), ph = random.Range(40, 90);
    // The plate's x keeps it 6 pixels clear of both sides. Its top may lie anywhere in the tile,
    // and Wrapped continues it past the bottom.
    const float x = random.Range(6, w - pw - 6), y = random.Range(0, h);
    const Rgb plate = Hsv(hue, 0.3f, random.Range(0.35f, 0.5f));
    Wrapped(canvas, [&](float shift) {
      const float top = y + shift;
      FillPolygon(canvas, {{x + 6, top}, {x + pw - 6, top}, {x + pw, top + 6}, {x + pw, top + ph - 6},
                           {x + pw - 6, top + ph}, {x + 6, top + ph}, {x, top + ph - 6}, {x, top + 6}},
                  Lit(plate, x, top, pw, ph));
      FillCapsule(canvas, {x + 8, top + ph / 2}, {x + pw - 8, top + ph / 2}, 1.0f, Solid(plate * 0.6f));
      for (const float rx : {x + 8, x + pw - 8})
        for (const float ry : {top + 8, top + ph - 8}) FillCircle(canvas, {rx, ry}, 1.6f, Solid(plate * 1.5f));
      AddGlow(canvas, {x + pw / 2, top + ph * 0.25f}, 5, Hsv(hue + 160, 0.8f, 1.0f), 1.4f);
    });
  }
  // Two pipes running the whole length of the tile.
  for (int i = 0; i < 2; ++i) {
    // The pipes are vertical and extend past both edges, so they need no wrapped copies.
    const float x = random.Range(20, w - 20);
    FillCapsule(canvas, {x, -10}, {x, h + 10}, 5, Lit(Hsv(hue + 20, 0.4f, 0.45f), x - 5, 0, 10, h));
  }
}

}  // namespace

void PaintTileUnder(Image& image, const AssetRow& row) {
  // The bottom layer covers the whole field: dark, but never key black, so
  // the field shows it everywhere.
  Random random(row.stem);
  // The three noises draw from one generator in this order, so reordering them changes every tile.
  // Seeding from the stem makes the same stem paint the same tile.
  const TileNoise broad(random, image.width(), image.height(), 96);
  const TileNoise fine(random, image.width(), image.height(), 24);
  const TileNoise haze(random, image.width(), image.height(), 48);
  const Rgb floor = Hsv(row.hue, 0.7f, 0.12f), cloud = Hsv(row.hue + 40, 0.6f, 0.32f), glow = Hsv(row.hue - 30, 0.5f, 0.3f);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // The weights add to 1, so n stays within 0..1.
      const float n = broad.At(x, y) * 0.7f + fine.At(x, y) * 0.3f;
      // Below 0.45 there is no cloud. Above it the ramp is sharpened by the power: n = 0.725 gives
      // 0.5^1.5 ≈ 0.35.
      const float wisp = std::pow(std::clamp((n - 0.45f) / 0.55f, 0.0f, 1.0f), 1.5f);
      image.at(x, y) = floor + cloud * wisp + glow * (haze.At(x, y) * 0.3f);
    }
  }
  Canvas canvas(image);
  for (int i = 0; i < 90; ++i) {
    // Specks keep 2 pixels from the side edges, where nothing wraps. Vertically, Wrapped carries
    // them across the seam.
    const Point at{random.Range(2, image.width() - 2.0f), random.Range(0, static_cast<float>(image.height()))};
    const Rgb speck = Hsv(row.hue + random.Range(-60, 60), 0.3f, random.Range(0.25f, 0.5f));
    Wrapped(canvas, [&](float shift) { AddGlow(canvas, {at.x, at.y + shift}, 1.8f, speck, 1.0f); });
  }
}

void PaintTileOver(Image& image, const AssetRow& row) {
  // Upper layers are drawn over the star field and the bottom layer: mostly
  // key black, with structures passing along.
  Canvas canvas(image);
  Random random(row.stem);
  // Any style other than girders or plates paints rocks.
  if (row.style == "girders")
    DrawGirders(canvas, random, row.hue);
  else if (row.style == "plates")
    DrawPlates(canvas, random, row.hue);
  else
    DrawRocks(canvas, random, row.hue);
}

}  // namespace assetmaker
