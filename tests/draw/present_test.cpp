// The present step, the screen transitions, the scroll view and the
// clip-rectangle wipe.
#include <algorithm>
#include <functional>
#include <fstream>
#include <iterator>

#include "draw_fixture.h"

using namespace drawtest;

namespace {
// Pattern values start at 0x1001, so the new scene's colour can never be mistaken for an old
// pixel.
constexpr uint16_t kNewScene = 0x0001;
}  // namespace

class Presenting : public ScreenTest {
 protected:
  static constexpr int W = 160;
  static constexpr int H = 120;
  void SetUp() override {
    ScreenTest::SetUp();
    Up(W, H);
    // Both start at scene 1, so a transition to 2 changes the scene and one to 1 restarts the same
    // scene.
    SceneNumber = PreviousScene = 1;
  }
  // The old scene in the back buffer: every pixel tells where it came from.
  void DrawOldScene() { Paint(BackBuffer, Pattern); }
  // The whole back buffer is refilled each frame, so any value other than kNewScene on screen was
  // drawn by the transition.
  void DrawNewScene() { qzDraw::FillRect(0, 0, W, H, kNewScene); }
  // Reads the frame the headless display last received, not the back buffer.
  uint16_t Shown(int x, int y) { return hl::Presented().At(x, y); }
};

TEST_F(Presenting, PresentCopiesTheBackBufferToTheScreen) {
  DrawOldScene();
  EXPECT_EQ(qzDraw::Present(), 0);
  EXPECT_EQ(hl::PresentCount(), 1);
  EXPECT_EQ(Shown(0, 0), Pattern(0, 0));
  EXPECT_EQ(Shown(W - 1, H - 1), Pattern(W - 1, H - 1));
}

TEST_F(Presenting, VerticalBlankWaitAndItsFailure) {
  qzDraw::SetWaitVBlank(0);
  qzDraw::Present();
  EXPECT_EQ(hl::VerticalBlankWaits(), 0);
  EXPECT_EQ(hl::PresentCount(), 1);
  qzDraw::SetWaitVBlank(1);
  qzDraw::Present();
  EXPECT_EQ(hl::VerticalBlankWaits(), 1);
  EXPECT_EQ(hl::PresentCount(), 2);
  hl::FailDisplay(hl::DisplayFault::VerticalBlank);
  DrawOldScene();
  // A failed vertical-blank wait makes Present return non-zero and show nothing new, so the
  // pattern drawn just before never reaches the screen.
  EXPECT_NE(qzDraw::Present(), 0);
  EXPECT_EQ(hl::PresentCount(), 2) << "a failed wait drops the frame";
  EXPECT_NE(Shown(5, 5), Pattern(5, 5));
}

TEST_F(Presenting, LostFrameIsDroppedAndTheNextOneShows) {
  hl::LoseAllSurfaces();
  // The first present after the loss only restores the surfaces and drops its frame. The next one
  // shows normally.
  qzDraw::Present();
  EXPECT_EQ(hl::PresentCount(), 0);
  EXPECT_FALSE(plat::IsSurfaceLost(PrimarySurface));
  DrawOldScene();
  qzDraw::Present();
  EXPECT_EQ(hl::PresentCount(), 1);
  EXPECT_EQ(Shown(3, 4), Pattern(3, 4));
}

