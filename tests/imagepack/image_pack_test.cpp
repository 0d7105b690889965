// The image pack: building it from a folder of bitmaps, loading and
// reloading its pictures, and pack files that lie about themselves.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "draw/draw_fixture.h"
#include "engine/qz_image_pack.h"
#include "platform/bmp.h"

using namespace drawtest;

namespace {

// One entry of a pack, as laid out in the file.
struct Entry {
  int width, height;
  std::string name;
  std::vector<uint16_t> pixels;
};

// Entries follow each other to the end of the file. Each one is a little-endian 16-bit width and
// height, a name ending in a zero byte, and width*height 16-bit pixels. Every read goes through
// at(), so a truncated pack throws instead of reading past the end.
std::vector<Entry> ReadPack(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<uint8_t> b{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::vector<Entry> entries;
  size_t at = 0;
  auto u16 = [&] {
    const uint16_t v = static_cast<uint16_t>(b.at(at) | (b.at(at + 1) << 8));
    at += 2;
    return v;
  };
  while (at < b.size()) {
    Entry e;
    e.width = u16();
    e.height = u16();
    while (b.at(at) != 0) e.name.push_back(static_cast<char>(b[at++]));
    ++at;
    for (int i = 0; i < e.width * e.height; ++i) e.pixels.push_back(u16());
    entries.push_back(e);
  }
  return entries;
}

// The bitmap is written through the project's 24-bit writer. The assertion only returns from this
// helper.
void WritePicture(const std::filesystem::path& path, int width, int height, std::vector<uint32_t> rgb) {
  plat::Bitmap bitmap;
  bitmap.width = width;
  bitmap.height = height;
  bitmap.pixels = std::move(rgb);
  ASSERT_TRUE(plat::WriteBmp24(path.string(), bitmap));
}

// Raw bytes are written with no checks, so hand-made and broken packs can be put in place.
void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// An entry head: width, height, name and its zero byte.
std::vector<uint8_t> Head(int width, int height, const std::string& name) {
  // Sizes are stored as two little-endian bytes. The trailing zero byte can be removed to leave
  // the name open.
  std::vector<uint8_t> b;
  for (int v : {width, height}) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
  }
  for (char c : name) b.push_back(static_cast<uint8_t>(c));
  b.push_back(0);
  return b;
}

// A record loaded from the pack: upper-case name, pack flag, memory kind 2,
// the entry's size, keyed on black.
void ExpectPackRecord(int number, const char* name, int width, int height) {
  // These fields are checked against a record produced by the pack loaders.
  const SpriteObject& r = SpriteObjectTable[number];
  EXPECT_STREQ(r.name, name);
  EXPECT_EQ(r.fromPack, 1);
  EXPECT_EQ(r.memoryType, 2);
  EXPECT_EQ(r.width, width);
  EXPECT_EQ(r.height, height);
  EXPECT_EQ(r.colorKey, 0);
}

int FreeRecords() {
  int n = 0;
  // A record from FirstLoadedObject on with an empty name counts as free. A full count means
  // nothing loaded is still held.
  for (int i = FirstLoadedObject; i < SpriteObjectCount; ++i) n += SpriteObjectTable[i].name[0] == '\0';
  return n;
}

class ImagePackTest : public ScreenTest {
 protected:
  // Clearing PackPath leaves no pack chosen. Convert refuses anything below a full-colour desktop,
  // so 32 bits are set here. The lower-case a.bmp shows that names reach the pack in upper case.
  void SetUp() override {
    ScreenTest::SetUp();
    PackPath.clear();
    folder_.Activate();
    hl::SetDesktopBitsPerPixel(32);
    // a.bmp: near-black, black / white, a colour; B.BMP: one grey pixel.
    WritePicture(folder_.Path("IMAGE/a.bmp"), 2, 2, {0x040404, 0x000000, 0xFFFFFF, 0xC86432});
    WritePicture(folder_.Path("IMAGE/B.BMP"), 1, 1, {0x808080});
  }
  void UpAndClear(bool layout555 = false) {
    // The back buffer layout has to be chosen before Up creates the surfaces.
    hl::UseBackBuffer555(layout555);
    Up();
  }
  std::filesystem::path Pack() const { return folder_.Path("TEST.PAK"); }
  ProgramFolder folder_;
};

// 0xC86432 cut to 5 bits per channel is red 25, green 12 and blue 6, in 5:5:5 order.
constexpr uint16_t kColour = (0xC8 >> 3 << 10) | (0x64 >> 3 << 5) | (0x32 >> 3);

}  // namespace

