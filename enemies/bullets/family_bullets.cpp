/*
 * Resets every bullet set of the common families at once by calling each set's own Park operation
 * from a fixed table of function pointers. Each Park is one of the named operations generated from
 * the kinds' list headers, so a set left out of this table is never reset between stages. The
 * table's order matters: some kinds, such as FormationDrop, draw a random animation cell for each
 * record when parked, so moving an entry changes which set receives which draw. Parking touches
 * only records; counters kept by owners, like the SpiralStream schedules, are left as they were.
 */
#include "enemies/bullets/family_bullets.h"

#include "enemies/bullets/aimed_fan_sets.h"
#include "enemies/bullets/aimed_line_sets.h"
#include "enemies/bullets/aimed_ring_sets.h"
#include "enemies/bullets/aimed_shot_sets.h"
#include "enemies/bullets/curling_whip_sets.h"
#include "enemies/bullets/drop_pair_sets.h"
#include "enemies/bullets/formation_drop_sets.h"
#include "enemies/bullets/graded_column_sets.h"
#include "enemies/bullets/spiral_stream_sets.h"
#include "enemies/bullets/straight_shot_sets.h"

namespace {

using Park = void (*)();

// Family by family, in the order the reset walks the families.
constexpr Park kFamilySetParks[] = {
    // Szak10:
    Szak10Vall3015_Park, Szak10Vall3016_Park,
    Szak10Val15l_Park,
    // Szak1L, Szak1R, Szak6A, Szak6B, Szak6C:
    Szak1LVall302_Park, Szak1RVall302_Park, Szak6AVall302_Park, Szak6BVall302_Park, Szak6CVall302_Park,
    // Szak9:
    Szak9Val15l_Park,
    Szak9Val13A_Park, Szak9Val13B_Park, Szak9Val13C_Park,
    // Szak6L:
    Szak6LVall301_Park, Szak6LVal201A_Park, Szak6LVal201B_Park,
    Szak6LVal12A_Park, Szak6LVal12B_Park, Szak6LVal12C_Park,
    Szak6LVal1_Park,
    // Szak6R:
    Szak6RVall301_Park, Szak6RVal201A_Park, Szak6RVal201B_Park,
    Szak6RVal12A_Park, Szak6RVal12B_Park, Szak6RVal12C_Park,
    Szak6RVal1_Park,
    // Szak12:
    Szak12Val2A_Park, Szak12Val2B_Park, Szak12Val2C_Park, Szak12Val2D_Park, Szak12Val2E_Park,
    Szak12Val15lA_Park, Szak12Val15lB_Park, Szak12Val15lC_Park, Szak12Val15lD_Park, Szak12Val15lE_Park,
    // Szak13L:
    Szak13LVall302_Park, Szak13LVal201A_Park, Szak13LVal201B_Park,
    Szak13LVal13A_Park, Szak13LVal13B_Park, Szak13LVal13C_Park,
    // Szak13R:
    Szak13RVall302_Park, Szak13RVal201A_Park, Szak13RVal201B_Park,
    Szak13RVal13A_Park, Szak13RVal13B_Park, Szak13RVal13C_Park,
    // Szak52L:
    Szak52LVall302_Park, Szak52LVall301A_Park, Szak52LVall301B_Park,
    Szak52LVal11A_Park, Szak52LVal11B_Park, Szak52LVal11C_Park, Szak52LVal11D_Park, Szak52LVal11E_Park,
    // Szak52R:
    Szak52RVall302_Park, Szak52RVall301A_Park, Szak52RVall301B_Park,
    Szak52RVal11A_Park, Szak52RVal11B_Park, Szak52RVal11C_Park, Szak52RVal11D_Park, Szak52RVal11E_Park,
    // Szak21A:
    Szak21AVal151l_Park,
    Szak21AVal13A_Park, Szak21AVal13B_Park, Szak21AVal13C_Park, Szak21AVal13D_Park, Szak21AVal13E_Park,
    // Szak21B:
    Szak21BVal151l_Park,
    Szak21BVal13A_Park, Szak21BVal13B_Park, Szak21BVal13C_Park, Szak21BVal13D_Park, Szak21BVal13E_Park,
    // Szak21C:
    Szak21CVal13A_Park, Szak21CVal13B_Park, Szak21CVal13C_Park, Szak21CVal13D_Park, Szak21CVal13E_Park,
    // Szak22A:
    Szak22AVal151l_Park,
    Szak22AVal13A_Park, Szak22AVal13B_Park, Szak22AVal13C_Park, Szak22AVal13D_Park, Szak22AVal13E_Park,
    // Szak22B:
    Szak22BVal151l_Park,
    Szak22BVal13A_Park, Szak22BVal13B_Park, Szak22BVal13C_Park, Szak22BVal13D_Park, Szak22BVal13E_Park,
    // Szak22C:
    Szak22CVal13A_Park, Szak22CVal13B_Park, Szak22CVal13C_Park, Szak22CVal13D_Park, Szak22CVal13E_Park,
    // Szak30A to Szak33A, Szak30B to Szak33B, Szak40A, Szak41A:
    Szak30AVal20241A_Park, Szak30AVal20241B_Park, Szak31AVal20241A_Park, Szak31AVal20241B_Park,
    Szak32AVal20241A_Park, Szak32AVal20241B_Park, Szak33AVal20241A_Park, Szak33AVal20241B_Park,
    Szak30BVal16241_Park, Szak31BVal16241_Park, Szak32BVal16241_Park, Szak33BVal16241_Park,
    Szak40AVal20241A_Park, Szak40AVal20241B_Park, Szak41AVal20241A_Park, Szak41AVal20241B_Park,
    // Szak51:
    Szak51Vall302_Park, Szak51Vall301A_Park, Szak51Vall301B_Park,
    Szak51Val3A_Park, Szak51Val3B_Park, Szak51Val3C_Park,
    Szak51Val405A_Park, Szak51Val405B_Park,
    // Szak52C:
    Szak52CVal3A_Park, Szak52CVal3B_Park,
    Szak52CVal405A_Park, Szak52CVal405B_Park,
    // Szak53L:
    Szak53LVal20241_Park, Szak53LVall3013_Park, Szak53LVall3014_Park,
    // Szak53R:
    Szak53RVal20241_Park, Szak53RVall3013_Park, Szak53RVall3014_Park,
    // Szak50L, Szak50R:
    Szak50LVal20241_Park, Szak50LVall3017_Park, Szak50LVall3018_Park,
    Szak50RVal20241_Park, Szak50RVall3017_Park, Szak50RVall3018_Park,
    // Szak54L, Szak54R, Szak60:
    Szak54LVal20241_Park, Szak54RVal20241_Park, Szak60Val201_Park,
};

}  // namespace

// No owner state is read here, so every listed set is parked on each call; a second call parks
// everything again and draws fresh random cells.
void FamilyBullets_ParkAll() {
  // The calls run strictly in table order, one after another, which keeps the order of the random
  // draws fixed from one reset to the next.
  for (Park park : kFamilySetParks) park();
}