// Each type runs for its number of presents (the closing tile wipe for ten),
// draws the old picture where its table says on the first frame, and leaves
// the new scene alone after it ends.
TEST_F(Presenting, EveryTransitionTypeRunsToItsEnd) {
  // With n = 4 on the 160 by 120 screen, H / n = 30 and W / n = 40.
  constexpr int n = 4;
  struct Case {
    int type;
    // (x, y) on the screen and the old picture's pixel it shows in the first
    // frame, or -1 for the new scene.
    int x, y, oldX, oldY;
  };
  // The table is read on the first frame. For example, SlideUp shows old row 30 at screen row 0,
  // and SlideDown shows old row 0 at screen row 30 with the new scene at row 29. WipeToRight
  // leaves columns 0 to 39 new and column 40 onward old.
  const Case cases[] = {
      {TileWipe, 0, 0, -1, -1},
      {LineDissolve, 7, 5, 7, 5},
      {LineDissolve, 7, 4, -1, -1},
      {BandDissolve, 9, 4, 9, 4},
      {BandDissolve, 9, 5, 9, 5},  // at the full level the bands still meet
      {ShakenBandDissolve, 50, 4, -2, 4},  // shifted by -1 or 0: checked below
      {SlideUp, 10, 0, 10, H / n},
      {SlideDown, 10, H / n, 10, 0},
      {SlideDown, 10, H / n - 1, -1, -1},
      {SlideLeft, 0, 10, W / n, 10},
      {SlideRight, W / n, 10, 0, 10},
      {SplitVertical, 10, 0, 10, H / 2 / n},
      {SplitVertical, 10, H / 2 + H / 2 / n, 10, H / 2},
      {SplitHorizontal, 0, 10, W / 2 / n, 10},
      {SplitHorizontal, W / 2 + W / 2 / n, 10, W / 2, 10},
      {WipeToLeft, W - 1, 10, W - 1, 10},
      {WipeToRight, W / n - 1, 10, -1, -1},
      {WipeToRight, W / n, 10, W / n, 10},
      {Cut, 10, 10, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    SceneNumber = PreviousScene = 1;
    // The capture object is pre-filled with 0x7777, so a transition that does not capture leaves
    // that value at (0, 0).
    Paint(Obj(CaptureObject), [](int, int) { return uint16_t{0x7777}; });
    DrawOldScene();
    qzDraw::StartTransition(c.type, n, 2);
    const uint16_t captured = PixelAt(Obj(CaptureObject), 0, 0);
    EXPECT_EQ(captured, c.type == Cut || c.type == TileWipe ? 0x7777 : Pattern(0, 0)) << "only the dissolves capture";
    int presents = 0;
    do {
      DrawNewScene();
      qzDraw::Present();
      if (++presents == 1) {
        const uint16_t v = Shown(c.x, c.y);
        if (c.oldX == -1) {
          EXPECT_EQ(v, kNewScene);
        } else if (c.oldX == -2) {
          // A shake of -1 or 0 shows the old pixel at x or x + 1.
          EXPECT_TRUE(v == Pattern(c.x, c.y) || v == Pattern(c.x + 1, c.y));
        } else {
          EXPECT_EQ(v, Pattern(c.oldX, c.oldY));
        }
      }
    } while (ScreenTransition.level != 0 && presents < 100);
    EXPECT_EQ(presents, c.type == TileWipe ? 10 : n);
    EXPECT_EQ(ScreenTransition.direction, 0);
    // The closing tile wipe only records PendingScene, leaving SceneNumber at 1.
    if (c.type == TileWipe) {
      EXPECT_EQ(SceneNumber, 1) << "the main loop switches after the closing wipe";
      EXPECT_EQ(PendingScene, 2);
    } else {
      EXPECT_EQ(SceneNumber, 2);
    }
    DrawNewScene();
    qzDraw::Present();
    const auto shown = hl::Presented();
    // After the end, all 160 * 120 = 19200 shown pixels must be the new scene.
    EXPECT_EQ(std::count(shown.pixels.begin(), shown.pixels.end(), kNewScene), W * H);
  }
}

TEST_F(Presenting, LineDissolveKeepsTheOddRowsAtLevelTwoAndNothingAtOne) {
  DrawOldScene();
  qzDraw::StartTransition(LineDissolve, 2, 1);
  // Restarting scene 1 sets PreviousScene to 0.
  EXPECT_EQ(PreviousScene, 0) << "the same scene starts over";
  DrawNewScene();
  qzDraw::Present();
  // At level 2, odd rows still show the old scene and even rows the new one.
  for (int y = 0; y < H; ++y) EXPECT_EQ(Shown(3, y), y % 2 ? Pattern(3, y) : kNewScene) << y;
  DrawNewScene();
  qzDraw::Present();
  EXPECT_EQ(Shown(3, 1), kNewScene);
}

// The game's dissolve: the old rows shake further the longer it runs, and
// only the playing field (the clip rectangle) dissolves.
TEST_F(Presenting, ShakenLineDissolveStaysInsideTheClipRectangle) {
  // The screen is released and brought up again at 800 by 600 so the playing field is 180 to 620.
  qzDraw::Release();
  Up(800, 600);
  qzDraw::SetClip(180, 0, 620, 600);
  // Each old pixel holds its column + 1, so a shown value v came from column v - 1. At column 400
  // the shift is 400 - (v - 1): v = 401 gives 0 and v = 402 gives -1.
  Paint(BackBuffer, [](int x, int) { return static_cast<uint16_t>(x + 1); });
  // The dissolve takes 26 presents to reach scene 3, with k the level of each frame.
  qzDraw::StartTransition(ShakenLineDissolve, 26, 3);
  for (int k = 26; k >= 1; --k) {
    qzDraw::FillRect(0, 0, 800, 600, kNewScene);
    qzDraw::Present();
    const auto shown = hl::Presented();
    int lowest = 1000, highest = -1000;
    for (int y = 0; y < 600; ++y) {
      // Columns 0 and 179 lie left of the field, and 620 and 799 lie at or past its exclusive
      // right edge.
      for (int x : {0, 179, 620, 799}) ASSERT_EQ(shown.At(x, y), kNewScene) << "outside the field at " << x;
      const uint16_t v = shown.At(400, y);
      // Every row whose index is a multiple of the level shows the new scene. At k = 26 these are
      // rows 0, 26, 52 and so on. At k = 1 every row does, which leaves lowest at its start value
      // of 1000.
      if (y % k == 0) {
        ASSERT_EQ(v, kNewScene) << "row " << y << " level " << k;
        continue;
      }
      const int shift = 400 - (v - 1);
      lowest = std::min(lowest, shift);
      highest = std::max(highest, shift);
    }
    // The first frame shakes by at most one column, and by level 2 the shifts must reach past -10
    // but stay within -25 to 24.
    if (k == 26) {
      EXPECT_GE(lowest, -1);
      EXPECT_LE(highest, 0);
    }
    if (k == 2) {
      EXPECT_GE(lowest, -25);
      EXPECT_LE(highest, 24);
      EXPECT_LT(lowest, -10);  // the rows really do spread
    }
    if (k == 1) {
      EXPECT_EQ(lowest, 1000) << "the last frame shows only the new scene";
    }
  }
  EXPECT_EQ(ScreenTransition.level, 0);
  EXPECT_EQ(SceneNumber, 3);
}

TEST_F(Presenting, OpeningWipeAndClosingTransitionLevels) {
  qzDraw::StartOpeningWipe();
  EXPECT_EQ(ScreenTransition.level, 10);
  EXPECT_EQ(ScreenTransition.direction, -1);
  qzDraw::StartClosingTransition();
  EXPECT_EQ(ScreenTransition.level, 1);
  EXPECT_EQ(ScreenTransition.direction, 1);
  // A level with no direction stays put, and an unknown type draws nothing.
  ScreenTransition = {99, 4, 3, 0};
  DrawNewScene();
  qzDraw::Present();
  EXPECT_EQ(ScreenTransition.level, 3);
  EXPECT_EQ(Shown(0, 0), kNewScene);
}

TEST_F(Presenting, ScrollViewPageNeverReadsAboveItsTop) {
  ScrollView.pagePicture = MakeObject(W, 200, Pattern);
  ScrollView.backdropPicture = MakeObject(64, 48, [](int, int) { return uint16_t{0x0002}; });
  // The page of 40 rows is shorter than the 120-row view, so scrolling down must keep the offset
  // at 0 every frame.
  ScrollView.pageHeight = 40;  // shorter than the view
  qzDraw::ToggleScrollView();
  ASSERT_EQ(ScrollView.on, 1);
  ScrollViewKey = 40;  // down
  FrameDelta = 1;
  for (int frame = 0; frame < 2; ++frame) {
    qzDraw::Present();
    EXPECT_EQ(ScrollView.pageOffset, 0.0f);
    EXPECT_EQ(Shown(5, 5), Pattern(5, 5));
  }
  qzDraw::ToggleScrollView();
  EXPECT_EQ(ScrollView.on, 0);
  // ScreenTest::SetUp resets ScrollView but not ScrollViewKey, so the key is cleared here to keep
  // it from reaching later tests.
  ScrollViewKey = 0;
}

TEST_F(Presenting, PresentedPictureIsWrittenAsABitmap) {
  DrawOldScene();
  // Pure red in 5:6:5 has zero low bits, so it reads back as exactly 0xF80000.
  qzDraw::FillRect(0, 0, 1, 1, 0xF800);
  qzDraw::Present();
  ProgramFolder folder;
  const std::string path = folder.Path("shot.bmp").string();
  ASSERT_TRUE(hl::SavePresentedBmp(path));
  std::ifstream f(path, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), {});
  plat::Bitmap b;
  ASSERT_TRUE(plat::DecodeBmp(bytes.data(), bytes.size(), b));
  EXPECT_EQ(b.width, W);
  EXPECT_EQ(b.height, H);
  EXPECT_EQ(b.At(0, 0), 0xF80000u);
  // The 0x00RRGGBB pixel is reordered to 0x00BBGGRR before conversion. The 5:6:5 value must
  // survive the trip to 24 bits and back unchanged.
  EXPECT_EQ(plat::ColorToPixel(((b.At(9, 7) & 0xFF) << 16) | (b.At(9, 7) & 0xFF00) | (b.At(9, 7) >> 16), plat::Masks565),
            Pattern(9, 7));
}

