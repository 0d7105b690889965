// The fourth boss's sets: their rows, the stage-content reset and the
// frame's moves and draws.
#include "stages/scene6/sc6_boss_sets.h"

#include "enemies/bullets/step_chain_paths.h"
#include "game/game_state.h"
#include "game/sprite_assets.h"
#include "stages/common/boss_falling_rows.h"
#include "stages/common/boss_fans.h"
#include "stages/common/boss_whips.h"
#include "stages/common/step_list.h"
#include "stages/scene6/sc6_boss.h"

namespace {

constexpr BulletOwner kBoss = BossOwner(Sc6BossState);
constexpr BossSplitDropLook kStillVal13{.picture = &SpriteAssets::VAL13, .animated = false};

constexpr ShipBox kShotBox{0, 20, 0, 20};
constexpr ShipBox kPelletBox{10, 30, 20, 30};

constexpr int kVal402Ticks[] = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
constexpr int kVal20241GHTicks[] = {30, 60, 90, 120, 150, 180, 210, 240, 270, 300};

}  // namespace

// The two beams strike below the left and the right part of the boss; they
// stay where they struck while the boss moves on.
BeamStrikeRecord Sc6Valarm51A;
constinit const BeamStrikeSet Sc6Valarm51ASet{.record = &Sc6Valarm51A, .owner = kBoss, .strikeX = 36,
                                             .strikeY = 205, .picture = &SpriteAssets::VALARM51,
                                             .cellWidth = 90, .cellHeight = 400};
ZV_BEAM_STRIKE_OPERATIONS(Sc6Valarm51A)

BeamStrikeRecord Sc6Valarm51B;
constinit const BeamStrikeSet Sc6Valarm51BSet{.record = &Sc6Valarm51B, .owner = kBoss, .strikeX = 254,
                                             .strikeY = 205, .picture = &SpriteAssets::VALARM51,
                                             .cellWidth = 90, .cellHeight = 400};
ZV_BEAM_STRIKE_OPERATIONS(Sc6Valarm51B)

// Two single whips from the middle of the boss, one curling left and its
// mirror curling right.
//           set           owner  ox   oy  sense  N    body      head
ZV_BOSS_WHIP(Sc6Val3017aA, kBoss, 175, 30, -1,    280, VAL3017A, VALL3017)
ZV_BOSS_WHIP(Sc6Val3018aA, kBoss, 175, 30, +1,    280, VAL3018A, VALL3018)

// Fan bursts of small pellets aimed near the ship: fans of 7 from two
// muzzles high on the boss, whose fifth tick equals the cycle and so never
// comes, and fans of 5 from two muzzles at its sides. The fans of 5 rest
// at their own angle after the reset.
namespace {

constexpr PelletFanRow FanOf7(float x) {
  return {.owner = kBoss, .offsetX = x, .offsetY = 80, .speed = 200, .period = 150,
          .ticks = {30, 60, 90, 120, 150}, .picture = &SpriteAssets::VAL20241};
}

}  // namespace

AimedShotRecord Sc6Val20241A[35];
constinit const AimedFanSet Sc6Val20241ASet = BossPelletFan(Sc6Val20241A, 35, FanOf7(50));
ZV_AIMED_FAN_BOSS_OPERATIONS(Sc6Val20241A)

AimedShotRecord Sc6Val20241B[35];
constinit const AimedFanSet Sc6Val20241BSet = BossPelletFan(Sc6Val20241B, 35, FanOf7(210));
ZV_AIMED_FAN_BOSS_OPERATIONS(Sc6Val20241B)

AimedShotRecord Sc6Val20241C[25];
constinit const AimedFanSet Sc6Val20241CSet = BossPelletFan(Sc6Val20241C, 25, BossSlowPelletFan(kBoss, 30, 130));
ZV_AIMED_FAN_BOSS_OPERATIONS(Sc6Val20241C)

AimedShotRecord Sc6Val20241D[25];
constinit const AimedFanSet Sc6Val20241DSet = BossPelletFan(Sc6Val20241D, 25, BossSlowPelletFan(kBoss, 330, 130));
ZV_AIMED_FAN_BOSS_OPERATIONS(Sc6Val20241D)

