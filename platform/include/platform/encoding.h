// The engine keeps its texts as Shift-JIS (CP932) bytes; the platform converts
// them where they meet the system.
#pragma once
#include <string>
#include <string_view>

namespace plat {

std::string Cp932ToUtf8(std::string_view cp932);
std::string Utf8ToCp932(std::string_view utf8);
bool IsCp932LeadByte(unsigned char c);

}  // namespace plat
