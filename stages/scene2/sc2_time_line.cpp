// The first stage's time line: windows of StageClock that release the
// families and fire their bullet sets, and the power-item windows.
#include "stages/scene2/sc2_time_line.h"

#include "enemies/bullets/aimed_shot_sets.h"
#include "enemies/bullets/curling_whip_sets.h"
#include "enemies/bullets/graded_column_sets.h"
#include "enemies/bullets/straight_shot_sets.h"
#include "enemies/families/crossing_families.h"
#include "enemies/families/families.h"
#include "stages/common/time_line.h"

namespace {

// Each row is {low, high, steps}; its steps run on every frame the clock lies in the window. A
// family can come back in a later window: Szak10 flies in 120–170 and again in 250–400. Rows with
// equal bounds, such as the Szak21B and Szak22B pair at 550–600, run together in list order on one
// frame.
const EnemyWindow kEnemyWindows[] = {
    {120, 170, {Szak10_Spawn, Szak10Val15l_Fire, Szak10Vall3015_Fire, Szak10Vall3016_Fire}},
    {160, 200, {Szak30B_SpawnTick}},
    {200, 250, {Szak31B_SpawnTick}},
    {250, 400, {Szak10_Spawn, Szak10Val15l_Fire, Szak10Vall3015_Fire, Szak10Vall3016_Fire}},
    {400, 450, {Szak32B_SpawnTick}},
    {500, 550, {Szak33B_SpawnTick}},
    {550, 600, {Szak21B_Spawn, Szak21BVal151l_Fire}},
    {550, 600, {Szak22B_Spawn, Szak22BVal151l_Fire}},
    {600, 650, {Szak40A_SpawnTick}},
    {600, 650, {Szak41A_SpawnTick}},
    {650, 750, {Szak6A_Spawn, Szak6AVall302_Fire}},
    {750, 850, {Szak6B_Spawn, Szak6BVall302_Fire}},
    // Two extra moves: the family runs at three times its speed here.
    {800, 900, {Szak6C_Move, Szak6C_Move, Szak6C_Spawn, Szak6CVall302_Fire}},
    {900, 960, {Szak30B_SpawnTick}},
    {900, 960, {Szak31B_SpawnTick}},
    {950, 1000, {Szak32B_SpawnTick}},
    {950, 1000, {Szak33B_SpawnTick}},
    {950, 1050, {Szak21B_Spawn, Szak21BVal151l_Fire}},
    {950, 1050, {Szak22B_Spawn, Szak22BVal151l_Fire}},
    {1050, 1150, {Szak21C_SpawnTick, Szak21CVal13A_Fire, Szak21CVal13B_Fire, Szak21CVal13C_Fire, Szak21CVal13D_Fire}},
    {1050, 1150, {Szak22C_SpawnTick, Szak22CVal13A_Fire, Szak22CVal13B_Fire, Szak22CVal13C_Fire, Szak22CVal13D_Fire}},
    {1150, 1200, {Szak32B_SpawnTick}},
    {1150, 1200, {Szak33B_SpawnTick}},
    {1150, 1180, {Szak6C_Move, Szak6C_Move, Szak6C_Spawn, Szak6CVall302_Fire}},
};

// Five windows, each 50 long, from 100–150 to 950–1000. They are kept apart from the enemy windows
// and run through their own call.
const PowerItemWindow kPowerItemWindows[] = {{100, 150}, {300, 350}, {500, 550}, {800, 850}, {950, 1000}};

}  // namespace

// Walks kEnemyWindows against the stage clock; called once per frame as the StageDef's timeLine.
void Sc2TimeLine_Run() { TimeLine_RunEnemyWindows(kEnemyWindows); }

// Walks kPowerItemWindows; called once per frame as the StageDef's powerItemWindows.
void Sc2TimeLine_PowerItems() { TimeLine_RunPowerItemWindows(kPowerItemWindows); }
