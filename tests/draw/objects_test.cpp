// The sprite-object table: loads, numbering, colour keys, failures, and the
// reload of lost pictures.
#include <fstream>
#include <iterator>
#include <cstring>

#include "draw_fixture.h"

using namespace drawtest;

namespace {

// A 24-bit picture file: f(x, y) gives 0x00RRGGBB.
template <typename F>
void WritePicture(const std::filesystem::path& path, int w, int h, F f) {
  plat::Bitmap b;
  b.width = w;
  b.height = h;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.pixels.push_back(f(x, y));
  ASSERT_TRUE(plat::WriteBmp24(path.string(), b));
}

uint32_t Ramp(int x, int y) { return static_cast<uint32_t>((x * 40) << 16 | (y * 30) << 8 | 0x80); }

}  // namespace

class Objects : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    folder.Activate();
    Up();
    WritePicture(folder.Path("IMAGE/RAMP.BMP"), 6, 5, Ramp);
  }
  ProgramFolder folder;
};

TEST_F(Objects, LoadedPictureHoldsTheFileInSixteenBits) {
  int n = qzDraw::LoadObject("IMAGE/RAMP.BMP", 1);
  ASSERT_EQ(n, FirstLoadedObject);
  const SpriteObject& o = SpriteObjectTable[n];
  EXPECT_STREQ(o.name, "IMAGE/RAMP.BMP");
  EXPECT_EQ(o.width, 6);
  EXPECT_EQ(o.height, 5);
  EXPECT_EQ(o.memoryType, 2);
  EXPECT_EQ(o.fromPack, 0);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 6; ++x)
      EXPECT_EQ(PixelAt(o.surface, x, y), To565(Ramp(x, y))) << x << "," << y;
  EXPECT_TRUE(BoxTexts().empty());
}

// Folders copied from another system often differ in case.
TEST_F(Objects, FileNamesAreFoundIgnoringCase) {
  WritePicture(folder.Path("IMAGE/flz01_l.bmp"), 2, 2, Ramp);
  EXPECT_GE(qzDraw::LoadObject("IMAGE/FLZ01_l.BMP", 1), FirstLoadedObject);
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(Objects, NameOfThirtyCharactersLoadsThirtyOneIsRefused) {
  const std::string name30 = "IMAGE/" + std::string(20, 'A') + ".BMP";
  ASSERT_EQ(name30.size(), 30u);
  std::filesystem::copy_file(folder.Path("IMAGE/RAMP.BMP"), folder.Path(name30));
  EXPECT_EQ(qzDraw::LoadObject(name30.c_str(), 1), FirstLoadedObject);
  const std::string name31 = "IMAGE/" + std::string(21, 'A') + ".BMP";
  EXPECT_EQ(qzDraw::LoadObject(name31.c_str(), 1), 0);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"qzDraw::LoadObject : ファイル名またはリソース名が長すぎます"});
  EXPECT_EQ(SpriteObjectTable[FirstLoadedObject + 1].name[0], '\0');  // nothing taken
  EXPECT_EQ(qzDraw::SwapObject(name31.c_str(), FirstLoadedObject, 1), 0);
  EXPECT_EQ(BoxTexts().back(), "qzDraw::SwapObject : ファイル名またはリソース名が長すぎます");
}

TEST_F(Objects, LoadsTakeTheLowestFreeNumber) {
  int a = qzDraw::LoadObject("IMAGE/RAMP.BMP", 1);
  int b = qzDraw::LoadObject("IMAGE/RAMP.BMP", 1);
  int c = qzDraw::LoadObject("IMAGE/RAMP.BMP", 1);
  EXPECT_EQ(b, a + 1);
  qzDraw::ReleaseObject(b);
  EXPECT_EQ(SpriteObjectTable[b].memoryType, 2);  // kept by a release
  EXPECT_EQ(qzDraw::LoadObject("IMAGE/RAMP.BMP", 1), b);
  EXPECT_EQ(qzDraw::LoadObject("IMAGE/RAMP.BMP", 1), c + 1);
}

TEST_F(Objects, FullTableRefusesTheNextLoad) {
  for (int i = FirstLoadedObject; i < SpriteObjectCount; ++i) ASSERT_EQ(qzDraw::CreateObject(1, 1, 1), i);
  EXPECT_EQ(qzDraw::LoadObject("IMAGE/RAMP.BMP", 1), 0);
  EXPECT_EQ(qzDraw::CreateObject(1, 1, 1), 0);
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"qzDraw::LoadObject : オブジェクト数が多過ぎます",
                                                  "qzDraw::CreateObject : オブジェクト数が多過ぎます"}));
}

