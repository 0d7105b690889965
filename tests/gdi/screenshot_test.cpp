// The screenshot file: its headers, rows and padding, its round trip through
// the bitmap reader, and its failures.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/qz_gdi.h"
#include "platform/bmp.h"
#include "text/text_fixture.h"

using namespace texttest;

namespace {

uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

class ScreenshotTest : public TextTest {
 protected:
  void SetUp() override {
    TextTest::SetUp();
    folder_.Activate();
  }
  std::vector<uint8_t> Bytes(const char* name) {
    std::ifstream in(folder_.Path(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  drawtest::ProgramFolder folder_;
};

}  // namespace

TEST_F(ScreenshotTest, HeadersAndRowLengthsFollowTheWidth) {
  struct Row {
    int width;
    uint32_t rowBytes;
  };
  for (const Row& r : {Row{800, 2400}, Row{799, 2400}, Row{13, 40}}) {
    SCOPED_TRACE(r.width);
    ASSERT_EQ(qzDraw::SaveScreenshot("SHOT.BMP", r.width, 5), 1);
    const std::vector<uint8_t> b = Bytes("SHOT.BMP");
    ASSERT_EQ(b.size(), 58 + r.rowBytes * 5);
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(U32(b, 2), b.size());
    EXPECT_EQ(U32(b, 6), 0u);
    EXPECT_EQ(U32(b, 10), 58u);
    EXPECT_EQ(U32(b, 14), 40u);
    EXPECT_EQ(U32(b, 18), static_cast<uint32_t>(r.width));
    EXPECT_EQ(U32(b, 22), 5u);
    EXPECT_EQ(b[26] | (b[27] << 8), 1);
    EXPECT_EQ(b[28] | (b[29] << 8), 24);
    EXPECT_EQ(U32(b, 30), 0u);
    EXPECT_EQ(U32(b, 34), r.rowBytes * 5);
    EXPECT_EQ(U32(b, 38), 2834u);
    EXPECT_EQ(U32(b, 42), 2834u);
    EXPECT_EQ(U32(b, 46), 0u);
    EXPECT_EQ(U32(b, 50), 0u);
    EXPECT_EQ(U32(b, 54), 0u);
  }
}

TEST_F(ScreenshotTest, RowsRunBottomUpWithPaddingAndFiveBitChannels) {
  qzDraw::Release();
  Up(1000, 600);  // wide enough for a row of 801 pixels
  qzDraw::Clear();
  Paint(BackBuffer, [](int x, int y) -> uint16_t {
    if (y == 0) return 0xFFFF;            // top row white
    if (y == 2 && x == 0) return 0xF800;  // red
    return static_cast<uint16_t>((x & 31) | ((y & 31) << 11));
  });
  ASSERT_EQ(qzDraw::SaveScreenshot("SHOT.BMP", 801, 3), 1);
  const std::vector<uint8_t> b = Bytes("SHOT.BMP");
  ASSERT_EQ(b.size(), 58u + 2404u * 3u);
  // First stored row is the bottom one (y 2): red first.
  EXPECT_EQ(b[58], 0);
  EXPECT_EQ(b[59], 0);
  EXPECT_EQ(b[60], 248);
  EXPECT_EQ(b[58 + 2403], 0) << "one zero byte of padding";
  // Last stored row is the white top row.
  const size_t top = 58 + 2 * 2404;
  EXPECT_EQ(b[top], 248);
  EXPECT_EQ(b[top + 1], 248);
  EXPECT_EQ(b[top + 2], 248);

  // The project's reader gives the same picture back.
  plat::Bitmap read;
  ASSERT_TRUE(plat::LoadBmpFile(folder_.Path("SHOT.BMP").string(), read));
  ASSERT_EQ(read.width, 801);
  ASSERT_EQ(read.height, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 801; x += 40) {
      const uint16_t p = PixelAt(BackBuffer, x, y);
      const uint32_t expected = (((p >> 11) & 31) << 19) | ((((p >> 6) & 31)) << 11) | ((p & 31) << 3);
      EXPECT_EQ(read.At(x, y), expected) << x << "," << y;
    }
}

TEST_F(ScreenshotTest, OversizedRequestsAreCutToTheBackBuffer) {
  ASSERT_EQ(qzDraw::SaveScreenshot("BIG.BMP", 5000, 4000), 1);
  const std::vector<uint8_t> b = Bytes("BIG.BMP");
  EXPECT_EQ(U32(b, 18), 800u);
  EXPECT_EQ(U32(b, 22), 600u);
  EXPECT_EQ(b.size(), 58u + 2400u * 600u);
}

TEST_F(ScreenshotTest, FailuresReturnZero) {
  // The back buffer cannot be locked while its context is handed out.
  ASSERT_EQ(qzDraw::GetBackBufferDC(), 0);
  EXPECT_EQ(qzDraw::SaveScreenshot("SHOT.BMP", 10, 10), 0);
  qzDraw::ReleaseBackBufferDC();
  EXPECT_FALSE(std::filesystem::exists(folder_.Path("SHOT.BMP")));
  // The file cannot be made.
  EXPECT_EQ(qzDraw::SaveScreenshot("NO_SUCH_FOLDER/SHOT.BMP", 10, 10), 0);
  // Nothing to write.
  EXPECT_EQ(qzDraw::SaveScreenshot("EMPTY.BMP", 0, 10), 0);
  EXPECT_EQ(qzDraw::SaveScreenshot("EMPTY.BMP", 10, -1), 0);
  // The back buffer is usable afterwards.
  plat::LockedSurface lock;
  ASSERT_EQ(plat::LockSurface(BackBuffer, &lock), plat::DisplayResult::Ok);
  plat::UnlockSurface(BackBuffer);
}
