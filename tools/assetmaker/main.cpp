// zv-assetmaker: writes the stand-in pictures, sounds and music that the game
// loads from beside its program, from the asset table.
//
//   zv-assetmaker <asset table> <output folder>
//
// Writes IMAGE/<stem>.BMP for every row (and <stem>.BMP at the folder's root
// where the row asks for it), SOUND/SHOT.WAV, SOUND/BOM.WAV and MIDI/*.MID.
// The same table gives the same bytes on every run.

#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "asset_table.h"
#include "bmp_file.h"
#include "music.h"
#include "painters.h"
#include "sound_effects.h"
#include "wav_file.h"

namespace fs = std::filesystem;
using namespace assetmaker;

namespace {

void WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

void MakeAll(const std::string& tablePath, const fs::path& out) {
  for (const AssetRow& row : ReadAssetTable(tablePath)) {
    const std::vector<std::uint8_t> bmp = EncodeBmp24(PaintPicture(row));
    WriteFile(out / "IMAGE" / (row.stem + ".BMP"), bmp);
    if (row.alsoAtRoot) WriteFile(out / (row.stem + ".BMP"), bmp);
  }
  WriteFile(out / "SOUND" / "SHOT.WAV", EncodeWavMono16(SynthesizeShot(), kSoundRate));
  WriteFile(out / "SOUND" / "BOM.WAV", EncodeWavMono16(SynthesizeBlast(), kSoundRate));
  for (const Tune& tune : StageTunes()) WriteFile(out / "MIDI" / std::string(tune.file), ComposeTune(tune));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: zv-assetmaker <asset table> <output folder>\n";
    return 2;
  }
  try {
    MakeAll(argv[1], argv[2]);
  } catch (const std::exception& e) {
    std::cerr << "zv-assetmaker: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
