// Screen set-up: pixel layout, tables, every failing step, drivers, release.
#include <cstring>

#include "draw_fixture.h"
#include "engine/qz_draw_tables.h"

using namespace drawtest;

namespace {

// One pixel layout with the pixel-format record set-up should produce for it; the record is
// compared byte for byte, so field order and any padding both count.
struct LayoutRow {
  bool layout555;
  PixelFormatInfo expected;
};

}  // namespace

TEST_F(ScreenTest, PixelFormatRowsFor565And555) {
  const LayoutRow rows[] = {
      {false, {0xF800, 0x07E0, 0x001F, 31, 63, 31, 11, 5, 0, 11, 6, 0, 0x7BEF, 0xFFFF}},
      {true, {0x7C00, 0x03E0, 0x001F, 31, 31, 31, 10, 5, 0, 10, 5, 0, 0x3DEF, 0x7FFF}},
  };
  for (const LayoutRow& row : rows) {
    SCOPED_TRACE(row.layout555 ? "5:5:5" : "5:6:5");
    // The layout is chosen before Up runs the set-up, and each pass ends with Release so the next
    // pass starts from nothing.
    hl::UseBackBuffer555(row.layout555);
    Up();
    // memcmp checks the whole record at once; the two field checks after it give a readable
    // failure for those fields.
    EXPECT_EQ(std::memcmp(&PixelFormat, &row.expected, sizeof PixelFormat), 0);
    EXPECT_EQ(PixelFormat.greenShift5, row.expected.greenShift5);
    EXPECT_EQ(PixelFormat.halfMask, row.expected.halfMask);
    qzDraw::Release();
  }
}

// Entries are sines of whole degrees times 360, truncated toward zero, and the table runs past 359
// so a cosine can be read 90 entries further on.
TEST_F(ScreenTest, SineTableIsTruncatedDegreesTimes360) {
  Up();
  EXPECT_EQ(SineTable[0], 0);
  EXPECT_EQ(SineTable[30], 179);  // sin 30 degrees is a hair under one half
  EXPECT_EQ(SineTable[90], 360);
  EXPECT_EQ(SineTable[210], -180);
  EXPECT_EQ(SineTable[270], -360);
  EXPECT_EQ(SineTable[449], SineTable[89]);  // cosine of 359 degrees
}

TEST_F(ScreenTest, BlendTableEdgeCases) {
  Up();
  const BlendTableSet& t = BlendTables;
  // An all-ones 5:6:5 pixel splits into three 5-bit channels of 31, green included.
  EXPECT_EQ(t.PixelChannels[0xFFFF][0], 31);
  EXPECT_EQ(t.PixelChannels[0xFFFF][1], 31);
  EXPECT_EQ(t.PixelChannels[0xFFFF][2], 31);
  // Green 0x07E0 is 63 in six bits, 31 in five; blue 1 stays 1.
  EXPECT_EQ(t.PixelChannels[0x07E1][1], 31);
  EXPECT_EQ(t.PixelChannels[0x07E1][2], 1);
  const int shift5[3] = {11, 6, 0};
  for (int c = 0; c < 3; ++c) {
    // Sampled levels and channel values; each entry is already shifted into the five high bits of
    // its channel in the 5:6:5 word (11, 6 and 0).
    for (int s = 0; s < 32; s += 5)
      for (int d = 0; d < 32; d += 3) {
        EXPECT_EQ(t.CrossFadeTable[c][0][s][d], s << shift5[c]) << "level 0 shows the source";
        EXPECT_EQ(t.CrossFadeTable[c][31][s][d], d << shift5[c]) << "level 31 shows the destination";
        // Adding saturates at 31 and subtracting stops at 0: s 30 and d 6 give 31 added and 24
        // subtracted.
        EXPECT_EQ(t.AddTable[c][0][s][d], std::min(s + d, 31) << shift5[c]);
        EXPECT_EQ(t.SubtractTable[c][s][d], std::max(s - d, 0) << shift5[c]);
      }
  }
  EXPECT_EQ(t.GreyTable[93], 31);
  EXPECT_EQ(t.GreyTable[2], 0);
  // Every noise entry is 0, 1 or 2, and each of the three must turn up more than 2000 times.
  int seen[3] = {0, 0, 0};
  for (uint8_t n : t.NoiseTable) {
    ASSERT_LT(n, 3);
    ++seen[n];
  }
  for (int count : seen) EXPECT_GT(count, 2000);
}

