// A screen set up on the headless display, and small helpers to paint and
// read surfaces, for the display tests.
#pragma once
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/qz_draw.h"
#include "engine/qz_sound.h"
#include "engine/qz_system.h"
#include "platform/encoding.h"
#include "platform/headless.h"
#include "platform/headless_display.h"
#include "support/box_texts.h"
#include "support/picture_checks.h"

namespace drawtest {

namespace hl = plat::headless;

// Paints every pixel of a surface with f(x, y).
template <typename F>
void Paint(plat::Surface* s, F f) {
  plat::LockedSurface lock;
  ASSERT_EQ(plat::LockSurface(s, &lock), plat::DisplayResult::Ok);
  for (int y = 0; y < lock.height; ++y)
    for (int x = 0; x < lock.width; ++x) lock.pixels[static_cast<size_t>(y) * (lock.pitch / 2) + x] = f(x, y);
  plat::UnlockSurface(s);
}

inline plat::Surface* Obj(int n) { return SpriteObjectTable[n].surface; }

// A picture whose every pixel differs from its neighbours and from 0, so
// that a misplaced or missing pixel shows.
inline uint16_t Pattern(int x, int y) { return static_cast<uint16_t>(0x1000 + y * 64 + x + 1); }

// What the copy tests fill the back buffer with first, so that the pixels a
// copy leaves alone show.
inline constexpr uint16_t kBackground = 0x0841;

// 0x00RRGGBB as 5:6:5, keeping the top bits of each channel.
inline uint16_t To565(uint32_t rgb) {
  return static_cast<uint16_t>(((rgb >> 19) & 0x1F) << 11 | ((rgb >> 10) & 0x3F) << 5 | ((rgb >> 3) & 0x1F));
}

// Engine up on the headless display with a fresh table of objects.
class ScreenTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 800;
  static constexpr int kHeight = 600;

  void SetUp() override {
    hl::ResetAll();
    qzSystem::InitGlobals();
    QuitDone = 0;
    FrameDelta = 0;
    ScreenTransition = {};
    ClipWipe = {};
    ScrollView = {};
    qzDraw::SetColorKey(0);
    qzDraw::SetScreenDepth(16, 0, 0);
  }
  void TearDown() override {
    qzSound::Release();
    qzDraw::Release();
  }

  void Up(int width = kWidth, int height = kHeight) {
    ASSERT_EQ(qzDraw::Screen(width, height, 2), 1);
    hl::ClearBoxes();
  }

  // An empty object filled with f(x, y).
  template <typename F>
  int MakeObject(int w, int h, F f) {
    int n = qzDraw::CreateObject(w, h, 1);
    EXPECT_GE(n, FirstLoadedObject);
    Paint(Obj(n), f);
    return n;
  }
};

// A scratch folder, with an IMAGE folder, that can act as the program folder.
class ProgramFolder {
 public:
  ProgramFolder() {
    path_ = std::filesystem::temp_directory_path() /
            ("zv_draw_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++));
    std::filesystem::create_directories(path_ / "IMAGE");
  }
  // Makes it the program folder (after any reset of the headless controls).
  void Activate() const { hl::SetExecutableFolder(path_.string() + "/"); }
  ~ProgramFolder() { std::filesystem::remove_all(path_); }
  std::filesystem::path Path(const std::string& relative) const { return path_ / relative; }

 private:
  std::filesystem::path path_;
  static inline int counter_ = 0;
};

}  // namespace drawtest