// A failed load gives its record back: a record named without a picture
// would be reloaded and drawn from as if it had one.
TEST_F(Objects, FailedLoadsLeaveNoNamedRecordBehind) {
  EXPECT_EQ(qzDraw::LoadObject("IMAGE/NONE.BMP", 1), 0);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"qzDraw::LoadObject : BMPファイルを読み込めません"});
  EXPECT_EQ(SpriteObjectTable[FirstLoadedObject].name[0], '\0');

  hl::FailSurfaceCreation(1);
  EXPECT_EQ(qzDraw::CreateObject(4, 4, 1), 0);
  EXPECT_EQ(BoxTexts().back(), "qzDraw::CreateObject : スプライトを作成できません");
  EXPECT_EQ(SpriteObjectTable[FirstLoadedObject].name[0], '\0');

  int n = qzDraw::LoadObject("IMAGE/RAMP.BMP", 1);
  EXPECT_EQ(qzDraw::SwapObject("IMAGE/NONE.BMP", n, 1), 0);
  EXPECT_EQ(BoxTexts().back(), "qzDraw::SwapObject : BMPファイルを読み込めません");
  EXPECT_EQ(SpriteObjectTable[n].name[0], '\0');
  EXPECT_EQ(SpriteObjectTable[n].surface, nullptr);
  EXPECT_EQ(qzDraw::SwapObject("IMAGE/RAMP.BMP", 5000, 1), 0);  // no such record: nothing touched
  qzDraw::Blit(0, 0, n, 0, 0, 6, 5);  // drawing the freed number draws nothing
  qzDraw::Restore();
}

TEST_F(Objects, SwapObjectReplacesThePictureUnderTheSameNumber) {
  WritePicture(folder.Path("IMAGE/RED.BMP"), 3, 2, [](int, int) { return 0xFF0000u; });
  int n = qzDraw::LoadObject("IMAGE/RAMP.BMP", 1);
  EXPECT_EQ(qzDraw::SwapObject("IMAGE/RED.BMP", n, 1), 1);
  EXPECT_STREQ(SpriteObjectTable[n].name, "IMAGE/RED.BMP");
  EXPECT_EQ(SpriteObjectTable[n].width, 3);
  EXPECT_EQ(PixelAt(Obj(n), 2, 1), 0xF800);
}

TEST_F(Objects, TopLeftKeyMakesThatColourTransparent) {
  WritePicture(folder.Path("IMAGE/MAG.BMP"), 4, 1, [](int x, int) { return x % 2 ? 0x00FF00u : 0xFF00FFu; });
  qzDraw::SetColorKeyTopLeft();
  int n = qzDraw::LoadObject("IMAGE/MAG.BMP", 1);
  EXPECT_EQ(SpriteObjectTable[n].colorKey, -1);
  qzDraw::SetColorKey(0);
  qzDraw::FillRect(0, 0, 4, 1, 0x1234);
  qzDraw::Blit(0, 0, n, 0, 0, 4, 1);
  EXPECT_EQ(PixelAt(BackBuffer, 0, 0), 0x1234);
  EXPECT_EQ(PixelAt(BackBuffer, 1, 0), 0x07E0);
  EXPECT_EQ(PixelAt(BackBuffer, 2, 0), 0x1234);
}

TEST_F(Objects, ColorMatchFindsThePixelAndKeepsTheTopLeftPixel) {
  int n = MakeObject(2, 2, [](int, int) { return uint16_t{0x4321}; });
  EXPECT_EQ(qzDraw::ColorMatch(Obj(n), 0), 0u);
  EXPECT_EQ(qzDraw::ColorMatch(Obj(n), 0xFFFFFF), PixelFormat.whitePixel);
  EXPECT_EQ(qzDraw::ColorMatch(Obj(n), 0x0000FF), 0xF800u);  // GDI colours are 0x00BBGGRR
  EXPECT_EQ(qzDraw::ColorMatch(Obj(n), -1), 0x4321u);
  EXPECT_EQ(PixelAt(Obj(n), 0, 0), 0x4321);
}

TEST_F(Objects, ObjectKeyOperations) {
  int a = MakeObject(2, 1, [](int x, int) { return static_cast<uint16_t>(x ? 0x07E0 : 0xF800); });
  int b = MakeObject(2, 1, [](int, int) { return uint16_t{0x001F}; });
  qzDraw::SetObjectColorKey(a, 0x00FF00);  // green
  EXPECT_EQ(SpriteObjectTable[a].colorKey, 0x00FF00);
  qzDraw::CopyColorKey(b, a);
  EXPECT_EQ(SpriteObjectTable[b].colorKey, 0);  // the record keeps its own note
  uint16_t low = 0, high = 0;
  plat::GetColorKey(Obj(b), &low, &high);
  EXPECT_EQ(low, 0x07E0);
  qzDraw::SetObjectColorKeyTopLeft(a);
  EXPECT_EQ(SpriteObjectTable[a].colorKey, -1);
  plat::GetColorKey(Obj(a), &low, &high);
  EXPECT_EQ(low, 0xF800);
}

