// Text in the engine's standard style and the frame-rate overlay.
#include <cstdarg>
#include <cstdio>

#include "engine/qz_font.h"
#include "engine/qz_gdi.h"
#include "engine/qz_system.h"

int FpsFrameCount;
float FpsCurrent;
float FpsHighest;
// Starts high so that the first nonzero rate replaces it.
float FpsLowest = 999.9f;

namespace {
constexpr int kGothicFace = 1;
constexpr int kStandardHeight = 12;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kNavy = 0x800000;  // blue 128
constexpr int kFpsWindowMs = 2000;
// Capping the count caps the shown rate at 499.5.
constexpr int kMaxCountedFrames = 999;
}  // namespace

namespace qzDraw {

void PrintText(int x, int y, const char* text) {
  SetFont(kGothicFace, kStandardHeight, 0, 0, 0, 0);
  SetTextColor(kWhite, kNavy, 0);
  Text(x, y, text);
  EndFont();
}

void PrintTextF(int x, int y, const char* format, ...) {
  char text[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  PrintText(x, y, text);
}

void DrawFps() {
  const uint32_t now = qzSystem::TimeGetTime();
  // The signed difference stays correct when the millisecond clock wraps around.
  if (static_cast<int32_t>(now - OverlayDeadline) >= 0) {
    // A two-second count halved: 120 calls show as 60.0.
    FpsCurrent = FpsFrameCount / 2.0f;
    if (FpsCurrent > FpsHighest) FpsHighest = FpsCurrent;
    // A window with no counted calls is not taken as the lowest rate.
    if (FpsCurrent > 0 && FpsCurrent < FpsLowest) FpsLowest = FpsCurrent;
    // The deadline runs from now, so a late call shifts every later window.
    OverlayDeadline = qzSystem::TimeGetTime() + kFpsWindowMs;
    FpsFrameCount = 0;
  }
  // The count is made after any reset, so this call belongs to the new window.
  if (FpsFrameCount < kMaxCountedFrames) ++FpsFrameCount;
  PrintTextF(0, 0, "%3.1f fps ( max %3.1f / min %3.1f )", FpsCurrent, FpsHighest, FpsLowest);
}

}  // namespace qzDraw