class ClipWipes : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    Up(800, 600);
    qzDraw::SetClip(180, 0, 620, 600);
    // Each UpdateClipWipe call advances the wipe by this frame time.
    FrameDelta = 0.1f;
  }
  int RunWipe() {
    int frames = 0;
    // Counts the frames until UpdateClipWipe returns 0. The 10000 cap makes a wipe that never ends
    // fail the EXPECT_LT checks.
    while (qzDraw::UpdateClipWipe() && ++frames < 10000) {
    }
    return frames;
  }
};

TEST_F(ClipWipes, OpeningGrowsBackToTheSavedRectangle) {
  for (int type = 1; type <= 9; ++type) {
    SCOPED_TRACE(type);
    qzDraw::SetClip(180, 0, 620, 600);
    // An opening wipe starts from a smaller rectangle, state 1, and grows back to the saved
    // 180..620 by 0..600.
    ASSERT_EQ(qzDraw::StartClipWipe(0, type, 100, 40), 1);
    EXPECT_EQ(ClipWipe.state, 1);
    EXPECT_TRUE(ClipRect.right - ClipRect.left < 440 || ClipRect.bottom - ClipRect.top < 600);
    EXPECT_EQ(qzDraw::StartClipWipe(0, type, 100, 40), 0) << "one wipe at a time";
    EXPECT_LT(RunWipe(), 10000);
    EXPECT_EQ(ClipWipe.state, 0);
    EXPECT_EQ(ClipRect.left, 180);
    EXPECT_EQ(ClipRect.top, 0);
    EXPECT_EQ(ClipRect.right, 620);
    EXPECT_EQ(ClipRect.bottom, 600);
  }
}

