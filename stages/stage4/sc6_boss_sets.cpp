// The fourth boss's sets: their rows, the stage-content reset and the
// frame's moves and draws.
#include "stages/stage4/sc6_boss_sets.h"

#include "game/sprite_assets.h"
#include "stages/common/step_list.h"
#include "stages/stage4/sc6_boss.h"

namespace {

constexpr BulletOwner kBoss = BossOwner(Sc6BossState);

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

namespace {

constexpr Step kParks[] = {Sc6Valarm51A_Park, Sc6Valarm51B_Park};

// The beams' flashes come first: their strikes run in the boss phase.
constexpr Step kMovesAndDraws[] = {Sc6Valarm51A_Draw, Sc6Valarm51B_Draw};

}  // namespace

void Sc6BossSets_Park() { Steps_Run(kParks); }

void Sc6BossSets_MoveAndDraw() { Steps_Run(kMovesAndDraws); }
