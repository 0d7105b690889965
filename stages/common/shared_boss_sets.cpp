// The runs of boss sets that the scene-3 and scene-8 frames share.
#include "stages/common/shared_boss_sets.h"

#include "stages/common/step_list.h"
#include "stages/scene3/sc3_boss_sets.h"
#include "stages/scene8/sc8_boss_sets.h"

namespace {

// Each Move is followed by its own Draw, so a set is drawn where it has just moved to. Both the
// scene-3 and the scene-8 frames run this list.
constexpr Step kSc3Run[] = {
    Sc3Val20241A_Move, Sc3Val20241A_Draw, Sc3Val20241B_Move, Sc3Val20241B_Draw,
    Sc3Val402C_Move,   Sc3Val402C_Draw,   Sc3Val402D_Move,   Sc3Val402D_Draw,
    Sc3Val20241D_Move, Sc3Val20241D_Draw, Sc3Val20241E_Move, Sc3Val20241E_Draw,
    Sc3Val402A_Move,   Sc3Val402A_Draw,   Sc3Val402B_Move,   Sc3Val402B_Draw,
    Sc3Val20241C_Move, Sc3Val20241C_Draw, Sc3Val405E_Move,   Sc3Val405E_Draw,   Sc3Val405F_Move,
    Sc3Val405F_Draw,
    Sc3Val1A_Move,     Sc3Val1A_Draw,     Sc3Val1B_Move,     Sc3Val1B_Draw,     Sc3Val1C_Move,
    Sc3Val1C_Draw,     Sc3Val1D_Move,     Sc3Val1D_Draw,     Sc3Val1E_Move,     Sc3Val1E_Draw,
    Sc3Val1F_Move,     Sc3Val1F_Draw,     Sc3Val1G_Move,     Sc3Val1G_Draw,     Sc3Val1H_Move,
    Sc3Val1H_Draw,     Sc3Val1I_Move,     Sc3Val1I_Draw,
};

// These are kept apart from kSc8Rest so that a frame can run its own steps between the two lists.
constexpr Step kSc8VRows[] = {
    Sc8Vall20A_Move,   Sc8Vall20A_Draw,   Sc8Vall20B_Move,   Sc8Vall20B_Draw,   Sc8Val20241F_Move,
    Sc8Val20241F_Draw, Sc8Val20241G_Move, Sc8Val20241G_Draw, Sc8Val20241E_Move, Sc8Val20241E_Draw,
};

// Ring A, the two 405 drop pairs, then split drops 12A to 12G, each moved then drawn.
constexpr Step kSc8Rest[] = {
    Sc8Val20241A_Move, Sc8Val20241A_Draw, Sc8Val405A_Move,   Sc8Val405A_Draw,   Sc8Val405B_Move,
    Sc8Val405B_Draw,
    Sc8Val12A_Move,    Sc8Val12A_Draw,    Sc8Val12B_Move,    Sc8Val12B_Draw,    Sc8Val12C_Move,
    Sc8Val12C_Draw,    Sc8Val12D_Move,    Sc8Val12D_Draw,    Sc8Val12E_Move,    Sc8Val12E_Draw,
    Sc8Val12F_Move,    Sc8Val12F_Draw,    Sc8Val12G_Move,    Sc8Val12G_Draw,
};

// Move only, no Draw: these are the five V rows of kSc8VRows, so under the flag they step twice in
// a frame and are drawn once.
constexpr Step kSc8VRowsAgain[] = {
    Sc8Vall20A_Move, Sc8Vall20B_Move, Sc8Val20241F_Move, Sc8Val20241G_Move, Sc8Val20241E_Move,
};

}  // namespace

// Steps_Run takes each list's length from its array type, so adding a step to a list needs no
// other change.
void SharedBossSets_MoveAndDrawSc3Run() { Steps_Run(kSc3Run); }
void SharedBossSets_MoveAndDrawSc8VRows() { Steps_Run(kSc8VRows); }
void SharedBossSets_MoveAndDrawSc8Rest() { Steps_Run(kSc8Rest); }
void SharedBossSets_MoveSc8VRowsAgain() { Steps_Run(kSc8VRowsAgain); }