// Six chains of small segments from two points on the boss's underside,
// three paths from the left point and their mirrors from the right; none
// of them hurts the ship.
#define SC6_CHAIN(set, emitter, ox, zorPath, sense)                                                   \
  ChainSegment set[StepChainLength];                                                                  \
  constinit const StepChainSet set##Set{.segments = set,                                              \
                                        .owner = BossOwner(Sc6BossState, emitter),                    \
                                        .period = 3,                                                  \
                                        .offsetX = ox,                                                \
                                        .offsetY = 140,                                               \
                                        .timerRate = 20,                                              \
                                        .path = &zorPath,                                             \
                                        .mirror = sense,                                              \
                                        .picture = &SpriteAssets::ZOR3,                               \
                                        .side = 20,                                                   \
                                        .box = nullptr};                                              \
  ZV_STEP_CHAIN_OPERATIONS(set)
//        set       emitter  ox   path      sense
SC6_CHAIN(Sc6Zor3A, 0,       110, Zor4Path, +1)
SC6_CHAIN(Sc6Zor3B, 1,       250, Zor4Path, -1)
SC6_CHAIN(Sc6Zor3C, 2,       110, Zor5Path, +1)
SC6_CHAIN(Sc6Zor3D, 3,       250, Zor5Path, -1)
SC6_CHAIN(Sc6Zor3E, 4,       110, Zor6Path, +1)
SC6_CHAIN(Sc6Zor3F, 5,       250, Zor6Path, -1)
#undef SC6_CHAIN

// Five-shot V rows, the middle shot lowest, whose columns spread while they
// fall: large shots with a cell of VAL402 per column, and animated pellets,
// two sets of which also slide sideways as a whole.
ShotRecord Sc6Val402A[50];
constinit const VRowSet Sc6Val402ASet = VRowOver(Sc6Val402A, {
    .volleys = 10, .columns = 5, .owner = kBoss, .period = 140, .ticks = kVal402Ticks, .launchX = 170,
    .rowY = {90, 113, 120, 113, 90}, .drift = {-20, -10, 0, 10, 20}, .fallSpeed = 155, .bombClear = true,
    .box = kShotBox, .picture = &SpriteAssets::VAL402, .cellSize = 40, .look = VRowLook::CellPerColumn, .blit = DropBlit::Add});
ZV_V_ROW_OPERATIONS(Sc6Val402A)

ShotRecord Sc6Val402B[50];
constinit const VRowSet Sc6Val402BSet = VRowOver(Sc6Val402B, {
    .volleys = 10, .columns = 5, .owner = kBoss, .period = 150, .ticks = kVal402Ticks, .launchX = 110,
    .rowY = {60, 83, 90, 83, 60}, .drift = {-20, -10, 0, 10, 20}, .fallSpeed = 155, .bombClear = true,
    .box = kShotBox, .picture = &SpriteAssets::VAL402, .cellSize = 40, .look = VRowLook::CellPerColumn, .blit = DropBlit::Add});
ZV_V_ROW_OPERATIONS(Sc6Val402B)

ShotRecord Sc6Val402C[50];
constinit const VRowSet Sc6Val402CSet = VRowOver(Sc6Val402C, {
    .volleys = 10, .columns = 5, .owner = kBoss, .period = 150, .ticks = kVal402Ticks, .launchX = 230,
    .rowY = {60, 83, 90, 83, 60}, .drift = {-20, -10, 0, 10, 20}, .fallSpeed = 155, .bombClear = true,
    .box = kShotBox, .picture = &SpriteAssets::VAL402, .cellSize = 40, .look = VRowLook::CellPerColumn, .blit = DropBlit::Add});
ZV_V_ROW_OPERATIONS(Sc6Val402C)

