// Installed fonts and the face-name lookup, through fontconfig.
#include <fontconfig/fontconfig.h>

#include <map>
#include <set>

#include "platform/encoding.h"
#include "platform/text.h"

namespace plat {
namespace {

// The desktop's standard Japanese faces, and the families that stand for
// them here.
struct FaceAlias {
  const char* face;
  const char* family;
};
constexpr FaceAlias kAliases[] = {
    {"標準明朝", "IPAMincho"},
    {"標準ゴシック", "IPAGothic"},
};

constexpr size_t kFaceNameMax = 35;  // bytes, as the desktop's font lists hold them

FcConfig* Config() {
  static FcConfig* config = [] {
    FcInit();
    return FcConfigGetCurrent();
  }();
  return config;
}

bool Covers(FcCharSet* set, FcChar32 c) { return set && FcCharSetHasChar(set, c); }

// Japanese coverage makes a Shift-JIS font; a font with no Latin capitals
// but the private-use block where symbol fonts keep their glyphs is a symbol
// font; anything else counts as a Western font.
int CharSetOf(FcPattern* font) {
  FcLangSet* langs = nullptr;
  if (FcPatternGetLangSet(font, FC_LANG, 0, &langs) == FcResultMatch &&
      FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("ja")) == FcLangEqual)
    return ShiftJisCharSet;
  FcCharSet* chars = nullptr;
  FcPatternGetCharSet(font, FC_CHARSET, 0, &chars);
  if (!Covers(chars, 'A') && Covers(chars, 0xF041)) return SymbolCharSet;
  return AnsiCharSet;
}

// A CP932 name cut to the list's size without splitting a double-byte glyph.
std::string ListedName(const char* familyUtf8) {
  std::string name = Utf8ToCp932(familyUtf8);
  size_t end = 0;
  while (end < name.size()) {
    size_t step = IsCp932LeadByte(static_cast<unsigned char>(name[end])) ? 2 : 1;
    if (end + step > kFaceNameMax) break;
    end += step;
  }
  name.resize(std::min(end, name.size()));
  return name;
}

}  // namespace

void EnumerateFonts(FontVisitor visit, void* context) {
  FcPattern* pattern = FcPatternCreate();
  FcObjectSet* fields = FcObjectSetBuild(FC_FAMILY, FC_LANG, FC_CHARSET, nullptr);
  FcFontSet* fonts = FcFontList(Config(), pattern, fields);
  FcObjectSetDestroy(fields);
  FcPatternDestroy(pattern);
  if (!fonts) return;
  // One entry per family, in the order the configuration lists them.
  std::set<std::string> seen;
  for (int i = 0; i < fonts->nfont; ++i) {
    FcChar8* family = nullptr;
    if (FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &family) != FcResultMatch) continue;
    InstalledFont font{ListedName(reinterpret_cast<const char*>(family)), CharSetOf(fonts->fonts[i])};
    if (font.faceCp932.empty() || !seen.insert(font.faceCp932).second) continue;
    if (!visit(font, context)) break;
  }
  FcFontSetDestroy(fonts);
}

FontFile FindFontFile(std::string_view faceUtf8) {
  static auto& found = *new std::map<std::string, FontFile, std::less<>>;
  if (auto it = found.find(faceUtf8); it != found.end()) return it->second;

  std::string family(faceUtf8);
  for (const FaceAlias& alias : kAliases)
    if (faceUtf8 == alias.face) family = alias.family;

  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  // Texts are Japanese: a substitute must be able to show them.
  FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcConfigSubstitute(Config(), pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(Config(), pattern, &result);
  FcPatternDestroy(pattern);

  FontFile file;
  if (match) {
    FcChar8* path = nullptr;
    FcChar8* matched = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
      file.path = reinterpret_cast<const char*>(path);
    FcPatternGetInteger(match, FC_INDEX, 0, &file.index);
    if (FcPatternGetString(match, FC_FAMILY, 0, &matched) == FcResultMatch)
      file.family = reinterpret_cast<const char*>(matched);
    FcPatternDestroy(match);
  }
  found.emplace(std::string(faceUtf8), file);
  return file;
}

}  // namespace plat