TEST_F(ClipWipes, ClosingShutsTheRectangleUntilTheNextStart) {
  for (int type = 1; type <= 9; ++type) {
    SCOPED_TRACE(type);
    ASSERT_EQ(qzDraw::StartClipWipe(1, type, 100, 40), 1);
    EXPECT_LT(RunWipe(), 10000);
    EXPECT_EQ(ClipWipe.state, -1);
    EXPECT_TRUE(ClipRect.left >= ClipRect.right || ClipRect.top >= ClipRect.bottom);
    // Closed: nothing more reaches the field, also past a scene change.
    qzDraw::EndClipWipe();
    EXPECT_EQ(ClipWipe.state, -1);
    int dot = qzDraw::CreateObject(1, 1, 1);
    Paint(Obj(dot), [](int, int) { return uint16_t{0x1234}; });
    qzDraw::Clear();
    qzDraw::Blit(400, 300, dot, 0, 0, 1, 1);
    // After Clear, a dot copied inside the saved field stays black because the closed rectangle
    // admits nothing.
    EXPECT_EQ(PixelAt(BackBuffer, 400, 300), 0);
    qzDraw::ReleaseObject(dot);
    // The next start puts the saved rectangle back first.
    ASSERT_EQ(qzDraw::StartClipWipe(1, type, 100, 40), 1);
    EXPECT_EQ(ClipRect.left, 180);
    EXPECT_EQ(ClipRect.right, 620);
    RunWipe();
    // Reopening leaves the next type starting from the open rectangle.
    ASSERT_EQ(qzDraw::StartClipWipe(0, type, 1e6f, 40), 1);
    RunWipe();
  }
}