TEST_F(ScreenTest, PixelChannelsOn555CoverTheLowerHalfOnly) {
  hl::UseBackBuffer555(true);
  // The 0xEE fill marks entries set-up leaves alone: in 5:5:5 only indices below 0x8000 are
  // filled.
  std::memset(&BlendTables.PixelChannels, 0xEE, sizeof BlendTables.PixelChannels);
  Up();
  EXPECT_EQ(BlendTables.PixelChannels[0x7FFF][0], 31);
  // 0x0421 holds 1 in each of the three 5:5:5 channels.
  EXPECT_EQ(BlendTables.PixelChannels[0x0421][1], 1);
  EXPECT_EQ(BlendTables.PixelChannels[0x8000][0], 0xEE);
}

// The back buffer is 16-bit whatever the desktop is, so a 32-bit desktop
// still gets its blend tables, besides the sine table and a free table.
TEST_F(ScreenTest, ThirtyTwoBitDesktopStillGetsEveryTable) {
  // A 32-bit desktop in windowed mode; the tables are zeroed and a record is dirtied first, so
  // what they hold afterwards comes from set-up.
  hl::SetDesktopBitsPerPixel(32);
  FullScreen = 0;
  std::memset(&BlendTables, 0, sizeof BlendTables);
  std::memset(SineTable, 0, sizeof SineTable);
  std::strcpy(SpriteObjectTable[700].name, "left over");
  Up();
  EXPECT_EQ(DisplayDepth, 32);
  EXPECT_EQ(qzSystem::GetColorDepth(), 32);
  EXPECT_EQ(SineTable[90], 360);
  EXPECT_EQ(BlendTables.GreyTable[93], 31);
  // The leftover name is gone, so set-up empties the object table as well.
  EXPECT_EQ(SpriteObjectTable[700].name[0], '\0');
}

TEST_F(ScreenTest, SetUpMakesTheInternalObjectsAndScreenRectangles) {
  WindowX = 0;
  WindowY = 0;
  Up();
  // The four internal objects come first in the table; their names are kept in CP932 and compared
  // here after conversion.
  const char* names[4] = {"内部用１", "内部用２", "内部用３", "内部用４"};
  for (int n = 0; n < 4; ++n) {
    const SpriteObject& o = SpriteObjectTable[n];
    ASSERT_NE(o.surface, nullptr);
    EXPECT_EQ(plat::Cp932ToUtf8(o.name), names[n]);
    EXPECT_EQ(o.width, kWidth);
    EXPECT_EQ(o.height, kHeight);
    EXPECT_EQ(o.colorKey, 0);
    EXPECT_EQ(o.memoryType, 2);
    uint16_t low = 1, high = 1;
    // Both values start at 1 so the check sees the colour key really written as 0.
    EXPECT_EQ(plat::GetColorKey(o.surface, &low, &high), plat::DisplayResult::Ok);
    EXPECT_EQ(low, 0);
  }
  EXPECT_EQ(ClipRect.right, kWidth);
  EXPECT_EQ(ClipRect.bottom, kHeight);
  EXPECT_EQ(ScreenRect.right, kWidth);
  EXPECT_EQ(PresentRect.bottom, kHeight);
  EXPECT_TRUE(hl::ExclusiveFullScreen());
  // Sound and input are started: a sound device, every wait timer unarmed.
  EXPECT_EQ(SoundReady, 1);
  EXPECT_EQ(WaitTimers[11], WaitTimerUnarmed);
  // With no fallback depths set, exactly one 16-bit display mode is asked for.
  EXPECT_EQ(hl::DisplayModeRequests().size(), 1u);
  EXPECT_EQ(hl::DisplayModeRequests()[0].bitsPerPixel, 16);
}