ShotRecord Sc6Val20241E[50];
constinit const VRowSet Sc6Val20241ESet = VRowOver(Sc6Val20241E, {
    .volleys = 10, .columns = 5, .owner = kBoss, .period = 150, .ticks = kVal402Ticks, .launchX = 160,
    .rowY = {60, 83, 90, 83, 60}, .drift = {-20, -10, 0, 10, 20}, .fallSpeed = 120, .sideways = 100, .bombClear = true,
    .box = kPelletBox, .picture = &SpriteAssets::VAL20241, .cellSize = 20, .look = VRowLook::Strip, .blit = DropBlit::Add,
    .stripCells = 24});
ZV_V_ROW_OPERATIONS(Sc6Val20241E)

ShotRecord Sc6Val20241F[50];
constinit const VRowSet Sc6Val20241FSet = VRowOver(Sc6Val20241F, {
    .volleys = 10, .columns = 5, .owner = kBoss, .period = 150, .ticks = kVal402Ticks, .launchX = 200,
    .rowY = {60, 83, 90, 83, 60}, .drift = {-20, -10, 0, 10, 20}, .fallSpeed = 120, .sideways = -100, .bombClear = true,
    .box = kPelletBox, .picture = &SpriteAssets::VAL20241, .cellSize = 20, .look = VRowLook::Strip, .blit = DropBlit::Add,
    .stripCells = 24});
ZV_V_ROW_OPERATIONS(Sc6Val20241F)

ShotRecord Sc6Val20241G[50];
constinit const VRowSet Sc6Val20241GSet = VRowOver(Sc6Val20241G, {
    .volleys = 10, .columns = 5, .owner = kBoss, .period = 330, .ticks = kVal20241GHTicks, .launchX = 130,
    .rowY = {60, 83, 90, 83, 60}, .drift = {-20, -10, 0, 10, 20}, .fallSpeed = 120, .bombClear = true,
    .box = kPelletBox, .picture = &SpriteAssets::VAL20241, .cellSize = 20, .look = VRowLook::Strip, .blit = DropBlit::Add,
    .stripCells = 24});
ZV_V_ROW_OPERATIONS(Sc6Val20241G)

ShotRecord Sc6Val20241H[50];
constinit const VRowSet Sc6Val20241HSet = VRowOver(Sc6Val20241H, {
    .volleys = 10, .columns = 5, .owner = kBoss, .period = 330, .ticks = kVal20241GHTicks, .launchX = 230,
    .rowY = {60, 83, 90, 83, 60}, .drift = {-20, -10, 0, 10, 20}, .fallSpeed = 120, .bombClear = true,
    .box = kPelletBox, .picture = &SpriteAssets::VAL20241, .cellSize = 20, .look = VRowLook::Strip, .blit = DropBlit::Add,
    .stripCells = 24});
ZV_V_ROW_OPERATIONS(Sc6Val20241H)

// Split drops from the centre line and from muzzles 30, 50 or 80 pixels to
// either side, higher up; still pictures, launched only at Difficulty 1.
//                 set        n  owner  look         x    y
ZV_BOSS_SPLIT_DROP(Sc6Val13A, 2, kBoss, kStillVal13, 182, 200)
ZV_BOSS_SPLIT_DROP(Sc6Val13B, 2, kBoss, kStillVal13, 152, 110)
ZV_BOSS_SPLIT_DROP(Sc6Val13C, 2, kBoss, kStillVal13, 212, 110)
ZV_BOSS_SPLIT_DROP(Sc6Val13D, 3, kBoss, kStillVal13, 182, 200)
ZV_BOSS_SPLIT_DROP(Sc6Val13E, 3, kBoss, kStillVal13, 132, 150)
ZV_BOSS_SPLIT_DROP(Sc6Val13F, 3, kBoss, kStillVal13, 232, 150)
ZV_BOSS_SPLIT_DROP(Sc6Val13G, 3, kBoss, kStillVal13, 102, 110)
ZV_BOSS_SPLIT_DROP(Sc6Val13H, 3, kBoss, kStillVal13, 262, 110)
ZV_BOSS_SPLIT_DROP(Sc6Val13I, 4, kBoss, kStillVal13, 182, 200)

