// The bitmap reader against files ImageMagick wrote (and the pixels it reads
// from them), hostile files, and the writer.
#include <fstream>
#include <iterator>

#include "draw_fixture.h"

using namespace drawtest;

namespace {

// Reads the whole file as bytes. A file that cannot be opened gives an empty vector, which the
// reference size check below then rejects.
std::vector<uint8_t> ReadAll(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), {});
}

// Builds a fixture path under ZV_FIXTURE_DIR/bmp/.
std::string Fixture(const std::string& name) { return std::string(ZV_FIXTURE_DIR) + "/bmp/" + name; }

// The pixels ImageMagick reads from a fixture, as 0x00RRGGBB.
std::vector<uint32_t> Reference(const std::string& stem) {
  std::vector<uint8_t> rgb = ReadAll(Fixture(stem + ".rgb"));
  std::vector<uint32_t> out;
  // Three bytes R, G, B make one pixel, and a trailing partial triple is dropped by the i + 2
  // bound. For example, bytes 0x12 0x34 0x56 give 0x00123456.
  for (size_t i = 0; i + 2 < rgb.size(); i += 3) out.push_back(uint32_t{rgb[i]} << 16 | rgb[i + 1] << 8 | rgb[i + 2]);
  return out;
}

// Writes v little-endian at byte offset at, as the BMP headers store it: 0x01020304 becomes 04 03
// 02 01. The caller must keep at + 3 inside d.
void Put32(std::vector<uint8_t>& d, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) d[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

struct Kind {
  const char* stem;
  bool eightBitChannels;  // 16-bit kinds carry 5 or 6 bits a channel
};
// Each stem names a .bmp fixture and its .rgb reference. The test below requires every one to be
// 13 by 7 pixels.
const Kind kKinds[] = {
    {"pal1", true},         {"pal4", true},          {"core4", true},         {"rle4", true},
    {"pal8", true},         {"rle8", true},          {"rgb16", false},        {"bitfields555", false},
    {"bitfields565", false}, {"rgb24", true},        {"core24", true},        {"topdown24", true},
    {"rgb32", true},        {"bitfields32", true},
};

}  // namespace

class BmpFiles : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // This must follow ScreenTest::SetUp, whose reset of the headless controls would otherwise
    // drop the program folder.
    folder.Activate();
    Up();
  }
  ProgramFolder folder;
};

TEST_F(BmpFiles, EveryKindReadsAsImageMagickReadsIt) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.stem);
    const std::vector<uint32_t> expected = Reference(kind.stem);
    // 13 * 7 = 91 pixels, so every .rgb reference holds 273 bytes.
    ASSERT_EQ(expected.size(), 13u * 7u);
    std::vector<uint8_t> file = ReadAll(Fixture(std::string(kind.stem) + ".bmp"));
    plat::Bitmap b;
    ASSERT_TRUE(plat::DecodeBmp(file.data(), file.size(), b));
    ASSERT_EQ(b.width, 13);
    ASSERT_EQ(b.height, 7);
    // Pixels are compared row by row from the top, so index i is y * 13 + x.
    for (size_t i = 0; i < expected.size(); ++i) {
      if (kind.eightBitChannels) ASSERT_EQ(b.pixels[i], expected[i]) << "pixel " << i;
      else ASSERT_EQ(To565(b.pixels[i]), To565(expected[i])) << "pixel " << i;
    }

    // Loaded as a picture, each pixel keeps the top bits of its channels.
    std::filesystem::copy_file(Fixture(std::string(kind.stem) + ".bmp"), folder.Path("IMAGE/K.BMP"),
                               std::filesystem::copy_options::overwrite_existing);
    // The copy is reloaded under one name for every kind. Releasing it at the end of each pass
    // lets the next kind load afresh.
    int n = qzDraw::LoadObject("IMAGE/K.BMP", 1);
    ASSERT_GE(n, FirstLoadedObject);
    for (int y = 0; y < 7; ++y)
      for (int x = 0; x < 13; ++x) ASSERT_EQ(PixelAt(Obj(n), x, y), To565(expected[y * 13 + x])) << x << "," << y;
    qzDraw::ReleaseObject(n);
  }
  // No kind may raise a message box along the way.
  EXPECT_TRUE(BoxTexts().empty());
}

