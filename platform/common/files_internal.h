#pragma once
#include <string>

namespace plat::detail {
// The headless backend places the program folder where a test wants it.
void SetExecutableFolderOverride(const std::string& folder);
}  // namespace plat::detail