namespace {
// One set-up step made to fail: how to arrange it and the message its box must show.
struct FailingStep {
  const char* name;
  std::function<void()> arrange;
  const char* message;
};
}  // namespace

// Each failing step shows its own box, returns 0 and runs none of the later
// steps.
TEST_F(ScreenTest, EveryFailingStepShowsItsMessage) {
  // FailSurfaceCreation counts surface creations: the first is the back buffer, the second to
  // fifth are internal objects 0 to 3. The clipper steps are reached only in windowed mode, so
  // their arrangements turn FullScreen off first.
  const FailingStep steps[] = {
      {"device", [] { hl::FailDisplay(hl::DisplayFault::DeviceCreation); }, "DirectDrawが使用できません"},
      {"level", [] { hl::FailDisplay(hl::DisplayFault::CooperativeLevel); }, "フルスクリーン化できません"},
      {"mode", [] { hl::FailDisplayModeDepth(16); }, "解像度が変更できません"},
      {"primary", [] { hl::FailDisplay(hl::DisplayFault::PrimarySurface); }, "表画面が生成できません"},
      {"back buffer", [] { hl::FailSurfaceCreation(1); }, "裏画面が生成できません"},
      {"clipper", [] { FullScreen = 0; hl::FailDisplay(hl::DisplayFault::ClipperCreation); },
       "クリップが生成できません"},
      {"clipper window", [] { FullScreen = 0; hl::FailDisplay(hl::DisplayFault::ClipperWindow); },
       "クリップにウィンドウハンドルを設定できません"},
      {"set clipper", [] { FullScreen = 0; hl::FailDisplay(hl::DisplayFault::SurfaceClipper); },
       "表画面をクリップできません"},
      {"object 0", [] { hl::FailSurfaceCreation(2); }, "Bufferスプライトが生成できません"},
      {"object 1", [] { hl::FailSurfaceCreation(3); }, "Screenスプライトが生成できません"},
      {"object 2", [] { hl::FailSurfaceCreation(4); }, "Fontスプライトが生成できません"},
      {"object 3", [] { hl::FailSurfaceCreation(5); }, "Fontバッファスプライトが生成できません"},
      {"pixel format", [] { hl::FailDisplay(hl::DisplayFault::PixelFormat); }, "ピクセル情報が取得できません"},
  };
  for (const FailingStep& step : steps) {
    SCOPED_TRACE(step.name);
    // SetUp is rerun by hand so each step starts from a fresh fixture; the values set next are
    // markers that later set-up steps would overwrite.
    SetUp();
    ScreenRect = {};
    WaitTimers[3] = 5;
    SoundReady = 0;
    std::strcpy(SpriteObjectTable[4].name, "untouched");
    step.arrange();
    // Screen returns 0 and shows one box whose text carries the function name before the message,
    // and sets the error flag.
    EXPECT_EQ(qzDraw::Screen(kWidth, kHeight, 2), 0);
    ASSERT_EQ(BoxTexts().size(), 1u);
    EXPECT_EQ(BoxTexts()[0], std::string("qzDraw::Screen : ") + step.message);
    EXPECT_EQ(hl::Boxes()[0].caption, plat::Utf8ToCp932("エラー発生"));
    EXPECT_EQ(ErrorFlag, 1);
    // The markers are unchanged, so no step after the failing one ran.
    EXPECT_EQ(ScreenRect.right, 0);
    EXPECT_EQ(WaitTimers[3], 5u);
    EXPECT_EQ(SoundReady, 0);
    EXPECT_STREQ(SpriteObjectTable[4].name, "untouched");
    // Cleared so the marker does not stay in the table for Release or the next step.
    SpriteObjectTable[4].name[0] = '\0';
    // Release gives back what was made and skips the rest.
    qzDraw::Release();
    // Whatever step failed, no surface stays alive and the display device is closed.
    EXPECT_EQ(hl::LiveSurfaceCount(), 0);
    EXPECT_FALSE(hl::DisplayDeviceOpen());
  }
}

