#include "engine/qz_text.h"

#include <map>
#include <string>

#include "platform/encoding.h"

namespace qzText {

const char* Cp932(const char* utf8) {
  // std::map nodes never move, so the returned pointers stay valid.
  static std::map<std::string, std::string> interned;
  auto it = interned.find(utf8);
  if (it == interned.end()) it = interned.emplace(utf8, plat::Utf8ToCp932(utf8)).first;
  return it->second.c_str();
}

}  // namespace qzText
