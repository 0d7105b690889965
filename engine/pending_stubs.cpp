// Temporary definitions until the display and sound sides land; each side
// removes its entries here when it provides the real operation.
#include "engine/qz_draw.h"

namespace qzDraw {
void FreeFonts() {}
}  // namespace qzDraw
