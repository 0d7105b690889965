// The scrolling layers: one strip rule per scroller, each with the speed
// windows of its stages.
#include "engine/qz_draw.h"
#include "engine/qz_system.h"
#include "game/background_strip.h"
#include "game/screen_layout.h"
#include "game/sprite_assets.h"
#include "game/stage_clock.h"

namespace {

constexpr float kEver = StripForever;
// The wide layers' sideways drift stays within these bounds.
constexpr float kSwayLimit = 100.0f;

// A window from -kEver to kEver holds every clock value, so layers 1 and 3 always move at one
// speed.
constexpr SpeedWindow kBback1s[] = {{-kEver, kEver, 130}};
constexpr SpeedWindow kBback2s[] = {{-kEver, kEver, 100}};
constexpr SpeedWindow kBback3s[] = {
    {0, 500, 140},   {500, 530, 150},   {530, 560, 250},   {560, 590, 350},     {590, 620, 450},
    {620, 650, 550}, {650, 1000, 650},  {1000, 1150, 300}, {1150, kEver, 150},
};
constexpr SpeedWindow kBback8s[] = {
    {0, 500, 150},   {500, 530, 200},   {530, 560, 300},   {560, 590, 400},     {590, 620, 300},
    {620, 650, 400}, {650, 1000, 250},  {1000, 1150, 200}, {1150, kEver, 150},
};
constexpr SpeedWindow kWideBgA[] = {
    {0, 400, 140},   {400, 450, 200},   {450, 500, 250},   {500, 550, 320},     {550, 600, 390},
    {600, 650, 450}, {650, 1000, 400},  {1000, 1150, 360}, {1150, kEver, 140},
};
// Neighbouring windows share their bounds and both bounds count, so at a clock of exactly 500 this
// layer gets 150 + 150 = 300 pixels per second for that frame.
constexpr SpeedWindow kWideBgB[] = {
    {0, 500, 150},   {500, 530, 150},   {530, 560, 250},   {560, 590, 350},     {590, 620, 450},
    {620, 650, 2550}, {650, 1000, 400}, {1000, 1150, 300}, {1150, kEver, 250},
};
constexpr SpeedWindow kBback6s[] = {
    {0, 600, 140},   {600, 650, 200},   {650, 700, 250},   {700, 750, 300},     {750, 800, 370},
    {800, 850, 430}, {850, 900, 530},   {900, 1150, 320},  {1150, kEver, 140},
};
// Between 700 and 750 no window holds the clock: the layer stands.
constexpr SpeedWindow kWideBgC[] = {
    {0, 500, 150},     {500, 530, 200},   {530, 560, 300},   {560, 590, 400},
    {590, 620, 2550},  {620, 650, 600},   {650, 700, 640},   {750, 800, 360},
    {800, 830, 200},   {830, 960, 300},   {960, 990, 400},   {990, 1020, 2550},
    {1020, 1050, 600}, {1050, 1100, 400}, {1100, kEver, 260},
};

// N comes from the array's length, so a window added to a table is counted without further change;
// every layer restacks from BottomY(120).
template <int N>
constexpr StripRule Layer(int number, const int* picture, int width, bool setsX, int x, bool sways,
                          const SpeedWindow (&windows)[N]) {
  return {BgLayers[number - 1], picture, width, setsX, x, sways, BottomY(120), windows, N};
}

constexpr int kNarrow = 440, kWide = 640;
namespace sa = SpriteAssets;

// Layers 5, 6 and 8 show pictures that nothing loads; layer 6 keeps the x
// its sway gives it, layers 5 and 8 go back to their place on every pass,
// and layer 7 never sways.
const StripRule kBback1sLayer = Layer(1, &sa::BBACK1S, kNarrow, true, FieldX(180), false, kBback1s);
const StripRule kBback2sLayer = Layer(3, &sa::BBACK2S, kNarrow, true, FieldX(180), false, kBback2s);
const StripRule kBback3sLayer = Layer(4, &sa::BBACK3S, kNarrow, true, FieldX(180), false, kBback3s);
const StripRule kWideBgALayer = Layer(5, nullptr, kWide, true, FieldX(80), true, kWideBgA);
const StripRule kWideBgBLayer = Layer(6, nullptr, kWide, false, 0, true, kWideBgB);
const StripRule kBback6sLayer = Layer(7, &sa::BBACK6S, kWide, true, FieldX(80), false, kBback6s);
const StripRule kWideBgCLayer = Layer(8, nullptr, kWide, true, FieldX(80), true, kWideBgC);
const StripRule kBback8sLayer = Layer(9, &sa::BBACK8S, kNarrow, true, FieldX(180), false, kBback8s);

// Holds a wide layer's x within -100 to 100.
float ClampSway(float x) {
  if (x < -kSwayLimit) return -kSwayLimit;
  if (x > kSwayLimit) return kSwayLimit;
  return x;
}

}  // namespace

// Adds the speeds of every window whose closed range holds the clock; where none holds it the sum
// stays 0 and the layer stands.
float Strip_Speed(const StripRule& rule, float clock) {
  float speed = 0.0f;
  for (int w = 0; w < rule.windowCount; ++w) {
    const SpeedWindow& window = rule.windows[w];
    if (clock >= window.from && clock <= window.to) speed += window.speed;
  }
  return speed;
}

// Each tile is drawn where the last frame left it and then moved; a rule with no picture draws
// picture 0. At 130 pixels per second and a FrameDelta of 0.016, each tile drops 2.08 pixels.
void Strip_Scroll(const StripRule& rule) {
  const int picture = rule.picture != nullptr ? *rule.picture : 0;
  const float step = Strip_Speed(rule, StageClock) * FrameDelta;
  for (int i = 0; i < BgLayerTiles; ++i) {
    BgTile& t = rule.tiles[i];
    // This frame's movement shows in the next picture.
    qzDraw::Blit(static_cast<int>(t.x), static_cast<int>(t.y), picture, 0, 0, rule.width, BgTileHeight);
    // Setting x before the sway means layers 5 and 8 drift only one frame away from their place,
    // while layer 6, which keeps its x, adds up its drift.
    if (rule.setsX) t.x = static_cast<float>(rule.x);
    t.y += step;
    if (rule.sways) {
      t.x = ClampSway(t.x + t.swaySpeed * FrameDelta);
      // The sideways speed is spent once: it moves the tile only in the frame after it was given.
      t.swaySpeed = 0.0f;
    }
  }
  // Once the topmost tile has come down to the screen's top, the whole strip goes back to its
  // start rows; x is left as it is.
  if (rule.tiles[BgLayerTiles - 1].y >= 0.0f) Strip_LayOutRows(rule.tiles, rule.layoutTop);
}

// One wrapper per scroller, each passing its layer's fixed rule.
void Bback1s_Scroll() { Strip_Scroll(kBback1sLayer); }
void Bback2s_Scroll() { Strip_Scroll(kBback2sLayer); }
void Bback3s_Scroll() { Strip_Scroll(kBback3sLayer); }
void WideBgA_Scroll() { Strip_Scroll(kWideBgALayer); }
void WideBgB_Scroll() { Strip_Scroll(kWideBgBLayer); }
void Bback6s_Scroll() { Strip_Scroll(kBback6sLayer); }
void WideBgC_Scroll() { Strip_Scroll(kWideBgCLayer); }
void Bback8s_Scroll() { Strip_Scroll(kBback8sLayer); }