namespace {

constexpr Step kParks[] = {
    Sc6Valarm51A_Park, Sc6Valarm51B_Park,
    Sc6Zor3A_Park,     Sc6Zor3B_Park,     Sc6Zor3C_Park,   Sc6Zor3D_Park,     Sc6Zor3E_Park,     Sc6Zor3F_Park,
    Sc6Val3017aA_Park, Sc6Val3018aA_Park,
    Sc6Val20241A_Park, Sc6Val20241B_Park, Sc6Val20241C_Park, Sc6Val20241D_Park,
    Sc6Val402A_Park,   Sc6Val402B_Park,   Sc6Val402C_Park, Sc6Val20241E_Park, Sc6Val20241F_Park,
    Sc6Val20241G_Park, Sc6Val20241H_Park,
    Sc6Val13A_Park,    Sc6Val13B_Park,    Sc6Val13C_Park, Sc6Val13D_Park, Sc6Val13E_Park,
    Sc6Val13F_Park,    Sc6Val13G_Park,    Sc6Val13H_Park, Sc6Val13I_Park,
};

// The beams' flashes come first: their strikes run in the boss phase.
constexpr Step kMovesAndDraws[] = {
    Sc6Valarm51A_Draw, Sc6Valarm51B_Draw,
    Sc6Val402A_Move,    Sc6Val402A_Draw,    Sc6Val402B_Move,    Sc6Val402B_Draw,    Sc6Val402C_Move,
    Sc6Val402C_Draw,    Sc6Val20241G_Move,  Sc6Val20241G_Draw,  Sc6Val20241H_Move,  Sc6Val20241H_Draw,
    Sc6Val20241E_Move,  Sc6Val20241E_Draw,  Sc6Val20241F_Move,  Sc6Val20241F_Draw,
    Sc6Val20241A_Move,  Sc6Val20241A_Draw,  Sc6Val20241B_Move,  Sc6Val20241B_Draw,  Sc6Val20241C_Move,
    Sc6Val20241C_Draw,  Sc6Val20241D_Move,  Sc6Val20241D_Draw,
    Sc6Val13A_Move,    Sc6Val13A_Draw,    Sc6Val13B_Move, Sc6Val13B_Draw, Sc6Val13C_Move, Sc6Val13C_Draw,
    Sc6Val13D_Move,    Sc6Val13D_Draw,    Sc6Val13E_Move, Sc6Val13E_Draw, Sc6Val13F_Move, Sc6Val13F_Draw,
    Sc6Val13G_Move,    Sc6Val13G_Draw,    Sc6Val13H_Move, Sc6Val13H_Draw, Sc6Val13I_Move, Sc6Val13I_Draw,
};

// After the second moves: the whips, then the chains.
constexpr Step kWhipsAndChains[] = {
    Sc6Val3017aA_Move, Sc6Val3017aA_Draw, Sc6Val3018aA_Move, Sc6Val3018aA_Draw,
    Sc6Zor3A_Move, Sc6Zor3A_Draw, Sc6Zor3B_Move, Sc6Zor3B_Draw, Sc6Zor3C_Move, Sc6Zor3C_Draw,
    Sc6Zor3D_Move, Sc6Zor3D_Draw, Sc6Zor3E_Move, Sc6Zor3E_Draw, Sc6Zor3F_Move, Sc6Zor3F_Draw,
};

// Under ModeFlagB 1, which play never sets, most V rows, the fans of 5
// and the split drops move twice.
constexpr Step kSecondMoves[] = {
    Sc6Val402A_Move, Sc6Val20241G_Move, Sc6Val20241H_Move, Sc6Val20241E_Move, Sc6Val20241F_Move,
    Sc6Val20241C_Move, Sc6Val20241D_Move,
    Sc6Val13A_Move, Sc6Val13B_Move, Sc6Val13C_Move, Sc6Val13D_Move, Sc6Val13E_Move,
    Sc6Val13F_Move, Sc6Val13G_Move, Sc6Val13H_Move, Sc6Val13I_Move,
};

}  // namespace

void Sc6BossSets_Park() { Steps_Run(kParks); }

void Sc6BossSets_MoveAndDraw() {
  Steps_Run(kMovesAndDraws);
  if (ModeFlagB == 1) Steps_Run(kSecondMoves);
  Steps_Run(kWhipsAndChains);
}