// Converting with 1 starts a fresh pack. The order of the entries is not fixed, so they are
// matched by name.
TEST_F(ImagePackTest, ConvertAppendsEveryBitmapOfTheFolderAsFifteenBitPixels) {
  UpAndClear();
  ASSERT_EQ(qzDraw::Convert("TEST.PAK", "IMAGE", 1), 1);
  const std::vector<Entry> entries = ReadPack(Pack());
  ASSERT_EQ(entries.size(), 2u);
  const Entry& a = entries[0].name == "A.BMP" ? entries[0] : entries[1];
  const Entry& b = entries[0].name == "A.BMP" ? entries[1] : entries[0];
  EXPECT_EQ(a.name, "A.BMP");
  EXPECT_EQ(a.width, 2);
  EXPECT_EQ(a.height, 2);
  // Near-black keeps blue 1 so that it stays visible; black stays 0.
  EXPECT_EQ(a.pixels, (std::vector<uint16_t>{0x0001, 0x0000, 0x7FFF, kColour}));
  EXPECT_EQ(b.name, "B.BMP");
  EXPECT_EQ(b.pixels, (std::vector<uint16_t>{(16 << 10) | (16 << 5) | 16}));
  EXPECT_TRUE(BoxTexts().empty());
  // Every object the conversion loaded was given back.
  EXPECT_EQ(FreeRecords(), SpriteObjectCount - FirstLoadedObject);
}

// On a 16-bit desktop the conversion shows its box, returns 0 and writes no file.
TEST_F(ImagePackTest, ConvertNeedsAFullColourDesktop) {
  UpAndClear();
  hl::SetDesktopBitsPerPixel(16);
  EXPECT_EQ(qzDraw::Convert("TEST.PAK", "IMAGE", 1), 0);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"qzDraw::Convert : 画面をフルカラーにして下さい"});
  EXPECT_FALSE(std::filesystem::exists(Pack()));
}

// Converting with 0 appends, so the pack holds two A.BMP entries. Lookup takes the first.
TEST_F(ImagePackTest, ConvertingTwiceWithoutDeletingAddsSecondCopiesThatAreNeverFound) {
  UpAndClear();
  ASSERT_EQ(qzDraw::Convert("TEST.PAK", "IMAGE", 1), 1);
  WritePicture(folder_.Path("IMAGE/a.bmp"), 2, 2, {0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000});
  ASSERT_EQ(qzDraw::Convert("TEST.PAK", "IMAGE", 0), 1);
  EXPECT_EQ(ReadPack(Pack()).size(), 4u);
  qzDraw::SetPackFile("TEST.PAK");
  const int n = qzDraw::LoadPack("a.bmp", 1);
  ASSERT_GE(n, FirstLoadedObject);
  // 0x7FFF's green 31 becomes 62 in six bits. The white is therefore 0xFFDF, not 0xFFFF, while the
  // red written later would show otherwise.
  EXPECT_EQ(PixelAt(Obj(n), 0, 1), 0xFFDF) << "the first copy's white";
  // Deleting first starts a new pack.
  ASSERT_EQ(qzDraw::Convert("TEST.PAK", "IMAGE", 1), 1);
  EXPECT_EQ(ReadPack(Pack()).size(), 2u);
}

// Finding no bitmaps counts as success, and no pack file is made. An empty folder name means the
// program folder.
TEST_F(ImagePackTest, AFolderWithoutBitmapsIsDone) {
  UpAndClear();
  std::filesystem::create_directories(folder_.Path("EMPTY"));
  EXPECT_EQ(qzDraw::Convert("TEST.PAK", "EMPTY", 1), 1);
  EXPECT_FALSE(std::filesystem::exists(Pack()));
  EXPECT_EQ(qzDraw::Convert("TEST.PAK", "", 1), 1);  // the program folder holds none either
  EXPECT_TRUE(BoxTexts().empty());
}

// The object takes the back buffer's pixel layout. In 5:6:5 the green channel is doubled, so 12
// becomes 24, which is 12 << 6.
TEST_F(ImagePackTest, LoadPackMakesAnObjectInTheDisplayLayout) {
  for (bool layout555 : {false, true}) {
    SCOPED_TRACE(layout555 ? "5:5:5" : "5:6:5");
    UpAndClear(layout555);
    ASSERT_EQ(qzDraw::Convert("TEST.PAK", "IMAGE", 1), 1);
    qzDraw::SetPackFile("TEST.PAK");
    EXPECT_EQ(PackPath, folder_.Path("TEST.PAK").string());
    const int n = qzDraw::LoadPack("a.bmp", 1);
    ASSERT_GE(n, FirstLoadedObject);
    ExpectPackRecord(n, "A.BMP", 2, 2);
    EXPECT_EQ(PixelAt(Obj(n), 0, 0), 0x0001);
    EXPECT_EQ(PixelAt(Obj(n), 1, 0), 0x0000);
    EXPECT_EQ(PixelAt(Obj(n), 0, 1), layout555 ? 0x7FFF : 0xFFDF);
    EXPECT_EQ(PixelAt(Obj(n), 1, 1), layout555 ? kColour : ((25 << 11) | (12 << 6) | 6));
    // Only the target is left: the work object went back to the table.
    EXPECT_EQ(FreeRecords(), SpriteObjectCount - FirstLoadedObject - 1);
    qzDraw::Release();
  }
}