TEST_F(ScreenTest, DisplayModeFallsBackThroughTheGivenDepths) {
  // Two depths fail: the request list shows the fallbacks tried in the order given, and the depth
  // kept is the first that succeeded.
  hl::FailDisplayModeDepth(16);
  hl::FailDisplayModeDepth(24);
  qzDraw::SetScreenDepth(16, 24, 15);
  Up();
  std::vector<int> asked;
  for (const auto& r : hl::DisplayModeRequests()) asked.push_back(r.bitsPerPixel);
  EXPECT_EQ(asked, (std::vector<int>{16, 24, 15}));
  EXPECT_EQ(DisplayDepth, 15);
}

// Without SetScreenDepth the single failed 16-bit request ends set-up with 0.
TEST_F(ScreenTest, NoFallbackDepthMeansOneTry) {
  hl::FailDisplayModeDepth(16);
  EXPECT_EQ(qzDraw::Screen(kWidth, kHeight, 2), 0);
  EXPECT_EQ(hl::DisplayModeRequests().size(), 1u);
}

TEST_F(ScreenTest, FirstHardwareDriverIsKeptAndDecidesStretching) {
  using plat::CapBltStretch;
  using plat::CapHardware3D;
  // Only the last driver offers both hardware 3D and stretching, so CanStretch 0 shows a driver
  // before it was kept and the later one never looked at.
  hl::SetDisplayDrivers({{"plain", {CapBltStretch, 0}},
                         {"broken", {CapHardware3D, plat::SurfaceCap3DDevice}, true},
                         {"3d without stretch", {CapHardware3D, plat::SurfaceCap3DDevice}},
                         {"later 3d", {CapHardware3D | CapBltStretch, plat::SurfaceCap3DDevice}}});
  Up();
  EXPECT_EQ(HardwareDevice, 1);
  EXPECT_EQ(CanStretch, 0);  // the kept driver's own caps count, not the emulation's
  qzDraw::Release();

  // With only a driver lacking hardware 3D and emulation caps of 0 there is no hardware device and
  // no stretching, yet the display device still opens.
  hl::SetDisplayDrivers({{"plain", {CapBltStretch, 0}}});
  hl::SetEmulationCaps(0);
  Up();
  EXPECT_EQ(HardwareDevice, 0);
  EXPECT_EQ(CanStretch, 0);
  EXPECT_TRUE(hl::DisplayDeviceOpen());
}

// Release empties records made after set-up too, drops the back buffer and device, and leaves
// exclusive full screen.
TEST_F(ScreenTest, ReleaseFreesEveryRecordAndTheDevice) {
  Up();
  int n = qzDraw::CreateObject(8, 8, 1);
  ASSERT_GT(n, 0);
  qzDraw::Release();
  EXPECT_EQ(SpriteObjectTable[n].name[0], '\0');
  EXPECT_EQ(SpriteObjectTable[0].surface, nullptr);
  EXPECT_EQ(BackBuffer, nullptr);
  EXPECT_EQ(DrawDevice, nullptr);
  EXPECT_EQ(hl::LiveSurfaceCount(), 0);
  EXPECT_FALSE(hl::ExclusiveFullScreen());
}

TEST_F(ScreenTest, ErrorBoxFlipsToTheDesktopSurfaceOnlyWithADevice) {
  // Before set-up no device exists, so an error box flips nothing; once it exists each box brings
  // one flip to the desktop surface.
  qzSystem::Error("x", "y", 0);
  EXPECT_EQ(hl::FlipToDesktopCount(), 0);
  Up();
  qzSystem::Error("x", "y", 0);
  EXPECT_EQ(hl::FlipToDesktopCount(), 1);
}
