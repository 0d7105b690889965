// Row effects: pictures drawn one row at a time through the clipped copy,
// each effect with its own phase that advances with the frame time.
#include <climits>
#include <cmath>

#include "engine/qz_draw.h"
#include "engine/qz_random.h"
#include "engine/qz_system.h"

namespace {

// Sideways shift of a row: the cosine of an angle in degrees times the
// amplitude, truncated toward zero.
int WaveOffset(int angle, int amplitude) {
  // Example: angle 60 and amplitude 10 give cos 60° × 10 = 5.
  return static_cast<int>(std::cos(angle * TwoPi / 360.0) * amplitude + 0.0);
}

int WaveAngle(int index, int period, float phase) {
  // With period 0 the angle rises one degree a row. Otherwise it rises one degree every period
  // rows; period 4 gives rows 0–3 one angle.
  return period == 0 ? static_cast<int>(phase) + index : index / period + static_cast<int>(phase);
}

void AdvancePhase(float& phase, float speed) {
  phase += FrameDelta * speed;
  // A single subtraction keeps the phase under 360 only while one frame's step stays below 360.
  if (phase >= 360) phase -= 360;
}

// The roll runs against its speed and stays within one picture height.
void AdvanceRoll(float& roll, float speed, int height) {
  roll -= FrameDelta * speed;
  if (roll < 0) roll += height;
  if (roll >= height) roll -= height;
}

// A remainder that is never negative.
int Wrap(int value, int modulus) {
  int r = value % modulus;
  // Example: Wrap(-3, 10) is 7, where -3 % 10 is -3.
  return r < 0 ? r + modulus : r;
}

struct WaveState {
  float phase = 0;
  int sign = 1;
};
// The effect states below are file-wide. Every caller of the same effect shares one phase, and
// each call advances it once.
WaveState gWave;
struct RollState {
  float phase = 0;
  float roll = 0;
};
RollState gWaveRoll;
RollState gWaveBand;
struct TileState {
  float offX = 0;
  float offY = 0;
};
TileState gTiles;
float gDrumPhase = 0;

}  // namespace