TEST_F(ClipWipes, TypeZeroPicksAShapeAtRandomAndASceneChangeCancels) {
  for (int i = 0; i < 20; ++i) {
    ASSERT_EQ(qzDraw::StartClipWipe(0, 0, 100, 40), 1);
    EXPECT_GE(ClipWipe.type, 1);
    EXPECT_LE(ClipWipe.type, 9);
    qzDraw::EndClipWipe();
    // Ending a running opening wipe puts state and rectangle straight back.
    EXPECT_EQ(ClipWipe.state, 0);
    EXPECT_EQ(ClipRect.left, 180);
    EXPECT_EQ(ClipRect.bottom, 600);
  }
  qzDraw::CloseClip();
  // CloseClip collapses the rectangle to zero width and marks the state closed, as a finished
  // closing wipe does.
  EXPECT_EQ(ClipRect.right, ClipRect.left);
  EXPECT_EQ(ClipWipe.state, -1);
}

// The present hands the back buffer's memory to the screen; whatever comes
// next, the back buffer still holds the frame it presented and the screen
// shows what was last presented.
TEST_F(Presenting, TheBackBufferKeepsThePresentedFrame) {
  constexpr uint16_t kInk = 0x7BEF;
  auto pattern = [](int x, int y) { return Pattern(x, y); };
  // This is the pattern with the 20 by 20 block from (10, 5) to (30, 25) in kInk.
  auto inked = [](int x, int y) { return x >= 10 && x < 30 && y >= 5 && y < 25 ? kInk : Pattern(x, y); };
  auto black = [](int, int) -> uint16_t { return 0; };
  struct Case {
    const char* what;
    std::function<void()> then;
    std::function<uint16_t(int, int)> back, shown;
  } cases[] = {
      {"nothing", [] {}, pattern, pattern},
      {"a present again", [] { qzDraw::Present(); }, pattern, pattern},
      {"a small fill", [] { qzDraw::FillRect(10, 5, 30, 25, kInk); }, inked, pattern},
      {"a small fill presented", [] { qzDraw::FillRect(10, 5, 30, 25, kInk); qzDraw::Present(); }, inked, inked},
      {"a clear", [] { qzDraw::Clear(); }, black, pattern},
      {"a clear presented", [] { qzDraw::Clear(); qzDraw::Present(); }, black, black},
      {"a clear, a fill, a present",
       [] {
         // The cleared frame is presented first, so the back buffer must be repainted before the
         // inked frame is presented.
         qzDraw::Clear();
         qzDraw::Present();
         Paint(BackBuffer, Pattern);
         qzDraw::FillRect(10, 5, 30, 25, kInk);
         qzDraw::Present();
       },
       inked, inked},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case first presents the pattern, then runs its action, then checks the screen and the
    // back buffer pixel by pixel.
    DrawOldScene();
    qzDraw::Present();
    c.then();
    const auto shown = hl::Presented();
    const PixelGrid back = SnapshotBackBuffer();
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        ASSERT_EQ(shown.At(x, y), c.shown(x, y)) << "shown at " << x << "," << y;
        ASSERT_EQ(back.At(x, y), c.back(x, y)) << "back buffer at " << x << "," << y;
      }
  }
}