// Four failures happen here. A load with no pack set fails. A name with a folder part finds no
// entry. A swap of an absent name fails. A pack that is missing gives the same box as no pack at
// all. None of them keeps a surface or a record.
TEST_F(ImagePackTest, LookupFailuresShowTheirBoxAndLeaveNothingBehind) {
  UpAndClear();
  ASSERT_EQ(qzDraw::Convert("TEST.PAK", "IMAGE", 1), 1);
  const int surfaces = hl::LiveSurfaceCount();
  EXPECT_EQ(qzDraw::LoadPack("a.bmp", 1), 0);
  qzDraw::SetPackFile("TEST.PAK");
  EXPECT_EQ(qzDraw::LoadPack("IMAGE\\A.BMP", 1), 0);
  EXPECT_EQ(qzDraw::SwapPack("C.BMP", 4, 1), 0);
  qzDraw::SetPackFile("MISSING.PAK");
  EXPECT_EQ(qzDraw::LoadPack("A.BMP", 1), 0);
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"qzDraw::LoadPack : パックファイル名が指定されていません",
                                                  "qzDraw::LoadPack : BMPファイルを読み込めません",
                                                  "qzDraw::SwapPack : BMPファイルを読み込めません",
                                                  "qzDraw::LoadPack : パックファイル名が指定されていません"}));
  EXPECT_EQ(hl::LiveSurfaceCount(), surfaces);
  EXPECT_EQ(FreeRecords(), SpriteObjectCount - FirstLoadedObject);
}

// Each broken pack must fail its load with exactly one box and no new surface. In the last row,
// FIRST declares 100*100 pixels, and GOOD's bytes sit inside them, so GOOD is never reached.
TEST_F(ImagePackTest, HostilePackFilesAreRefusedWithoutReadingPastThem) {
  UpAndClear();
  std::vector<uint8_t> good = Head(1, 1, "GOOD.BMP");
  good.insert(good.end(), {0xFF, 0x7F});
  std::vector<uint8_t> endlessName = Head(1, 1, "");
  endlessName.pop_back();
  endlessName.insert(endlessName.end(), 400, 'A');
  std::vector<uint8_t> huge = Head(60000, 60000, "HUGE.BMP");
  huge.insert(huge.end(), 64, 0x11);
  std::vector<uint8_t> shortPixels = Head(4, 4, "SHORT.BMP");
  shortPixels.insert(shortPixels.end(), 10, 0x22);
  std::vector<uint8_t> shortThenGood = Head(100, 100, "FIRST.BMP");
  shortThenGood.insert(shortThenGood.end(), good.begin(), good.end());
  struct Row {
    const char* what;
    std::vector<uint8_t> bytes;
    std::string request;
  };
  const Row rows[] = {
      {"empty file", {}, "GOOD.BMP"},
      {"half a head", {0x01, 0x00, 0x01}, "GOOD.BMP"},
      {"name without its zero byte", endlessName, "GOOD.BMP"},
      {"name past the longest", endlessName, std::string(200, 'A')},
      {"larger than any picture", huge, "HUGE.BMP"},
      {"pixels cut short", shortPixels, "SHORT.BMP"},
      {"entry after one cut short", shortThenGood, "GOOD.BMP"},
  };
  const int surfaces = hl::LiveSurfaceCount();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    WriteBytes(Pack(), r.bytes);
    qzDraw::SetPackFile("TEST.PAK");
    hl::ClearBoxes();
    EXPECT_EQ(qzDraw::LoadPack(r.request.c_str(), 1), 0);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"qzDraw::LoadPack : BMPファイルを読み込めません"});
    EXPECT_EQ(hl::LiveSurfaceCount(), surfaces);
  }
  // The well-formed entry itself loads.
  WriteBytes(Pack(), good);
  // Lookup ignores case: good.bmp finds GOOD.BMP.
  EXPECT_GE(qzDraw::LoadPack("good.bmp", 1), FirstLoadedObject);
}