// Picture folders are outside input: a damaged file is an ordinary failed
// load, never a crash or a huge allocation.
TEST_F(BmpFiles, BadPicturesGiveTheLoadErrorAndNumberZero) {
  const std::vector<uint8_t> rgb24 = ReadAll(Fixture("rgb24.bmp"));
  const std::vector<uint8_t> pal8 = ReadAll(Fixture("pal8.bmp"));
  const std::vector<uint8_t> rle8 = ReadAll(Fixture("rle8.bmp"));
  struct Bad {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  std::vector<Bad> bad;
  bad.push_back({"empty file", {}});
  bad.push_back({"truncated pixels", {rgb24.begin(), rgb24.end() - 40}});
  bad.push_back({"truncated header", {rgb24.begin(), rgb24.begin() + 20}});
  // The lambda takes d by value, so each case damages its own copy of the fixture. The offsets are
  // the BMP header fields: 10 pixel offset, 14 header size, 18 width, 22 height, 28 bit count, 30
  // compression, 46 palette count.
  auto with = [&](const char* name, std::vector<uint8_t> d, size_t at, uint32_t v) {
    Put32(d, at, v);
    bad.push_back({name, std::move(d)});
  };
  with("zero width", rgb24, 18, 0);
  with("zero height", rgb24, 22, 0);
  with("negative width", rgb24, 18, static_cast<uint32_t>(-13));
  // 0x80000000 is INT32_MIN as a height, whose negation does not fit in 32 bits.
  with("most negative height", rgb24, 22, 0x80000000u);
  with("100000 x 100000", rgb24, 18, 100000);
  // A0 86 01 makes the height 0x0186A0 = 100000. The fourth byte stays 0 from the fixture's height
  // of 7.
  bad.back().bytes[22] = 0xA0, bad.back().bytes[23] = 0x86, bad.back().bytes[24] = 0x01;
  with("pixels past the end", rgb24, 10, 0x7FFFFFFF);
  with("header larger than the file", rgb24, 14, 0x10000);
  with("palette of 300 entries", pal8, 46, 300);
  bad.push_back({"palette cut off", {pal8.begin(), pal8.begin() + 300}});
  // A negative height marks the rows top-down, which the BMP format does not allow with RLE
  // compression.
  with("top-down compressed", rle8, 22, static_cast<uint32_t>(-7));
  with("compression it does not know", rgb24, 30, 4);
  with("bit count 7", rgb24, 28, 7);
  bad.push_back({"compressed stream cut off", {rle8.begin(), rle8.end() - 6}});
  bad.push_back({"wrong magic", rgb24});
  // The magic becomes "BA" instead of "BM".
  bad.back().bytes[1] = 'A';

  for (const Bad& b : bad) {
    SCOPED_TRACE(b.name);
    // Each case starts with no boxes, so it must raise exactly the one load message.
    hl::ClearBoxes();
    {
      std::ofstream f(folder.Path("IMAGE/BAD.BMP"), std::ios::binary | std::ios::trunc);
      // The inner scope closes the stream so the bytes are on disk before LoadObject opens the
      // file.
      f.write(reinterpret_cast<const char*>(b.bytes.data()), static_cast<std::streamsize>(b.bytes.size()));
    }
    plat::Bitmap decoded;
    EXPECT_FALSE(plat::DecodeBmp(b.bytes.data(), b.bytes.size(), decoded));
    EXPECT_EQ(qzDraw::LoadObject("IMAGE/BAD.BMP", 1), 0);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"qzDraw::LoadObject : BMPファイルを読み込めません"});
  }
}

TEST(BmpWriter, WritesWhatTheReaderAndImageMagickAgreeOn) {
  plat::Bitmap b;
  // 5 pixels of 3 bytes need 15 bytes, and rows are padded to a multiple of 4.
  b.width = 5;  // 15 bytes a row: padded to 16
  b.height = 3;
  // The values are i * 0x111111, for example 2 → 0x222222 and 14 → 0xEEEEEE. All fit in 24 bits,
  // so the round trip must be exact.
  for (int i = 0; i < 15; ++i) b.pixels.push_back(static_cast<uint32_t>(i * 0x111111));
  const std::string path = (std::filesystem::temp_directory_path() / "zv_bmp_writer.bmp").string();
  ASSERT_TRUE(plat::WriteBmp24(path, b));
  std::vector<uint8_t> file = ReadAll(path);
  // 54 bytes are the 14-byte file header plus the 40-byte info header, followed by 3 rows of 16
  // bytes.
  EXPECT_EQ(file.size(), 54u + 16u * 3u);
  plat::Bitmap back;
  ASSERT_TRUE(plat::DecodeBmp(file.data(), file.size(), back));
  EXPECT_EQ(back.pixels, b.pixels);
  std::filesystem::remove(path);
}
