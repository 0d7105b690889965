/*
 * Float colour arithmetic, HSV conversion, the Image pixel store with its byte export, the
 * near-black snap, and Canvas. Canvas shifts cell-local coordinates into its Image, reads black
 * outside its rectangle and ignores writes there. ToRgb8 is where float channels, which Add may
 * push past 255, are finally clamped and rounded.
 */
#include "image.h"

#include <algorithm>
#include <cmath>

namespace assetmaker {

Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }

Rgb operator*(Rgb c, float k) { return {c.r * k, c.g * k, c.b * k}; }

Rgb Mix(Rgb a, Rgb b, float t) { return a * (1.0f - t) + b * t; }

// Hue 120 at full saturation and value: h/60 is 2, giving case 2 with c = 1 and x = 0, so (0, 255,
// 0). A hue of -30 wraps to 330 and falls to the default case.
Rgb Hsv(float hueDegrees, float saturation, float value) {
  float h = std::fmod(hueDegrees, 360.0f);
  if (h < 0) h += 360.0f;
  const float c = value * saturation;
  const float x = c * (1.0f - std::fabs(std::fmod(h / 60.0f, 2.0f) - 1.0f));
  const float m = value - c;
  Rgb rgb;
  switch (static_cast<int>(h / 60.0f)) {
    case 0: rgb = {c, x, 0}; break;
    case 1: rgb = {x, c, 0}; break;
    case 2: rgb = {0, c, x}; break;
    case 3: rgb = {0, x, c}; break;
    case 4: rgb = {x, 0, c}; break;
    default: rgb = {c, 0, x}; break;
  }
  // m lifts every channel to the value's floor before scaling to 0..255.
  return Rgb{rgb.r + m, rgb.g + m, rgb.b + m} * 255.0f;
}

Image::Image(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height) {}

// Clamping first turns glow sums above 255 into 255 and negatives into 0.
static std::uint8_t ToByte(float channel) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 255.0f)));
}

std::vector<std::uint8_t> Image::ToRgb8() const {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(pixels_.size() * 3);
  for (const Rgb& p : pixels_) {
    bytes.push_back(ToByte(p.r));
    bytes.push_back(ToByte(p.g));
    bytes.push_back(ToByte(p.b));
  }
  return bytes;
}

void SnapNearBlackToKey(Image& image) {
  constexpr float kDarkest = 7.5f;  // rounds below 8: the lowest step of a 5-bit channel
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      Rgb& p = image.at(x, y);
      // All three channels must be dark; a pixel with one channel at 8 or more is kept.
      if (p.r < kDarkest && p.g < kDarkest && p.b < kDarkest) p = Rgb{};
    }
  }
}

Canvas::Canvas(Image& image) : Canvas(image, 0, 0, image.width(), image.height()) {}

Canvas::Canvas(Image& image, int left, int top, int width, int height)
    : image_(&image), left_(left), top_(top), width_(width), height_(height) {}

Rgb Canvas::Get(int x, int y) const {
  return Contains(x, y) ? image_->at(left_ + x, top_ + y) : Rgb{};
}

void Canvas::Set(int x, int y, Rgb colour) {
  if (Contains(x, y)) image_->at(left_ + x, top_ + y) = colour;
}

void Canvas::Over(int x, int y, Rgb colour, float coverage) {
  // Coverage of zero or less leaves the pixel, and coverage above 1 counts as 1.
  if (!Contains(x, y) || coverage <= 0.0f) return;
  Rgb& p = image_->at(left_ + x, top_ + y);
  p = Mix(p, colour, std::min(coverage, 1.0f));
}

void Canvas::Add(int x, int y, Rgb colour) {
  if (!Contains(x, y)) return;
  Rgb& p = image_->at(left_ + x, top_ + y);
  // No clamp here, so repeated glows can add past 255 until ToRgb8.
  p = p + colour;
}

}  // namespace assetmaker