// Once the work object cannot be made, the target surface and its record are given back too.
TEST_F(ImagePackTest, AFailedWorkObjectReleasesTheTarget) {
  UpAndClear();
  ASSERT_EQ(qzDraw::Convert("TEST.PAK", "IMAGE", 1), 1);
  qzDraw::SetPackFile("TEST.PAK");
  const int surfaces = hl::LiveSurfaceCount();
  hl::FailSurfaceCreation(2);  // the target is made, the work object is not
  EXPECT_EQ(qzDraw::LoadPack("A.BMP", 1), 0);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"qzDraw::CreateObject : スプライトを作成できません"});
  EXPECT_EQ(hl::LiveSurfaceCount(), surfaces);
  EXPECT_EQ(FreeRecords(), SpriteObjectCount - FirstLoadedObject);
}

// The swap keeps number n but replaces the name, size and pixels. Grey 16 per channel in 5:6:5 is
// 16<<11 | 32<<5 | 16. Numbers outside the table return 0 without a box.
TEST_F(ImagePackTest, SwapPackReloadsIntoTheSameNumber) {
  UpAndClear();
  ASSERT_EQ(qzDraw::Convert("TEST.PAK", "IMAGE", 1), 1);
  qzDraw::SetPackFile("TEST.PAK");
  const int n = qzDraw::LoadPack("A.BMP", 1);
  ASSERT_GE(n, FirstLoadedObject);
  const int surfaces = hl::LiveSurfaceCount();
  EXPECT_EQ(qzDraw::SwapPack("b.bmp", n, 1), n);
  ExpectPackRecord(n, "B.BMP", 1, 1);
  EXPECT_EQ(PixelAt(Obj(n), 0, 0), (16 << 11) | (16 << 6) | 16);
  EXPECT_EQ(hl::LiveSurfaceCount(), surfaces) << "the old surface was given back";
  EXPECT_EQ(qzDraw::SwapPack("B.BMP", SpriteObjectCount, 1), 0);
  EXPECT_EQ(qzDraw::SwapPack("B.BMP", -1, 1), 0);
  EXPECT_TRUE(BoxTexts().empty());
}

// Since the record is marked as from the pack, Restore reloads it from the pack. A.BMP is never
// looked for as a file.
TEST_F(ImagePackTest, LostPackPicturesComeBackFromThePack) {
  UpAndClear();
  ASSERT_EQ(qzDraw::Convert("TEST.PAK", "IMAGE", 1), 1);
  qzDraw::SetPackFile("TEST.PAK");
  const int n = qzDraw::LoadPack("A.BMP", 1);
  ASSERT_GE(n, FirstLoadedObject);
  const uint16_t before = PixelAt(Obj(n), 1, 1);
  hl::LoseAllSurfaces();
  qzDraw::Restore();
  EXPECT_EQ(SpriteObjectTable[n].fromPack, 1);
  EXPECT_EQ(PixelAt(Obj(n), 1, 1), before) << "reloaded from the pack, not looked for as a file";
  EXPECT_TRUE(BoxTexts().empty());
}

// A pack picture that cannot come back keeps its number taken, and no
// surface is lost on the way.
TEST_F(ImagePackTest, FailedPackReloadKeepsTheNumberReserved) {
  // The first case points the pack path at a missing file. The second fails the first surface made
  // during Restore.
  struct Case {
    const char* what;
    bool packGone;
    int failSurface;
  };
  const Case cases[] = {
      {"pack gone", true, 0},
      {"no surface for it", false, 1},
  };
  for (const Case& c : cases) {
    UpAndClear();
    ASSERT_EQ(qzDraw::Convert("TEST.PAK", "IMAGE", 1), 1);
    qzDraw::SetPackFile("TEST.PAK");
    const int n = qzDraw::LoadPack("A.BMP", 1);
    ASSERT_GE(n, FirstLoadedObject) << c.what;
    const int surfaces = hl::LiveSurfaceCount();
    if (c.packGone) qzDraw::SetPackFile("GONE.PAK");
    hl::LoseAllSurfaces();
    if (c.failSurface) hl::FailSurfaceCreation(c.failSurface);
    qzDraw::Restore();
    hl::FailSurfaceCreation(0);
    EXPECT_FALSE(BoxTexts().empty()) << c.what;
    // The name stays, so the number is still taken.
    EXPECT_STREQ(SpriteObjectTable[n].name, "A.BMP") << c.what;
    EXPECT_LE(hl::LiveSurfaceCount(), surfaces) << c.what;
    qzDraw::SetPackFile("TEST.PAK");
    EXPECT_NE(qzDraw::LoadPack("B.BMP", 1), n) << c.what << ": a later load takes another number";
    // Both subsystems are released so that the next case's Up starts from nothing.
    qzSound::Release();
    qzDraw::Release();
  }
}