namespace qzDraw {

// Each source row is drawn once, moved sideways by the wave at its row.
void BlitWave(int x, int y, int amplitude, int period, float speed, int object, int left, int top, int right,
              int bottom, int alternate) {
  for (int r = top; r < bottom; ++r) {
    int offset = WaveOffset(WaveAngle(r, period, gWave.phase), amplitude);
    if (alternate != 0) {
      // The sign outlives the call, so with an odd row count the next call starts with the
      // opposite sign.
      offset *= gWave.sign;
      gWave.sign = -gWave.sign;
    }
    Blit(x + offset, y + r - top, object, left, r, right, r + 1);
  }
  AdvancePhase(gWave.phase, speed);
}

void BlitWaveRoll(int x, int y, int amplitude, int period, float waveSpeed, float rollSpeed, int object,
                  int left, int top, int right, int bottom) {
  const int height = bottom - top;
  if (height <= 0) return;
  for (int r = top; r < bottom; ++r) {
    const int offset = WaveOffset(WaveAngle(r, period, gWaveRoll.phase), amplitude);
    // The source row is rolled within the picture. Example: height 10, roll 3: screen row top
    // draws source row top+3, and row top+7 draws source row top.
    const int s = top + Wrap(r - top + static_cast<int>(gWaveRoll.roll), height);
    Blit(x + offset, y + r, object, left, s, right, s + 1);
  }
  AdvancePhase(gWaveRoll.phase, waveSpeed);
  AdvanceRoll(gWaveRoll.roll, rollSpeed, height);
}

void BlitWaveBand(int firstRow, int endRow, int amplitude, int period, float waveSpeed, float rollSpeed,
                  int object, int left, int top, int right, int bottom) {
  const int width = right - left;
  const int height = bottom - top;
  if (width <= 0 || height <= 0) return;
  // Fills screen rows firstRow to endRow-1 by repeating the picture's rows downward.
  for (int i = 0; i < endRow - firstRow; ++i) {
    const int s = top + Wrap(i % height + static_cast<int>(gWaveBand.roll), height);
    const int offset = WaveOffset(WaveAngle(i, period, gWaveBand.phase), amplitude);
    // Copies start at offset - amplitude, which is never right of 0, and two extra copies cover
    // the right edge after the shift.
    for (int k = 0; k < ScreenWidth / width + 2; ++k)
      Blit(width * k + offset - amplitude, firstRow + i, object, left, s, right, s + 1);
  }
  AdvancePhase(gWaveBand.phase, waveSpeed);
  AdvanceRoll(gWaveBand.roll, rollSpeed, height);
}

void BlitTileScroll(float vx, float vy, int object, int left, int top, int right, int bottom) {
  const int width = right - left;
  const int height = bottom - top;
  if (width <= 0 || height <= 0) return;
  // Two extra tiles each way cover the screen while the offsets sit between one tile negative and
  // 0.
  for (int j = 0; j < ScreenHeight / height + 2; ++j)
    for (int i = 0; i < ScreenWidth / width + 2; ++i)
      Blit(width * i + static_cast<int>(gTiles.offX), height * j + static_cast<int>(gTiles.offY), object, left,
           top, right, bottom);
  gTiles.offX += FrameDelta * vx;
  gTiles.offY += FrameDelta * vy;
  // One tile's wrap each way keeps both offsets in range. Example: width 64 and offX -70 become
  // -6.
  if (gTiles.offX < -width) gTiles.offX += width;
  if (gTiles.offX > 0) gTiles.offX -= width;
  if (gTiles.offY < -height) gTiles.offY += height;
  if (gTiles.offY > 0) gTiles.offY -= height;
}

void BlitRowMosaic(int x, int y, int n, int object, int left, int top, int right, int bottom) {
  if (n < 1) return;  // blocks of no rows would never advance
  // Every screen row of a block of n repeats the block's first source row, giving blocks n rows
  // tall.
  for (int s = top; s < bottom; s += n)
    for (int r = s; r < s + n; ++r) Blit(x, y + r - top, object, left, s, right, s + 1);
}

void BlitScanlines(int x, int y, int n, int object, int left, int top, int right, int bottom) {
  if (n > 0) {
    // Positive n draws every n-th row, starting n rows down; the rows between are left undrawn. n
    // of 0 draws nothing.
    for (int r = top + n; r < bottom; r += n) Blit(x, y + r - top, object, left, r, right, r + 1);
  } else if (n < 0 && n != INT_MIN) {
    // Negative n draws rows at random gaps of 1 to -n.
    const int spread = -n;
    for (int r = top + qzRandom::Next() % spread + 1; r < bottom; r += qzRandom::Next() % spread + 1)
      Blit(x, y + r - top, object, left, r, right, r + 1);
  }
}

void BlitJitter(int x, int y, int n, int object, int left, int top, int right, int bottom) {
  // The upper bound keeps 2 * n from overflowing. Out-of-range n draws the picture without jitter.
  if (n <= 0 || n > INT_MAX / 2) {
    Blit(x, y, object, left, top, right, bottom);
    return;
  }
  for (int r = top; r < bottom; ++r)
    Blit(x + qzRandom::Next() % (2 * n) - n, y + r - top, object, left, r, right, r + 1);
}

void BlitDrumRoll(int x, int y, int direction, float speed, int object, int left, int top, int right,
                  int bottom) {
  const int rows = bottom - top;
  if (rows < 2) return;  // the curve needs two rows to span
  const int half = rows / 2;
  int previous = -1;
  for (int i = 0; i < rows; ++i) {
    // Each source row i maps to a point on a cosine curve between 0 and 2·half. The phase turns
    // the curve along the rows.
    const int edge = static_cast<int>(half + half * std::cos(TwoPi * (i + gDrumPhase) / (rows - 1)));
    // Screen rows from just past the previous edge up to this one take source row i. Where the
    // curve falls, the row is drawn nowhere, hiding the drum's far side. Example: 9 rows at phase
    // 0: row 0 reaches edge 8 and fills all nine screen rows.
    for (int d = previous + 1; d <= edge; ++d) BlitOpaque(x, y + d, object, left, top + i, right, top + i + 1);
    previous = edge;
  }
  if (direction == 0) {
    gDrumPhase -= FrameDelta * speed;
    if (gDrumPhase < 0) gDrumPhase += rows;
  } else {
    gDrumPhase += FrameDelta * speed;
    if (gDrumPhase >= rows) gDrumPhase -= rows;
  }
}

}  // namespace qzDraw
