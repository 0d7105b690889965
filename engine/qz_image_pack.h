// The image pack: one file holding many pictures as 15-bit pixels, each
// found by its file name. A plain run of entries to the end of the file,
// little-endian: width (u16), height (u16), the upper-case file name without
// folder ended by a zero byte (at most 127 characters), then width x height
// pixels 0RRRRRGGGGGBBBBB, rows from the top. Pixel 0 is pure black, the
// colour key; the writer never turns a visible colour into 0.
#pragma once
#include <string>

// Full path of the pack (program folder + name); empty until named.
extern std::string PackPath;

constexpr int PackNameMax = 127;

namespace qzDraw {

void SetPackFile(const char* name);
// A new sprite object holding the named pack picture, or 0 after an error
// box.
int LoadPack(const char* name, int memory);
// Reloads the named pack picture into an existing object; its number, or 0
// after an error box.
int SwapPack(const char* name, int number, int memory);
// Appends every BMP file of a folder under the program folder to the pack
// (deleting the pack first when asked); 1 when done, 0 after an error box.
int Convert(const char* packFile, const char* folder, int deleteFirst);
// Appends one picture to the pack file.
void ConvertObject(const char* packFile, const char* bitmapName);

}  // namespace qzDraw
