#pragma once
// Pictures being painted, and cell-sized windows onto them.

#include <cstdint>
#include <vector>

namespace assetmaker {

// Colour channels on the 0..255 scale, kept as float while painting so that
// glows can add up before the final clamp.
struct Rgb {
  float r = 0, g = 0, b = 0;
};
Rgb operator+(Rgb a, Rgb b);
Rgb operator*(Rgb c, float k);
Rgb Mix(Rgb a, Rgb b, float t);
// hueDegrees wraps; saturation and value run 0..1, value 1 giving channel 255.
Rgb Hsv(float hueDegrees, float saturation, float value);

class Image {
 public:
  Image(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }
  Rgb& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  const Rgb& at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  // Three bytes R, G, B per pixel, top row first, each channel rounded and clamped.
  std::vector<std::uint8_t> ToRgb8() const;

 private:
  int width_;
  int height_;
  std::vector<Rgb> pixels_;
};

// The game's pictures are colour-keyed on black, and a 16-bit screen turns any
// pixel darker than one step of its channels into the key. Faint glow tails
// would therefore become a ragged mix of key and almost-key: snap them to
// exact black so the key area is clean.
void SnapNearBlackToKey(Image& image);

// A rectangle of an Image that painters draw into with cell-local coordinates;
// pixels outside the rectangle are left alone, so one cell's art never spills
// into its neighbour.
class Canvas {
 public:
  explicit Canvas(Image& image);
  Canvas(Image& image, int left, int top, int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  Rgb Get(int x, int y) const;
  void Set(int x, int y, Rgb colour);
  // Moves the pixel toward colour by coverage (0..1).
  void Over(int x, int y, Rgb colour, float coverage);
  void Add(int x, int y, Rgb colour);

 private:
  Image* image_;
  int left_;
  int top_;
  int width_;
  int height_;
};

}  // namespace assetmaker