// Another program takes the display: every surface loses its memory. The
// restore brings back each loaded picture under its number, read again from
// its file, and leaves empty objects empty.
TEST_F(Objects, LostSurfacesComeBackWithTheSameNumbersAndPictures) {
  WritePicture(folder.Path("IMAGE/MAG.BMP"), 2, 2, [](int, int) { return 0xFF00FFu; });
  int ramp = qzDraw::LoadObject("IMAGE/RAMP.BMP", 1);
  qzDraw::SetColorKeyTopLeft();
  int keyed = qzDraw::LoadObject("IMAGE/MAG.BMP", 1);
  qzDraw::SetColorKey(0);
  int empty = MakeObject(2, 2, [](int, int) { return uint16_t{7}; });
  const uint16_t before = PixelAt(Obj(ramp), 3, 2);

  hl::LoseAllSurfaces();
  qzDraw::Clear();
  qzDraw::Blit(0, 0, ramp, 0, 0, 6, 5);  // meets the lost surface: restore, copy dropped

  EXPECT_FALSE(plat::IsSurfaceLost(BackBuffer));
  EXPECT_FALSE(plat::IsSurfaceLost(PrimarySurface));
  EXPECT_EQ(PixelAt(Obj(ramp), 3, 2), before);
  EXPECT_STREQ(SpriteObjectTable[ramp].name, "IMAGE/RAMP.BMP");
  EXPECT_EQ(SpriteObjectTable[keyed].colorKey, -1);
  EXPECT_EQ(LoadColorKey, -1);  // the key of the last reloaded record
  EXPECT_EQ(LoadKeyTopLeft, 0);
  EXPECT_STREQ(SpriteObjectTable[empty].name, "*");
  EXPECT_FALSE(plat::IsSurfaceLost(Obj(empty)));
  EXPECT_TRUE(BoxTexts().empty());

  // The next frame draws as usual.
  qzDraw::Clear();
  qzDraw::Blit(10, 10, ramp, 0, 0, 6, 5);
  EXPECT_EQ(PixelAt(BackBuffer, 13, 12), before);
}

// The lost picture's number stays taken: a later load must not get it, or
// the lost picture's draws would show the new one.
TEST_F(Objects, ReloadOfAPictureWhoseFileIsGoneKeepsItsNumberReserved) {
  int n = qzDraw::LoadObject("IMAGE/RAMP.BMP", 1);
  std::filesystem::remove(folder.Path("IMAGE/RAMP.BMP"));
  WritePicture(folder.Path("IMAGE/MAG.BMP"), 6, 5, [](int, int) { return 0xFF00FFu; });
  hl::LoseAllSurfaces();
  qzDraw::Restore();
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"qzDraw::SwapObject : BMPファイルを読み込めません"});
  EXPECT_EQ(SpriteObjectTable[n].surface, nullptr);
  EXPECT_STREQ(SpriteObjectTable[n].name, "IMAGE/RAMP.BMP");

  int later = qzDraw::LoadObject("IMAGE/MAG.BMP", 1);
  EXPECT_NE(later, n);
  qzDraw::Clear();
  qzDraw::Blit(0, 0, n, 0, 0, 6, 5);
  EXPECT_EQ(PixelAt(BackBuffer, 3, 2), 0) << "the lost picture draws nothing, not the later one";
  qzDraw::Restore();  // a second restore passes the empty record by
  EXPECT_EQ(BoxTexts().size(), 1u);
}

// The box names only the operation; which file failed goes to standard error
// only: no log file appears in the folder the program was started from.
TEST_F(Objects, UnreadablePictureNamesItsFileOnStandardErrorOnly) {
  struct Case {
    const char* what;
    const char* file;
    bool swap;
  };
  const Case cases[] = {
      {"missing file, load", "IMAGE/NONE.BMP", false},
      {"missing file, swap", "IMAGE/GONE.BMP", true},
      {"not a picture", "IMAGE/TEXT.BMP", false},
  };
  {
    std::ofstream(folder.Path("IMAGE/TEXT.BMP")) << "no picture here";
  }
  const std::filesystem::path startedFrom = std::filesystem::current_path();
  std::filesystem::current_path(folder.Path(""));
  for (const Case& c : cases) {
    const int kept = qzDraw::LoadObject("IMAGE/RAMP.BMP", 1);
    testing::internal::CaptureStderr();
    if (c.swap) qzDraw::SwapObject(c.file, kept, 1);
    else qzDraw::LoadObject(c.file, 1);
    const std::string errors = testing::internal::GetCapturedStderr();
    const std::string path = folder.Path(c.file).string();
    EXPECT_NE(errors.find("cannot read file: " + path), std::string::npos) << c.what << ": " << errors;
    EXPECT_FALSE(std::filesystem::exists(folder.Path("DEBUG.TXT"))) << c.what;
  }
  std::filesystem::current_path(startedFrom);
  for (const std::string& text : BoxTexts())
    EXPECT_EQ(text.find("IMAGE/"), std::string::npos) << "the box keeps its own text: " << text;
}
